import QtQuick
import QtQuick.Controls
import com.velmora.components
import qor.views
import runtime.ui

// The four inputs under their labels, the body's preview below them, and the screen's two action-bar buttons
// (the action bar places them).
Item {
    id: root
    required property EmailView view
    objectName: "emailRoot"

    Column {
        id: vGroup
        objectName: "vGroup"
        x: 16
        width: root.width - 32
        topPadding: 10
        spacing: 4

        Label {
            objectName: "fromLabel"
            text: "From:"
            color: "white"
            font.pixelSize: Styles.global.fontSize
        }
        VLTextInput {
            objectName: "fromTextInput"
            width: vGroup.width
            prompt: "Your e-mail address"
        }
        Label {
            objectName: "toLabel"
            text: "To:"
            color: "white"
            font.pixelSize: Styles.global.fontSize
        }
        VLTextInput {
            objectName: "toTextInput"
            width: vGroup.width
            prompt: "Recipients, separated by commas"
        }
        Label {
            objectName: "cCLabel"
            text: "Cc:"
            color: "white"
            font.pixelSize: Styles.global.fontSize
        }
        VLTextInput {
            objectName: "cCTextInput"
            width: vGroup.width
            prompt: "Copy to"
        }
        Label {
            objectName: "subjectLabel"
            text: "Subject:"
            color: "white"
            font.pixelSize: Styles.global.fontSize
        }
        VLTextInput {
            objectName: "subjectTextInput"
            width: vGroup.width
            prompt: "Subject"
        }
    }

    // The body, read-only, from below the form to the bottom of the screen; it scrolls when it is longer.
    Rectangle {
        id: previewFrame
        objectName: "previewFrame"
        x: 0
        y: vGroup.height + root.view.previewGap
        width: root.width
        height: Math.max(0, root.height - y)
        color: "white"
        clip: true

        Flickable {
            id: previewScroll
            objectName: "previewScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: preview.height
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: preview
                objectName: "preview"
                x: 10
                width: previewScroll.width - 20
                topPadding: 10
                bottomPadding: 10
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: "black"
                font.pixelSize: Styles.global.fontSize
                text: root.view.previewHtml
                onLinkActivated: link => root.view.preview_linkActivated(link)
            }
        }
    }

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Row {
            spacing: 4
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: root.view.sendIconSource
                fillMode: Image.Pad
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Send"
                color: "white"
                font.pixelSize: root.view.sendLabelFontSize
            }
        }
        background: Rectangle {
            radius: 8
            color: additionalIcon.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.additionalIcon_clickHandler()
    }

    Button {
        id: homeImage
        objectName: "homeImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.homeIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: homeImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.homeImage_clickHandler()
    }
}
