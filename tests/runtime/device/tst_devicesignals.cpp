/*
 * Checks the signals that device events turn into: releases of the back key, trips of the
 * application to the background, and changes of the soft keyboard. Keys are sent to a window that
 * carries the filter, and in one test a focused item behind it counts what gets through. Lifecycle
 * states are fed in through simulate(), and the keyboard is swapped for a recording one for the
 * length of a scope.
 */
#include "runtime/device/AppLifecycle.h"
#include "runtime/device/BackKey.h"
#include "runtime/device/SoftKeyboard.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace runtime::device;

// An item that takes the focus and counts the keys it is given.
class KeySink : public QQuickItem {
public:
    explicit KeySink(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setFlag(ItemIsFocusScope);
    }
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Press and release both count, so a key click that gets through leaves 2.
        ++keys;
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        ++keys;
        e->accept();
    }
};

class DeviceSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void backKeyReachesTheHandlerBeforeAnyItem_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("released");
        QTest::addColumn<bool>("itemSeesIt");
        QTest::newRow("back") << int(Qt::Key_Back) << 1 << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 1 << false;
        QTest::newRow("other key") << int(Qt::Key_A) << 0 << true;
    }
    void backKeyReachesTheHandlerBeforeAnyItem()
    {
        QFETCH(int, key);
        QFETCH(int, released);
        QFETCH(bool, itemSeesIt);
        QQuickWindow window;
        window.resize(200, 200);
        auto* sink = new KeySink(window.contentItem());
        sink->setSize({200, 200});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Key events go to the item with the active focus, so without this the sink would see
        // nothing in any row and the "other key" row would fail.
        sink->forceActiveFocus();
        // Declared after the window it is attached to, and so destroyed before it.
        BackKeyFilter filter(&window);
        QSignalSpy spy(&filter, &BackKeyFilter::released);
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(spy.count(), released);
        // For back and escape neither the press nor the release may get through, as either one
        // would make the count positive.
        QCOMPARE(sink->keys > 0, itemSeesIt);
    }

    void autoRepeatedReleasesAreNotReported()
    {
        QQuickWindow window;
        BackKeyFilter filter(&window);
        QSignalSpy spy(&filter, &BackKeyFilter::released);
        // The last argument marks the release as an auto-repeat, which a key still held down can
        // produce.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&window, &repeat);
        QCOMPARE(spy.count(), 0);
        QKeyEvent last(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        // The plain release that ends the hold is the one reported. sendEvent() delivers it before
        // returning, so the count can be read at once.
        QCoreApplication::sendEvent(&window, &last);
        QCOMPARE(spy.count(), 1);
    }

    void lifecycleReportsEachTripToTheBackgroundOnce_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("deactivations");
        QTest::addColumn<int>("activations");
        QTest::newRow("suspended and back")
            << QList<int>{Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive} << 1 << 1;
        // Hidden and suspended both count as background, so moving from one to the other stays a
        // single trip. Without a return there is no activation.
        QTest::newRow("hidden then suspended") << QList<int>{Qt::ApplicationHidden, Qt::ApplicationSuspended} << 1 << 0;
        QTest::newRow("inactive only") << QList<int>{Qt::ApplicationInactive, Qt::ApplicationActive} << 0 << 0;
        // Suspended to active is the first trip, with the inactive state on the way back adding
        // nothing. Hidden to active is the second, which makes 2 and 2.
        QTest::newRow("two trips") << QList<int>{Qt::ApplicationSuspended, Qt::ApplicationInactive,
                                                 Qt::ApplicationActive, Qt::ApplicationHidden, Qt::ApplicationActive}
                                   << 2 << 2;
    }
    void lifecycleReportsEachTripToTheBackgroundOnce()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, deactivations);
        QFETCH(int, activations);
        AppLifecycle lifecycle;
        QSignalSpy down(&lifecycle, &AppLifecycle::deactivated);
        QSignalSpy up(&lifecycle, &AppLifecycle::activated);
        for (int state : states)
            lifecycle.simulate(Qt::ApplicationState(state));
        QCOMPARE(down.count(), deactivations);
        QCOMPARE(up.count(), activations);
    }

    void recordingKeyboardStandsInForTheQtOne()
    {
        QVERIFY(qobject_cast<QtSoftKeyboard*>(SoftKeyboard::instance()));
        // Declared outside the inner block, so it outlives the override that points to it.
        RecordingSoftKeyboard keyboard;
        {
            SoftKeyboard::Override override(&keyboard);
            QCOMPARE(SoftKeyboard::instance(), &keyboard);
            QSignalSpy spy(&keyboard, &SoftKeyboard::visibleChanged);
            keyboard.setVisible(true);
            // Repeats the state already set and must not emit. One signal for showing and one for
            // hiding make the 2 counted below.
            keyboard.setVisible(true);
            SoftKeyboard::instance()->hide();
            QCOMPARE(spy.count(), 2);
            QCOMPARE(spy.at(1).at(0).toBool(), false);
            QCOMPARE(keyboard.hideRequests(), 1);
        }
        QVERIFY(qobject_cast<QtSoftKeyboard*>(SoftKeyboard::instance()));
    }
};

QTEST_MAIN(DeviceSignalsTest)
#include "tst_devicesignals.moc"
