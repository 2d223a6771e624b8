import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The vehicle form: type, brand, model, year, plate number and code, and Save, on one scrolling page.
Item {
    id: root
    required property AddNewVehicle view
    objectName: "addNewVehicleRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: 8
            padding: 16

            Label {
                objectName: "vehicleTypeLabel"
                text: "Vehicle type"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                objectName: "vehicleTypeHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: vehicleTypeButton.height

                DropDownButton {
                    id: vehicleTypeButton
                    objectName: "vehicleType"
                    label: "Select Vehicle Type"
                    dataProvider: root.view.typeChoices
                }
            }

            Label {
                objectName: "vehicleBrandLabel"
                text: "Brand"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                objectName: "vehicleBrandHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: vehicleBrandButton.height

                DropDownButton {
                    id: vehicleBrandButton
                    objectName: "vehicleBrand"
                    label: "Select Brand"
                    enabled: root.view.brandEnabled
                    opacity: enabled ? 1 : 0.5
                    dataProvider: root.view.brandChoices
                }
            }

            Label {
                objectName: "vehicleModelLabel"
                text: "Model"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                id: vehicleModel
                objectName: "vehicleModel"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                prompt: "Model"
                text: root.view.modelText
            }

            Label {
                objectName: "modelYearLabel"
                text: "Model year"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                objectName: "modelYearHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: modelYearButton.height

                DropDownButton {
                    id: modelYearButton
                    objectName: "modelYear"
                    label: "Select Year"
                    dataProvider: root.view.yearChoices
                }
            }

            Label {
                objectName: "plateNumberLabel"
                text: "Plate number"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "plateNumberTextInput"
                width: vehicleModel.width
                prompt: "Plate number"
                text: root.view.plateText
            }

            Label {
                objectName: "codeLabel"
                text: "Plate code"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                objectName: "codeHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: codeButton.height

                DropDownButton {
                    id: codeButton
                    objectName: "code"
                    label: "Select Code"
                    dataProvider: root.view.codeChoices
                }
            }

            Item {
                objectName: "gap"
                width: 1
                height: 12
            }

            Button {
                id: save
                objectName: "save"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.view.dense ? 500 : Math.min(vehicleModel.width, 300)
                height: Styles.of("Button").buttonHeight
                text: "Save"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: save }
                onClicked: root.view.save_clickHandler()
            }
        }
    }
}
