pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// On white: the back button and one tab per frame group along the top, the shown group's frame centred under
// them with the two arrows over its sides. A slide anywhere on the content turns the frames.
Rectangle {
    id: root
    required property View360 view
    objectName: "view360Root"
    color: "#FFFFFF"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        MouseArea {
            id: swipeArea
            objectName: "swipeArea"
            anchors.fill: parent
            onPressed: root.view.mainGroup_touchBeginHandler(swipeArea.mouseX)
            onPositionChanged: root.view.mainGroup_touchMoveHandler(swipeArea.mouseX)
        }

        Button {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.top: parent.top
            height: buttonBar.height
            padding: 4
            flat: true
            contentItem: Image {
                source: root.view.backIconSource
                fillMode: Image.PreserveAspectFit
            }
            background: Rectangle {
                color: backButton.down ? "#3C3C3C" : "#202020"
            }
            onClicked: root.view.backButton_clickHandler()
        }

        TabBar {
            id: buttonBar
            objectName: "buttonBar"
            anchors.left: backButton.right
            anchors.right: parent.right
            anchors.top: parent.top
            height: Styles.of("ButtonBar").height
            currentIndex: root.view.selectedTab
            background: ButtonBarSkin {
                host: buttonBar
            }

            Repeater {
                model: root.view.view360GroupList

                TabButton {
                    id: tab
                    required property int index
                    required property string modelData
                    objectName: "tab" + tab.modelData
                    text: tab.modelData
                    checkable: false
                    checked: root.view.selectedTab === tab.index
                    height: buttonBar.height
                    font.pixelSize: Styles.global.fontSize
                    onClicked: root.view.buttonBar_changeHandler(tab.index)
                }
            }
        }

        Item {
            id: frameArea
            objectName: "frameArea"
            anchors.top: buttonBar.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right

            Item {
                objectName: "externalImageGroup"
                anchors.centerIn: parent
                width: Math.min(frameArea.width, root.view.exteriorFrameSize.width)
                height: Math.min(frameArea.height, root.view.exteriorFrameSize.height)
                visible: root.view.exteriorShown
            }

            Item {
                objectName: "internalImageGroup"
                anchors.centerIn: parent
                width: Math.min(frameArea.width, root.view.interiorFrameSize.width)
                height: Math.min(frameArea.height, root.view.interiorFrameSize.height)
                visible: !root.view.exteriorShown
            }

            MouseArea {
                id: graphicLeftButton
                objectName: "graphicLeftButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.arrowsVisible
                width: graphicLeftButton.visible ? leftArrow.implicitWidth : 0
                height: leftArrow.implicitHeight
                onClicked: root.view.graphicLeftButton_clickHandler()

                Image {
                    id: leftArrow
                    objectName: "leftArrow"
                    anchors.centerIn: parent
                    source: root.view.leftArrowSource
                }
            }

            MouseArea {
                id: graphicRightArrow
                objectName: "graphicRightArrow"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.arrowsVisible
                width: graphicRightArrow.visible ? rightArrow.implicitWidth : 0
                height: rightArrow.implicitHeight
                onClicked: root.view.graphicRightArrow_clickHandler()

                Image {
                    id: rightArrow
                    objectName: "rightArrow"
                    anchors.centerIn: parent
                    source: root.view.rightArrowSource
                }
            }
        }
    }
}
