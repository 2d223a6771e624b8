// The home screen in an offscreen window with the app's main class, its data model pointed at the sample server
// and its cache files in a temporary folder.

#include "app/CustomSplashScreen.h"
#include "app/Main.h"
#include "app/beans/CustomerDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/Home.h"
#include "framework/skins/IconButtonSkin.h"
#include "framework/components/ImageButton.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/AbstractMainView.h"
#include "runtime/device/NetworkInterfaces.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QPropertyAnimation>
#include <QTest>

#include <memory>
#include <optional>

using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::SampleServerFixture;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::Home;
using runtime::ui::ViewClass;
using runtime::ui::ViewTransition;

namespace {

// Home that also notes the transition of every push it makes.
class RecordingHome : public Home {
    Q_OBJECT
public:
    explicit RecordingHome(QQuickItem* parent = nullptr)
        : Home(parent)
    {
    }
    ~RecordingHome() override = default;

    // Notes the transition and then lets Home push as usual, so the test sees the real navigation.
    // The default arguments are repeated because C++ takes them from the static type of the call,
    // not from the overridden function.
    void pushView(const ViewClass& viewClass, const QVariant& data = {}, const QVariant& context = {},
                  const ViewTransition& transition = {}) override
    {
        transitions.append(transition);
        Home::pushView(viewClass, data, context, transition);
    }

    // In the order of the pushes, one entry for each, including pushes that gave no transition of
    // their own.
    QList<ViewTransition> transitions;
};

} // namespace

// One sample server serves all tests; the folders, the data model and the app are new for each.
// Most tests begin with startApp(). Those that need a scripted fault, another main view or a
// splash build the harness themselves and do their own waiting.
class TestHome : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAndTheirGate_data();
    void buttonsAndTheirGate();
    void buttonsCarryTheirLabels();
    void catalogueLoadsOnceAtFirstActivation();
    void declinedFirstDownloadIsAskedAgainOnReturn();
    void bannerPushesInformation();
    void bannerByTabletTestAndScreenWidth_data();
    void bannerByTabletTestAndScreenWidth();
    void fadeInWaitsForTheSplash_data();
    void fadeInWaitsForTheSplash();

private:
    // Starts the app (Main, Home first) and waits until the first catalogue download is over.
    void startApp(QSize size = {480, 800});

    // Members are destroyed in reverse order: the harness with its screens first, then the
    // folders, the server last.
    std::unique_ptr<SampleServerFixture> m_server;
    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<ScreenHarness> m_harness;
};

void TestHome::initTestCase()
{
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    // Set before any test starts the app, so the requests counted below go to the sample server.
    DataModel::setEndpointForTests(m_server->endpoint());
}

void TestHome::init()
{
    // The server outlives the tests, so what one of them scripted or called would otherwise count
    // in the next, where startApp() expects exactly one getAllData.
    m_server->clearScripts();
    m_server->clearCalls();
    // The temporary folders are in place before the data model is reset, so its cache files go
    // there from the start.
    m_folders = std::make_unique<TempFolders>();
    DataModel::resetForTesting();
}

void TestHome::cleanup()
{
    // The order matters: the app goes first so that it sends nothing more, then the outstanding
    // replies are awaited, and only then is the data model reset. A late answer would otherwise
    // fill the next test's model. The folders are removed after everything that may write to them.
    m_harness.reset();
    QTRY_COMPARE(velmora::model::ServicesModel::instance().channel().pendingReplies(), 0);
    DataModel::resetForTesting();
    m_folders.reset();
    runtime::ui::StyleRegistry::instance().clear();
}

void TestHome::startApp(QSize size)
{
    m_harness = std::make_unique<ScreenHarness>(size, new qor::Main);
    m_harness->start();
    QVERIFY(m_harness->activeAs<Home>());
    // Home asks for the catalogue by itself when it is first activated. The call alone is not the
    // end of the download, so the busy indicator must have gone as well before a test goes on.
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
    QTRY_VERIFY(!m_harness->skin()->isBusyIndicatorVisible());
}

