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

        // Spinner at the top, percentage at the bottom, the text in between. The texts shrink to the room they
        // have (down to a readable minimum) rather than spill out of the box, and a text wraps only between words.
        Item {
            id: content
            anchors.fill: parent
            anchors.margins: Math.max(4, Math.round(Math.min(parent.width, parent.height) * 0.06))
            readonly property real spacing: Math.max(2, Math.round(parent.height * 0.03))

            BusyIndicator {
                id: spinner
                objectName: "busyIndicator"
                width: root.view.busyIndicatorWidth
                height: root.view.busyIndicatorWidth
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                // Always running: it spins while the indicator is shown and stops with it. (Switching running
                // off and on across a close leaves the control's fade-in hidden.)
                running: true
                palette.dark: "#ffffff"
            }

            Text {
                objectName: "labelText"
                anchors.top: spinner.bottom
                anchors.topMargin: content.spacing
                anchors.bottom: percentage.visible ? percentage.top : parent.bottom
                anchors.bottomMargin: percentage.visible ? content.spacing : 0
                width: parent.width
                text: root.view.labelText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#ffffff"
                font.pixelSize: root.view.labelFontSize
            }

            Text {
                id: percentage
                objectName: "percentage"
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.round(parent.height * 0.16)
                visible: root.view.showPercentage
                text: root.view.percentageText
                textFormat: Text.PlainText
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#d7dde5"
                font.pixelSize: root.view.labelFontSize
            }
        }
    }
}
