import QtQuick
import QtQuick.Controls.Basic
import com.velmora.renderers
import runtime.ui

// One row of the drop-down menu: a flat button the width of the row, with a separator under it.
Item {
    id: root
    required property ButtonItemRenderer view
    objectName: "buttonItemRenderer"
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: "button"
        anchors.fill: parent
        implicitHeight: Styles.of("Button").buttonHeight
        text: root.view.label
        font.pixelSize: root.view.fontSize
        leftPadding: 24
        rightPadding: 24
        background: Rectangle {
            color: button.down ? "#dde3ea" : "#f4f5f7"
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#d5d9df"
            }
        }
        contentItem: Text {
            text: button.text
            font: button.font
            color: "#111827"
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
        }
        onClicked: root.view.button_clickHandler()
    }
}
