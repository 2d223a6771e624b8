import QtQuick
import com.velmora.components

// A screen without a scroller (like the share screens): its fields scroll nothing.
Item {
    Column {
        objectName: "vGroup"
        width: parent.width
        spacing: 20
        Rectangle { width: parent.width; height: 560; color: "#33415c" }
        VLTextInput { objectName: "toTextInput"; width: parent.width }
        Item {
            width: parent.width
            height: 100
            VLTextArea { objectName: "statusMessage"; anchors.fill: parent }
        }
    }
}
