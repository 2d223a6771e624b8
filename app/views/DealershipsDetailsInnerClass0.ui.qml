import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// The day on the left, the hours after it (never over the day's text).
Item {
    id: root
    required property DealershipsDetailsInnerClass0 view
    objectName: "hoursRowRoot"
    implicitHeight: Math.max(day.implicitHeight, hours.implicitHeight) + 12

    Label {
        id: day
        objectName: "day"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.view.dayText
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize
    }

    Label {
        id: hours
        objectName: "hours"
        x: Math.max(root.view.hoursLeft >= 0 ? root.view.hoursLeft : root.width * 0.45, day.x + day.implicitWidth + 16)
        anchors.verticalCenter: parent.verticalCenter
        text: root.view.hoursText
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#26ffffff"
    }
}
