import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The PIN group while the user is not logged in, the message group once he is; log out below both, always there.
Item {
    id: root
    required property Twitter view
    objectName: "twitterRoot"

    Column {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Column {
            id: pinGroup
            objectName: "pinGroup"
            width: parent.width
            spacing: 10
            visible: root.view.unauthenticated

            Label {
                id: pin
                objectName: "pin"
                width: parent.width
                text: "Enter the PIN shown by Twitter in your browser:"
                color: "white"
                wrapMode: Text.Wrap
                font.pixelSize: root.view.largeFontSize
            }

            VLTextInput {
                id: pinTextInput
                objectName: "pinTextInput"
                width: parent.width
                prompt: "PIN"
            }

            Button {
                id: validate
                objectName: "validate"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(300, parent.width)
                height: 56
                text: "Validate"
                font.pixelSize: Styles.global.fontSize
                enabled: !root.view.pinPending
                background: ButtonSkin { host: validate }
                onClicked: root.view.validate_clickHandler()
            }
        }

        Column {
            id: vGroupMessage
            objectName: "vGroupMessage"
            width: parent.width
            spacing: 10
            visible: root.view.authenticated
            enabled: root.view.messageEnabled

            Row {
                id: customerRow
                objectName: "customerRow"
                spacing: 12

                Image {
                    id: customerImage
                    objectName: "customerImage"
                    width: 48
                    height: 48
                    cache: false
                    fillMode: Image.PreserveAspectFit
                }

                Label {
                    id: customerName
                    objectName: "customerName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.view.customerName
                    color: "white"
                    font.pixelSize: root.view.largeFontSize
                    font.bold: true
                }
            }

            VLTextArea {
                id: statusMessage
                objectName: "statusMessage"
                width: parent.width
                height: 180
                prompt: "What's happening?"
                text: root.view.statusText
                onTextChanged: root.view.statusMessage_changeHandler(text)
            }

            Label {
                id: displayMaxchar
                objectName: "displayMaxchar"
                anchors.right: parent.right
                text: root.view.maxcharText
                color: "white"
                font.pixelSize: Styles.global.fontSize
            }

            Button {
                id: tweet
                objectName: "tweet"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(300, parent.width)
                height: 56
                text: "Tweet"
                font.pixelSize: Styles.global.fontSize
                enabled: !root.view.statusPending
                background: ButtonSkin { host: tweet }
                onClicked: root.view.tweet_clickHandler()
            }
        }

        Button {
            id: logout
            objectName: "logout"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(300, parent.width)
            height: 56
            text: "Log out of Twitter"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: logout }
            onClicked: root.view.logout_clickHandler()
        }
    }
}
