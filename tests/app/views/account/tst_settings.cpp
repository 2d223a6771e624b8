// The account screen of a logged-in customer: its rows, the push-notification row and its files, the log-out,
// and every way out of it ending at the first screen (also after the login gate pushed it over the login form).

#include "app/beans/CustomerDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "app/views/Settings.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataManager.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"
#include "framework/views/AbstractMainView.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using qor::beans::CustomerDataBean;
using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::views::Settings;
using runtime::ui::ViewClass;
using velmora::components::ToggleSwitch;
using velmora::datastorage::DataManager;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::model::ServicesModel;
namespace Command = qor::testsupport::Command;

namespace {

// Name of the fixture's root screen. The stack comparisons below expect it at the bottom, and a
// list holding just this name means that the customer is back at the start.
const QString kFirstScreen = QStringLiteral("FirstScreen");

// A value to write into a cache file, or none (the file stays missing).
struct Stored {
    // Keeps "no file" apart from "a file that holds null". missing() leaves this false, so write()
    // does nothing, while stored(runtime::amf::null()) sets it and a file with a null in it is
    // written.
    bool present = false;
    QVariant value;
};
Stored missing()
{
    return {};
}
Stored stored(const QVariant& value)
{
    return {true, value};
}

} // namespace

// Qt Test carries table cells as QVariant, so addColumn<Stored>() and QFETCH(Stored, ...) need the
// type declared. The macro has to stand at global scope, after the complete struct.
Q_DECLARE_METATYPE(Stored)

class SettingsTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. init() and cleanup() run around each data row
    // instead, so a row starts with freshly set up screens.
    void initTestCase();
    void init();
    void cleanup();

    void rowsOpenTheCustomerScreens_data();
    void rowsOpenTheCustomerScreens();
    void pushRowStartsFromTheFiles_data();
    void pushRowStartsFromTheFiles();
    void pushSwitchChangeNeverLeavesTheBusyIndicatorUp_data();
    void pushSwitchChangeNeverLeavesTheBusyIndicatorUp();
    void lateRegistrationAnswerSetsTheSwitch();
    void logOutClearsTheCustomer();
    void everyWayOutEndsAtTheFirstScreen_data();
    void everyWayOutEndsAtTheFirstScreen();
    void backAfterTheLoginGateSkipsTheLoginForm();
    void icons_data();
    void icons();

private:
    Settings* openSettings();
    void write(const QString& file, const Stored& value);
    QVariant read(const QString& file) const;
    QSharedPointer<CustomerDataBean> demoCustomer() const;

    // Turns null by itself when the navigator destroys the screen. That lets a test ask whether
    // Settings is still alive after other screens were pushed or popped, where a raw pointer would
    // dangle.
    QPointer<Settings> m_settings;
};

void SettingsTest::initTestCase()
{
    // Set on the shared registry before the first screen is built, so the font size does not
    // depend on which test runs first.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void SettingsTest::init()
{
    // If the set-up fails, Qt Test records it here and does not run the test function of that row.
    QVERIFY(setUpScreens({.wifi = false}));
}

void SettingsTest::cleanup()
{
    // Qt Test calls cleanup() also after a test that failed halfway, so the screens come down even
    // when a check returned early.
    tearDownScreens();
}

// Builds a customer without any login call: only the id and the e-mail are filled in. The id comes
// from the sample server's own store, so both sides mean the same customer. Tests that need a real
// session log in through ServicesModel instead.
QSharedPointer<CustomerDataBean> SettingsTest::demoCustomer() const
{
    auto customer = QSharedPointer<CustomerDataBean>::create();
    customer->setId(m_server->store().demoCustomer()->id());
    customer->setEmail(m_server->demoEmail());
    return customer;
}

// Pushes the screen and lets it settle before the test reads or clicks anything. The result is
// null when the pushed view is not a Settings, so callers wrap the call in QVERIFY. The customer
// and the cache files must be in place before the call, because the tests check the state the
// screen opens with.
Settings* SettingsTest::openSettings()
{
    m_settings = qobject_cast<Settings*>(m_h->push(ViewClass::named(QStringLiteral("Settings"))));
    m_h->settle();
    return m_settings;
}

void SettingsTest::write(const QString& file, const Stored& value)
{
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next statement.
    if (value.present)
        QVERIFY(!DataManager::instance().writeData(m_folders->cache(), file, value.value).hasError());
}

QVariant SettingsTest::read(const QString& file) const
{
    // Reads the cache folder directly, not through the screen or the model, so a test sees what
    // was really persisted.
    return DataManager::instance().readData(m_folders->cache(), file);
}

// ---- rows

void SettingsTest::rowsOpenTheCustomerScreens_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("screen");
    // True where the opened screen must receive the model's question list as its view data. For
    // the other rows the view data has to be an invalid QVariant.
    QTest::addColumn<bool>("questionsAsData");

    QTest::newRow("edit profile") << "editProfileArea"
                                  << "EditProfile" << false;
    QTest::newRow("change password") << "changePasswordArea"
                                     << "ChangePassword" << false;
    QTest::newRow("my offers") << "myOffersArea"
                               << "OffersView" << false;
    QTest::newRow("questionnaire") << "questionnaireArea"
                                   << "Questionnaire" << true;
}

