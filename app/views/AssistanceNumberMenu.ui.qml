pragma ComponentBehavior: Bound

import QtQuick
import qor.views

// The numbers of one lookup, one under the other; the list scrolls when they fill half the window.
Item {
    id: root
    required property AssistanceNumberMenu view
    implicitHeight: listNumberMenu.height + 20

    ListView {
        id: listNumberMenu
        objectName: "listNumberMenu"
        y: 10
        width: root.width
        height: Math.min(contentHeight, root.Window.height > 0 ? root.Window.height / 2 : contentHeight)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.numbersModel

        delegate: Item {
            id: cell
            required property int index
            required property var item
            property Item row: root.view.makeRow(cell, index, item)
            objectName: "numberCell" + index
            width: ListView.view ? ListView.view.width : 0
            height: row ? row.height : 0
        }
    }
}
