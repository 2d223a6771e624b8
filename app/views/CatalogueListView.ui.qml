import QtQuick
import QtQuick.Controls
import qor.views

// The list screens' own action-bar buttons (the action bar places them); the list itself is made by ListView.
Item {
    id: root
    required property CatalogueListView view
    objectName: "catalogueListRoot"

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.additionalIconSource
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
}
