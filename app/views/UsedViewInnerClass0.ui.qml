import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// The photo on the left, the description, colour, mileage and price beside it; a tap on the photo opens the photos,
// a tap elsewhere asks for an offer.
Item {
    id: root
    required property UsedViewInnerClass0 view
    objectName: "usedRowRoot"
    clip: true

    Rectangle {
        objectName: "rectBackground"
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 8
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1
    }

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    Item {
        id: imageHolder
        objectName: "imageHolder"
        x: 10
        y: 8
        height: root.height - 16
        width: Math.min(Math.round(root.width * 0.4), Math.round(height * 1.6))

        MouseArea {
            objectName: "photoArea"
            anchors.fill: parent
            onClicked: root.view.photoArea_clickHandler()
        }
    }

    Column {
        anchors.left: imageHolder.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            objectName: "carDescLabel"
            width: parent.width
            text: root.view.carDesc
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Styles.global.fontSize
            font.bold: true
            elide: Text.ElideRight
        }

        Label {
            objectName: "colorLabel"
            width: parent.width
            text: root.view.color
            textFormat: Text.PlainText
            color: "#d8dee6"
            font.pixelSize: Styles.global.fontSize - 4
            elide: Text.ElideRight
        }

        Label {
            objectName: "mileageLabel"
            width: parent.width
            text: root.view.mileage
            textFormat: Text.PlainText
            color: "#d8dee6"
            font.pixelSize: Styles.global.fontSize - 4
            elide: Text.ElideRight
        }

        Label {
            objectName: "priceLabel"
            width: parent.width
            text: root.view.price
            textFormat: Text.PlainText
            color: "#f0c040"
            font.pixelSize: Styles.global.fontSize
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
