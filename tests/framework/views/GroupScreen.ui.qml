import QtQuick

Item {
    Rectangle {
        objectName: "mainGroup"
        anchors.fill: parent
        color: "#204060"
    }
}
