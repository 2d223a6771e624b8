// The event bus. The bus is one per process and eventAdded never goes back, so the first case runs before any
// listener was ever added.

#include "framework/events/Broadcaster.h"

#include <QSignalSpy>
#include <QTest>

using velmora::events::Broadcaster;
using velmora::events::Event;

namespace {

// Writes down what it hears, so a test can compare the deliveries and their order as a list of
// strings.
class Listener : public QObject {
    Q_OBJECT
public:
    // The entry is type, colon and payload; an event without a payload leaves the colon at the
    // end, as in "refreshAndroidGallery:".
    void heard(const Event& event) { events << event.type + u':' + event.payload.toString(); }
    void alsoHeard(const Event& event) { events << u'+' + event.type; }
    // Takes itself off the bus while the bus is still delivering. Event name, receiver and method
    // are enough to find the registration again.
    void removeSelf(const Event& event)
    {
        events << event.type;
        Broadcaster::removeBroadcastListener(event.type, this, &Listener::removeSelf);
    }
    QStringList events;
};

} // namespace

// The cases share one bus, so they depend on order and on tidying up. Qt Test runs the slots in
// the order they are declared, which is why nothingBeforeTheFirstListener() must stay first. The
// later cases remove their listeners by hand or let them go with the receiver, and use event names
// of their own so that leftovers could not be heard elsewhere.
class BroadcasterTest : public QObject {
    Q_OBJECT

private slots:
    void nothingBeforeTheFirstListener();
    void delivery();
    void removedListenerHearsNothingButTheFlagMoves();
    void duplicateIsIgnored();
    void destroyedListenerIsNeverCalled();
    void priorityOrder();
    void callableListeners();
    void removalDuringDelivery();
};

void BroadcasterTest::nothingBeforeTheFirstListener()
{
    auto& bus = Broadcaster::instance();
    QVERIFY(!bus.eventAdded());
    QCOMPARE(bus.registered(), false);
    QSignalSpy registered(&bus, &Broadcaster::registeredChanged);
    // The second argument is the value meant for registered. As no listener was ever added, the
    // broadcast leaves the flag alone and emits no signal.
    Broadcaster::broadcastEvent(Event(QStringLiteral("early")), true);
    QCOMPARE(bus.registered(), false);
    QCOMPARE(registered.size(), 0);
}

void BroadcasterTest::delivery()
{
    Listener listener;
    Broadcaster::addBroadcastListener(QStringLiteral("commentAdded"), &listener, &Listener::heard);
    QVERIFY(Broadcaster::instance().eventAdded());
    Broadcaster::broadcastEvent(Event(QStringLiteral("commentAdded"), QStringLiteral("nice")));
    // Nobody listens for this name, so the list below must hold the first event alone.
    Broadcaster::broadcastEvent(Event(QStringLiteral("otherName"), QStringLiteral("x")));
    QCOMPARE(listener.events, QStringList{QStringLiteral("commentAdded:nice")});
    Broadcaster::removeBroadcastListener(QStringLiteral("commentAdded"), &listener, &Listener::heard);
}

void BroadcasterTest::removedListenerHearsNothingButTheFlagMoves()
{
    Listener listener;
    Broadcaster::addBroadcastListener(QStringLiteral("login"), &listener, &Listener::heard);
    // The listener was added without a priority and is removed with 5: the priority plays no part
    // in finding a registration.
    Broadcaster::removeBroadcastListener(QStringLiteral("login"), &listener, &Listener::heard, false, 5, true);
    // The listener is gone, but since one was added at some time, the broadcast still sets
    // registered.
    Broadcaster::broadcastEvent(Event(QStringLiteral("login")), true);
    QCOMPARE(listener.events, QStringList());
    QCOMPARE(Broadcaster::instance().registered(), true);
    Broadcaster::broadcastEvent(Event(QStringLiteral("login")), false);
    QCOMPARE(Broadcaster::instance().registered(), false);
    // Removal matches the useCapture value.
    Broadcaster::addBroadcastListener(QStringLiteral("login"), &listener, &Listener::heard, true);
    Broadcaster::removeBroadcastListener(QStringLiteral("login"), &listener, &Listener::heard, false);
    QCOMPARE(Broadcaster::instance().listenerCount(QStringLiteral("login")), 1);
    Broadcaster::removeBroadcastListener(QStringLiteral("login"), &listener, &Listener::heard, true);
    QCOMPARE(Broadcaster::instance().listenerCount(QStringLiteral("login")), 0);
}

void BroadcasterTest::duplicateIsIgnored()
{
    Listener listener;
    Broadcaster::addBroadcastListener(QStringLiteral("dup"), &listener, &Listener::heard);
    // Another priority does not make it a new registration, so this call is dropped. A different
    // method of the same receiver, as in the next line, does count as new: two listeners in all.
    Broadcaster::addBroadcastListener(QStringLiteral("dup"), &listener, &Listener::heard, false, 10);
    Broadcaster::addBroadcastListener(QStringLiteral("dup"), &listener, &Listener::alsoHeard);
    QCOMPARE(Broadcaster::instance().listenerCount(QStringLiteral("dup")), 2);
    Broadcaster::broadcastEvent(Event(QStringLiteral("dup"), 1));
    QCOMPARE(listener.events, (QStringList{QStringLiteral("dup:1"), QStringLiteral("+dup")}));
    // One removal takes the one registration away.
    Broadcaster::removeBroadcastListener(QStringLiteral("dup"), &listener, &Listener::heard);
    listener.events.clear();
    Broadcaster::broadcastEvent(Event(QStringLiteral("dup"), 2));
    QCOMPARE(listener.events, QStringList{QStringLiteral("+dup")});
    Broadcaster::removeBroadcastListener(QStringLiteral("dup"), &listener, &Listener::alsoHeard);
}

