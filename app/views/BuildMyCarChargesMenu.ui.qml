pragma ComponentBehavior: Bound

import QtQuick
import qor.views

// The charges, one button each, one under the other.
Item {
    id: root
    required property BuildMyCarChargesMenu view
    implicitHeight: listOfCharger.implicitHeight

    Column {
        id: listOfCharger
        objectName: "listOfCharger"
        x: 20
        width: root.width - 40
        topPadding: 10
        bottomPadding: 10
        spacing: 10

        Repeater {
            model: root.view.chargeObjects

            BuildMyCarInnerClass0 {
                required property int index
                required property QtObject modelData
                objectName: "charge" + index
                width: listOfCharger.width
                charge: modelData
                screen: root.view.screen
            }
        }
    }
}
