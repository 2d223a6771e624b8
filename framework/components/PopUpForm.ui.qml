import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import com.velmora.components

// The message popup: a rounded frame with the message and a row of buttons.
Item {
    id: root
    required property PopUpForm view
    objectName: "popUpForm"

    Rectangle {
        anchors.fill: frame
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 16
        color: "#33000000"
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { objectName: "borderColor"; position: 0.0; color: "#c9ced6" }
            GradientStop { position: 1.0; color: "#a9b0ba" }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 12
            color: "#ffffff"
        }

        Column {
            id: vGroup
            objectName: "vGroup"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: root.view.contentInset
            anchors.rightMargin: root.view.contentInset
            padding: 20
            spacing: 16

            Text {
                objectName: "popUpLabel"
                width: vGroup.width - vGroup.leftPadding - vGroup.rightPadding
                text: root.view.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: root.view.messageLineHeight
                color: root.view.labelColor
                font.pixelSize: root.view.fontSize
            }

            RowLayout {
                objectName: "hGroup"
                width: vGroup.width - vGroup.leftPadding - vGroup.rightPadding
                visible: root.view.showButtons
                spacing: 16

                Button {
                    id: okButton
                    objectName: "popUpOkButton"
                    visible: root.view.showOk
                    text: root.view.okLabel
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: Math.round(root.view.fontSize * 2.3)
                    font.pixelSize: root.view.fontSize
                    background: Rectangle {
                        radius: 10
                        color: okButton.down ? "#174a8c" : "#1f5fb4"
                    }
                    contentItem: Text {
                        text: okButton.text
                        font: okButton.font
                        color: "#ffffff"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    onClicked: root.view.ok_clickHandler()
                }

                Button {
                    id: cancelButton
                    objectName: "popUpCancelButton"
                    visible: root.view.showCancel
                    text: root.view.cancelLabel
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: Math.round(root.view.fontSize * 2.3)
                    font.pixelSize: root.view.fontSize
                    background: Rectangle {
                        radius: 10
                        color: cancelButton.down ? "#d5d9df" : "#e9ecf0"
                        border.color: "#c9ced6"
                        border.width: 1
                    }
                    contentItem: Text {
                        text: cancelButton.text
                        font: cancelButton.font
                        color: "#1f2937"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    onClicked: root.view.cancel_clickHandler()
                }
            }
        }
    }
}
