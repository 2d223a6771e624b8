import QtQuick
import QtQuick.Controls.Basic

// The scroller's viewport: the declared content is moved into its content item.
Flickable {
    id: viewport
    objectName: "viewport"
    clip: true
    contentWidth: width
    contentHeight: Math.max(contentItem.childrenRect.y + contentItem.childrenRect.height, 0)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: view.enabled

    ScrollIndicator.vertical: ScrollIndicator {
        objectName: "scrollIndicator"
    }
}
