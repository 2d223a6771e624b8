#pragma once

// A tap reported by a row of a list: the row's item and/or a picture element. The event bubbles from the row up
// through its parent items; a listener on any item on the way sees it, may stop it there and may cancel its
// default action.
//
//   // the row (a ButtonItemRenderer, a CheckBoxItemRenderer):
//   ButtonClickedEvent event(item);                         // or ButtonClickedEvent({}, picture)
//   ButtonClickedEvent::dispatch(this, event);
//
//   // the owner of the list of rows:
//   ButtonClickedEvent::addListener(rows, this, &DropDownButton::rows_buttonClickedHandler);
//   void DropDownButton::rows_buttonClickedHandler(ButtonClickedEvent& event) {
//       event.stopPropagation();
//       event.preventDefault();
//       ...
//   }
//   ButtonClickedEvent::removeListener(rows, this);
//
// A listener lives as long as both the item it listens on and its receiver; adding the same receiver and member
// function again on the same item is ignored.

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <cstring>
#include <functional>

namespace velmora::events {

class ButtonClickedEvent {
public:
    static inline const QString CLICK = QStringLiteral("buttonClickedEvent");

    using Listener = std::function<void(ButtonClickedEvent&)>;

    // An event of type CLICK, bubbling and cancellable unless told otherwise.
    explicit ButtonClickedEvent(QVariant item = {}, QQuickItem* itemImage = nullptr, bool bubbles = true,
                                bool cancelable = true);

    QString type() const { return CLICK; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    // The row's item (invalid when none was given) and the picture element (null when none was given).
    QVariant item() const { return m_item; }
    QQuickItem* itemImage() const { return m_itemImage; }

    // The item that sent the event, and the item whose listeners are being called.
    QQuickItem* target() const { return m_target; }
    QQuickItem* currentTarget() const { return m_currentTarget; }

    // No item further up sees the event (the listeners of the current item still do).
    void stopPropagation() { m_propagationStopped = true; }
    bool isPropagationStopped() const { return m_propagationStopped; }
    // Cancels the default action of a cancellable event; no effect on another.
    void preventDefault();
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // Sends the event from `origin`: the listeners of origin, then of each parent item in turn while the event
    // bubbles and nobody stopped it. Answers false when the default action was cancelled.
    static bool dispatch(QQuickItem* origin, ButtonClickedEvent& event);

    // Listens on `target` for events sent from it or from any item below it. `context` bounds the listener's
    // life; `key` identifies it for removal and for ignoring a second registration (empty: never a duplicate).
    static void addListener(QQuickItem* target, const QObject* context, Listener listener, const QByteArray& key = {});
    template <class Receiver>
    static void addListener(QQuickItem* target, Receiver* receiver, void (Receiver::*method)(ButtonClickedEvent&))
    {
        addListener(
            target, receiver, [receiver, method](ButtonClickedEvent& e) { (receiver->*method)(e); }, keyOf(method));
    }
    // Removes every listener of `context` on `target`.
    static void removeListener(QQuickItem* target, const QObject* context);
    // Whether `target` has a live listener (of `context`, when given).
    static bool hasListener(const QQuickItem* target, const QObject* context = nullptr);

private:
    template <class Method> static QByteArray keyOf(Method method)
    {
        QByteArray key(sizeof(method), Qt::Uninitialized);
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    QVariant m_item;
    QPointer<QQuickItem> m_itemImage;
    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_currentTarget;
    bool m_bubbles = true;
    bool m_cancelable = true;
    bool m_propagationStopped = false;
    bool m_defaultPrevented = false;
};

} // namespace velmora::events
