import QtQuick
import com.velmora.components

// The notification popup: a rounded frame with a heading, the title and the body; a tap on it closes it.
Item {
    id: root
    required property LocalNotificationPopUpForm view
    objectName: "localNotificationPopUpForm"

    Rectangle {
        anchors.fill: frame
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 16
        color: "#33000000"
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { objectName: "borderColor"; position: 0.0; color: "#c9ced6" }
            GradientStop { position: 1.0; color: "#a9b0ba" }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 12
            color: "#ffffff"
        }

        Column {
            id: vGroup
            objectName: "vGroup"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            padding: 20
            spacing: 10

            Text {
                objectName: "notificationLabel"
                width: vGroup.width - vGroup.leftPadding - vGroup.rightPadding
                text: "Notification"
                color: "#1f5fb4"
                font.pixelSize: root.view.labelFontSize
                font.bold: true
            }
            Text {
                objectName: "titleLabel"
                width: vGroup.width - vGroup.leftPadding - vGroup.rightPadding
                text: root.view.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#1f2937"
                font.pixelSize: root.view.labelFontSize
                font.bold: true
            }
            Text {
                objectName: "bodyLabel"
                width: vGroup.width - vGroup.leftPadding - vGroup.rightPadding
                text: root.view.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#374151"
                font.pixelSize: root.view.labelFontSize
            }
        }

        MouseArea {
            objectName: "contentArea"
            anchors.fill: vGroup
            onClicked: root.view.content_clickHandler()
        }
    }
}
