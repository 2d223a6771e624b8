import QtQuick
import com.velmora.components

// Two multi-line fields in a scroller: one at the top, one far down.
Item {
    MyScroller {
        objectName: "scroll"
        anchors.fill: parent
        Column {
            width: parent.width
            spacing: 20
            Item {
                objectName: "topRow"
                width: parent.width
                height: 100
                VLTextArea { objectName: "topArea"; anchors.fill: parent }
            }
            Rectangle { width: parent.width; height: 420; color: "#33415c" }
            Item {
                objectName: "bottomRow"
                width: parent.width
                height: 100
                VLTextArea { objectName: "bottomArea"; anchors.fill: parent }
            }
            Item { width: 1; height: 600 }
        }
    }
}
