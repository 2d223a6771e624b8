pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import qor.skin
import qor.views
import runtime.ui

// The tab bar of the offered groups over the check-box rows of the group shown, Done under them; the full-size
// picture opens over mainGroup, and while it is open a tap beside it closes it.
Item {
    id: root
    required property AddAccessory view
    objectName: "addAccessoryRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        Item {
            id: group
            objectName: "group"
            anchors.top: parent.top
            anchors.bottom: doneBar.top
            width: parent.width
            enabled: !root.view.fullSizeOpen

            TabBar {
                id: buttonBar
                objectName: "buttonBar"
                width: parent.width
                height: Styles.of("ButtonBar").height
                currentIndex: root.view.selectedTab
                background: ButtonBarSkin { host: buttonBar }

                Repeater {
                    model: root.view.groupNames

                    TabButton {
                        id: tab
                        required property int index
                        required property string modelData
                        objectName: "groupTab" + index
                        text: tab.modelData
                        height: buttonBar.height
                        font.pixelSize: Styles.global.fontSize
                        onClicked: root.view.buttonBar_changeHandler(tab.index)
                    }
                }
            }

            ListView {
                id: listCheck
                objectName: "listCheck"
                anchors.top: buttonBar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                enabled: !root.view.fullSizeOpen
                boundsBehavior: Flickable.StopAtBounds
                model: root.view.accessoriesModel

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

        Item {
            id: doneBar
            objectName: "doneBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: doneButton.height + 20

            Button {
                id: doneButton
                objectName: "doneButton"
                anchors.centerIn: parent
                width: Math.min(root.view.doneButtonWidth, doneBar.width - 20)
                enabled: !root.view.fullSizeOpen
                text: "Done"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: doneButton }
                onClicked: root.view.doneClick()
            }
        }

        MouseArea {
            objectName: "closeArea"
            anchors.fill: parent
            enabled: root.view.fullSizeOpen
            onClicked: root.view.mainGroup_clickHandler()
        }
    }
}
