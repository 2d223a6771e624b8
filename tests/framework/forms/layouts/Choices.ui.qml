import QtQuick
import com.velmora.components

// Two drop-down buttons in a column: vehicles bound from the screen, and one the test fills from C++.
Item {
    Column {
        objectName: "choices"
        width: parent.width
        spacing: 20
        topPadding: 20
        DropDownButton {
            objectName: "vehicle"
            label: "Select a vehicle"
            dataProvider: view.vehicles
            onUpdateSelectedItem: view.updateSelectedItemHandler()
        }
        DropDownButton {
            objectName: "other"
            label: "Other"
        }
    }
}
