import QtQuick
import QtQuick.Controls
import qor.renderers
import runtime.ui

// One offer: the number over the product's name, the date on the right, the arrow, a separator line.
Item {
    id: root
    required property OfferItemRenderer view
    objectName: "offerRowRoot"

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: "#14ffffff"
    }

    Column {
        objectName: "textColumn"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x - itemOfferDate.width - arrow.width - 48)
        spacing: 4

        Label {
            objectName: "itemName"
            width: parent.width
            text: root.view.offerNum
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Styles.global.fontSize
            font.bold: true
            elide: Text.ElideRight
        }

        Label {
            objectName: "itemModelNameAndTypeName"
            width: parent.width
            text: root.view.productName
            textFormat: Text.PlainText
            color: "#d0ffffff"
            font.pixelSize: Styles.global.fontSize - 4
            elide: Text.ElideRight
        }
    }

    Label {
        id: itemOfferDate
        objectName: "itemOfferDate"
        anchors.right: arrow.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.view.offerDate
        textFormat: Text.PlainText
        color: "#ffd27f"
        font.pixelSize: Styles.global.fontSize - 4
    }

    Image {
        id: arrow
        objectName: "arrow"
        cache: false
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#40ffffff"
    }

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }
}
