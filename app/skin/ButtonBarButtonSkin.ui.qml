import QtQuick
import QtQuick.Controls
import runtime.ui
import qor.skin

// A tab: the gradient `fill` and the label over it; a pressed or selected tab ("down", "upAndSelected",
// "downAndSelected") is dark.
Item {
    id: root
    required property ButtonBarButtonSkin view
    readonly property bool dark: root.view.skinState === "down" || root.view.skinState === "upAndSelected"
                                 || root.view.skinState === "downAndSelected"
    opacity: root.view.barOpacity
    layer.enabled: opacity < 1
    implicitWidth: labelDisplay.implicitWidth + 24
    implicitHeight: root.view.barHeight > 0 ? root.view.barHeight : labelDisplay.implicitHeight + 16

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        border.color: "#0b1c2e"
        border.width: 1
        gradient: Gradient {
            GradientStop { objectName: "colorGradient1"; position: 0.0; color: root.dark ? "#202020" : "#5d7fa6" }
            GradientStop { objectName: "colorGradient2"; position: 1.0; color: root.dark ? "#3c3c3c" : "#2b4d74" }
        }
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        visible: text !== ""
        text: root.view.label
        color: "white"
        font.pixelSize: Styles.global.fontSize
        font.bold: true
    }
}