void SettingsTest::rowsOpenTheCustomerScreens()
{
    QFETCH(QString, row);
    QFETCH(QString, screen);
    QFETCH(bool, questionsAsData);
    DataModel::instance().setCustomer(demoCustomer());
    // An empty list is enough here. The check further down compares shared pointers, so a
    // different list would fail even if it were empty too.
    const auto questions = runtime::collections::ObservableList::create();
    DataModel::instance().setQuestion(questions);
    QVERIFY(openSettings());
    QCOMPARE(m_settings->title(), QStringLiteral("MY ACCOUNT"));

    QVERIFY(m_h->click(row));
    // Polls until the new screen is on the stack. Comparing the whole stack also shows that
    // Settings stays underneath and is not replaced.
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Settings", screen}));
    // Read only after the stack comparison has passed; before that the active view could still be
    // Settings.
    const QVariant data = m_h->activeView()->viewData();
    if (questionsAsData)
        QCOMPARE(runtime::amf::listOf(data), questions); // the shared list itself
    else
        QVERIFY(!data.isValid());
    QVERIFY(m_settings); // covered, kept alive
}

// ---- the push row

void SettingsTest::pushRowStartsFromTheFiles_data()
{
    // The first two columns are the contents of the two cache files, the last two the state
    // expected of the row and of its switch.
    QTest::addColumn<Stored>("support");
    QTest::addColumn<Stored>("consent");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("on");

    // The rows show that the two files act independently: the support file decides whether the row
    // is enabled, the consent file decides the position of the switch. With support false and
    // consent "yes" the switch is therefore disabled and still on.
    QTest::newRow("no files") << missing() << missing() << false << false;
    QTest::newRow("support true, consent yes") << stored(true) << stored("yes") << true << true;
    QTest::newRow("support true, no consent") << stored(true) << missing() << true << false;
    QTest::newRow("support true, consent null") << stored(true) << stored(runtime::amf::null()) << true << false;
    // The comparison is case-sensitive: "Yes" does not count as consent, only "yes" does.
    QTest::newRow("support true, consent Yes") << stored(true) << stored("Yes") << true << false;
    QTest::newRow("support false, consent yes") << stored(false) << stored("yes") << false << true;
    // The text "true" is not the boolean true, so the row stays disabled although the consent is
    // still read.
    QTest::newRow("support as the text true") << stored("true") << stored("yes") << false << true;
    QTest::newRow("no support file, consent yes") << missing() << stored("yes") << false << true;
}

void SettingsTest::pushRowStartsFromTheFiles()
{
    QFETCH(Stored, support);
    QFETCH(Stored, consent);
    QFETCH(bool, enabled);
    QFETCH(bool, on);
    // Both files are written before the screen opens, since the test checks the state Settings
    // takes from them at the start.
    write(Settings::SupportNotificationFile, support);
    write(DataModel::PushConsentFile, consent);
    DataModel::instance().setCustomer(demoCustomer());
    QVERIFY(openSettings());
    QCOMPARE(m_settings->pushEnabled(), enabled);
    // The enabled state is checked twice, as the value the screen reports and on the row item
    // itself, so that the two cannot drift apart unnoticed.
    QCOMPARE(m_settings->child(QStringLiteral("pushNotificationSwitch"))->isEnabled(), enabled);
    QVERIFY(m_settings->toggleSwitch());
    QCOMPARE(m_settings->toggleSwitch()->isSelected(), on);

    // A disabled row takes no taps, on the switch or on its label.
    if (!enabled) {
        // The results of both clicks are ignored on purpose of the check: what counts is the state
        // afterwards, whether or not the disabled items took the click.
        m_h->click(QStringLiteral("pushLabelArea"));
        m_h->click(m_settings->toggleSwitch());
        // Gives a queued reaction time to arrive. Without the wait the next checks could pass
        // before a wrong change had happened.
        QTest::qWait(50);
        QCOMPARE(m_settings->toggleSwitch()->isSelected(), on);
        QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    }
}

