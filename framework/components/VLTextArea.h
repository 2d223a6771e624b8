#pragma once

// The multi-line text field of the app's forms. Enter (key code 13) drops the keyboard focus, which closes the
// soft keyboard (so Enter never starts a new line). When the soft keyboard opens for it, the field scrolls its
// document's `scroll`: on an iOS phone to the document's height - 100, on an iOS tablet to half its height; on
// Android, unless the keyboard was already open, to half the document's height when the field's row ends below
// half of it, else to the top.
//
//   VLTextArea {                                   // in a layout (import com.velmora.components)
//       objectName: "comment"
//       prompt: "Comment"
//       Layout.fillWidth: true; Layout.preferredHeight: 160
//   }
//
// Fonts as VLTextInput (the prompt style is ("TextArea:prompt", "fontSize")).

#include "runtime/ui/LayoutItem.h"

#include <QPointer>

namespace velmora::components {

namespace fieldsupport {
class SoftKeyboardWatcher;
}

class VLTextArea : public runtime::ui::LayoutItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int displayFontSize READ displayFontSize NOTIFY displayFontSizeChanged)
    Q_PROPERTY(bool needsSoftKeyboard READ needsSoftKeyboard NOTIFY needsSoftKeyboardChanged)

public:
    static inline const QString PromptSelector = QStringLiteral("TextArea:prompt");
    // On an iOS phone the document scrolls to its height less this.
    static constexpr qreal kPhoneBottomMargin = 100;

    explicit VLTextArea(QQuickItem* parent = nullptr);
    ~VLTextArea() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    int displayFontSize() const;
    bool needsSoftKeyboard() const { return m_needsSoftKeyboard; }

    // The layout's text control (a TextArea named "textArea").
    QQuickItem* textArea() const { return m_textArea; }

    // The soft keyboard opens for this field. `flagWasSet`: the soft-keyboard flag was set before the field got
    // the focus.
    void softKeyboardActivatingHandler(bool flagWasSet);

    Q_INVOKABLE void enter_keyDownHandler();
    Q_INVOKABLE void textArea_changeHandler(const QString& text);

signals:
    void textChanged();
    void promptChanged();
    void fontSizeChanged();
    void displayFontSizeChanged();
    void needsSoftKeyboardChanged();

protected:
    QUrl layoutUrl() const override { return QUrl(QStringLiteral("qrc:/framework/components/VLTextArea.ui.qml")); }
    void layoutReady() override;
    void componentComplete() override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QString m_text;
    QString m_prompt;
    int m_fontSize = 0;
    bool m_needsSoftKeyboard = false;
    QPointer<QQuickItem> m_textArea;
    fieldsupport::SoftKeyboardWatcher* m_watcher = nullptr;

    Q_DISABLE_COPY(VLTextArea)
};

} // namespace velmora::components
