import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// One vehicle: its text, the edit and delete buttons, and the arrow.
Item {
    id: root
    required property SelectVehicleViewInnerClass0 view
    objectName: "vehicleRowRoot"

    MouseArea {
        id: rowArea
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    Rectangle {
        anchors.fill: parent
        color: rowArea.pressed ? "#30ffffff" : "transparent"
    }

    Label {
        objectName: "itemName"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: deleteButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.view.rowText
        textFormat: Text.PlainText
        color: "white"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: root.view.fontSize
    }

    Button {
        id: deleteButton
        objectName: "deleteButton"
        anchors.right: editButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.buttonWidth
        height: Styles.of("Button").buttonHeight
        text: "Delete"
        font.pixelSize: Styles.global.fontSize - 4
        background: ButtonSkin { host: deleteButton }
        onClicked: root.view.deleteButton_clickHandler()
    }

    Button {
        id: editButton
        objectName: "editButton"
        anchors.right: parent.right
        anchors.rightMargin: root.view.editRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.buttonWidth
        height: Styles.of("Button").buttonHeight
        text: "Edit"
        font.pixelSize: Styles.global.fontSize - 4
        background: ButtonSkin { host: editButton }
        onClicked: root.view.editButton_clickHandler()
    }

    Image {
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
}
