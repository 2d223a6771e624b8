import QtQuick
import QtQuick.Controls
import qor.views

// The total: the heading, a stretching gap and the amount in red at the right.
Item {
    id: root
    required property BuildMyCarTotalItem view
    objectName: "totalRoot"
    implicitHeight: totalGroup.height + root.view.paddingTop

    Item {
        id: totalGroup
        objectName: "totalGroup"
        y: root.view.paddingTop
        width: root.width
        height: Math.max(heading.implicitHeight, itemPrice.implicitHeight)

        Label {
            id: heading
            objectName: "heading"
            x: root.view.paddingLeft
            anchors.verticalCenter: totalGroup.verticalCenter
            text: root.view.listName
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.bold: true
            font.italic: true
            font.pixelSize: root.view.headingFontSize
        }

        Label {
            id: itemPrice
            objectName: "itemPrice"
            anchors.right: totalGroup.right
            anchors.rightMargin: 10
            anchors.verticalCenter: totalGroup.verticalCenter
            text: root.view.priceText
            textFormat: Text.PlainText
            color: "#FF0000"
            font.italic: true
            font.pixelSize: root.view.priceFontSize
        }
    }
}
