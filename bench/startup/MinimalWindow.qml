import QtQuick

// The least a Qt Quick window can show: one rectangle the size of the app's window.
Rectangle {
    width: 480
    height: 800
    color: "black"
}
