import QtQuick
import QtQuick.Controls
import qor.views

// The four share entries, one under the other.
Item {
    id: root
    required property InformationShareMenu view
    implicitHeight: entries.implicitHeight

    Column {
        id: entries
        objectName: "shareEntries"
        x: 20
        width: root.width - 40
        topPadding: 10
        bottomPadding: 10
        spacing: 10

        Button {
            objectName: "email"
            width: entries.width
            enabled: root.view.entriesEnabled
            text: "E-mail"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.email_clickHandler()
        }

        Button {
            objectName: "sms"
            width: entries.width
            enabled: root.view.entriesEnabled
            text: "Text message"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.sms_clickHandler()
        }

        Button {
            objectName: "facebook"
            width: entries.width
            enabled: root.view.entriesEnabled
            text: "Facebook"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.facebook_clickHandler()
        }

        Button {
            objectName: "twitter"
            width: entries.width
            enabled: root.view.entriesEnabled
            text: "Twitter"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.twitter_clickHandler()
        }
    }
}
