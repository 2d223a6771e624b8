import QtQuick
import QtQuick.Controls
import com.velmora.skins

// The sliding switch: the frame with its strip (selected group, thumb, deselected group) and the label beside.
Item {
    id: root
    required property ToggleSwitchSkin view
    opacity: root.view.skinState.indexOf("disabled") === 0 ? 0.7 : 1
    layer.enabled: opacity < 1

    Rectangle {
        id: switchButton
        objectName: "switchButton"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.frameWidth
        height: root.view.frameHeight
        radius: 5
        color: "#d5d9de"
        clip: true

        // the selected colour fills the frame up to the middle of the thumb
        Rectangle {
            x: 0
            width: Math.max(0, root.view.stripPosition + root.view.groupWidth)
            height: switchButton.height
            radius: 5
            color: "#1f6fc5"
        }

        Item {
            objectName: "maskRect"
            width: switchButton.width
            height: switchButton.height
        }

        Item {
            objectName: "contentGroup"
            x: root.view.stripPosition
            width: root.view.groupWidth * 2
            height: switchButton.height

            Item {
                objectName: "selectedGroup"
                x: 0
                width: root.view.groupWidth
                height: parent.height

                Label {
                    objectName: "selectedLabelField"
                    text: root.view.selectedLabel
                    color: "#ffffff"
                    font.pixelSize: root.view.labelFontSize > 0 ? root.view.labelFontSize : 14
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                    x: (parent.width - root.view.thumbWidth / 2 - width) / 2
                }
            }

            Item {
                objectName: "deselectedGroup"
                x: root.view.groupWidth
                width: root.view.groupWidth
                height: parent.height

                Label {
                    objectName: "deselectedLabelField"
                    text: root.view.deselectedLabel
                    color: "#4a5563"
                    font.pixelSize: root.view.labelFontSize > 0 ? root.view.labelFontSize : 14
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.view.thumbWidth / 2 + (parent.width - root.view.thumbWidth / 2 - width) / 2
                }
            }

            Rectangle {
                objectName: "thumb"
                x: root.view.groupWidth - width / 2
                width: root.view.thumbWidth
                height: parent.height
                radius: 5
                color: root.view.skinState.indexOf("down") === 0 ? "#eef1f4" : "#ffffff"
                border.color: "#aab2bc"
                border.width: 1
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "transparent"
            border.color: "#9aa3ad"
            border.width: 1
        }
    }

    Label {
        objectName: "labelDisplay"
        visible: text !== ""
        text: root.view.label
        anchors.verticalCenter: parent.verticalCenter
        x: switchButton.width + 8
        font.pixelSize: root.view.labelFontSize > 0 ? root.view.labelFontSize : 14
    }
}
