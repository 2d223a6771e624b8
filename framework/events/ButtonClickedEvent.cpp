/*
 * Hangs a hidden QObject on an item to hold its click listeners, and walks an event up the parent
 * chain through those sets. The set is created by the first successful addListener; dispatch,
 * removeListener and hasListener only look it up. Entries whose context has died are swept when
 * listeners are added or removed, so dead ones can still be in the list at other times.
 */
#include "framework/events/ButtonClickedEvent.h"

#include "runtime/core/GuardedCallback.h"

namespace velmora::events {

namespace {

const QString kListenerSetName = QStringLiteral("_buttonClickedEventListeners");

struct Entry {
    QByteArray key;
    runtime::core::GuardedCallback<ButtonClickedEvent&> listener; // bound to its context, which is never null

    bool isAlive() const { return listener.isAlive(); }
    bool belongsTo(const QObject* context) const { return listener.context() == context; }
};

// The listeners of one item: a QObject child of the item, so they go with it.
class ListenerSet : public QObject {
public:
    explicit ListenerSet(QObject* parent)
        : QObject(parent)
    {
        setObjectName(kListenerSetName);
    }
    QList<Entry> entries;
};

ListenerSet* listenersOf(const QQuickItem* item, bool create)
{
    if (!item)
        return nullptr;
    const auto children = item->children();
    for (QObject* child : children) {
        // The name is a quick filter and the cast decides, so another child that happens to carry
        // the name is passed over. ListenerSet has no Q_OBJECT, which rules out qobject_cast.
        if (child->objectName() == kListenerSetName) {
            if (auto* set = dynamic_cast<ListenerSet*>(child))
                return set;
        }
    }
    // The const_cast is reached only through addListener, which already holds a non-const item.
    return create ? new ListenerSet(const_cast<QQuickItem*>(item)) : nullptr;
}

} // namespace

ButtonClickedEvent::ButtonClickedEvent(QVariant item, QQuickItem* itemImage, bool bubbles, bool cancelable)
    : m_item(std::move(item))
    , m_itemImage(itemImage)
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{
}

void ButtonClickedEvent::preventDefault()
{
    if (m_cancelable)
        m_defaultPrevented = true;
}

bool ButtonClickedEvent::dispatch(QQuickItem* origin, ButtonClickedEvent& event)
{
    // The stopped and prevented flags are not reset here: an event sent again after
    // stopPropagation reaches its origin's listeners and goes no further.
    event.m_target = origin;
    for (QPointer<QQuickItem> current = origin; current; current = current->parentItem()) {
        if (auto* set = listenersOf(current, false)) {
            event.m_currentTarget = current;
            // A listener may add or remove listeners; call the ones registered when the item's turn began.
            const QList<Entry> entries = set->entries;
            for (const Entry& entry : entries) {
                entry.listener(event);
            }
        }
        if (!event.m_bubbles || event.m_propagationStopped)
            break;
    }
    event.m_currentTarget = nullptr;
    return !event.m_defaultPrevented;
}

void ButtonClickedEvent::addListener(QQuickItem* target, const QObject* context, Listener listener,
                                     const QByteArray& key)
{
    if (!target || !context || !listener)
        return;
    auto* set = listenersOf(target, true);
    set->entries.removeIf([](const Entry& entry) { return !entry.isAlive(); });
    // A duplicate needs both the same context and the same key, so two receivers may register the
    // same member function.
    if (!key.isEmpty()) {
        for (const Entry& entry : std::as_const(set->entries)) {
            if (entry.belongsTo(context) && entry.key == key)
                return;
        }
    }
    set->entries.append({key, {context, std::move(listener)}});
}

void ButtonClickedEvent::removeListener(QQuickItem* target, const QObject* context)
{
    if (auto* set = listenersOf(target, false))
        set->entries.removeIf([context](const Entry& entry) { return !entry.isAlive() || entry.belongsTo(context); });
}

bool ButtonClickedEvent::hasListener(const QQuickItem* target, const QObject* context)
{
    const auto* set = listenersOf(target, false);
    if (!set)
        return false;
    // A null context matches any live entry; a set holding only dead ones answers false.
    for (const Entry& entry : set->entries) {
        if (entry.isAlive() && (!context || entry.belongsTo(context)))
            return true;
    }
    return false;
}

} // namespace velmora::events
