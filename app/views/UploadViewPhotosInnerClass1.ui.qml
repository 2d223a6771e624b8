import QtQuick
import QtQuick.Controls
import qor.views

// The entry's button, the width of the menu.
Item {
    id: root
    required property UploadViewPhotosInnerClass1 view
    objectName: "photoSourceRoot"
    implicitHeight: button.implicitHeight

    Button {
        id: button
        objectName: "button"
        width: root.width
        text: root.view.name
        font.pixelSize: root.view.fontSize
        onClicked: root.view.button_clickHandler()
    }
}