void TestHome::buttonsAndTheirGate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QString>("dataClass"); // the screen class handed to AccountView, or empty for no data

    // Modules open to everybody. Each is tried without and with a customer and must open the same
    // screen, without data, both times.
    const QList<QPair<QString, QString>> open = {
        {"showroom", "CategorieList"},
        {"assistance", "Assistance"},
        {"usedVehicles", "UsedVehicles"},
        {"mechanic", "Mechanique"},
        {"rent", "RentACar"},
        {"dealers", "Dealerships"},
        {"news", "News"},
    };
    for (const auto& [button, target] : open) {
        QTest::addRow("%s, no customer", qPrintable(button)) << button << false << target << QString();
        QTest::addRow("%s, customer", qPrintable(button)) << button << true << target << QString();
    }
    // Without a customer these two buttons lead to AccountView, which is handed the class of the
    // screen that was wanted. With a customer that screen opens at once and gets no data.
    // "account" thus gives AccountView with Settings as data, or Settings itself.
    QTest::newRow("account, no customer") << "account" << false << "AccountView"
                                          << "Settings";
    QTest::newRow("account, customer") << "account" << true << "Settings" << QString();
    QTest::newRow("maintenance, no customer") << "maintenance" << false << "AccountView"
                                              << "Maintenance";
    QTest::newRow("maintenance, customer") << "maintenance" << true << "Maintenance" << QString();
}

void TestHome::buttonsAndTheirGate()
{
    QFETCH(QString, button);
    QFETCH(bool, customer);
    QFETCH(QString, pushed);
    QFETCH(QString, dataClass);
    startApp();
    // Set after the app has started: the buttons must look at the customer at the moment of the
    // tap, not when Home was made.
    if (customer)
        DataModel::instance().setCustomer(QSharedPointer<qor::beans::CustomerDataBean>::create());

    auto* item = qobject_cast<velmora::components::ImageButton*>(m_harness->find(button));
    QVERIFY(item);
    QVERIFY(item->width() > 0);
    QVERIFY(m_harness->click(item));
    // One push per tap, even through the gate: the wanted screen is not on the stack below
    // AccountView.
    QCOMPARE(m_harness->navigator()->stackNames(), (QStringList{"Home", pushed}));
    const QVariant data = m_harness->activeView()->viewData();
    // An invalid QVariant means that the push carried no data.
    if (dataClass.isEmpty()) {
        QVERIFY(!data.isValid());
    } else {
        QVERIFY(data.canConvert<ViewClass>());
        QCOMPARE(data.value<ViewClass>().name(), dataClass);
    }
}

void TestHome::buttonsCarryTheirLabels()
{
    startApp();
    // In the order of Home::modules(), which the loop follows. A module added or moved there has
    // to be added or moved here too.
    const QStringList expected = {"Showroom",   "Maintenance", "Assistance", "Used Vehicles", "Inspection Fee",
                                  "Rent a Car", "Dealers",     "News",       "My Account"};
    QStringList shown;
    for (const Home::Module& module : Home::modules()) {
        auto* button = qobject_cast<velmora::components::ImageButton*>(m_harness->find(module.button));
        QVERIFY(button);
        auto* label = button->skin()->labelDisplay();
        QVERIFY(label);
        QVERIFY2(label->isVisible(), qPrintable(module.button));
        shown.append(label->property("text").toString());
        // Under the picture, inside the button.
        QVERIFY(label->height() > 0);
        // Maps the label's lower edge into the button and allows half a pixel for rounding: in a
        // button 100 high, an edge at 100.4 passes and one at 100.6 does not.
        QVERIFY(label->mapToItem(button, QPointF(0, label->height())).y() <= button->height() + 0.5);
        // The picture must leave some of the button's height over, or the label would have no room
        // beneath it.
        QVERIFY(button->skin()->image()->height() < button->height());
    }
    QCOMPARE(shown, expected);
}

