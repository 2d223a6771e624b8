import QtQuick
import qor.views

// The two picture buttons in the middle of the screen, side by side when they fit.
Item {
    id: root
    required property UsedVehicles view
    objectName: "usedVehiclesRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        Grid {
            id: buttonGroup
            objectName: "buttonGroup"
            anchors.centerIn: parent
            columns: root.view.buttonColumns
            spacing: root.view.buttonSpacing
        }
    }
}
