import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components

// The one-line text field: a TextField that the C++ class keeps in step.
Item {
    id: root
    required property VLTextInput view
    objectName: "vlTextInput"
    implicitWidth: textInput.implicitWidth
    implicitHeight: textInput.implicitHeight

    TextField {
        id: textInput
        objectName: "textInput"
        anchors.fill: parent
        enabled: root.view.enabled
        text: root.view.text
        placeholderText: root.view.prompt
        echoMode: root.view.displayAsPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.view.displayAsPassword
                          ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                          : Qt.ImhNone
        font.pixelSize: root.view.displayFontSize
        selectByMouse: true
        onTextChanged: root.view.textInput_changeHandler(text)
        Keys.onReturnPressed: root.view.enter_keyDownHandler()
        Keys.onEnterPressed: root.view.enter_keyDownHandler()
    }
}
