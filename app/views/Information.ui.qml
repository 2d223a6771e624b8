import QtQuick
import QtQuick.Controls
import qor.skin
import qor.views
import runtime.ui

// The app's picture across the top (a tap slides the screen away), the three buttons under it, and the version
// and the credits; the whole scrolls when it does not fit.
Item {
    id: root
    required property Information view
    objectName: "informationRoot"

    Flickable {
        id: flick
        objectName: "mainGroup"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            objectName: "content"
            width: flick.width
            bottomPadding: 30
            spacing: root.view.rowSpacing

            MouseArea {
                id: graphic
                objectName: "graphic"
                width: parent.width
                height: qorImage.height
                onClicked: root.view.graphic_clickHandler()

                Image {
                    id: qorImage
                    objectName: "qorImage"
                    width: parent.width
                    source: root.view.qorImageSource
                    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                    fillMode: Image.PreserveAspectFit
                }
            }

            Button {
                id: feedBack
                objectName: "feedBack"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.view.buttonWidth, content.width - 40)
                height: Styles.of("Button").buttonHeight
                text: "Send us your feedback"
                font.pixelSize: root.view.feedBackFontSize
                background: ButtonSkin { host: feedBack }
                onClicked: root.view.feedBack_clickHandler()
            }

            Button {
                id: share
                objectName: "share"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.view.buttonWidth, content.width - 40)
                height: Styles.of("Button").buttonHeight
                enabled: root.view.hasStoreRecord
                text: "Share the app"
                font.pixelSize: root.view.buttonFontSize
                background: ButtonSkin { host: share }
                onClicked: root.view.share_clickHandler()
            }

            Button {
                id: rateTheApp
                objectName: "rateTheApp"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(root.view.buttonWidth, content.width - 40)
                height: Styles.of("Button").buttonHeight
                enabled: root.view.hasStoreRecord
                text: "Rate the app"
                font.pixelSize: root.view.buttonFontSize
                background: ButtonSkin { host: rateTheApp }
                onClicked: root.view.rateTheApp_clickHandler()
            }

            Column {
                objectName: "credits"
                width: parent.width
                spacing: 6

                Label {
                    objectName: "version"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.view.versionText
                    color: "white"
                    textFormat: Text.PlainText
                    font.pixelSize: root.view.labelFontSize
                }

                Label {
                    objectName: "developed"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Developed by"
                    color: "#c0c8d0"
                    textFormat: Text.PlainText
                    font.pixelSize: root.view.labelFontSize
                }

                Label {
                    objectName: "sablewickapps"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Sablewick Apps"
                    color: "white"
                    textFormat: Text.PlainText
                    font.pixelSize: root.view.labelFontSize
                    font.bold: true
                }
            }
        }
    }
}
