import QtQuick
import com.velmora.components
import tests.framework.forms

// Two drop-down buttons in a column: vehicles bound from the screen, and one the test fills from C++.
Item {
    id: root
    required property LayoutScreen view
    Column {
        objectName: "choices"
        width: parent.width
        spacing: 20
        topPadding: 20
        DropDownButton {
            objectName: "vehicle"
            label: "Select a vehicle"
            dataProvider: root.view.vehicles
            onUpdateSelectedItem: root.view.updateSelectedItemHandler()
        }
        DropDownButton {
            objectName: "other"
            label: "Other"
        }
    }
}
