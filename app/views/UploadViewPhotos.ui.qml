pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The photo tiles over the add button; the full-size picture opens over mainGroup, and while it is open a tap
// beside it closes it.
Item {
    id: root
    required property UploadViewPhotos view
    objectName: "uploadViewPhotosRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        GridView {
            id: list
            objectName: "list"
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.bottom: add.top
            anchors.bottomMargin: 12
            x: 4
            width: parent.width - 8
            cellWidth: width / root.view.columns
            cellHeight: 200
            clip: true
            enabled: !root.view.fullSizeOpen
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.photosModel

            delegate: Item {
                id: cell
                required property int index
                required property var item
                property Item tile: root.view.makeTile(cell, index, item)
                objectName: "cell" + index
                width: list.cellWidth
                height: tile ? tile.height : 0
            }
        }

        Button {
            id: add
            objectName: "add"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, Math.max(300, parent.width / 2))
            height: Styles.of("Button").buttonHeight
            enabled: !root.view.fullSizeOpen
            text: "Add Photo"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: add }
            onClicked: root.view.ChooseAPhotoFunction()
        }

        MouseArea {
            objectName: "closeArea"
            anchors.fill: parent
            enabled: root.view.fullSizeOpen
            onClicked: root.view.mainGroup_clickHandler()
        }
    }
}
