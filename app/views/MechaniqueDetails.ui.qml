import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The months and the fee of the looked-up vehicle, then the reminder form, in the content group.
Item {
    id: root
    required property MechaniqueDetails view
    objectName: "mechaniqueDetailsRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: mainGroup
            objectName: "mainGroup"
            width: scroll.width
            visible: root.view.contentVisible
            enabled: root.view.contentEnabled
            spacing: root.view.rowSpacing
            padding: 16

            Label {
                objectName: "vehicleInspection"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: "Vehicle inspection"
                color: "white"
                wrapMode: Text.Wrap
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            Label {
                objectName: "label1"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: "Reminder month: " + root.view.label1Text
                color: "white"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Styles.global.fontSize
            }

            Label {
                objectName: "label3"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: "Payment month: " + root.view.label3Text
                color: "white"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Styles.global.fontSize
            }

            Label {
                objectName: "mecaniqueFees"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: "Inspection fee"
                color: "white"
                wrapMode: Text.Wrap
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            Label {
                objectName: "label2"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: root.view.label2Text
                color: "white"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: Styles.global.fontSize
            }

            Label {
                objectName: "reminderHeading"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                text: "Be reminded before the payment month"
                color: "#d0ffffff"
                wrapMode: Text.Wrap
                font.pixelSize: Styles.global.fontSize - 2
            }

            VLTextInput {
                id: enterName
                objectName: "enterName"
                width: mainGroup.width - mainGroup.leftPadding - mainGroup.rightPadding
                prompt: "Name"
            }

            VLTextInput {
                objectName: "email"
                width: enterName.width
                prompt: "E-mail"
                text: root.view.customerEmail
            }

            Row {
                objectName: "checkBoxRow"
                spacing: 8

                CheckBox {
                    id: checkBox
                    objectName: "checkBox"
                    anchors.verticalCenter: parent.verticalCenter
                    checkable: false
                    checked: root.view.checkBoxSelected
                    padding: 0
                    background: CheckBoxSkin { host: checkBox }
                    onClicked: root.view.checkBox_clickHandler()
                }

                Label {
                    objectName: "checkBoxLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: enterName.width - checkBox.width - 8
                    text: "Send the reminder by e-mail"
                    color: "white"
                    wrapMode: Text.Wrap
                    font.pixelSize: Styles.global.fontSize
                }
            }

            Button {
                id: submit
                objectName: "submit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(enterName.width, root.view.submitWidth)
                height: Styles.of("Button").buttonHeight
                focusPolicy: Qt.StrongFocus
                text: "Submit"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: submit }
                onClicked: root.view.submit_clickHandler()
            }
        }
    }
}
