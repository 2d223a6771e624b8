pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import qor.views

// The home button (shown in the action bar) and the vehicle's photos in tiles.
Rectangle {
    id: root
    required property ViewPhotos view
    objectName: "viewPhotosRoot"
    color: "#101418"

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

    GridView {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: root.view.tileWidth
        cellHeight: root.view.tileHeight
        model: root.view.photosModel

        delegate: Item {
            id: cell
            required property int index
            required property var item
            property Item tile: root.view.makeTile(cell, index, item)
            objectName: "cell" + index
            width: list.cellWidth
            height: list.cellHeight
        }
    }
}
