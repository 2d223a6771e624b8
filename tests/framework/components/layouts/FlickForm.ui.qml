import QtQuick
import com.velmora.components

// A screen whose scroller is a plain Flickable named "scroll".
Item {
    Flickable {
        objectName: "scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true

        Column {
            id: column
            objectName: "column"
            width: parent.width
            spacing: 20
            Rectangle { width: parent.width; height: 560; color: "#33415c" }
            VLTextInput { objectName: "flickField"; width: parent.width }
            Rectangle { width: parent.width; height: 800; color: "transparent" }
        }
    }
}
