import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The login form above the registration form, both on one scrolling page.
Item {
    id: root
    required property AccountView view
    objectName: "accountRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: root.view.formSpacing
            padding: root.view.formPadding

            // ---- login
            Label {
                id: logIn
                objectName: "logIn"
                text: "Log In"
                color: "white"
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            VLTextInput {
                id: email
                objectName: "email"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                prompt: "E-mail"
            }

            VLTextInput {
                id: password
                objectName: "password"
                width: email.width
                prompt: "Password"
                displayAsPassword: true
            }

            Row {
                id: rememberRow
                objectName: "rememberRow"
                spacing: 8

                CheckBox {
                    id: checkBox
                    objectName: "checkBox"
                    anchors.verticalCenter: parent.verticalCenter
                    checkable: false
                    checked: root.view.remember
                    padding: 0
                    background: CheckBoxSkin { host: checkBox }
                    onClicked: root.view.checkBox_clickHandler()
                }

                Label {
                    id: remeberMee
                    objectName: "remeberMee"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Remember me"
                    color: "white"
                    // A Label's own `style` is its text style: the base size comes from the registry.
                    font.pixelSize: Styles.global.fontSize
                }
            }

            Button {
                id: loginButton
                objectName: "loginButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.view.buttonWidth
                text: "Login"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: loginButton }
                onClicked: root.view.loginButton_clickHandler()
            }

            Label {
                id: labelForgotPassword
                objectName: "labelForgotPassword"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Forgot Password?"
                color: "white"
                font.pixelSize: root.view.headingFontSize
                font.underline: true

                MouseArea {
                    objectName: "labelForgotPasswordArea"
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.view.labelForgotPassword_clickHandler()
                }
            }

            Label {
                id: label
                objectName: "label"
                width: email.width
                text: root.view.message
                visible: text.length > 0
                color: "#ffd27f"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: root.view.messageFontSize
            }

            // ---- registration
            Label {
                id: accountRegister
                objectName: "accountRegister"
                topPadding: 12
                text: "New Account Registration"
                color: "white"
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            VLTextInput {
                objectName: "givenName"
                width: email.width
                prompt: "Given name"
            }

            VLTextInput {
                objectName: "familyName"
                width: email.width
                prompt: "Family name"
            }

            VLTextInput {
                objectName: "address"
                width: email.width
                prompt: "Address"
            }

            VLTextInput {
                objectName: "homePhone"
                width: email.width
                prompt: "Home phone"
            }

            VLTextInput {
                objectName: "cellPhone"
                width: email.width
                prompt: "Cell phone"
            }

            VLTextInput {
                objectName: "createEmail"
                width: email.width
                prompt: "E-mail"
            }

            VLTextInput {
                objectName: "workPhone"
                width: email.width
                prompt: "Work phone"
            }

            VLTextInput {
                objectName: "workExt"
                width: email.width
                prompt: "Work extension"
            }

            Button {
                id: saveButton
                objectName: "saveButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: loginButton.width
                text: "Save"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: saveButton }
                onClicked: root.view.saveButton_clickHandler()
            }
        }
    }
}
