/*
 * Checks when a callback bound to a context still runs, by crossing the ways of binding it with
 * what happens to the context before the call. A window and a navigator are built anew for every
 * test row, and two pushed views leave one on the stack when the other is popped. The table gives
 * binding, fate and expected outcome; the test reads the outcome from isAlive() and from the
 * numbers the callback adds up. Two smaller tests cover callbacks without a function, and the
 * difference between being bound and being alive.
 */
#include "runtime/core/GuardedCallback.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewNavigator.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using runtime::core::GuardedCallback;
using runtime::ui::View;
using runtime::ui::ViewClass;
using runtime::ui::ViewNavigator;

namespace {

using Counter = GuardedCallback<int>;

// What happens to the context between binding and calling.
enum class Fate {
    Kept,         // still there, still on the stack
    Destroyed,    // deleted
    RemovedAlive, // popped off the navigator, not deleted yet
};

// How the callback is bound.
enum class Binding {
    None,           // the one-argument constructor
    NullContext,    // a null context pointer
    Object,         // a plain QObject
    Screen,         // the screen itself (View*)
    ScreenAsObject, // the same screen through a QObject* (the plain binding)
};

} // namespace

// The data table carries both enums as meta-types. The macro specialises a template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fate)
Q_DECLARE_METATYPE(Binding)

class GuardedCallbackTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QQuickWindow> m_window;
    // Turns null by itself when the navigator is deleted.
    QPointer<ViewNavigator> m_navigator;

    // Pushes a first screen and a second one; returns the second, the active one.
    View* pushTwoScreens()
    {
        m_navigator->pushView(ViewClass(QStringLiteral("First"), [] { return new View; }));
        m_navigator->pushView(ViewClass(QStringLiteral("Second"), [] { return new View; }));
        return m_navigator->activeView();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_navigator = new ViewNavigator(m_window->contentItem());
        m_navigator->setSize({480, 800});
        // With animations off, there is no transition to wait for between a push or pop and the
        // checks that follow it.
        m_navigator->setAnimationsEnabled(false);
    }
    void cleanup()
    {
        // The navigator goes first, because it was built on the window's content item and the
        // window takes that item with it.
        delete m_navigator;
        m_window.reset();
    }

    void callsOnlyWhileItsContextWantsIt_data()
    {
        QTest::addColumn<Binding>("binding");
        QTest::addColumn<Fate>("fate");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no context: runs") << Binding::None << Fate::Kept << true;
        QTest::newRow("null context: runs") << Binding::NullContext << Fate::Kept << true;
        QTest::newRow("object kept: runs") << Binding::Object << Fate::Kept << true;
        QTest::newRow("object gone: no call") << Binding::Object << Fate::Destroyed << false;
        QTest::newRow("screen on the stack: runs") << Binding::Screen << Fate::Kept << true;
        QTest::newRow("screen removed but alive: no call") << Binding::Screen << Fate::RemovedAlive << false;
        QTest::newRow("screen gone: no call") << Binding::Screen << Fate::Destroyed << false;
        // The same popped screen as two rows up, but bound as a QObject: only its deletion counts,
        // so both calls still arrive.
        QTest::newRow("screen as plain object, removed but alive: runs")
            << Binding::ScreenAsObject << Fate::RemovedAlive << true;
        QTest::newRow("screen as plain object, gone: no call") << Binding::ScreenAsObject << Fate::Destroyed << false;
    }
    void callsOnlyWhileItsContextWantsIt()
    {
        QFETCH(Binding, binding);
        QFETCH(Fate, fate);
        QFETCH(bool, runs);

        auto object = std::make_unique<QObject>();
        // Follows the screen into its deletion. A raw pointer could not tell a popped screen that
        // still lives from one that is gone.
        QPointer<View> screen = pushTwoScreens();
        QVERIFY(screen);
        int received = 0;
        // Adds instead of assigning, so the sum tells which calls ran: 2 + 3 = 5 for both, 2 or 3
        // if only one of the two did.
        const auto add = [&received](int n) { received += n; };
        Counter callback;
        switch (binding) {
        case Binding::None:
            callback = Counter(add);
            break;
        case Binding::NullContext:
            callback = Counter(nullptr, add);
            break;
        case Binding::Object:
            callback = Counter(object.get(), add);
            break;
        case Binding::Screen:
            callback = Counter(screen.data(), add);
            break;
        case Binding::ScreenAsObject:
            // The static type of the pointer selects the binding. The cast hides that the object
            // is a View, so leaving the stack no longer silences the callback.
            callback = Counter(static_cast<QObject*>(screen.data()), add);
            break;
        }
        const Counter copy = callback; // made before the context's fate: shares its guard

        switch (fate) {
        case Fate::Kept:
            break;
        case Fate::Destroyed:
            // Both possible contexts are destroyed, so this branch serves the object row and the
            // screen rows alike.
            object.reset();
            m_navigator->popView();
            QTRY_VERIFY(!screen); // the navigator deletes a popped screen on a later turn
            break;
        case Fate::RemovedAlive:
            m_navigator->popView();
            // No event loop turn has passed since the pop, so the screen is removed but still
            // alive, which is the state this row needs.
            QVERIFY(screen);
            QVERIFY(screen->isRemoved());
            break;
        }

        QCOMPARE(callback.isAlive(), runs);
        QCOMPARE(copy.isAlive(), runs);
        // Called without asking isAlive() first: the callback itself has to drop the call once its
        // context is out.
        callback(2);
        copy(3);
        QCOMPARE(received, runs ? 5 : 0);
    }

    void nullNeverRuns()
    {
        const Counter none;
        QVERIFY(none.isNull());
        QVERIFY(!none.isAlive());
        none(1); // does nothing, does not throw
        QObject context;
        // The braces give an empty function. A living context does not make such a callback alive.
        const Counter empty(&context, {});
        QVERIFY(!empty.isAlive());
    }

    void boundStaysBoundAfterItsContextHasGone()
    {
        auto context = std::make_unique<QObject>();
        const Counter callback(context.get(), [](int) {});
        QVERIFY(callback.isBound());
        QCOMPARE(callback.context(), context.get());
        context.reset();
        // Being bound records that a context was given, not that it still exists. That keeps a
        // callback whose context died apart from one that never had any and runs freely.
        QVERIFY(callback.isBound());
        QVERIFY(!callback.context());
        QVERIFY(!callback.isAlive());
        // A null context at construction counts as none, in line with the "null context: runs" row
        // above.
        QVERIFY(!Counter(nullptr, [](int) {}).isBound());
    }
};

QTEST_MAIN(GuardedCallbackTest)
#include "tst_guardedcallback.moc"
