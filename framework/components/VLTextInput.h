#pragma once

// The one-line text field of the app's forms. Enter (key code 13) drops the keyboard focus, which closes the soft
// keyboard. When the soft keyboard opens for it, the field scrolls its screen's scroller (the document's `scroll`)
// so that its row stays in sight above the keyboard; a screen without a scroller scrolls nothing.
//
//   VLTextInput {                                  // in a layout (import com.velmora.components)
//       objectName: "password"
//       prompt: "Password"
//       displayAsPassword: true                    // every password field: the text shows masked
//       anchors.left: parent.left; anchors.right: parent.right
//   }
//
//   auto* password = childAs<velmora::components::VLTextInput>("password");   // from the screen's C++
//   password->text();
//
// Fonts as VLTextFieldBase (the prompt style is ("TextInput:prompt", "fontSize")).

#include "framework/components/VLTextFieldBase.h"

#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class VLTextInput : public velmora::components::VLTextFieldBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword WRITE setDisplayAsPassword NOTIFY displayAsPasswordChanged)

public:
    static inline const QString PromptSelector = QStringLiteral("TextInput:prompt");
    // Added to a FormItem's half position on a phone when the row moves up on iOS.
    static constexpr qreal kPhoneRowOffset = 60;
    // The list-row rule: the list scrolls to kListBase - the field's position + kListRowStep * the selected index.
    static constexpr qreal kListBase = 125;
    static constexpr qreal kListRowStep = 100;

    explicit VLTextInput(QQuickItem* parent = nullptr);
    ~VLTextInput() override;

    bool displayAsPassword() const { return m_displayAsPassword; }
    void setDisplayAsPassword(bool masked);

    // The layout's text control (a TextField named "textInput").
    QQuickItem* textField() const { return editor(); }

    // The soft keyboard opens for this field: set the flag (iOS), move rows up (iOS), scroll the screen.
    // `flagWasSet`: the soft-keyboard flag was set before the field got the focus.
    void softKeyboardActivatingHandler(bool flagWasSet) override;

    Q_INVOKABLE void textInput_changeHandler(const QString& text);

signals:
    void displayAsPasswordChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.components", "VLTextInput.ui.qml");
    }

private:
    void moveRowsUp(QQuickItem* document, QQuickItem* scroller);
    void scrollTo(QQuickItem* document, QQuickItem* scroller);

    bool m_displayAsPassword = false;

    Q_DISABLE_COPY(VLTextInput)
};

} // namespace velmora::components
