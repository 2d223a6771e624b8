import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components

// The scroller's viewport: the declared content is moved into its content item.
Flickable {
    id: root
    required property MyScroller view
    objectName: "viewport"
    clip: true
    contentWidth: width
    contentHeight: Math.max(contentItem.childrenRect.y + contentItem.childrenRect.height, 0)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: root.view.enabled

    ScrollIndicator.vertical: ScrollIndicator {
        objectName: "scrollIndicator"
    }
}
