import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import runtime.ui
import qor.skin

// The check box: the box (`border` with `fill` inside it), the check mark after the border while selected, the
// label beside. The box's gradient entries in order: the fill's three, then the border's two; "upAndSelected"
// alone turns them dark and the check mark white.
Item {
    id: root
    required property CheckBoxSkin view
    readonly property bool dark: root.view.skinState === "upAndSelected"
    implicitWidth: group.width + (labelDisplay.text !== "" ? 8 + labelDisplay.implicitWidth : 0)
    implicitHeight: Styles.of("CheckBox").height

    Item {
        id: group
        objectName: "group"
        anchors.verticalCenter: parent.verticalCenter
        width: Styles.of("CheckBox").width
        height: Styles.of("CheckBox").height

        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: Styles.of("CheckBox").cornerRadius
            gradient: Gradient {
                GradientStop { objectName: "borderEntry0"; position: 0.0; color: root.dark ? "#828282" : "#9a9a9a" }
                GradientStop { objectName: "borderEntry1"; position: 1.0; color: root.dark ? "#353535" : "#4d4d4d" }
            }

            Rectangle {
                objectName: "fill"
                anchors.fill: parent
                anchors.margins: 1
                radius: Math.max(0, Styles.of("CheckBox").cornerRadius - 1)
                gradient: Gradient {
                    GradientStop { objectName: "fillEntry0"; position: 0.0; color: root.dark ? "#363636" : "#ffffff" }
                    GradientStop { objectName: "fillEntry1"; position: 0.5; color: root.dark ? "#606060" : "#f0f0f0" }
                    GradientStop { objectName: "fillEntry2"; position: 1.0; color: root.dark ? "#656565" : "#d6d6d6" }
                }
            }
        }

        Shape {
            objectName: "check"
            anchors.fill: parent
            visible: root.view.selected
            antialiasing: true

            ShapePath {
                objectName: "checkMarkFill"
                fillColor: root.dark ? "#ffffff" : "#262626"
                strokeWidth: -1
                startX: group.width * 0.18; startY: group.height * 0.52
                PathLine { x: group.width * 0.31; y: group.height * 0.39 }
                PathLine { x: group.width * 0.43; y: group.height * 0.52 }
                PathLine { x: group.width * 0.71; y: group.height * 0.20 }
                PathLine { x: group.width * 0.84; y: group.height * 0.33 }
                PathLine { x: group.width * 0.43; y: group.height * 0.79 }
                PathLine { x: group.width * 0.18; y: group.height * 0.52 }
            }
        }
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.verticalCenter: parent.verticalCenter
        x: group.width + 8
        visible: text !== ""
        text: root.view.label
        color: "white"
        font.pixelSize: Styles.global.fontSize
    }
}
