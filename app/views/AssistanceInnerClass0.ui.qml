import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// One number of the menu, as a full-width button.
Item {
    id: root
    required property AssistanceInnerClass0 view
    objectName: "numberRowRoot"
    implicitHeight: numberButton.height + 10

    Button {
        id: numberButton
        objectName: "numberButton"
        x: 20
        y: 5
        width: root.width - 40
        height: Styles.of("Button").buttonHeight
        text: root.view.buttonLabel
        font.pixelSize: Styles.global.fontSize
        background: ButtonSkin { host: numberButton }
        onClicked: root.view.numberButton_clickHandler()
    }
}
