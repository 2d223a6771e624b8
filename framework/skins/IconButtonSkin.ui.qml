import QtQuick
import QtQuick.Controls

// ImageButtonSkin: the picture above the label; the disabled look at alpha 0.5.
Item {
    id: root
    opacity: view.skinState === "disabled" ? 0.5 : 1

    Image {
        objectName: "image"
        cache: false
        smooth: true
        mipmap: true
        fillMode: Image.PreserveAspectFit
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: view.imageWidth > 0 ? view.imageWidth : parent.width
        height: parent.height - (labelDisplay.visible ? labelDisplay.height : 0)
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        visible: view.labelVisible
        text: view.label
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: view.labelLines
        elide: Text.ElideRight
        font.pixelSize: view.labelFontSize > 0 ? view.labelFontSize : 12
    }
}