void TestHome::catalogueLoadsOnceAtFirstActivation()
{
    startApp();
    // A first start with empty folders fetches the whole catalogue, without asking for the latest
    // version before it.
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);
    QVERIFY(DataModel::instance().categories());
    auto* home = m_harness->activeAs<Home>();
    // Three round trips through other screens, each of which activates Home again.
    for (const QString& button : {QStringLiteral("dealers"), QStringLiteral("news"), QStringLiteral("rent")}) {
        QVERIFY(m_harness->click(button));
        QCOMPARE(m_harness->navigator()->length(), 2);
        m_harness->pressBackKey();
        QCOMPARE(m_harness->activeView(), home); // the same screen object, shown again
    }
    // Waits until no reply is outstanding, so that a request sent on the way back has been counted
    // before the numbers are compared.
    QTRY_COMPARE(velmora::model::ServicesModel::instance().channel().pendingReplies(), 0);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);
    QCOMPARE(m_harness->popups().count(), 0);
}

void TestHome::declinedFirstDownloadIsAskedAgainOnReturn()
{
    // No network interface: the fault offers a retry, which the customer declines.
    runtime::device::NetworkInterfaces::Override offline(
        std::make_shared<runtime::device::FakeNetworkInterfaceProvider>());
    // Scripted for one call: the next getAllData is answered normally.
    m_server->scriptFault(QStringLiteral("getAllData"), QStringLiteral("Server.Processing"),
                          QStringLiteral("Not reachable"));
    m_harness = std::make_unique<ScreenHarness>(QSize(480, 800), new qor::Main);
    m_harness->start();
    auto* home = m_harness->activeAs<Home>();
    QVERIFY(home);
    auto popups = m_harness->popups();
    // startApp() cannot be used here, since the first download ends in a question instead of a
    // catalogue.
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), velmora::model::ServicesModel::RetryMessage);
    QVERIFY(popups.pressCancel());
    QTRY_COMPARE(velmora::model::ServicesModel::instance().channel().pendingReplies(), 0);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
    // Declining leaves the model empty, which is what makes Home ask again on its next activation.
    QVERIFY(!DataModel::instance().dataList());

    // The server is back; the customer opens a module and comes back home.
    QVERIFY(m_harness->click(QStringLiteral("dealers")));
    m_harness->pressBackKey();
    QCOMPARE(m_harness->activeView(), home);
    // The second request comes from the return to Home alone; nobody pressed a retry button.
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getAllData")), 2);
    QTRY_VERIFY(DataModel::instance().categories());
    QTRY_VERIFY(!m_harness->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);

    // Held now: coming back again loads nothing.
    QVERIFY(m_harness->click(QStringLiteral("news")));
    m_harness->pressBackKey();
    QTRY_COMPARE(velmora::model::ServicesModel::instance().channel().pendingReplies(), 0);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 2);
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);
    QCOMPARE(popups.count(), 0);
}

void TestHome::bannerPushesInformation()
{
    // Uses the plain main view so that its first view can be replaced. The class keeps the name
    // "Home" but creates a RecordingHome, so the stack reads as in the real app while the pushes
    // are recorded.
    auto* application = new velmora::views::AbstractMainView;
    application->setFirstView(ViewClass(QStringLiteral("Home"), [] { return new RecordingHome; }));
    m_harness = std::make_unique<ScreenHarness>(QSize(480, 800), application);
    m_harness->start();
    auto* home = m_harness->activeAs<RecordingHome>();
    QVERIFY(home);
    // The banner hands this list to the next screen and it arrives with the catalogue, so a tap
    // before the download is over would carry nothing.
    QTRY_VERIFY(DataModel::instance().appStoreInfo());
    QTRY_VERIFY(!m_harness->skin()->isBusyIndicatorVisible());

    QVERIFY(m_harness->click(QStringLiteral("graphic")));
    QCOMPARE(m_harness->navigator()->stackNames(), (QStringList{"Home", "Information"}));
    QCOMPARE(runtime::amf::listOf(m_harness->activeView()->viewData()), DataModel::instance().appStoreInfo());
    // The tap makes a single push, so the first recorded transition is the banner's.
    QCOMPARE(home->transitions.size(), 1);
    const ViewTransition transition = home->transitions.first();
    QCOMPARE(transition.kind, ViewTransition::Kind::Slide);
    QCOMPARE(transition.direction, ViewTransition::Direction::Down);
    QCOMPARE(transition.mode, ViewTransition::Mode::Uncover);
}

