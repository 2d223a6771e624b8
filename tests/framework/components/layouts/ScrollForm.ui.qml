import QtQuick
import QtQuick.Layouts
import com.velmora.components

// A form screen in a scroller: a tall heading, a two-row form (one row holds a horizontal group), a horizontal
// group and a field directly in the column, a multi-line field, and room below.
Item {
    MyScroller {
        objectName: "scroll"
        anchors.fill: parent

        ColumnLayout {
            objectName: "vLayout"
            width: parent.width
            spacing: 20

            Rectangle {
                objectName: "heading"
                Layout.fillWidth: true
                Layout.preferredHeight: 340
                color: "#33415c"
            }
            Form {
                objectName: "form"
                Layout.fillWidth: true
                FormItem {
                    objectName: "nameItem"
                    label: "Name"
                    VLTextInput { objectName: "name"; anchors.fill: parent; prompt: "Your name" }
                }
                FormItem {
                    objectName: "phoneItem"
                    label: "Phone"
                    RowLayout {
                        objectName: "phoneRow"
                        anchors.fill: parent
                        VLTextInput { objectName: "phone"; Layout.fillWidth: true }
                        VLTextInput { objectName: "ext"; Layout.preferredWidth: 80 }
                    }
                }
            }
            RowLayout {
                objectName: "plateRow"
                Layout.fillWidth: true
                VLTextInput { objectName: "plate"; Layout.fillWidth: true }
            }
            VLTextInput { objectName: "email"; Layout.fillWidth: true }
            Item {
                objectName: "commentRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                VLTextArea { objectName: "comment"; anchors.fill: parent }
            }
            Item { Layout.preferredHeight: 600 }
        }
    }
}
