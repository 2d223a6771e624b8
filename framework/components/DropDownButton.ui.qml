import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import com.velmora.components
import runtime.ui

// The drop-down button: its label (the prompt in italics, or the chosen item's name) and an arrow on the right.
Item {
    id: root
    required property DropDownButton view
    objectName: "dropDownButton"
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: "button"
        anchors.fill: parent
        enabled: root.view.enabled
        implicitHeight: Styles.of("Button").buttonHeight
        text: root.view.label
        font.pixelSize: root.view.fontSize
        font.italic: root.view.italic
        font.weight: Font.Normal
        leftPadding: 16
        rightPadding: 16
        background: Rectangle {
            radius: Styles.of("Button").cornerRadius
            color: button.down ? "#dde3ea" : "#ffffff"
            border.width: 1
            border.color: "#9aa3ad"
        }
        contentItem: RowLayout {
            spacing: 8
            Text {
                objectName: "buttonLabel"
                Layout.fillWidth: true
                text: button.text
                font: button.font
                color: "#111827"
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Text {
                objectName: "arrow"
                text: "\u25BC"
                color: "#4b5563"
                font.pixelSize: Math.round(button.font.pixelSize * 0.6)
            }
        }
        onClicked: root.view.button_clickHandler()
    }
}
