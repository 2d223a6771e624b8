import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The customer's details, one input per field, and the save button, on one scrolling page.
Item {
    id: root
    required property EditProfile view
    objectName: "editProfileRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: 6
            padding: 16

            Label {
                objectName: "heading"
                text: "Your details"
                color: "white"
                font.pixelSize: Styles.global.fontSize
                font.bold: true
            }

            Label {
                objectName: "givenNameLabel"
                text: "Given name"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                id: givenName
                objectName: "givenName"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                prompt: "Given name"
                text: root.view.customerFields.givenName
            }

            Label {
                objectName: "familyNameLabel"
                text: "Family name"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "familyName"
                width: givenName.width
                prompt: "Family name"
                text: root.view.customerFields.familyName
            }

            Label {
                objectName: "addressLabel"
                text: "Address"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "address"
                width: givenName.width
                prompt: "Address"
                text: root.view.customerFields.address
            }

            Label {
                objectName: "homePhoneLabel"
                text: "Home phone"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "homePhone"
                width: givenName.width
                prompt: "Home phone"
                text: root.view.customerFields.phone
            }

            Label {
                objectName: "cellPhoneLabel"
                text: "Cell phone"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "cellPhone"
                width: givenName.width
                prompt: "Cell phone"
                text: root.view.customerFields.cellPhone
            }

            Label {
                objectName: "workPhoneLabel"
                text: "Work phone"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "workPhone"
                width: givenName.width
                prompt: "Work phone"
                text: root.view.customerFields.workPhone
            }

            Label {
                objectName: "workExtLabel"
                text: "Work extension"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "workExt"
                width: givenName.width
                prompt: "Work extension"
                text: root.view.customerFields.workPhoneExt
            }

            Label {
                objectName: "emailEditLabel"
                text: "E-mail"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "emailEdit"
                width: givenName.width
                prompt: "E-mail"
                text: root.view.customerFields.email
            }

            Button {
                id: save
                objectName: "save"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(givenName.width, Math.max(300, givenName.width / 2))
                height: Styles.of("Button").buttonHeight
                text: "Save"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: save }
                onClicked: root.view.save_clickHandler()
            }
        }
    }
}
