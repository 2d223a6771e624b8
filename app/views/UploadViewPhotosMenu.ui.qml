pragma ComponentBehavior: Bound

import QtQuick
import qor.views

// The photo sources, one button under the other.
Item {
    id: root
    required property UploadViewPhotosMenu view
    implicitHeight: listOfSelection.implicitHeight

    Column {
        id: listOfSelection
        objectName: "listOfSelection"
        x: 20
        width: root.width - 40
        topPadding: 10
        bottomPadding: 10
        spacing: 10

        Repeater {
            model: root.view.entriesModel

            delegate: Item {
                id: cell
                required property int index
                required property var item
                property Item entry: root.view.makeEntry(cell, index, item)
                objectName: "sourceCell" + index
                width: listOfSelection.width
                height: entry ? entry.height : 0
            }
        }
    }
}
