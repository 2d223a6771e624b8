pragma ComponentBehavior: Bound

import QtQuick
import qor.views

// The videos, one row each.
Item {
    id: root
    required property Videos view
    objectName: "videosRoot"

    ListView {
        id: listVideos
        objectName: "listVideos"
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.videosModel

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
