/*
 * Checks the device facts read from the system, their replacement by injected ones, and the
 * requests recorded by the stage. The facts and the stage are shared by the whole process, so
 * tests have to clear them: cleanup() drops injected facts after each test, and the stage test
 * resets the stage itself.
 */
#include "runtime/device/DeviceFacts.h"
#include "runtime/device/Stage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using runtime::device::DeviceFacts;
using runtime::device::Stage;

class DeviceFactsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DeviceFacts::reset(); }

    void systemFactsOfThisDesktop()
    {
        const DeviceFacts& facts = DeviceFacts::current();
        // Holds on a Linux host only. The message shows the actual string when the check fails.
        QVERIFY2(facts.os.contains(QLatin1String("linux")), qPrintable(facts.os));
        QCOMPARE(facts.os, facts.os.toLower());
        QVERIFY(facts.version.startsWith(QLatin1String("LNX ")));
        // The offscreen screen: 800 x 800 pixels.
        QCOMPARE(facts.screenResolutionX, 800);
        QCOMPARE(facts.screenResolutionY, 800);
        QVERIFY(facts.screenDPI > 0);
        QVERIFY(!DeviceFacts::isInjected());
    }

    void injectedFactsWinUntilReset()
    {
        // Taken as a copy, because inject() changes what current() gives and the last comparison
        // needs the facts from before it.
        const DeviceFacts system = DeviceFacts::current();
        const DeviceFacts phone{QStringLiteral("iphone os 7.0.4 iphone5,2"), QStringLiteral("IOS 6.4.2"), 326, 640,
                                1136};
        DeviceFacts::inject(phone);
        QVERIFY(DeviceFacts::isInjected());
        QCOMPARE(DeviceFacts::current(), phone);
        DeviceFacts::reset();
        QCOMPARE(DeviceFacts::current(), system);
    }

    void stageRecordsRequests()
    {
        auto& stage = Stage::instance();
        // The count of 2 below holds only from a reset stage, as the instance outlives this test.
        stage.reset();
        QSignalSpy spy(&stage, &Stage::aspectRatioRequested);
        stage.setAspectRatio(Stage::AspectRatio::Landscape);
        stage.setAspectRatio(Stage::AspectRatio::Portrait);
        QCOMPARE(stage.aspectRatio(), Stage::AspectRatio::Portrait);
        QCOMPARE(stage.aspectRatioRequests(), 2);
        QCOMPARE(spy.count(), 2);
        stage.setTouchMode(Stage::TouchMode::TouchPoint);
        QCOMPARE(stage.touchMode(), Stage::TouchMode::TouchPoint);
        stage.reset();
        QCOMPARE(stage.aspectRatio(), Stage::AspectRatio::Any);
        QCOMPARE(stage.touchMode(), Stage::TouchMode::Gesture);
    }
};

QTEST_MAIN(DeviceFactsTest)
#include "tst_devicefacts.moc"