void SettingsTest::pushSwitchChangeNeverLeavesTheBusyIndicatorUp_data()
{
    // startOn is the position of the switch before the tap, byLabel tells whether the tap lands on
    // the label beside it. Both directions are run both ways.
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<bool>("byLabel");
    QTest::newRow("off to on, on the switch") << false << false;
    QTest::newRow("off to on, by the label") << false << true;
    QTest::newRow("on to off, on the switch") << true << false;
    QTest::newRow("on to off, by the label") << true << true;
}

void SettingsTest::pushSwitchChangeNeverLeavesTheBusyIndicatorUp()
{
    QFETCH(bool, startOn);
    QFETCH(bool, byLabel);
    write(Settings::SupportNotificationFile, stored(true));
    // Any text other than "yes" leaves the switch off, so "maybe later" gives the off start with a
    // consent file present.
    write(DataModel::PushConsentFile, stored(startOn ? "yes" : "maybe later"));
    // A known id on disk makes the outcome visible: turning on replaces it with null, turning off
    // leaves "device-42" in place.
    write(DataModel::RegistrationIdFile, stored("device-42"));
    DataModel::instance().setCustomer(demoCustomer());
    QVERIFY(openSettings());
    ToggleSwitch* toggle = m_settings->toggleSwitch();
    QCOMPARE(toggle->isSelected(), startOn);

    // The spy has to be attached before the click. The indicator comes and goes within the click,
    // so a look at it afterwards would find it hidden and could not tell that it had been shown.
    QSignalSpy busyShown(m_h->skin()->busyIndicator(), &QQuickItem::visibleChanged);
    QVERIFY(m_h->click(byLabel ? m_settings->child(QStringLiteral("pushLabelArea")) : toggle));
    QCOMPARE(toggle->isSelected(), !startOn);
    QVERIFY(busyShown.size() >= 1); // it did show, for the registration
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Looks a second time after a pause, to catch an indicator that a delayed step puts up again
    // or a switch that jumps back.
    QTest::qWait(100);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(toggle->isSelected(), !startOn); // the user's choice stands

    if (!startOn) {
        // Turned on: both push files hold null, and the model registered again.
        QVERIFY(runtime::amf::isNull(read(DataModel::RegistrationIdFile)));
        QVERIFY(runtime::amf::isNull(read(DataModel::PushConsentFile)));
        QVERIFY(DataModel::instance().androidNotification()); // linux counts as Android
        QVERIFY(!DataModel::instance().iosPush());
    } else {
        // Turned off: nothing is written.
        QCOMPARE(read(DataModel::RegistrationIdFile).toString(), QStringLiteral("device-42"));
        // The consent written before the test is still "yes" although the switch is now off, so
        // the file does not follow the switch in this direction.
        QCOMPARE(read(DataModel::PushConsentFile).toString(), QStringLiteral("yes"));
    }
}

// Plays the answer to a registration by hand through the Broadcaster. The tap turns the switch on
// and leaves the screen waiting; a refusal then turns it off again, and a second answer must have
// no effect.
void SettingsTest::lateRegistrationAnswerSetsTheSwitch()
{
    // Only the support file is written. Without a consent file the switch starts off, so the tap
    // below turns it on.
    write(Settings::SupportNotificationFile, stored(true));
    DataModel::instance().setCustomer(demoCustomer());
    QVERIFY(openSettings());
    ToggleSwitch* toggle = m_settings->toggleSwitch();
    QVERIFY(m_h->click(toggle));
    QVERIFY(toggle->isSelected());
    QVERIFY(m_settings->waitingForPush());

    // Another request's busy indicator is not taken down by a late answer.
    velmora::views::ApplicationManager::showBusyIndicator();
    // Attached after the tap, so the change made by the user is not counted and the expected count
    // is 0.
    QSignalSpy change(toggle, &ToggleSwitch::change);
    // The answer travels as the event's boolean. The checks follow without any wait, so the screen
    // has to handle the event during the broadcast.
    Broadcaster::broadcastEvent(Event(Settings::PushAnswerEvent), false); // registration refused
    QVERIFY(!toggle->isSelected());
    QCOMPARE(change.size(), 0); // refresh, not a change by the user
    QVERIFY(!m_settings->waitingForPush());
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    velmora::views::ApplicationManager::hideBusyIndicator();

    // The listener went with the answer.
    Broadcaster::broadcastEvent(Event(Settings::PushAnswerEvent), true);
    // The second answer was true, so a listener that was still registered would have turned the
    // switch on here.
    QVERIFY(!toggle->isSelected());
}

