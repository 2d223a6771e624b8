import QtQuick
import QtQuick.Layouts
import com.velmora.components
import tests.framework.forms

// A log-in form: e-mail and a masked password in form rows, in the screen's scroller.
Item {
    id: root
    required property LayoutScreen view
    MyScroller {
        objectName: "scroll"
        anchors.fill: parent
        ColumnLayout {
            objectName: "vLayout"
            width: parent.width
            spacing: 20
            Text {
                objectName: "logIn"
                Layout.topMargin: 20
                Layout.leftMargin: 20
                text: "Log in"
                color: "white"
                font.pixelSize: 28
                font.bold: true
            }
            Form {
                objectName: "form"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                FormItem {
                    label: "E-mail"
                    VLTextInput { objectName: "email"; anchors.fill: parent; prompt: "name@example.com" }
                }
                FormItem {
                    label: "Password"
                    VLTextInput { objectName: "password"; anchors.fill: parent; displayAsPassword: true; prompt: "Password" }
                }
                FormItem {
                    label: "Vehicle"
                    DropDownButton { objectName: "vehicle"; label: "Select a vehicle"; dataProvider: root.view.vehicles }
                }
                FormItem {
                    label: "Status"
                    Text { objectName: "status"; text: "Not logged in"; color: "#c9d3e0"; font.pixelSize: 18 }
                }
            }
        }
    }
}
