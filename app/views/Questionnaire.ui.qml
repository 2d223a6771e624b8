pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The two tabs over the questions of the selected one, and the submit button.
Item {
    id: root
    required property Questionnaire view
    objectName: "questionnaireRoot"

    Item {
        id: group
        objectName: "group"
        anchors.fill: parent

        TabBar {
            id: buttonBar
            objectName: "buttonBar"
            width: parent.width
            height: Styles.of("ButtonBar").height
            currentIndex: root.view.selectedTab
            background: ButtonBarSkin { host: buttonBar }

            TabButton {
                objectName: "firstTab"
                text: "Sales"
                height: buttonBar.height
                font.pixelSize: Styles.global.fontSize
                onClicked: root.view.buttonBar_changeHandler(0)
            }

            TabButton {
                objectName: "secondTab"
                text: "Service"
                height: buttonBar.height
                font.pixelSize: Styles.global.fontSize
                onClicked: root.view.buttonBar_changeHandler(1)
            }
        }

        ListView {
            id: listCheck
            objectName: "listCheck"
            anchors.top: buttonBar.bottom
            anchors.topMargin: 8
            anchors.bottom: submit.top
            anchors.bottomMargin: 12
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.questionsModel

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

        Button {
            id: submit
            objectName: "submit"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, Math.max(300, parent.width / 2))
            height: Styles.of("Button").buttonHeight
            text: "Submit"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: submit }
            onClicked: root.view.submit_clickHandler()
        }
    }
}
