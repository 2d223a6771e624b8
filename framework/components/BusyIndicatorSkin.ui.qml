import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components

// The busy indicator: a spinner, its text and the percentage in a rounded dark frame.
Item {
    id: root
    required property BusyIndicatorSkin view
    objectName: "busyIndicatorSkin"

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: 18
        gradient: Gradient {
            GradientStop { objectName: "borderColor"; position: 0.0; color: "#383e48" }
            GradientStop { position: 1.0; color: "#1c1f24" }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 12

            BusyIndicator {
                objectName: "busyIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                // Always running: it spins while the indicator is shown and stops with it. (Switching running
                // off and on across a close leaves the control's fade-in hidden.)
                running: true
                palette.dark: "#ffffff"
            }

            Text {
                objectName: "labelText"
                width: parent.width
                text: root.view.labelText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#ffffff"
                font.pixelSize: root.view.labelFontSize
            }

            Text {
                objectName: "percentage"
                width: parent.width
                visible: root.view.showPercentage
                text: root.view.percentageText
                horizontalAlignment: Text.AlignHCenter
                color: "#d7dde5"
                font.pixelSize: root.view.labelFontSize
            }
        }
    }
}
