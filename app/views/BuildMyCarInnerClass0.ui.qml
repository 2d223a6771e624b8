import QtQuick
import QtQuick.Controls
import qor.skin
import qor.views

// One charge: a full-width button with the charge's name and price.
Item {
    id: root
    required property BuildMyCarInnerClass0 view
    objectName: "chargeRow"
    implicitHeight: numberButton.implicitHeight

    Button {
        id: numberButton
        objectName: "numberButton"
        width: root.width
        text: root.view.label
        enabled: root.view.chargeEnabled
        font.pixelSize: root.view.buttonFontSize
        background: ButtonSkin { host: numberButton }
        onClicked: root.view.numberButton_clickHandler()
    }
}
