import QtQuick
import qor.views

// The two picture buttons, side by side in the middle of the screen.
Item {
    id: root
    required property UsedVehicles view
    objectName: "usedVehiclesRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        Row {
            id: buttonGroup
            objectName: "buttonGroup"
            anchors.centerIn: parent
            spacing: 24
        }
    }
}
