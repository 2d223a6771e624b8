import QtQuick
import QtQuick.Controls
import qor.renderers
import qor.skin
import runtime.ui

// The picture on the left (when shown), the name and the price beside it, the check box on the right. A tap on the
// row toggles it; a tap on the picture goes to the picture first.
Item {
    id: root
    required property CheckBoxItemRenderer view
    objectName: "checkBoxRowRoot"

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    // Under the picture, so that a failed picture's own retry area takes its taps.
    MouseArea {
        objectName: "pictureArea"
        anchors.fill: imageHolder
        enabled: root.view.showIcon
        onClicked: root.view.picture_clickHandler()
    }

    Item {
        id: imageHolder
        objectName: "imageHolder"
        x: 10
        y: 6
        visible: root.view.showIcon
        width: root.view.showIcon ? Math.min(Math.round(root.width * 0.3), Math.round((root.height - 12) * 1.5)) : 0
        height: root.height - 12
    }

    Column {
        objectName: "texts"
        anchors.left: parent.left
        anchors.leftMargin: root.view.showIcon ? imageHolder.x + imageHolder.width + 12 : 10
        anchors.right: checkBox.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label {
            objectName: "itemName"
            width: parent.width
            text: root.view.name
            color: "white"
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize + 3
        }

        Label {
            objectName: "itemPrice"
            width: parent.width
            text: root.view.price
            color: "#f0c040"
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize + 3
            font.bold: true
        }
    }

    CheckBox {
        id: checkBox
        objectName: "checkBox"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: root.view.checked
        padding: 0
        background: CheckBoxSkin { host: checkBox }
        onClicked: root.view.row_clickHandler()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#3a4350"
    }
}
