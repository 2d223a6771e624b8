import QtQuick
import QtQuick.Controls

Item {
    objectName: "placeholderRoot"

    Label {
        objectName: "placeholderLabel"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: view.screenName
        color: "white"
        font.pixelSize: (style.fontSize || 24) + 6
        font.bold: true
    }
}
