pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import qor.skin
import qor.views
import runtime.ui

// The bar of brands over the news rows; the refresh and home buttons go into the action bar.
Item {
    id: root
    required property News view
    objectName: "newsRoot"

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.refreshIconSource
            fillMode: Image.Pad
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

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        TabBar {
            id: buttonBar
            objectName: "buttonBar"
            width: parent.width
            height: Styles.of("ButtonBar").height
            currentIndex: root.view.selectedIndex
            background: ButtonBarSkin { host: buttonBar }

            Repeater {
                model: root.view.brandNames

                TabButton {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "brandTab" + index
                    text: tab.modelData
                    width: root.view.brandTabWidth > 0 ? root.view.brandTabWidth : implicitWidth
                    height: buttonBar.height
                    font.pixelSize: Styles.global.fontSize
                    onClicked: root.view.buttonBar_changeHandler(tab.index)
                }
            }
        }

        ListView {
            id: listNews
            objectName: "listNews"
            anchors.top: buttonBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.newsModel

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
