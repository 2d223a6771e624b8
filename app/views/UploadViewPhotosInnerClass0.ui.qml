import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The photo in a frame; a tap on it opens it full size, the button in its corner deletes it.
Item {
    id: root
    required property UploadViewPhotosInnerClass0 view
    objectName: "photoTileRoot"

    Rectangle {
        objectName: "photoFrame"
        anchors.fill: parent
        anchors.margins: 6
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1

        MouseArea {
            objectName: "pictureArea"
            anchors.fill: parent
            onClicked: root.view.picture_clickHandler()
        }

        Item {
            objectName: "imageHolder"
            anchors.fill: parent
            anchors.margins: 2
        }

        Button {
            id: deleteButton
            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            height: Styles.of("Button").buttonHeight
            text: "Delete"
            font.pixelSize: Styles.global.fontSize - 2
            background: ButtonSkin { host: deleteButton }
            onClicked: root.view.deleteButton_clickHandler()
        }
    }
}
