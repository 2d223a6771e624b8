pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The back button beside the tab bar of the gallery groups, the pictures of the shown group in tiles under them.
Rectangle {
    id: root
    required property Gallery view
    objectName: "galleryRoot"
    color: "#101418"

    Item {
        id: topBar
        objectName: "topBar"
        width: parent.width
        height: Styles.of("ButtonBar").height

        Item {
            id: backButton
            objectName: "backButton"
            width: topBar.height
            height: topBar.height

            Image {
                objectName: "backButtonIcon"
                anchors.centerIn: parent
                cache: false
            }

            MouseArea {
                objectName: "backButtonArea"
                anchors.fill: parent
                onClicked: root.view.backButton_clickHandler()
            }
        }

        TabBar {
            id: buttonBar
            objectName: "buttonBar"
            anchors.left: backButton.right
            anchors.right: parent.right
            height: topBar.height
            currentIndex: root.view.selectedTab
            background: ButtonBarSkin { host: buttonBar }

            Repeater {
                model: root.view.tabNames

                TabButton {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "tab" + tab.index
                    text: tab.modelData
                    checked: tab.index === root.view.selectedTab
                    height: buttonBar.height
                    font.pixelSize: Styles.global.fontSize
                    onClicked: root.view.buttonBar_changeHandler(tab.index)
                }
            }
        }
    }

    GridView {
        id: imageList
        objectName: "imageList"
        anchors.top: topBar.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: root.view.cellWidth
        cellHeight: root.view.cellHeight
        model: root.view.picturesModel

        delegate: Item {
            id: tile
            required property int index
            required property var item
            property Item cell: root.view.makeCell(tile, index, item)
            objectName: "tile" + index
            width: imageList.cellWidth
            height: imageList.cellHeight
        }
    }
}
