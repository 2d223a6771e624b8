import QtQuick
import QtQuick.Controls
import qor

// The application's own items: the action bar's back and home buttons (the navigator places them).
Item {
    id: root
    required property Main view
    objectName: "mainRoot"

    Button {
        id: backImage
        objectName: "backImage"
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.backIcon
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: backImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.backImage_clickHandler()
    }

    Button {
        id: homeImage
        objectName: "homeImage"
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.homeIcon
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: homeImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.homeImage_clickHandler()
    }
}
