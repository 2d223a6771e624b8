/*
 * Checks how system interfaces get the names the runtime reports, how a list is searched for an
 * active one, and how the provider behind the list is swapped. Naming and search run over tables
 * of made-up entries. The provider tests install a fake for the length of a scope and read it
 * through NetworkInterfaces::list(), while the last test asks the real system.
 */
#include "runtime/device/NetworkInterfaces.h"

#include <QtTest>

using namespace runtime::device;

class TestNetworkInterfaces : public QObject {
    Q_OBJECT
private slots:
    void runtimeName_data();
    void runtimeName();
    void hasActive_data();
    void hasActive();
    void overrideRestoresPrevious();
    void failingFakeReportsAnError();
    void systemListHoldsLoopback();
};

void TestNetworkInterfaces::runtimeName_data()
{
    // The interface type travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("systemName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wifi") << int(QNetworkInterface::Wifi) << "wlan0"
                          << "wifi";
    QTest::newRow("phonet") << int(QNetworkInterface::Phonet) << "phonet0"
                            << "mobile";
    QTest::newRow("wimax") << int(QNetworkInterface::Ieee80216) << "wmx0"
                           << "mobile";
    // In this row and the next two Qt gives no type, so only the system name can lead to "mobile".
    QTest::newRow("android cellular") << int(QNetworkInterface::Unknown) << "rmnet_data0"
                                      << "mobile";
    QTest::newRow("mediatek cellular") << int(QNetworkInterface::Unknown) << "ccmni1"
                                       << "mobile";
    QTest::newRow("ios cellular") << int(QNetworkInterface::Unknown) << "pdp_ip0"
                                  << "mobile";
    // Has the same type as the "ppp keeps its name" row but another result: wwan0 becomes "mobile"
    // while ppp0 stays, so the name decides here too.
    QTest::newRow("modem") << int(QNetworkInterface::Ppp) << "wwan0"
                           << "mobile";
    QTest::newRow("ethernet keeps its name") << int(QNetworkInterface::Ethernet) << "eth0"
                                             << "eth0";
    QTest::newRow("ppp keeps its name") << int(QNetworkInterface::Ppp) << "ppp0"
                                        << "ppp0";
    QTest::newRow("loopback") << int(QNetworkInterface::Loopback) << "lo"
                              << "lo";
}

void TestNetworkInterfaces::runtimeName()
{
    QFETCH(int, type);
    QFETCH(QString, systemName);
    QFETCH(QString, expected);
    QCOMPARE(SystemNetworkInterfaceProvider::runtimeName(QNetworkInterface::InterfaceType(type), systemName), expected);
}

void TestNetworkInterfaces::hasActive_data()
{
    QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
    QTest::addColumn<bool>("expected");
    QTest::newRow("wifi active") << QList<NetworkInterfaceInfo>{{"lo", true}, {"wifi", true}} << true;
    QTest::newRow("mobile active") << QList<NetworkInterfaceInfo>{{"mobile", true}} << true;
    QTest::newRow("upper case name") << QList<NetworkInterfaceInfo>{{"WiFi", true}} << true;
    // Being active and being asked for must hold for the same entry: wifi is asked for but down,
    // and eth0 is up but not asked for.
    QTest::newRow("wifi down") << QList<NetworkInterfaceInfo>{{"wifi", false}, {"eth0", true}} << false;
    QTest::newRow("none") << QList<NetworkInterfaceInfo>{} << false;
}

void TestNetworkInterfaces::hasActive()
{
    QFETCH(QList<NetworkInterfaceInfo>, interfaces);
    QFETCH(bool, expected);
    NetworkInterfaceList list;
    list.interfaces = interfaces;
    QCOMPARE(list.hasActive({"wifi", "mobile"}), expected);
}

void TestNetworkInterfaces::overrideRestoresPrevious()
{
    // Kept to compare the provider itself afterwards. Comparing lists could pass by chance with a
    // different provider in place.
    const auto before = NetworkInterfaces::provider();
    {
        // The override lasts until the closing brace of this block, and the check after it relies
        // on that.
        NetworkInterfaces::Override scope(
            std::make_shared<FakeNetworkInterfaceProvider>(QList<NetworkInterfaceInfo>{{"wifi", true}}));
        const auto list = NetworkInterfaces::list();
        QVERIFY(!list.hasError());
        QCOMPARE(list.interfaces, (QList<NetworkInterfaceInfo>{{"wifi", true}}));
    }
    QCOMPARE(NetworkInterfaces::provider(), before);
}

void TestNetworkInterfaces::failingFakeReportsAnError()
{
    NetworkInterfaces::Override scope(FakeNetworkInterfaceProvider::failing());
    const auto list = NetworkInterfaces::list();
    QVERIFY(list.hasError());
    // A failure also leaves the list empty, so a caller has to ask hasError() to tell it from a
    // machine without interfaces.
    QVERIFY(list.interfaces.isEmpty());
    QVERIFY(!list.errorString().isEmpty());
}

void TestNetworkInterfaces::systemListHoldsLoopback()
{
    // Asks a system provider of its own instead of going through list(), so the provider installed
    // at the moment plays no part.
    const auto list = SystemNetworkInterfaceProvider().interfaces();
    QVERIFY(!list.hasError());
    bool loopback = false;
    // Looks for "lo", the name Linux gives the loopback interface and which the naming rule leaves
    // unchanged.
    for (const auto& info : list.interfaces)
        loopback = loopback || info.name == QLatin1String("lo");
    QVERIFY(loopback);
}

// Nothing here needs a window or a screen, so a core application is enough.
QTEST_GUILESS_MAIN(TestNetworkInterfaces)
#include "tst_networkinterfaces.moc"
