import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The three masked password inputs, the inline message and the save button, on one scrolling page.
Item {
    id: root
    required property ChangePassword view
    objectName: "changePasswordRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: 10
            padding: 16

            Label {
                objectName: "heading"
                text: "Change your password"
                color: "white"
                font.pixelSize: Styles.global.fontSize
                font.bold: true
            }

            VLTextInput {
                id: oldPassword
                objectName: "oldPassword"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                prompt: "Current password"
                displayAsPassword: true
            }

            VLTextInput {
                objectName: "newPassword"
                width: oldPassword.width
                prompt: "New password"
                displayAsPassword: true
            }

            VLTextInput {
                objectName: "confirmPassword"
                width: oldPassword.width
                prompt: "Confirm new password"
                displayAsPassword: true
            }

            Label {
                id: label
                objectName: "label"
                width: oldPassword.width
                text: root.view.message
                visible: text.length > 0
                color: "#ffd27f"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Styles.global.fontSize
            }

            Button {
                id: save
                objectName: "save"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(oldPassword.width, Math.max(300, oldPassword.width / 2))
                height: Styles.of("Button").buttonHeight
                text: "Save"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: save }
                onClicked: root.view.save_clickHandler()
            }
        }
    }
}
