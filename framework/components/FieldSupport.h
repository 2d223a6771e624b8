#pragma once

// What the text fields (VLTextInput, VLTextArea) share: finding the field's document and its scroller, moving a
// scroll container, closing the soft keyboard, and noticing that the soft keyboard opens for a field.
//
// The document of a field is the layout object in which the field is declared (a screen, a list row, a bottom-menu
// content): the `view` of the layout the field is declared in, else the nearest enclosing layout object. Its
// scroller is its property `scroll`, else its layout item named "scroll", when that is a scroll container (a
// MyScroller or any Flickable); a skin's scroller may also be its `host`.

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace velmora::components::fieldsupport {

// The layout object in which `field` is declared; null when there is none.
QQuickItem* documentOf(const QQuickItem* field);
// The scroll container the fields of `document` scroll, or null. `allowHost`: a skin's host may be the scroller.
QQuickItem* scrollerOf(const QObject* document, bool allowHost);
bool isScrollContainer(const QObject* object);
// The item whose children a scroll container scrolls.
QQuickItem* scrollContentOf(const QQuickItem* scroller);
qreal verticalScrollPosition(const QQuickItem* scroller);
void setVerticalScrollPosition(QQuickItem* scroller, qreal position);
// The vertical position of `element` in the scroller's content (its own y when it lies elsewhere). For rows placed
// directly in the scrolled group this is the row's own y.
qreal contentPosition(const QQuickItem* element, const QQuickItem* scroller);

// A Row or RowLayout.
bool isHorizontalGroup(const QQuickItem* item);
// The list (a QML ListView) that holds `document` as one of its rows, or null.
QQuickItem* listHolding(const QQuickItem* document);

// The application skin's soft-keyboard flag (false without a running application).
bool isKeyboardFlagSet();
void setKeyboardFlag(bool open);

// The font size a control inherits: that of the Form it sits in, else the base font size, else 16.
int inheritedFontSize(const QQuickItem* control);
// The style ("TextInput:prompt" or "TextArea:prompt", "fontSize") when it is set to a positive size, else 0.
int promptFontSize(const QString& selector);

// Drops the keyboard focus of every control of the field's window and asks the soft keyboard to close.
void dropFocusAndCloseKeyboard(QQuickItem* field);

// Tells its owner when the soft keyboard opens for `editor` (the text control inside a field): when the keyboard
// becomes visible while the editor has the focus, and when the editor gets the focus while the keyboard is already
// visible. The callback receives whether the soft-keyboard flag was set before the editor got the focus (that is,
// whether the keyboard was open before).
class SoftKeyboardWatcher : public QObject {
    Q_OBJECT
public:
    using Opening = std::function<void(bool flagWasSet)>;

    SoftKeyboardWatcher(QQuickItem* editor, Opening opening, QObject* parent);
    ~SoftKeyboardWatcher() override;

private:
    void editorFocusChanged();
    void keyboardVisibleChanged(bool visible);

    QPointer<QQuickItem> m_editor;
    Opening m_opening;
    QMetaObject::Connection m_keyboardConnection;
    bool m_flagAtFocus = false;

    Q_DISABLE_COPY(SoftKeyboardWatcher)
};

} // namespace velmora::components::fieldsupport
