#pragma once

// What the text fields of the app's forms (VLTextInput, VLTextArea) have in common: the text, the prompt and the
// font size they draw with, the text control of their layout that takes the focus, Enter dropping the keyboard focus,
// and the watch on the soft keyboard opening for the field. What a field does when the soft keyboard opens is its own
// (softKeyboardActivatingHandler()).
//
// The font size is the field's own `fontSize` when set, else that of the Form it sits in, else the base font size;
// while the prompt shows, the field's prompt style (promptSelector(), "fontSize") applies when it is set.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

namespace fieldsupport {
class SoftKeyboardWatcher;
}

class VLTextFieldBase : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int displayFontSize READ displayFontSize NOTIFY displayFontSizeChanged)
    Q_PROPERTY(bool needsSoftKeyboard READ needsSoftKeyboard NOTIFY needsSoftKeyboardChanged)

public:
    ~VLTextFieldBase() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    // The field's own font size; 0 (the default) inherits.
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    // The font size the field draws with.
    int displayFontSize() const;
    // Set on Android once the soft keyboard has opened for the field.
    bool needsSoftKeyboard() const { return m_needsSoftKeyboard; }

    // The soft keyboard opens for this field. `flagWasSet`: the soft-keyboard flag was set before the field got
    // the focus.
    virtual void softKeyboardActivatingHandler(bool flagWasSet) = 0;

    Q_INVOKABLE void enter_keyDownHandler();

signals:
    void textChanged();
    void promptChanged();
    void fontSizeChanged();
    void displayFontSizeChanged();
    void needsSoftKeyboardChanged();

protected:
    // `promptSelector`: the style selector of the prompt's font size; `editorName`: the objectName of the layout's
    // text control.
    VLTextFieldBase(const QString& promptSelector, const QString& editorName, QQuickItem* parent);

    // The layout's text control, once the layout is made.
    QQuickItem* editor() const { return m_editor; }
    // Sets needsSoftKeyboard (once).
    void markNeedsSoftKeyboard();

    void layoutReady() override;
    void componentComplete() override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void styleChanged(const QString& selector, const QString& name);

    const QString m_promptSelector;
    const QString m_editorName;
    QString m_text;
    QString m_prompt;
    int m_fontSize = 0;
    bool m_needsSoftKeyboard = false;
    QPointer<QQuickItem> m_editor;
    fieldsupport::SoftKeyboardWatcher* m_watcher = nullptr;

    Q_DISABLE_COPY(VLTextFieldBase)
};

} // namespace velmora::components
