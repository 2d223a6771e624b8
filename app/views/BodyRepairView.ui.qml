pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The insurer and approval rows over the four photo categories, and the save button at the bottom.
Item {
    id: root
    required property BodyRepairView view
    objectName: "bodyRepairRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        Form {
            id: form
            objectName: "form"
            x: 16
            y: root.view.formGap
            width: parent.width - 32
            col1Width: Styles.global.fontSize * 6

            FormItem {
                id: selectInsuranceLabel
                objectName: "selectInsuranceLabel"
                label: "Insurance"

                DropDownButton {
                    objectName: "selectInsuranceButton"
                    anchors.fill: parent
                    label: "Select Insurance Company"
                    dataProvider: root.view.insurances
                }
            }

            FormItem {
                id: approvalRow
                objectName: "approvalRow"
                label: "Approval"

                MouseArea {
                    objectName: "approvalRowArea"
                    anchors.fill: parent
                    onClicked: root.view.approvalRow_clickHandler()
                }

                ToggleSwitch {
                    objectName: "toggleSwitch"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        ListView {
            id: list
            objectName: "list"
            anchors.top: form.bottom
            anchors.topMargin: root.view.formGap
            anchors.bottom: save.top
            anchors.bottomMargin: root.view.formGap
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.categoriesModel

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
            id: save
            objectName: "save"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, root.view.saveButtonWidth)
            height: Styles.of("Button").buttonHeight
            text: "Save"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: save }
            onClicked: root.view.save_clickHandler()
        }
    }
}
