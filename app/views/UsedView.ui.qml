pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import qor.views

// The screen's own back and home buttons (shown in the action bar), the vehicles one row each.
Item {
    id: root
    required property UsedView view
    objectName: "usedViewRoot"

    Button {
        id: backImage
        objectName: "backImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.backIconSource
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

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.itemsModel

        delegate: Item {
            id: cell
            required property int index
            required property var item
            property Item row: root.view.makeRow(cell, index, item)
            objectName: "cell" + index
            width: ListView.view ? ListView.view.width : 0
            height: row ? row.height : 0
        }
    }
}
