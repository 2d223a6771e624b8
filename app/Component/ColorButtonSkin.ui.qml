import QtQuick
import QtQuick.Controls
import qor.Component

// The colour swatch: a rectangle with a vertical two-stop gradient and a border, the optional label over it.
Item {
    id: root
    required property ColorButtonSkin view
    opacity: root.view.swatchOpacity

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: Math.min(root.view.radiusX, root.view.radiusY)
        border.color: root.view.borderColor
        border.width: 1
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop {
                position: 0
                color: root.view.topColor
            }
            GradientStop {
                position: 1
                color: root.view.bottomColor
            }
        }
    }

    Label {
        objectName: "labelDisplay"
        anchors.centerIn: parent
        visible: root.view.labelVisible
        text: root.view.label
    }
}
