#pragma once

// The application-wide bus of named notifications between screens that do not know each other.
//
//   Broadcaster::addBroadcastListener(QStringLiteral("commentAdded"), this, &Configurator::commentAdded);
//   Broadcaster::broadcastEvent(Event(QStringLiteral("commentAdded"), text));
//   Broadcaster::removeBroadcastListener(QStringLiteral("commentAdded"), this, &Configurator::commentAdded);
//
// A listener is bound to its receiver (or context) object: once that object is destroyed it is never called and
// its registrations are dropped. Adding the same listener again for the same name and useCapture value (same
// receiver and member function, or same context and listener id) is ignored. Listeners with a higher priority
// are called first, those of equal priority in the order they were added. A broadcast calls the listeners
// registered when it starts; one removed meanwhile is skipped. Nothing is delivered until a first listener has
// ever been added (eventAdded).
//
// There is one bus (instance()); it cannot be constructed elsewhere.

#include "framework/events/Event.h"
#include "runtime/core/GuardedCallback.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <cstring>
#include <functional>
#include <type_traits>

namespace velmora::events {

class Broadcaster : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool eventAdded READ eventAdded NOTIFY eventAddedChanged)
    Q_PROPERTY(bool registered READ registered NOTIFY registeredChanged)
public:
    using Callback = std::function<void(const Event&)>;

    static Broadcaster& instance();
    ~Broadcaster() override;

    // True from the first addBroadcastListener on.
    bool eventAdded() const { return m_eventAdded; }
    // The flag given with the last broadcast made after a first listener was added.
    bool registered() const { return m_registered; }

    // A member function of a receiver: the pair (receiver, method) is the listener's identity.
    template <class Receiver, class Owner>
    static void addBroadcastListener(const QString& type, Receiver* receiver, void (Owner::*method)(const Event&),
                                     bool useCapture = false, int priority = 0, bool weakReference = false)
    {
        static_assert(std::is_base_of_v<Owner, Receiver> && std::is_base_of_v<QObject, Receiver>);
        Q_UNUSED(weakReference)
        instance().add(
            type, receiver, keyOf(method), [receiver, method](const Event& e) { (receiver->*method)(e); }, useCapture,
            priority);
    }
    template <class Receiver, class Owner>
    static void removeBroadcastListener(const QString& type, Receiver* receiver, void (Owner::*method)(const Event&),
                                        bool useCapture = false, int priority = 0, bool weakReference = false)
    {
        Q_UNUSED(priority)
        Q_UNUSED(weakReference)
        instance().remove(type, receiver, keyOf(method), useCapture);
    }

    // Any callable, bound to a context object: the pair (context, listenerId) is the listener's identity.
    static void addBroadcastListener(const QString& type, QObject* context, const QString& listenerId,
                                     Callback callback, bool useCapture = false, int priority = 0,
                                     bool weakReference = false);
    static void removeBroadcastListener(const QString& type, QObject* context, const QString& listenerId,
                                        bool useCapture = false, int priority = 0, bool weakReference = false);

    // Delivers event to the listeners of its type, at once; does nothing before a first listener was ever added.
    static void broadcastEvent(const Event& event, bool registered = false);

    // How many live listeners are registered for a type (all types when empty).
    int listenerCount(const QString& type = {}) const;

signals:
    void eventAddedChanged();
    void registeredChanged();

private:
    struct Listener {
        QString type;
        const QObject* contextKey = nullptr; // identity only: never dereferenced
        QByteArray key;
        bool useCapture = false;
        int priority = 0;
        runtime::core::GuardedCallback<const Event&> callback; // bound to the context
        bool removed = false;
    };

    Broadcaster();
    Q_DISABLE_COPY(Broadcaster)

    template <class Method> static QByteArray keyOf(Method method)
    {
        QByteArray key(sizeof(Method), Qt::Uninitialized);
        std::memcpy(key.data(), &method, sizeof(Method));
        return key.prepend("m:");
    }

    void add(const QString& type, QObject* context, const QByteArray& key, Callback callback, bool useCapture,
             int priority);
    void remove(const QString& type, const QObject* context, const QByteArray& key, bool useCapture);
    void dispatch(const Event& event, bool registered);
    void dropContext(QObject* context);

    QList<QSharedPointer<Listener>> m_listeners;
    bool m_eventAdded = false;
    bool m_registered = false;
};

} // namespace velmora::events
