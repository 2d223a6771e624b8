import QtQuick
import QtQuick.Controls
import qor.views

// The note under the product list (the list itself is made by ListView).
Item {
    id: root
    required property ProductList view
    objectName: "productListRoot"

    Label {
        objectName: "note"
        visible: root.view.noteShown
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 8
        width: root.width - 40
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        text: root.view.note
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: root.view.noteFontSize
    }
}
