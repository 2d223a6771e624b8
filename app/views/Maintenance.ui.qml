import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The customer's name and telephone number, the mileage with its unit, the vehicle button and Next, on one
// scrolling page; the own back button is placed in the action bar by the screen.
Item {
    id: root
    required property Maintenance view
    objectName: "maintenanceRoot"

    Button {
        id: backImage
        objectName: "backImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.backIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: backImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.backImage_clickHandler()
    }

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
                objectName: "heading"
                width: nameTextInput.width
                text: "Book your maintenance appointment"
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: Styles.global.fontSize
                font.bold: true
            }

            Label {
                objectName: "nameLabel"
                text: "Name"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                id: nameTextInput
                objectName: "nameTextInput"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                prompt: "Name"
                text: root.view.customerFullName
            }

            Label {
                objectName: "numberLabel"
                text: "Telephone number"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextInput {
                objectName: "numberTextInput"
                width: nameTextInput.width
                prompt: "Telephone number"
            }

            Label {
                objectName: "mileageLabel"
                text: "Mileage"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Item {
                objectName: "mileageRow"
                width: nameTextInput.width
                height: Math.max(mileageTextInput.height, toggleSwitch.height)

                VLTextInput {
                    id: mileageTextInput
                    objectName: "mileageTextInput"
                    anchors.left: parent.left
                    anchors.right: toggleSwitch.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    prompt: "Mileage"
                }

                ToggleSwitch {
                    id: toggleSwitch
                    objectName: "toggleSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    selectedLabel: "KM"
                    deselectedLabel: "Miles"
                }
            }

            Label {
                objectName: "vehicleLabel"
                text: "Vehicle"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            Button {
                id: selectVehicle
                objectName: "selectVehicle"
                width: nameTextInput.width
                height: Styles.of("Button").buttonHeight
                text: root.view.vehicleText
                font.pixelSize: root.view.vehicleFontSize
                background: ButtonSkin { host: selectVehicle }
                onClicked: root.view.selectVehicle_clickHandler()
            }

            Item {
                objectName: "gap"
                width: 1
                height: 12
            }

            Button {
                id: next
                objectName: "next"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.view.dense ? 500 : Math.min(nameTextInput.width, 300)
                height: Styles.of("Button").buttonHeight
                text: "Next"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: next }
                onClicked: root.view.next_clickHandler()
            }
        }
    }
}
