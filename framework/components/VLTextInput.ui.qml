import QtQuick
import QtQuick.Controls.Basic

// The one-line text field: a TextField that the C++ class keeps in step.
Item {
    objectName: "vlTextInput"
    implicitWidth: textInput.implicitWidth
    implicitHeight: textInput.implicitHeight

    TextField {
        id: textInput
        objectName: "textInput"
        anchors.fill: parent
        enabled: view.enabled
        text: view.text
        placeholderText: view.prompt
        echoMode: view.displayAsPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: view.displayAsPassword
                          ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                          : Qt.ImhNone
        font.pixelSize: view.displayFontSize
        selectByMouse: true
        onTextChanged: view.textInput_changeHandler(text)
        Keys.onReturnPressed: view.enter_keyDownHandler()
        Keys.onEnterPressed: view.enter_keyDownHandler()
    }
}
