pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.velmora.components
import qor.views
import runtime.ui

// On the app's dark background: the heading, the two pickers side by side and the table of rows; the share and
// home buttons go into the action bar.
Item {
    id: root
    required property Specification view
    objectName: "specificationRoot"

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Row {
            spacing: 4
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: root.view.shareIconSource
                fillMode: Image.Pad
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Share"
                color: "white"
                font.pixelSize: root.view.shareFontSize
            }
        }
        background: Rectangle {
            radius: 8
            color: additionalIcon.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.additionalIcon_clickHandler()
    }

    Button {
        id: homeImage
        objectName: "homeImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.homeIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: homeImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.homeImage_clickHandler()
    }

    ColumnLayout {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Label {
            objectName: "modelTypeLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.view.heading
            color: "white"
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize + 4
            font.bold: true
        }

        RowLayout {
            objectName: "pickers"
            Layout.fillWidth: true
            spacing: 10

            DropDownButton {
                objectName: "buttonOneCompare"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Compare Category"
                dataProvider: root.view.pickerOneItems
            }

            DropDownButton {
                objectName: "buttonTwoCompare"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: !root.view.oneProductMode
                label: "Compare Category"
                dataProvider: root.view.pickerTwoItems
            }
        }

        Rectangle {
            objectName: "borderForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "transparent"
            border.width: 1
            border.color: "#5b6573"

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.view.specsModel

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
        }
    }
}
