import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The inspection-fee lookup: five choices and the plate number, then Submit, on one scrolling page.
Item {
    id: root
    required property Mechanique view
    objectName: "mechaniqueRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: 10
            padding: 16

            Label {
                objectName: "heading"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                text: "Find the inspection fee of your vehicle"
                color: "white"
                wrapMode: Text.Wrap
                font.pixelSize: Styles.global.fontSize
                font.bold: true
            }

            Label {
                objectName: "vehicleBrandLabel"
                text: "Brand"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            DropDownButton {
                id: vehicleBrand
                objectName: "vehicleBrand"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                label: "Select the brand"
                dataProvider: root.view.vehicleBrands
            }

            Label {
                objectName: "plateLabel"
                text: "Plate number and code"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Row {
                objectName: "plateRow"
                spacing: 10

                VLTextInput {
                    objectName: "plateNumberTextInput"
                    width: vehicleBrand.width * 0.6 - 5
                    prompt: "Plate number"
                }

                DropDownButton {
                    objectName: "code"
                    width: vehicleBrand.width * 0.4 - 5
                    label: "Code"
                    dataProvider: root.view.codes
                }
            }

            Label {
                objectName: "vehicleTypeLabel"
                text: "Vehicle type"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            DropDownButton {
                objectName: "vehicleType"
                width: vehicleBrand.width
                label: "Select the vehicle type"
                dataProvider: root.view.vehicleTypes
            }

            Label {
                objectName: "modelYearLabel"
                text: "Model year"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            DropDownButton {
                objectName: "modelYear"
                width: vehicleBrand.width
                label: "Select the model year"
                dataProvider: root.view.modelYearList
            }

            Label {
                objectName: "enginePowerLabel"
                text: "Engine power"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            DropDownButton {
                objectName: "enginePower"
                width: vehicleBrand.width
                label: "Select the engine power"
                dataProvider: root.view.enginePowers
            }

            Button {
                id: submit
                objectName: "submit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(vehicleBrand.width, root.view.submitWidth)
                height: Styles.of("Button").buttonHeight
                enabled: root.view.submitEnabled
                focusPolicy: Qt.StrongFocus
                text: "Submit"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: submit }
                onClicked: root.view.submit_clickHandler()
            }
        }
    }
}
