import QtQuick
import QtQuick.Controls
import qor.renderers
import runtime.ui

// One gallery picture, fitted into the photo size the gallery gives, with its place in the series under it.
Item {
    id: root
    required property GalleryPhotoItemRenderer view
    objectName: "galleryCellRoot"

    Rectangle {
        objectName: "photoFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: root.view.widthPhoto
        height: root.view.heigthPhoto
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1

        Image {
            objectName: "itemIcon"
            anchors.fill: parent
            anchors.margins: 2
            cache: false
            smooth: true
            fillMode: Image.PreserveAspectFit
        }
    }

    Label {
        objectName: "labelNumberOfPhotos"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6 + root.view.heigthPhoto + 4
        text: root.view.numberOfPhotosText
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize - 2
    }

    MouseArea {
        id: holdArea
        objectName: "holdArea"
        anchors.fill: parent
        onPressed: root.view.itemIcon_mouseDownHandler()
        onReleased: mouse => root.view.itemIcon_mouseUpHandler(holdArea.contains(Qt.point(mouse.x, mouse.y)))
    }
}
