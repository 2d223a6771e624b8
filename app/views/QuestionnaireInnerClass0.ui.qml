import QtQuick
import QtQuick.Controls.Basic
import qor.views
import runtime.ui

// One question over its three radio buttons.
Item {
    id: root
    required property QuestionnaireInnerClass0 view
    objectName: "questionRowRoot"

    Label {
        id: itemName
        objectName: "itemName"
        x: 16
        y: 8
        width: root.width - 32
        text: root.view.questionText
        textFormat: Text.PlainText
        color: "white"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Styles.global.fontSize - 2
    }

    Row {
        objectName: "radioGroup"
        x: 12
        anchors.top: itemName.bottom
        anchors.topMargin: 4
        spacing: 16

        RadioButton {
            objectName: "excellentRadioButton"
            text: "Excellent"
            autoExclusive: false
            palette.windowText: "white"
            checkable: false
            checked: root.view.answer === "Excellent"
            font.pixelSize: Styles.global.fontSize - 4
            onClicked: root.view.radio_clickHandler("Excellent")
        }

        RadioButton {
            objectName: "goodRadioButton"
            text: "Good"
            autoExclusive: false
            palette.windowText: "white"
            checkable: false
            checked: root.view.answer === "Good"
            font.pixelSize: Styles.global.fontSize - 4
            onClicked: root.view.radio_clickHandler("Good")
        }

        RadioButton {
            objectName: "poorRadioButton"
            text: "Poor"
            autoExclusive: false
            palette.windowText: "white"
            checkable: false
            checked: root.view.answer === "Poor"
            font.pixelSize: Styles.global.fontSize - 4
            onClicked: root.view.radio_clickHandler("Poor")
        }
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#40ffffff"
    }
}
