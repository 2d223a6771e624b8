import QtQuick
import QtQuick.Controls
import qor.renderers

// One dealer: its icon on the left, its name, the arrow on the right.
Item {
    id: root
    required property DealerShipsItemRenderer view
    objectName: "rowRoot"
    clip: true

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 8
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1
    }

    Image {
        objectName: "icon"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.view.iconShown
        width: Math.min(root.view.iconMaxWidth, root.view.nameLeft - 20)
        height: root.view.iconMaxHeight > 0 ? Math.min(root.view.iconMaxHeight, root.height - 12) : root.height - 12
        cache: false
        fillMode: Image.PreserveAspectFit
    }

    Label {
        objectName: "itemName"
        x: root.view.nameLeft
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - root.view.nameLeft - 50)
        text: root.view.nameText
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: root.view.nameFontSize
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Image {
        objectName: "arrow"
        cache: false
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
}
