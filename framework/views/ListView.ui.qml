pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import com.velmora.views as Views
import runtime.ui

// The list control of a list screen (made by ListView, not a screen layout of its own).
ListView {
    id: root
    required property Views.ListView view
    objectName: "list"
    x: root.view.leftListPadding
    width: (parent ? parent.width : 0) - root.view.leftListPadding - root.view.rightListPadding
    clip: true
    reuseItems: root.view.userVirtualLayout
    boundsBehavior: Flickable.StopAtBounds
    model: root.view.listModel

    delegate: Item {
        id: cell
        required property int index
        required property var item
        property Item row: root.view.makeRow(cell, index, item)
        objectName: "cell" + index
        width: ListView.view ? ListView.view.width : 0
        height: row ? Math.max(row.height, row.implicitHeight) : fallback.implicitHeight + 30

        Label {
            id: fallback
            objectName: "rowLabel"
            visible: !cell.row
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: cell.row ? "" : root.view.labelOf(cell.index)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: Styles.global.fontSize
        }

        Rectangle {
            visible: !cell.row
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#40ffffff"
        }

        MouseArea {
            objectName: "rowArea"
            anchors.fill: parent
            onClicked: root.view.list_clickHandler(cell.index)
        }
    }
}
