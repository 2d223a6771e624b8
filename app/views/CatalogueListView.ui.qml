import QtQuick
import QtQuick.Controls

// The list screens' own action-bar buttons (the action bar places them); the list itself is made by ListView.
Item {
    objectName: "catalogueListRoot"

    Button {
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: view.additionalIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: parent.down ? "#50000000" : "transparent"
        }
        onClicked: view.additionalIcon_clickHandler()
    }

    Button {
        objectName: "homeImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: view.homeIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: parent.down ? "#50000000" : "transparent"
        }
        onClicked: view.homeImage_clickHandler()
    }
}
