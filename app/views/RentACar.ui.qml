import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The rental request: vehicle, the two dates, the places, a comment and Submit on a scrolling page; the date
// panel opens below it, and the page holds still meanwhile.
Item {
    id: root
    required property RentACar view
    objectName: "rentACarRoot"

    ColumnLayout {
        objectName: "screenLayout"
        anchors.fill: parent
        spacing: 0

        MyScroller {
            id: scroll
            objectName: "scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: !root.view.panelOpen

            Column {
                id: vLayout
                objectName: "vLayout"
                width: scroll.width
                spacing: 10
                padding: 16

                Label {
                    objectName: "vehicleLabel"
                    text: "Vehicle"
                    color: "#d0ffffff"
                    font.pixelSize: Styles.global.fontSize - 4
                }

                Item {
                    id: vehicleHolder
                    objectName: "vehicleHolder"
                    width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                    height: vehicle.height

                    DropDownButton {
                        id: vehicle
                        objectName: "vehicle"
                        label: "Select a vehicle"
                        dataProvider: root.view.rentalCars
                    }
                }

                Row {
                    objectName: "datesRow"
                    spacing: 10

                    Column {
                        objectName: "fromColumn"
                        spacing: 4

                        Label {
                            objectName: "fromLabel"
                            text: "From"
                            color: "#d0ffffff"
                            font.pixelSize: Styles.global.fontSize - 4
                        }

                        Button {
                            id: fromDate
                            objectName: "fromDate"
                            width: vehicleHolder.width / 2 - 5
                            height: Styles.of("Button").buttonHeight
                            text: root.view.fromDateText
                            font.pixelSize: root.view.fromDateFontSize
                            font.italic: root.view.fromDateItalic
                            background: ButtonSkin { host: fromDate }
                            onClicked: root.view.fromDate_clickHandler()
                        }
                    }

                    Column {
                        objectName: "toColumn"
                        spacing: 4

                        Label {
                            objectName: "toLabel"
                            text: "To"
                            color: "#d0ffffff"
                            font.pixelSize: Styles.global.fontSize - 4
                        }

                        Button {
                            id: toDate
                            objectName: "toDate"
                            width: vehicleHolder.width / 2 - 5
                            height: Styles.of("Button").buttonHeight
                            text: root.view.toDateText
                            font.pixelSize: root.view.toDateFontSize
                            font.italic: root.view.toDateItalic
                            background: ButtonSkin { host: toDate }
                            onClicked: root.view.toDate_clickHandler()
                        }
                    }
                }

                Label {
                    objectName: "pickUpLabel"
                    text: "Pick-up place"
                    color: "#d0ffffff"
                    font.pixelSize: Styles.global.fontSize - 4
                }

                VLTextInput {
                    objectName: "pickUpLocation"
                    width: vehicleHolder.width
                    prompt: "Pick-up place"
                }

                Label {
                    objectName: "dropOffLabel"
                    text: "Drop-off place"
                    color: "#d0ffffff"
                    font.pixelSize: Styles.global.fontSize - 4
                }

                VLTextInput {
                    objectName: "dropOffLocation"
                    width: vehicleHolder.width
                    prompt: "Drop-off place"
                }

                Label {
                    objectName: "commentLabel"
                    text: "Comment"
                    color: "#d0ffffff"
                    font.pixelSize: Styles.global.fontSize - 4
                }

                VLTextArea {
                    objectName: "comment"
                    width: vehicleHolder.width
                    height: 140
                    prompt: "Comment"
                }

                Button {
                    id: submit
                    objectName: "submit"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(vehicleHolder.width, root.view.submitWidth)
                    height: Styles.of("Button").buttonHeight
                    visible: !root.view.panelOpen
                    enabled: root.view.submitEnabled
                    focusPolicy: Qt.StrongFocus
                    text: "Submit"
                    font.pixelSize: Styles.global.fontSize
                    background: ButtonSkin { host: submit }
                    onClicked: root.view.submit_clickHandler()
                }
            }
        }

        Rectangle {
            id: spinnerDateVgroup
            objectName: "spinnerDateVgroup"
            Layout.fillWidth: true
            implicitHeight: panelColumn.implicitHeight
            visible: root.view.panelOpen
            color: "#e60b1e36"

            Column {
                id: panelColumn
                objectName: "panelColumn"
                width: parent.width
                topPadding: 12
                bottomPadding: 16
                spacing: 10

                Label {
                    objectName: "panelTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.view.panelTitle
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                    font.bold: true
                }

                DateSpinner {
                    objectName: "spinnerDate"
                    width: panelColumn.width
                }

                Row {
                    objectName: "panelButtons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Button {
                        id: confirm
                        objectName: "confirm"
                        width: Math.min(200, panelColumn.width / 2 - 21)
                        height: Styles.of("Button").buttonHeight
                        text: "Done"
                        font.pixelSize: Styles.global.fontSize
                        background: ButtonSkin { host: confirm }
                        onClicked: root.view.confirm_clickHandler()
                    }

                    Button {
                        id: cancel
                        objectName: "cancel"
                        width: confirm.width
                        height: Styles.of("Button").buttonHeight
                        text: "Cancel"
                        font.pixelSize: Styles.global.fontSize
                        background: ButtonSkin { host: cancel }
                        onClicked: root.view.cancel_clickHandler()
                    }
                }
            }
        }
    }
}
