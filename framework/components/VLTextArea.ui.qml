import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components

// The multi-line text field: a TextArea that the C++ class keeps in step.
Item {
    id: root
    required property VLTextArea view
    objectName: "vlTextArea"
    implicitWidth: textArea.implicitWidth
    implicitHeight: textArea.implicitHeight

    TextArea {
        id: textArea
        objectName: "textArea"
        anchors.fill: parent
        enabled: root.view.enabled
        text: root.view.text
        placeholderText: root.view.prompt
        wrapMode: TextEdit.Wrap
        font.pixelSize: root.view.displayFontSize
        selectByMouse: true
        background: Rectangle {
            color: "#ffffff"
            border.width: textArea.activeFocus ? 2 : 1
            border.color: textArea.activeFocus ? "#1f5fb4" : "#9aa3ad"
        }
        onTextChanged: root.view.textArea_changeHandler(text)
        Keys.onReturnPressed: root.view.enter_keyDownHandler()
        Keys.onEnterPressed: root.view.enter_keyDownHandler()
    }
}