// ---- leaving

void SettingsTest::logOutClearsTheCustomer()
{
    // A remembered customer, logged in on the channel.
    bool loggedIn = false;
    // Context object handed over with both callbacks, which write into local variables of this
    // function.
    QObject context;
    DataModel::instance(); // prepares the login channel
    ServicesModel::instance().login(m_server->demoEmail(), m_server->demoPassword(),
                                    velmora::model::ResultHandler(&context, [&](const QVariant&) { loggedIn = true; }));
    // The channel login has to be complete before the model looks up the customer. It is also what
    // gives the later isAuthenticated() check a session to lose.
    QTRY_VERIFY(loggedIn);
    bool found = false;
    DataModel::instance().logIn(
        m_server->demoEmail(), &context, [&](const qor::model::CustomerPtr& c) { found = !c.isNull(); }, true);
    QTRY_VERIFY(found);
    // Makes sure the file holds a customer before the log-out. Otherwise finding null in it
    // afterwards would prove nothing.
    QVERIFY(runtime::amf::recordOf<CustomerDataBean>(read(DataModel::CustomerFile)));

    QVERIFY(openSettings());
    QVERIFY(m_h->click(QStringLiteral("logOut")));
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    QVERIFY(DataModel::instance().customer().isNull());
    // The file must still exist and read as null, so log-out overwrites the remembered customer
    // and does not delete the file.
    QVERIFY(QFile::exists(m_folders->cache() + QStringLiteral("/customerLogIn")));
    QVERIFY(runtime::amf::isNull(read(DataModel::CustomerFile)));
    QVERIFY(!ServicesModel::instance().isAuthenticated());
    // The logout call reaches the server asynchronously, hence the polling. Exactly one call is
    // expected.
    QTRY_COMPARE(m_server->callCount(QString::fromLatin1(Command::logout)), 1);

    // A restart finds nobody remembered.
    DataModel::resetForTesting();
    // The reset drops the model's state, so this instance starts again from the cache files. Since
    // the customer file holds null, there is no customer to restore.
    QVERIFY(DataModel::instance().customer().isNull());
}

void SettingsTest::everyWayOutEndsAtTheFirstScreen_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QStringList>("stack");

    const QStringList first{kFirstScreen};
    // Without a customer the screen's back button leads nowhere, so the stack stays as it was,
    // with "Between" and Settings on it.
    const QStringList stays{kFirstScreen, "Between", "Settings"};
    QTest::newRow("own back button") << "backImage" << true << first;
    QTest::newRow("own back button, nobody logged in") << "backImage" << false << stays;
    QTest::newRow("hardware back key") << "backKey" << true << first;
    QTest::newRow("hardware back key, after a sub-screen") << "subScreenThenBackKey" << true << first;
}

