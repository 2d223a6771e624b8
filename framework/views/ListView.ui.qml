import QtQuick
import QtQuick.Controls

// The list control of a list screen (made by ListView, not a screen layout of its own).
ListView {
    id: list
    objectName: "list"
    x: view.leftListPadding
    width: (parent ? parent.width : 0) - view.leftListPadding - view.rightListPadding
    clip: true
    reuseItems: view.userVirtualLayout
    boundsBehavior: Flickable.StopAtBounds
    model: view.listModel

    delegate: Item {
        id: cell
        objectName: "cell" + index
        width: ListView.view ? ListView.view.width : 0
        property Item row: view.makeRow(cell, index, model.item)
        height: row ? Math.max(row.height, row.implicitHeight) : fallback.implicitHeight + 30

        Label {
            id: fallback
            objectName: "rowLabel"
            visible: !cell.row
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: cell.row ? "" : view.labelOf(index)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: style.fontSize || 24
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
            onClicked: view.list_clickHandler(index)
        }
    }
}