void BroadcasterTest::destroyedListenerIsNeverCalled()
{
    Listener survivor;
    auto* gone = new Listener;
    int callableCalls = 0;
    Broadcaster::addBroadcastListener(QStringLiteral("refreshAndroidGallery"), gone, &Listener::heard);
    Broadcaster::addBroadcastListener(QStringLiteral("refreshAndroidGallery"), gone, QStringLiteral("counter"),
                                      [&callableCalls](const Event&) { ++callableCalls; });
    Broadcaster::addBroadcastListener(QStringLiteral("refreshAndroidGallery"), &survivor, &Listener::heard);
    delete gone;
    // Deleting the receiver took both of its registrations away, the method and the named
    // callable, without any call to remove them.
    QCOMPARE(Broadcaster::instance().listenerCount(QStringLiteral("refreshAndroidGallery")), 1);
    Broadcaster::broadcastEvent(Event(QStringLiteral("refreshAndroidGallery")));
    QCOMPARE(callableCalls, 0);
    QCOMPARE(survivor.events, QStringList{QStringLiteral("refreshAndroidGallery:")});

    // A listener destroyed by an earlier listener of the same broadcast is skipped too.
    auto* victim = new Listener;
    int victimCalls = 0;
    // Both listeners have the same priority, so the one added first runs first and deletes the
    // other's receiver in the middle of the broadcast. The pointer is captured by reference
    // because victim is set to null after the deletion.
    Broadcaster::addBroadcastListener(QStringLiteral("chain"), &survivor, QStringLiteral("killer"),
                                      [&victim](const Event&) {
                                          delete victim;
                                          victim = nullptr;
                                      });
    Broadcaster::addBroadcastListener(QStringLiteral("chain"), victim, QStringLiteral("victim"),
                                      [&victimCalls](const Event&) { ++victimCalls; });
    Broadcaster::broadcastEvent(Event(QStringLiteral("chain")));
    QCOMPARE(victimCalls, 0);
    Broadcaster::removeBroadcastListener(QStringLiteral("chain"), &survivor, QStringLiteral("killer"));
    Broadcaster::removeBroadcastListener(QStringLiteral("refreshAndroidGallery"), &survivor, &Listener::heard);
}

void BroadcasterTest::priorityOrder()
{
    QStringList order;
    // Declared after the list it feeds and so destroyed before it: the listeners are gone by the
    // time the list goes.
    QObject context;
    // The id serves both as the name of the listener and as its entry in the list. The inner
    // lambda copies it, because the parameter is a reference that no longer holds when the event
    // is delivered.
    auto add = [&](const QString& id, int priority) {
        Broadcaster::addBroadcastListener(
            QStringLiteral("order"), &context, id, [&order, id](const Event&) { order << id; }, false, priority);
    };
    add(QStringLiteral("a0"), 0);
    add(QStringLiteral("b5"), 5);
    add(QStringLiteral("c0"), 0);
    add(QStringLiteral("d5"), 5);
    Broadcaster::broadcastEvent(Event(QStringLiteral("order")));
    // Higher priority comes first, and equal priorities keep the order in which they were added:
    // both fives before both zeros.
    QCOMPARE(order, (QStringList{"b5", "d5", "a0", "c0"}));
}

void BroadcasterTest::callableListeners()
{
    QObject context;
    QStringList heard;
    Broadcaster::addBroadcastListener(QStringLiteral("named"), &context, QStringLiteral("one"),
                                      [&heard](const Event& e) { heard << e.payload.toString(); });
    // Callables cannot be compared with each other, so receiver and name identify them. The second
    // one under "one" is dropped although it does something else, and the first stays.
    Broadcaster::addBroadcastListener(QStringLiteral("named"), &context, QStringLiteral("one"),
                                      [&heard](const Event&) { heard << QStringLiteral("duplicate"); });
    Broadcaster::broadcastEvent(Event(QStringLiteral("named"), QStringLiteral("p")));
    QCOMPARE(heard, QStringList{QStringLiteral("p")});
    Broadcaster::removeBroadcastListener(QStringLiteral("named"), &context, QStringLiteral("one"));
    Broadcaster::broadcastEvent(Event(QStringLiteral("named"), QStringLiteral("q")));
    QCOMPARE(heard, QStringList{QStringLiteral("p")});
}

void BroadcasterTest::removalDuringDelivery()
{
    // A login gate removes its listener at the first delivery; a second broadcast finds nobody.
    Listener gate;
    Listener later;
    Broadcaster::addBroadcastListener(QStringLiteral("gate"), &gate, &Listener::removeSelf);
    // The first listener removes itself during the broadcast, and this one must still get the same
    // event: the delivery may not skip a listener because the list shrank under it. After that
    // broadcast both are gone, so each hears exactly one.
    Broadcaster::addBroadcastListener(QStringLiteral("gate"), &later, &Listener::removeSelf);
    Broadcaster::broadcastEvent(Event(QStringLiteral("gate")));
    Broadcaster::broadcastEvent(Event(QStringLiteral("gate")));
    QCOMPARE(gate.events, QStringList{QStringLiteral("gate")});
    QCOMPARE(later.events, QStringList{QStringLiteral("gate")});
}

// The bus and its listeners are plain QObjects, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(BroadcasterTest)
#include "tst_broadcaster.moc"
