import QtQuick
import com.velmora.components

// A bottom-menu content with its own scroller and a one-line field low in it.
Item {
    implicitHeight: 260
    MyScroller {
        objectName: "scroll"
        anchors.fill: parent
        Column {
            width: parent.width
            Rectangle { width: parent.width; height: 220; color: "#d5d9df" }
            Row {
                objectName: "commentRow"
                VLTextInput { objectName: "commentText"; width: 300 }
            }
            Item { width: 1; height: 400 }
        }
    }
}
