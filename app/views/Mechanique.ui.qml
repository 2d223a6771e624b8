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

            Item {
                id: vehicleBrandHolder
                objectName: "vehicleBrandHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: vehicleBrand.height

                DropDownButton {
                    id: vehicleBrand
                    objectName: "vehicleBrand"
                    label: "Select the brand"
                    dataProvider: root.view.vehicleBrands
                }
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
                    width: vehicleBrandHolder.width * 0.6 - 5
                    height: codeHolder.height
                    prompt: "Plate number"
                }

                Item {
                    id: codeHolder
                    objectName: "codeHolder"
                    width: vehicleBrandHolder.width * 0.4 - 5
                    height: code.height

                    DropDownButton {
                        id: code
                        objectName: "code"
                        label: "Code"
                        dataProvider: root.view.codes
                    }
                }
            }

            Label {
                objectName: "vehicleTypeLabel"
                text: "Vehicle type"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                id: vehicleTypeHolder
                objectName: "vehicleTypeHolder"
                width: vehicleBrandHolder.width
                height: vehicleType.height

                DropDownButton {
                    id: vehicleType
                    objectName: "vehicleType"
                    label: "Select the vehicle type"
                    dataProvider: root.view.vehicleTypes
                }
            }

            Label {
                objectName: "modelYearLabel"
                text: "Model year"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                id: modelYearHolder
                objectName: "modelYearHolder"
                width: vehicleBrandHolder.width
                height: modelYear.height

                DropDownButton {
                    id: modelYear
                    objectName: "modelYear"
                    label: "Select the model year"
                    dataProvider: root.view.modelYearList
                }
            }

            Label {
                objectName: "enginePowerLabel"
                text: "Engine power"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                id: enginePowerHolder
                objectName: "enginePowerHolder"
                width: vehicleBrandHolder.width
                height: enginePower.height

                DropDownButton {
                    id: enginePower
                    objectName: "enginePower"
                    label: "Select the engine power"
                    dataProvider: root.view.enginePowers
                }
            }

            Button {
                id: submit
                objectName: "submit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(vehicleBrandHolder.width, root.view.submitWidth)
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
