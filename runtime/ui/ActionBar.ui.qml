import QtQuick
import QtQuick.Controls
import runtime.ui

Item {
    id: root
    required property ActionBar view
    objectName: "actionBarRoot"

    Rectangle {
        objectName: "actionBarBackground"
        anchors.fill: parent
        visible: !root.view.hasBackgroundItem
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2d5a8a" }
            GradientStop { position: 0.49; color: "#1a4673" }
            GradientStop { position: 0.5; color: "#0d3159" }
            GradientStop { position: 1.0; color: "#14406e" }
        }
    }

    Rectangle {
        objectName: "actionBarShadow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#061a30"
    }

    Row {
        id: navigationGroup
        objectName: "navigationGroup"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Row {
        id: actionGroup
        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        layoutDirection: Qt.RightToLeft
    }

    Label {
        objectName: "titleDisplay"
        anchors.verticalCenter: parent.verticalCenter
        x: Math.max(navigationGroup.x + navigationGroup.width + 8, (root.width - width) / 2)
        width: Math.min(implicitWidth,
                        root.width - 2 * Math.max(navigationGroup.width, actionGroup.width) - 32)
        elide: Text.ElideRight
        text: root.view.title
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize + 2
        font.bold: true
    }
}
