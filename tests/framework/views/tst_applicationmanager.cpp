/*
 * Checks what ApplicationManager derives from the device facts (diagonal, tablet flag, operating
 * system, iOS version, screen class), then its answers when there is no application, and last the
 * argument binding of partial(). The device tests are table-driven: Qt Test calls the test once
 * for each row of the matching _data slot, and QFETCH picks the columns by name and type. Each of
 * them creates a DeviceFactsScope before its first query, because the answers depend on the facts
 * in force at that moment.
 */
#include "framework/views/ApplicationManager.h"
#include "framework/views/Partial.h"
#include "tests/support/DeviceFactsScope.h"

#include <QTest>

#include <cmath>

using qor::testsupport::DeviceFactsScope;
using runtime::device::DeviceFacts;
using velmora::views::ApplicationManager;

class ApplicationManagerTest : public QObject {
    Q_OBJECT
private slots:
    void tabletTest_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("diagonal");
        // The diagonal is the pixel diagonal divided by the density: sqrt(1536² + 2048²) = 2560
        // pixels, and 2560 / 264 = 9.697 inches.
        QTest::newRow("9.70 inch tablet") << 1536 << 2048 << 264.0 << true << 9.697;
        QTest::newRow("4.59 inch phone") << 720 << 1280 << 320.0 << false << 4.589;
        // A 3-4-5 triangle, so the diagonal is 500 / 100 = 5.0 without rounding. It pins the limit
        // as inclusive: 5.0 already counts as a tablet.
        QTest::newRow("exactly 5.0") << 300 << 400 << 100.0 << true << 5.0;
        // Density 0 must not be divided by. The diagonal is then 0.0 and the device is no tablet.
        QTest::newRow("unknown density") << 800 << 800 << 0.0 << false << 0.0;
    }
    void tabletTest()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        QFETCH(bool, tablet);
        QFETCH(double, diagonal);
        DeviceFactsScope scope(DeviceFactsScope::android(width, height, dpi));
        // The order of these three calls matters: isTablet() only reads a stored result and
        // tablet() works it out. The stored result must also be cleared between rows, or a tablet
        // row would make this line fail in the next one.
        QCOMPARE(ApplicationManager::isTablet(), false); // false until the test has run
        QCOMPARE(ApplicationManager::tablet(), tablet);
        QCOMPARE(ApplicationManager::isTablet(), tablet);
        QVERIFY2(std::abs(ApplicationManager::diagonalInches() - diagonal) < 0.001,
                 qPrintable(QString::number(ApplicationManager::diagonalInches())));
    }

    void systemTests_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("android");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<double>("iosVersion"); // NaN: none
        QTest::addColumn<bool>("ios7");
        const double none = std::nan("");
        // Any system string starting with "linux" or "android" in this table counts as Android, a
        // desktop included.
        QTest::newRow("linux desktop") << "linux 6.1.0-13-amd64 debian" << true << false << none << false;
        QTest::newRow("android") << "android 13" << true << false << none << false;
        QTest::newRow("iphone 6.1") << "iphone os 6.1 iphone4,1" << false << true << 6.1 << false;
        QTest::newRow("iphone 7.0") << "iphone os 7.0 iphone5,2" << false << true << 7.0 << true;
        // The version is taken from the third word as major.minor, so "7.0.4" gives 7.0 and still
        // passes the iOS 7 limit.
        QTest::newRow("ipad 7.0.4 reads 7") << "ipad os 7.0.4 ipad3,4" << false << true << 7.0 << true;
        QTest::newRow("ipod 8.1") << "ipod os 8.1 ipod5,1" << false << true << 8.1 << true;
        // Without a usable third word the system is still iOS, but the version is NaN and the
        // check for iOS 7 answers false.
        QTest::newRow("no third word") << "iphone os" << false << true << none << false;
        QTest::newRow("third word not a number") << "iphone os beta" << false << true << none << false;
    }
    void systemTests()
    {
        QFETCH(QString, os);
        QFETCH(bool, android);
        QFETCH(bool, ios);
        QFETCH(double, iosVersion);
        QFETCH(bool, ios7);
        DeviceFactsScope scope(DeviceFacts{os, QStringLiteral("IOS 6.4.2"), 326, 640, 1136});
        QCOMPARE(ApplicationManager::isAndroid(), android);
        QCOMPARE(ApplicationManager::isIOS(), ios);
        // NaN is unequal even to itself, so a missing version is recognised with isnan.
        if (std::isnan(iosVersion))
            QVERIFY(std::isnan(ApplicationManager::iosVersion()));
        else
            QCOMPARE(ApplicationManager::iosVersion(), iosVersion);
        QCOMPARE(ApplicationManager::isIOS7OrLater(), ios7);
    }

    void deviceClassTests_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("dense");
        QTest::addColumn<bool>("large");
        // Small depends on density as well as pixels: 480x800 is small at 160 but not at 200. The
        // next row swaps the sides to show that orientation does not matter.
        QTest::newRow("480x800@160") << 480 << 800 << 160.0 << true << false << false;
        QTest::newRow("800x480@160") << 800 << 480 << 160.0 << true << false << false;
        QTest::newRow("480x800@200") << 480 << 800 << 200.0 << false << false << false;
        QTest::newRow("600x1024@160") << 600 << 1024 << 160.0 << false << false << false;
        QTest::newRow("1080x1920@400") << 1080 << 1920 << 400.0 << false << true << true;
        // This row and the next differ by one unit of density and pin the lower limit for a large
        // screen: 280 is in, 279 is out.
        QTest::newRow("1000x600@280") << 1000 << 600 << 280.0 << false << false << true;
        QTest::newRow("1000x600@279") << 1000 << 600 << 279.0 << false << false << false;
    }
    void deviceClassTests()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        QFETCH(bool, small);
        QFETCH(bool, dense);
        QFETCH(bool, large);
        DeviceFactsScope scope(DeviceFactsScope::android(width, height, dpi));
        QCOMPARE(ApplicationManager::isSmallScreen(), small);
        QCOMPARE(ApplicationManager::isDenseScreen(), dense);
        QCOMPARE(ApplicationManager::isLargeScreen(), large);
    }

    void facadeWithoutApplicationDoesNothing()
    {
        QVERIFY(!ApplicationManager::application());
        ApplicationManager::popView();
        ApplicationManager::hideMenu();
        // Callers get a value they can test instead of a crash: a null popup here, and -1 as the
        // picture result below.
        QCOMPARE(ApplicationManager::ShowPopUp(nullptr, {}, QStringLiteral("x"), false), nullptr);
        QCOMPARE(ApplicationManager::showFullSizePic(nullptr, nullptr, nullptr, {}), -1);
    }

    void partialBindsLeadingArguments()
    {
        struct Screen {
            QStringList calls;
            int saved(int index, const QString& what)
            {
                calls << QStringLiteral("%1:%2").arg(index).arg(what);
                return index * 10;
            }
        } screen;
        // The receiver is bound as a pointer, so the call is recorded in the local screen object,
        // which has to outlive the handler. The bound 3 comes first and "copy" second, which logs
        // "3:copy" and returns 3 * 10 = 30.
        auto handler = velmora::views::partial(&Screen::saved, &screen, 3);
        QCOMPARE(handler(QStringLiteral("copy")), 30);
        QCOMPARE(screen.calls, QStringList{"3:copy"});

        auto join =
            velmora::views::partial([](const QString& a, const QString& b, const QString& c) { return a + b + c; },
                                    QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(join(QStringLiteral("z")), QStringLiteral("xyz"));
        // Bound values are copies: a later change of the original does not reach the callable.
        QString bound = QStringLiteral("before");
        auto echo = velmora::views::partial([](const QString& s) { return s; }, bound);
        bound = QStringLiteral("after");
        QCOMPARE(echo(), QStringLiteral("before"));
    }
};

QTEST_MAIN(ApplicationManagerTest)
#include "tst_applicationmanager.moc"
