pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The four service types, one row each, and Next.
Item {
    id: root
    required property MaintenanceServices view
    objectName: "maintenanceServicesRoot"

    Item {
        id: group
        objectName: "mainGroup"
        anchors.fill: parent

        Label {
            id: heading
            objectName: "heading"
            x: 16
            y: 12
            width: parent.width - 32
            text: "Choose one or more services"
            color: "white"
            wrapMode: Text.WordWrap
            font.pixelSize: Styles.global.fontSize
            font.bold: true
        }

        ListView {
            id: listCheck
            objectName: "listCheck"
            anchors.top: heading.bottom
            anchors.topMargin: 8
            anchors.bottom: next.top
            anchors.bottomMargin: 12
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.servicesModel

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

        Button {
            id: next
            objectName: "next"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.view.dense ? 500 : Math.min(parent.width - 32, 300)
            height: Styles.of("Button").buttonHeight
            text: "Next"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: next }
            onClicked: root.view.next_clickHandler()
        }
    }
}
