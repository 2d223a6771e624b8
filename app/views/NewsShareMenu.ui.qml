import QtQuick
import QtQuick.Controls
import qor.views

// The three share entries, one under the other.
Item {
    id: root
    required property NewsShareMenu view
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
            text: "E-mail"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.email_clickHandler()
        }

        Button {
            objectName: "facebook"
            width: entries.width
            text: "Facebook"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.facebook_clickHandler()
        }

        Button {
            objectName: "twitter"
            width: entries.width
            text: "Twitter"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.twitter_clickHandler()
        }
    }
}
