import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import qor.views
import runtime.ui

// The type's name on the left, one value column per picked product on the right.
Item {
    id: root
    required property SpecificationInnerClass0 view
    implicitHeight: rowLayout.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "#3a4350"
    }

    RowLayout {
        id: rowLayout
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        Label {
            objectName: "nameLabel"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            text: root.view.name
            color: root.view.nameColor
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize
        }

        Label {
            objectName: "value1Label"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignHCenter
            text: root.view.value1
            color: "#FFFFFF"
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize
        }

        Label {
            objectName: "value2Label"
            visible: root.view.value2Visible
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignHCenter
            text: root.view.value2
            color: root.view.value2Color
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Styles.global.fontSize
        }
    }
}
