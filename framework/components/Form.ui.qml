import QtQuick

// The form's labels, one per row, in bold in the left column; the form places its FormItems itself.
Item {
    objectName: "formLabels"

    Repeater {
        model: view.labelRows

        Text {
            objectName: "formLabel" + index
            x: modelData.x
            y: modelData.y
            width: modelData.width
            text: modelData.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#ffffff"
            font.bold: true
            font.pixelSize: view.fontSize
        }
    }
}
