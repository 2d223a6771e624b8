pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The date spinner (day, month, year), the vehicle check box, the comment and the schedule button.
Item {
    id: root
    required property MaintenanceDetails view
    objectName: "maintenanceDetailsRoot"

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            spacing: root.view.dense ? 60 : 14
            padding: 16

            Label {
                objectName: "label"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                text: "Choose your preferred date"
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: root.view.labelFontSize
            }

            Item {
                objectName: "spinnerHolder"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: spinnerDate.height

                Rectangle {
                    objectName: "spinnerBand"
                    width: spinnerDate.width + 24
                    height: spinnerDate.height / 3
                    anchors.centerIn: parent
                    radius: 8
                    color: "#33ffffff"
                    border.color: "#66ffffff"
                }

                Row {
                    id: spinnerDate
                    objectName: "spinnerDate"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Tumbler {
                        id: day
                        objectName: "day"
                        width: Styles.global.fontSize * 3
                        height: Styles.global.fontSize * 7
                        visibleItemCount: 3
                        model: 31
                        currentIndex: root.view.dayIndex
                        onCurrentIndexChanged: root.view.day_changeHandler(currentIndex)
                        delegate: Label {
                            required property int index
                            text: index + 1
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Styles.global.fontSize + 2
                        }
                    }

                    Tumbler {
                        id: month
                        objectName: "month"
                        width: Styles.global.fontSize * 4
                        height: day.height
                        visibleItemCount: 3
                        model: root.view.monthNames
                        currentIndex: root.view.monthIndex
                        onCurrentIndexChanged: root.view.month_changeHandler(currentIndex)
                        delegate: Label {
                            required property string modelData
                            text: modelData
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Styles.global.fontSize + 2
                        }
                    }

                    Tumbler {
                        id: year
                        objectName: "year"
                        width: Styles.global.fontSize * 4
                        height: day.height
                        visibleItemCount: 3
                        wrap: false
                        model: root.view.yearNames
                        currentIndex: root.view.yearIndex
                        onCurrentIndexChanged: root.view.year_changeHandler(currentIndex)
                        delegate: Label {
                            required property string modelData
                            text: modelData
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Styles.global.fontSize + 2
                        }
                    }
                }
            }

            Label {
                objectName: "dateText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.dateText
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 2
            }

            Row {
                objectName: "checkBoxRow"
                spacing: 12

                CheckBox {
                    id: checkBox
                    objectName: "checkBox"
                    anchors.verticalCenter: parent.verticalCenter
                    checkable: false
                    checked: root.view.requestAVehicle
                    padding: 0
                    background: CheckBoxSkin { host: checkBox }
                    onClicked: root.view.checkBox_clickHandler()
                }

                Label {
                    objectName: "checkBoxLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding - checkBox.width - 12
                    text: "I need a replacement vehicle"
                    color: "white"
                    wrapMode: Text.WordWrap
                    font.pixelSize: Styles.global.fontSize

                    TapHandler {
                        onTapped: root.view.checkBox_clickHandler()
                    }
                }
            }

            Label {
                objectName: "commentLabel"
                text: "Comment"
                color: "#d0ffffff"
                font.pixelSize: Styles.global.fontSize - 4
            }

            VLTextArea {
                objectName: "comment"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: root.view.dense ? 400 : 160
                prompt: "Anything we should know?"
            }

            Button {
                id: schedule
                objectName: "schedule"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.view.dense ? 500 : Math.min(vLayout.width - 32, 300)
                height: Styles.of("Button").buttonHeight
                text: "Schedule"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: schedule }
                onClicked: root.view.schedule_clickHandler()
            }
        }
    }
}
