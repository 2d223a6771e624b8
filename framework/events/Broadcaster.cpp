/*
 * Keeps one list of listeners sorted by priority and calls the matching ones directly, within the
 * broadcast call. The static functions turn a listener's identity into a byte key and pass it to
 * add() or remove() on the single instance. dispatch() works on a snapshot of shared pointers; the
 * removed flag, set by remove() and dropContext(), tells it which of them have gone in the
 * meantime.
 */
#include "framework/events/Broadcaster.h"

namespace velmora::events {

Broadcaster& Broadcaster::instance()
{
    static Broadcaster* bus = new Broadcaster; // lives for the whole run
    return *bus;
}

Broadcaster::Broadcaster() = default;

Broadcaster::~Broadcaster() = default;

// The "id:" prefix keeps a listener id from ever equalling the key of a member function, which
// begins with "m:". removeBroadcastListener() must build the key in the same way to find the
// entry.
void Broadcaster::addBroadcastListener(const QString& type, QObject* context, const QString& listenerId,
                                       Callback callback, bool useCapture, int priority, bool weakReference)
{
    Q_UNUSED(weakReference)
    instance().add(type, context, QByteArray("id:") + listenerId.toUtf8(), std::move(callback), useCapture, priority);
}

void Broadcaster::removeBroadcastListener(const QString& type, QObject* context, const QString& listenerId,
                                          bool useCapture, int priority, bool weakReference)
{
    Q_UNUSED(priority)
    Q_UNUSED(weakReference)
    instance().remove(type, context, QByteArray("id:") + listenerId.toUtf8(), useCapture);
}

void Broadcaster::broadcastEvent(const Event& event, bool registered)
{
    instance().dispatch(event, registered);
}

int Broadcaster::listenerCount(const QString& type) const
{
    int count = 0;
    for (const auto& listener : m_listeners) {
        if (listener->callback.isAlive() && (type.isEmpty() || listener->type == type))
            ++count;
    }
    return count;
}

void Broadcaster::add(const QString& type, QObject* context, const QByteArray& key, Callback callback, bool useCapture,
                      int priority)
{
    // Without a context or a callable nothing is stored, yet eventAdded is still set below.
    if (context && callback) {
        bool known = false;
        for (const auto& listener : std::as_const(m_listeners)) {
            // The priority is not part of the identity: adding a known listener with another
            // priority leaves the first entry where it is.
            if (listener->type == type && listener->contextKey == context && listener->key == key &&
                listener->useCapture == useCapture) {
                known = true;
                break;
            }
        }
        if (!known) {
            auto listener = QSharedPointer<Listener>::create();
            listener->type = type;
            listener->contextKey = context;
            listener->key = key;
            listener->useCapture = useCapture;
            listener->priority = priority;
            listener->callback = {context, std::move(callback)};
            // After every listener of the same or a higher priority.
            auto at = m_listeners.begin();
            // With priorities 5, 3, 3 in the list, a new 4 lands right after the 5 and a new 3 at
            // the end.
            while (at != m_listeners.end() && (*at)->priority >= priority)
                ++at;
            m_listeners.insert(at, listener);
            // One connection per context is enough, as dropContext() clears all its entries in one
            // go. Qt::UniqueConnection needs a member function here; it does not work with a
            // lambda.
            connect(context, &QObject::destroyed, this, &Broadcaster::dropContext, Qt::UniqueConnection);
        }
    }
    if (!m_eventAdded) {
        m_eventAdded = true;
        emit eventAddedChanged();
    }
}

void Broadcaster::remove(const QString& type, const QObject* context, const QByteArray& key, bool useCapture)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        const auto& listener = *it;
        if (listener->type == type && listener->contextKey == context && listener->key == key &&
            listener->useCapture == useCapture) {
            // A running dispatch() may hold this entry in its snapshot, where erasing it from the
            // list alone would not stop the call. The flag must be set before the erase, which
            // ends the life of the reference.
            listener->removed = true;
            m_listeners.erase(it);
            return;
        }
    }
}

void Broadcaster::dispatch(const Event& event, bool registered)
{
    if (!m_eventAdded)
        return;
    // Updated before the delivery, so a listener that reads registered() sees the flag of the
    // broadcast it is called for.
    if (m_registered != registered) {
        m_registered = registered;
        emit registeredChanged();
    }
    // Listeners may add or remove registrations while they are called. The copy keeps the loop
    // valid and erased entries alive; a listener added meanwhile waits for the next broadcast.
    QList<QSharedPointer<Listener>> current;
    for (const auto& listener : std::as_const(m_listeners)) {
        if (listener->type == event.type)
            current.append(listener);
    }
    for (const auto& listener : std::as_const(current)) {
        // Tested right before each call, so a listener removed by an earlier one in this same
        // round is left out.
        if (!listener->removed)
            listener->callback(event);
    }
}

void Broadcaster::dropContext(QObject* context)
{
    // Runs from destroyed(), when the receiver's own class part is already gone, so only its
    // address is compared.
    m_listeners.removeIf([context](const QSharedPointer<Listener>& listener) {
        if (listener->contextKey != context)
            return false;
        listener->removed = true;
        return true;
    });
}

} // namespace velmora::events
