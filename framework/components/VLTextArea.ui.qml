import QtQuick
import QtQuick.Controls.Basic

// The multi-line text field: a TextArea that the C++ class keeps in step.
Item {
    objectName: "vlTextArea"
    implicitWidth: textArea.implicitWidth
    implicitHeight: textArea.implicitHeight

    TextArea {
        id: textArea
        objectName: "textArea"
        anchors.fill: parent
        enabled: view.enabled
        text: view.text
        placeholderText: view.prompt
        wrapMode: TextEdit.Wrap
        font.pixelSize: view.displayFontSize
        selectByMouse: true
        background: Rectangle {
            color: "#ffffff"
            border.width: textArea.activeFocus ? 2 : 1
            border.color: textArea.activeFocus ? "#1f5fb4" : "#9aa3ad"
        }
        onTextChanged: view.textArea_changeHandler(text)
        Keys.onReturnPressed: view.enter_keyDownHandler()
        Keys.onEnterPressed: view.enter_keyDownHandler()
    }
}
