import QtQuick
import QtQuick.Controls
import qor.views

// The item's picture over its description, scrolling when they do not fit; the share and home buttons go into
// the action bar.
Item {
    id: root
    required property NewsDetails view
    objectName: "newsDetailsRoot"

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.shareIconSource
            fillMode: Image.Pad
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

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        Flickable {
            id: scroller
            objectName: "scroller"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: page.height

            Column {
                id: page
                objectName: "page"
                x: 16
                width: scroller.width - 32
                topPadding: 16
                bottomPadding: 20
                spacing: root.view.contentSpacing

                Item {
                    id: imageHolder
                    objectName: "imageHolder"
                    width: page.width
                    height: Math.round(Math.min(page.width * 9 / 16, scroller.height * 0.6))

                    MouseArea {
                        objectName: "pictureArea"
                        anchors.fill: parent
                        z: 1
                        onPressed: root.view.lazyImageClass_mouseDownHandler()
                        onReleased: root.view.lazyImageClass_mouseUpHandler()
                        onCanceled: root.view.lazyImageClass_mouseUpHandler()
                        onClicked: root.view.lazyImageClass_clickHandler()
                    }
                }

                Label {
                    objectName: "itemDescription"
                    width: page.width
                    text: root.view.description
                    color: "white"
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: root.view.textFontSize
                }
            }
        }
    }
}
