import QtQuick
import QtQuick.Controls
import com.velmora.skins

// ImageButtonSkin: the picture above the label; the disabled look at alpha 0.5.
Item {
    id: root
    required property IconButtonSkin view
    opacity: root.view.skinState === "disabled" ? 0.5 : 1

    Image {
        objectName: "image"
        cache: false
        smooth: true
        mipmap: true
        fillMode: Image.PreserveAspectFit
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.view.imageWidth > 0 ? root.view.imageWidth : parent.width
        height: parent.height - (labelDisplay.visible ? labelDisplay.height : 0)
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        visible: root.view.labelVisible
        text: root.view.label
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: root.view.labelLines
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: root.view.labelFontSize > 0 ? root.view.labelFontSize : 12
    }
}