void SettingsTest::everyWayOutEndsAtTheFirstScreen()
{
    QFETCH(QString, way);
    QFETCH(bool, customer);
    QFETCH(QStringList, stack);
    if (customer)
        DataModel::instance().setCustomer(demoCustomer());
    // A screen between the first one and Settings tells the two kinds of going back apart: popping
    // one screen would end at "Between", while the expected way out ends at the first screen.
    m_h->push(ViewClass::named(QStringLiteral("Between")));
    QVERIFY(openSettings());
    // The screen's own back button replaces the navigator's in the action bar.
    QCOMPARE(m_settings->navigationContent(), QList<QQuickItem*>{m_settings->child(QStringLiteral("backImage"))});
    // Holds while Settings is the active screen. Further down it is false on the sub-screen, true
    // again after the return, and false once Settings is gone.
    QVERIFY(m_h->application()->backKeyPressed());

    if (way == QLatin1String("backImage")) {
        QVERIFY(m_h->click(QStringLiteral("backImage")));
    } else {
        if (way == QLatin1String("subScreenThenBackKey")) {
            QVERIFY(m_h->click(QStringLiteral("changePasswordArea")));
            // The four screens are FirstScreen, Between, Settings and ChangePassword.
            QTRY_COMPARE(m_h->navigator()->length(), 4);
            QVERIFY(!m_h->application()->backKeyPressed()); // the sub-screen pops one screen on the back key
            m_h->pressBackKey();
            // Compares with the pointer kept from openSettings(), so it must be the same Settings
            // instance that comes back, not a new one.
            QTRY_COMPARE(m_h->activeView(), m_settings.data());
            QVERIFY(m_h->application()->backKeyPressed());
        }
        m_h->pressBackKey();
    }
    QTRY_COMPARE(m_h->navigator()->stackNames(), stack);
    // The second comparison catches a late extra pop. It matters most for the row where nothing
    // may happen, because there the first comparison is true at once.
    QTest::qWait(50);
    QCOMPARE(m_h->navigator()->stackNames(), stack);
    if (stack.size() == 1)
        QVERIFY(!m_h->application()->backKeyPressed());
}

// Goes through the real login form with Settings as the screen to open next. The form stays on the
// stack below Settings, so a plain pop would bring it back; the back key has to go past it.
void SettingsTest::backAfterTheLoginGateSkipsTheLoginForm()
{
    // As Home sends a user without a customer: the login screen with Settings as its data.
    QPointer<qor::views::AccountView> account = qobject_cast<qor::views::AccountView*>(
        m_h->push(ViewClass::named(QStringLiteral("AccountView")), QVariant::fromValue(ViewClass::named("Settings"))));
    QVERIFY(account);
    m_h->settle();
    account->input(QStringLiteral("email"))->setText(m_server->demoEmail());
    account->input(QStringLiteral("password"))->setText(m_server->demoPassword());
    account->loginButton_clickHandler();
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "AccountView", "Settings"}));
    QTRY_VERIFY(m_h->activeAs<Settings>());

    m_h->pressBackKey();
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    QTRY_VERIFY(!account); // the login form with its e-mail and password is gone
    // Leaving the screen is not a log-out: the customer is still set in the model.
    QVERIFY(!DataModel::instance().customer().isNull());
}

void SettingsTest::icons_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    // Two separate columns, because the arrow and the back button do not always come in the same
    // variant. The small iPhone uses "arrow160" together with the ordinary "backbutton".
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("back");

    QTest::newRow("small Android") << DeviceFactsScope::android(480, 800, 160) << "arrow160"
                                   << "backbutton160";
    QTest::newRow("dense Android") << DeviceFactsScope::android(1080, 1920, 480) << "arrow"
                                   << "backbutton";
    // The tablet has the same 160 dpi as the small Android but gets the ordinary pictures, so the
    // density alone does not decide.
    QTest::newRow("Android tablet") << DeviceFactsScope::android(1280, 800, 160) << "arrow"
                                    << "backbutton";
    QTest::newRow("small iPhone") << DeviceFactsScope::iphone(QStringLiteral("6.1"), 320, 480, 163) << "arrow160"
                                  << "backbutton";
    QTest::newRow("iPhone retina") << DeviceFactsScope::iphone(QStringLiteral("7.0"), 640, 960, 326) << "arrow"
                                   << "backbutton";
}

void SettingsTest::icons()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, arrow);
    QFETCH(QString, back);
    // Created before the screen opens, so that Settings picks its pictures under these facts, and
    // kept until the end of the row.
    DeviceFactsScope scope(facts);
    DataModel::instance().setCustomer(demoCustomer());
    QVERIFY(openSettings());
    QCOMPARE(m_settings->arrowPictureName(), arrow);
    QCOMPARE(m_settings->backPictureName(), back);
    // Besides the chosen name, each arrow item must exist and its picture must really load.
    // Loading can take a moment, hence the polling; a picture that cannot be loaded ends in
    // Image.Error and never reaches Image.Ready.
    for (const QString& name : Settings::arrowNames()) {
        auto* image = m_settings->child(name);
        QVERIFY2(image, qPrintable(name));
        QTRY_VERIFY2(image->property("status").toInt() == 1, qPrintable(name)); // Image.Ready
    }
}

// Supplies main(), which creates the application object and runs the test class. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
