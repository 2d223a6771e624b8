pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The customer's vehicles, one row each, and the add button.
Item {
    id: root
    required property SelectVehicleView view
    objectName: "selectVehicleRoot"

    Item {
        id: group
        objectName: "mainGroup"
        anchors.fill: parent

        ListView {
            id: listCheck
            objectName: "listCheck"
            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.bottom: button.top
            anchors.bottomMargin: 12
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.vehiclesModel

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

        Label {
            objectName: "emptyLabel"
            anchors.centerIn: listCheck
            width: parent.width - 64
            visible: root.view.empty
            text: "No vehicles yet. Add your vehicle below."
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#d0ffffff"
            font.pixelSize: Styles.global.fontSize
        }

        Button {
            id: button
            objectName: "button"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 300)
            height: Styles.of("Button").buttonHeight
            text: "Add New Vehicle"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: button }
            onClicked: root.view.button_clickHandler()
        }
    }
}
