import QtQuick
import QtQuick.Controls
import runtime.ui

Item {
    id: root
    required property PlaceholderView view
    objectName: "placeholderRoot"

    Label {
        objectName: "placeholderLabel"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.view.screenName
        color: "white"
        font.pixelSize: Styles.global.fontSize + 6
        font.bold: true
    }
}
