import QtQuick
import QtQuick.Controls
import runtime.ui
import qor.skin

// The gradient button: black while pressed, at alpha 0.6 while disabled.
Item {
    id: root
    required property BackButtonSkin view
    readonly property bool down: root.view.skinState === "down"
    opacity: root.view.skinState === "disabled" ? 0.6 : 1
    layer.enabled: opacity < 1
    implicitWidth: labelDisplay.implicitWidth + 28
    implicitHeight: labelDisplay.implicitHeight + 16

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        radius: 6
        border.width: 1
        border.color: root.down ? "#3c3c3c" : "#17324f"
        gradient: Gradient {
            GradientStop { objectName: "gradTop"; position: 0.0; color: root.down ? "#000000" : "#5d84b0" }
            GradientStop { objectName: "gradBottom"; position: 1.0; color: root.down ? "#000000" : "#2d5a8a" }
        }
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 12)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.view.label
        color: "white"
        font.pixelSize: Styles.global.fontSize
    }
}
