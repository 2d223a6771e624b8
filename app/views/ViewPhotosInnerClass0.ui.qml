import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// One photo, fitted into the tile, with its place among the vehicle's photos under it. The hold area lies under the
// picture, so that a failed picture's own retry takes its taps.
Item {
    id: root
    required property ViewPhotosInnerClass0 view
    objectName: "photoTileRoot"

    MouseArea {
        id: holdArea
        objectName: "holdArea"
        anchors.fill: parent
        onPressed: root.view.lazyImageClass_mouseDownHandler()
        onReleased: root.view.lazyImageClass_mouseUpHandler()
        onCanceled: root.view.lazyImageClass_mouseUpHandler()
    }

    Rectangle {
        objectName: "photoFrame"
        x: 8
        y: 6
        width: root.width - 16
        height: root.height - label.height - 16
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1

        Item {
            objectName: "imageHolder"
            anchors.fill: parent
            anchors.margins: 2
        }
    }

    Label {
        id: label
        objectName: "labelNumberOfPhotos"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: root.view.numberOfPhotosText
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize - 2
    }
}
