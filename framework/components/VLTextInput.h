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
// The font size is the field's own `fontSize` when set, else that of the Form it sits in, else the base font
// size; while the prompt shows, the style ("TextInput:prompt", "fontSize") applies when it is set.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>

namespace velmora::components {

namespace fieldsupport {
class SoftKeyboardWatcher;
}

class VLTextInput : public runtime::ui::LayoutItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword WRITE setDisplayAsPassword NOTIFY displayAsPasswordChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int displayFontSize READ displayFontSize NOTIFY displayFontSizeChanged)
    Q_PROPERTY(bool needsSoftKeyboard READ needsSoftKeyboard NOTIFY needsSoftKeyboardChanged)

public:
    static inline const QString PromptSelector = QStringLiteral("TextInput:prompt");
    // Added to a FormItem's half position on a phone when the row moves up on iOS.
    static constexpr qreal kPhoneRowOffset = 60;
    // The list-row rule: the list scrolls to kListBase - the field's position + kListRowStep * the selected index.
    static constexpr qreal kListBase = 125;
    static constexpr qreal kListRowStep = 100;

    explicit VLTextInput(QQuickItem* parent = nullptr);
    ~VLTextInput() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    bool displayAsPassword() const { return m_displayAsPassword; }
    void setDisplayAsPassword(bool masked);
    // The field's own font size; 0 (the default) inherits.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    // The font size the field draws with.
    int displayFontSize() const;
    // Set on Android once the soft keyboard has opened for the field.
    bool needsSoftKeyboard() const { return m_needsSoftKeyboard; }

    // The layout's text control (a TextField named "textInput").
    QQuickItem* textField() const { return m_textField; }

    // The soft keyboard opens for this field: set the flag (iOS), move rows up (iOS), scroll the screen.
    // `flagWasSet`: the soft-keyboard flag was set before the field got the focus.
    void softKeyboardActivatingHandler(bool flagWasSet);

    Q_INVOKABLE void enter_keyDownHandler();
    Q_INVOKABLE void textInput_changeHandler(const QString& text);

signals:
    void textChanged();
    void promptChanged();
    void displayAsPasswordChanged();
    void fontSizeChanged();
    void displayFontSizeChanged();
    void needsSoftKeyboardChanged();

protected:
    QUrl layoutUrl() const override { return QUrl(QStringLiteral("qrc:/framework/components/VLTextInput.ui.qml")); }
    void layoutReady() override;
    void componentComplete() override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void moveRowsUp(QQuickItem* document, QQuickItem* scroller);
    void scrollTo(QQuickItem* document, QQuickItem* scroller);
    void styleChanged(const QString& selector, const QString& name);

    QString m_text;
    QString m_prompt;
    bool m_displayAsPassword = false;
    int m_fontSize = 0;
    bool m_needsSoftKeyboard = false;
    QPointer<QQuickItem> m_textField;
    fieldsupport::SoftKeyboardWatcher* m_watcher = nullptr;

    Q_DISABLE_COPY(VLTextInput)
};

} // namespace velmora::components
