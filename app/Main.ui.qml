import QtQuick
import QtQuick.Controls

// The application's own items: the action bar's back and home buttons (the navigator places them).
Item {
    objectName: "mainRoot"

    Button {
        objectName: "backImage"
        padding: 6
        flat: true
        contentItem: Image {
            source: view.backIcon
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: parent.down ? "#50000000" : "transparent"
        }
        onClicked: view.backImage_clickHandler()
    }

    Button {
        objectName: "homeImage"
        padding: 6
        flat: true
        contentItem: Image {
            source: view.homeIcon
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: parent.down ? "#50000000" : "transparent"
        }
        onClicked: view.homeImage_clickHandler()
    }
}
