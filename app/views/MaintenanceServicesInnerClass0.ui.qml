import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// One service type: a check box, its name and, for Body Repair with photos, the edit button.
Item {
    id: root
    required property MaintenanceServicesInnerClass0 view
    objectName: "serviceRowRoot"

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    CheckBox {
        id: checkBox
        objectName: "checkBox"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        checkable: false
        checked: root.view.selected
        padding: 0
        background: CheckBoxSkin { host: checkBox }
        onClicked: root.view.row_clickHandler()
    }

    Label {
        objectName: "itemName"
        anchors.left: checkBox.right
        anchors.leftMargin: 16
        anchors.right: editButton.visible ? editButton.left : parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.view.itemName
        textFormat: Text.PlainText
        color: "white"
        elide: Text.ElideRight
        font.pixelSize: root.view.fontSize
    }

    Button {
        id: editButton
        objectName: "editButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.editWidth
        height: Styles.of("Button").buttonHeight
        visible: root.view.editVisible
        text: "Edit"
        font.pixelSize: Styles.global.fontSize - 2
        background: ButtonSkin { host: editButton }
        onClicked: root.view.editButton_clickHandler()
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#40ffffff"
    }
}
