import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import runtime.ui

// The three columns of the date spinner: an up arrow, the value and a down arrow each.
Item {
    id: root
    required property DateSpinner view
    objectName: "dateSpinner"
    implicitWidth: columns.implicitWidth
    implicitHeight: columns.implicitHeight

    component Arrow: Button {
        id: arrow
        implicitHeight: Styles.of("Button").buttonHeight
        font.pixelSize: Styles.global.fontSize
        background: Rectangle {
            radius: 8
            color: arrow.down ? "#d5d9df" : "#e9ecf0"
            border.color: "#c9ced6"
            border.width: 1
        }
    }

    component Value: Label {
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        textFormat: Text.PlainText
        font.pixelSize: Styles.global.fontSize + 2
    }

    Row {
        id: columns
        objectName: "columns"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Column {
            objectName: "dayColumn"
            spacing: 4

            Arrow {
                objectName: "dayUp"
                width: 80
                text: "\u25B2"
                onClicked: root.view.stepDay(1)
            }

            Value {
                objectName: "day"
                width: 80
                text: root.view.dayText
            }

            Arrow {
                objectName: "dayDown"
                width: 80
                text: "\u25BC"
                onClicked: root.view.stepDay(-1)
            }
        }

        Column {
            objectName: "monthColumn"
            spacing: 4

            Arrow {
                objectName: "monthUp"
                width: 170
                text: "\u25B2"
                onClicked: root.view.stepMonth(1)
            }

            Value {
                objectName: "month"
                width: 170
                text: root.view.monthText
            }

            Arrow {
                objectName: "monthDown"
                width: 170
                text: "\u25BC"
                onClicked: root.view.stepMonth(-1)
            }
        }

        Column {
            objectName: "yearColumn"
            spacing: 4

            Arrow {
                objectName: "yearUp"
                width: 100
                text: "\u25B2"
                onClicked: root.view.stepYear(1)
            }

            Value {
                objectName: "year"
                width: 100
                text: root.view.yearText
            }

            Arrow {
                objectName: "yearDown"
                width: 100
                text: "\u25BC"
                onClicked: root.view.stepYear(-1)
            }
        }
    }
}
