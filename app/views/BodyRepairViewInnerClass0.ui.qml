import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The category's name beside the button that opens its photos.
Item {
    id: root
    required property BodyRepairViewInnerClass0 view
    objectName: "categoryRowRoot"
    implicitHeight: Math.max(nameLabel.implicitHeight, button.height) + 20

    Label {
        id: nameLabel
        objectName: "nameLabel"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: button.x - x - 12
        text: root.view.name
        textFormat: Text.PlainText
        color: "white"
        wrapMode: Text.WordWrap
        font.pixelSize: Styles.global.fontSize
    }

    Button {
        id: button
        objectName: "button"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, root.width * 0.4)
        height: Styles.of("Button").buttonHeight
        text: root.view.buttonLabel
        font.pixelSize: Styles.global.fontSize
        background: ButtonSkin { host: button }
        onClicked: root.view.button_clickHandler()
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#40ffffff"
    }
}
