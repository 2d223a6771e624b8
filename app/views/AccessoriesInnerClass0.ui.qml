import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// The picture on the left, the name and the price beside it; a tap anywhere on the row opens the picture.
Item {
    id: root
    required property AccessoriesInnerClass0 view

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    Item {
        id: imageHolder
        objectName: "imageHolder"
        x: 10
        y: 6
        width: Math.round(root.width * 0.35)
        height: root.height - 12
    }

    Column {
        anchors.left: imageHolder.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label {
            objectName: "nameLabel"
            width: parent.width
            text: root.view.name
            color: "white"
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize
        }

        Label {
            objectName: "priceLabel"
            width: parent.width
            text: root.view.price
            color: "#f0c040"
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize
            font.bold: true
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#3a4350"
    }
}
