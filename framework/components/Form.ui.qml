pragma ComponentBehavior: Bound

import QtQuick
import com.velmora.components

// The form's labels, one per row, in bold in the left column; the form places its FormItems itself.
Item {
    id: root
    required property Form view
    objectName: "formLabels"

    Repeater {
        model: root.view.labelRows

        Text {
            required property int index
            required property var modelData
            objectName: "formLabel" + index
            x: modelData.x
            y: modelData.y
            width: modelData.width
            text: modelData.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#ffffff"
            font.bold: true
            font.pixelSize: root.view.fontSize
        }
    }
}