// The picture goes by the device's diagonal, not by its pixels. The iPad's 1536 x 2048 have a
// diagonal of 2560 pixels, and 2560 / 264 gives 9.7 inches.
void TestHome::bannerByTabletTestAndScreenWidth_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<QString>("picture");
    // 720 x 1280 at 320 dpi: 4.6 inches; 1280 x 800 at 160 dpi: 9.4 inches; 640 x 1136 at 326 dpi: 4 inches.
    QTest::newRow("Android phone") << DeviceFactsScope::android(720, 1280, 320) << "qrc:/assets/qor.png";
    QTest::newRow("Android tablet") << DeviceFactsScope::android(1280, 800, 160) << "qrc:/assets/qorTablet.png";
    QTest::newRow("iPhone") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326)
                            << "qrc:/assets/qor.png";
    QTest::newRow("iPad") << DeviceFactsScope::ipad(QStringLiteral("6.1"), 1536, 2048, 264)
                          << "qrc:/assets/qorTablet.png";
}

void TestHome::bannerByTabletTestAndScreenWidth()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, picture);
    // Set before the app starts, since Home chooses the picture from the device facts.
    DeviceFactsScope scope(facts);
    // The same window for all four devices, so that a difference in the picture can come from the
    // facts alone.
    startApp({480, 800});
    auto* banner = m_harness->find(QStringLiteral("qorImage"));
    QVERIFY(banner);
    QCOMPARE(banner->property("source").toUrl(), QUrl(picture));
    QCOMPARE(banner->width(), 480.0);
    QVERIFY(banner->height() > 0);

    // A wider window stretches the banner to its new width but must not switch the phone's picture
    // to the tablet's.
    m_harness->window()->resize(800, 600);
    m_harness->settle();
    QTRY_COMPARE(banner->width(), 800.0);
    QCOMPARE(banner->property("source").toUrl(), QUrl(picture));
}

void TestHome::fadeInWaitsForTheSplash_data()
{
    QTest::addColumn<bool>("splashShown");
    QTest::newRow("splash over the window") << true;
    QTest::newRow("splash gone before the start") << false;
}

void TestHome::fadeInWaitsForTheSplash()
{
    QFETCH(bool, splashShown);
    m_harness = std::make_unique<ScreenHarness>(QSize(480, 800), new qor::Main);
    // Put into the window before the app starts, because Home looks for a splash when it begins
    // its fade. In the second case it is already hidden by then.
    auto* splash = new qor::CustomSplashScreen(m_harness->window()->contentItem());
    if (!splashShown)
        splash->hide();
    m_harness->start();
    auto* home = m_harness->activeAs<Home>();
    QVERIFY(home);
    QPropertyAnimation* fade = home->fadeEffect();
    QVERIFY(fade);
    QVERIFY(home->mainGroup());
    if (splashShown) {
        // Nothing of the fade plays under the splash: no animation, the content still transparent.
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(home->mainGroup()->opacity(), 0.0);
        // Hiding the splash is the signal that starts the fade held back until now.
        splash->hide();
        // From where it would be by now (or already at the end on a slow run).
        QVERIFY(fade->state() == QAbstractAnimation::Running || home->mainGroup()->opacity() == 1.0);
    } else {
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
    }
    QTRY_COMPARE(home->mainGroup()->opacity(), 1.0);
    QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
    // This test does not go through startApp(), so it checks here that the catalogue was requested
    // once, splash or no splash.
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
}

// Both RecordingHome and TestHome have Q_OBJECT in this source file, so the generated code
// included below must come after the two classes.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
