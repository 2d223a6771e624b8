// The login and registration screen against the sample server: login attempts that end without a customer and
// the next attempt, the login gate, remember me, password reset, the phone rule and registration, all driven by
// typing into the fields and clicking the buttons of an offscreen window.

#include "app/beans/CustomerDataBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataManager.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/AbstractMainView.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using qor::beans::CustomerDataBean;
using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::Times;
using qor::views::AccountView;
using runtime::ui::ViewClass;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::model::ServicesModel;
namespace Command = qor::testsupport::Command;

namespace {

// The text has two roles: as the data of the screen it names the event to send after a login, and
// as a listener type it catches that event. Both have to use the same text.
const QString kGateEvent = QStringLiteral("loginFinishEvent");

// Counts the deliveries of one bus event and what the app looked like at each.
struct GateListener : QObject {
    int calls = 0;
    // Written anew at each delivery, so it tells about the latest one. A waiting screen reads the
    // customer when the event arrives, so the customer has to be in the model before the event
    // goes out.
    bool customerAtDelivery = false;
    void listen(const QString& type)
    {
        Broadcaster::addBroadcastListener(type, this, QStringLiteral("gate"), [this](const Event&) {
            ++calls;
            customerAtDelivery = !DataModel::instance().customer().isNull();
        });
    }
};

QString loginKey()
{
    return QString::fromLatin1(Command::login);
}

QString logoutKey()
{
    return QString::fromLatin1(Command::logout);
}

} // namespace

// The fixture supplies the server, the window and its navigator anew around each row, and the
// tests here work on one AccountView at a time through m_account.
class AccountViewTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedLoginThenSuccess_data();
    void failedLoginThenSuccess();
    void loginGate_data();
    void loginGate();
    void lateAnswerChangesNothing_data();
    void lateAnswerChangesNothing();
    void answerWhileLeavingChangesNothing_data();
    void answerWhileLeavingChangesNothing();
    void rememberMe_data();
    void rememberMe();
    void passwordReset_data();
    void passwordReset();
    void passwordResetNeedsAnEmailAndOk();
    void phoneLength_data();
    void phoneLength();
    void registrationReturnsToFirstScreen();
    void registrationWithTakenEmailKeepsTheForm_data();
    void registrationWithTakenEmailKeepsTheForm();
    void enterMovesThroughTheRegistrationForm();
    void appearance_data();
    void appearance();

private:
    AccountView* openAccount(const QVariant& data = {});
    // The helpers answer a bool and leave the checking to the caller. A QVERIFY inside a helper
    // would return from the helper alone, and the test would go on with a half-filled form.
    bool tap(const QString& objectName);
    bool type(const QString& field, const QString& text);
    bool logIn(const QString& email, const QString& password);
    bool isFocused(const QString& field) const;

    // Turns null by itself when the screen is deleted, and several tests wait for just that. A
    // plain pointer would be left dangling after the screen was popped.
    QPointer<AccountView> m_account;
};

void AccountViewTest::initTestCase()
{
    // The style registry is shared by the whole process, so setting it once is enough. The font
    // sizes in appearance() are worked out from this 24 and have to change along with it.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void AccountViewTest::init()
{
    QVERIFY(setUpScreens());
}

void AccountViewTest::cleanup()
{
    tearDownScreens();
}

AccountView* AccountViewTest::openAccount(const QVariant& data)
{
    // By name, as the waiting screens push it: the registry resolves it to the real screen.
    m_account = qobject_cast<AccountView*>(m_h->push(ViewClass::named(QStringLiteral("AccountView")), data));
    m_h->settle();
    return m_account;
}

bool AccountViewTest::tap(const QString& objectName)
{
    return tapIn(m_account, objectName);
}

bool AccountViewTest::type(const QString& field, const QString& text)
{
    return typeIn(m_account, field, text);
}

bool AccountViewTest::logIn(const QString& email, const QString& password)
{
    // Stops at the first step that fails. True means that the fields were filled and the button
    // was clicked, not that the customer is logged in: the answers come later and have to be
    // waited for.
    return type(QStringLiteral("email"), email) && type(QStringLiteral("password"), password) &&
           tap(QStringLiteral("loginButton"));
}

bool AccountViewTest::isFocused(const QString& field) const
{
    return hasFocus(m_account, field);
}

// ---- login

void AccountViewTest::failedLoginThenSuccess_data()
{
    QTest::addColumn<QString>("scripted"); // the operation whose next answer is scripted, or empty
    QTest::addColumn<bool>("emptyList");   // scripted an empty customer list (else a fault)
    QTest::addColumn<QString>("firstPassword");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("logoutsBetween"); // logouts the server saw before the second attempt

    const QString demo = QStringLiteral("qor-demo-2024");
    // The expected logouts depend on how far the attempt got. In the first three rows the channel
    // has to be logged out again, so one is expected; when the channel login itself faults there
    // is nothing to log out of, so none is.
    QTest::newRow("wrong password") << QString() << false << "wrong-password" << AccountView::WrongLoginMessage
                                    << QStringList{"OK"} << 1;
    QTest::newRow("no customer record") << "getCustomerOnlineApp" << true << demo << AccountView::NoCustomerMessage
                                        << QStringList{"OK"} << 1;
    QTest::newRow("customer lookup fault")
        << "getCustomerOnlineApp" << false << demo << ServicesModel::ConnectedMessage << QStringList{"Cancel"} << 1;
    QTest::newRow("channel login fault") << loginKey() << false << demo << ServicesModel::LoginFailedMessage
                                         << QStringList{"OK"} << 0;
}

void AccountViewTest::failedLoginThenSuccess()
{
    QFETCH(QString, scripted);
    QFETCH(bool, emptyList);
    QFETCH(QString, firstPassword);
    QFETCH(QString, popup);
    QFETCH(QStringList, buttons);
    QFETCH(int, logoutsBetween);

    // A scripted answer serves the next call of the operation alone, so the second attempt below
    // meets the regular answer of the server.
    if (emptyList)
        m_server->scriptResult(scripted, runtime::amf::wrap(runtime::collections::ObservableList::create()));
    else if (!scripted.isEmpty())
        m_server->scriptFault(scripted, QStringLiteral("Server.Processing"), QStringLiteral("Not now"));
    QVERIFY(openAccount());
    QVERIFY(logIn(m_server->demoEmail(), firstPassword));
    // The click has to take the focus from the password input, or the input would still hold it
    // while the popup is open.
    QVERIFY(m_account->child(QStringLiteral("loginButton"))->hasActiveFocus());
    QVERIFY(!isFocused(QStringLiteral("password")));

    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), popup);
    QCOMPARE(popups.buttons(), buttons);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(DataModel::instance().customer().isNull());
    // Waited for, because the logout is a request of its own and may reach the server after the
    // popup shows.
    QTRY_COMPARE(m_server->callCount(logoutKey()), logoutsBetween);
    QVERIFY(!ServicesModel::instance().isAuthenticated()); // the next attempt must reach the server
    // The row with the customer lookup fault offers Cancel and no OK, so the button to press is
    // taken from the expected list.
    QVERIFY(buttons.first() == QLatin1String("OK") ? popups.pressOk() : popups.pressCancel());
    QVERIFY(popups.waitForNoPopup());

    // The next attempt reaches the server again and logs the customer in.
    QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
    QTRY_VERIFY(!DataModel::instance().customer().isNull());
    QCOMPARE(DataModel::instance().customer()->email(), m_server->demoEmail());
    // One login for each attempt: a count of 1 would mean that the second attempt had reused the
    // channel state of the first.
    QCOMPARE(m_server->callCount(loginKey()), 2);
    QCOMPARE(m_server->callsTo(loginKey()).last().loginName, m_server->demoEmail());
    const auto lookup = m_server->lastCall(QStringLiteral("getCustomerOnlineApp"));
    QCOMPARE(lookup.arguments.size(), 6);
    // The lookup passes its values by position, and the e-mail is the fifth of six. Moving an
    // argument breaks the call without any compile error.
    QCOMPARE(lookup.arguments.at(4).toString(), m_server->demoEmail());
    // Same number as before the second attempt: a login that succeeds must not log the channel
    // out.
    QCOMPARE(m_server->callCount(logoutKey()), logoutsBetween);
    QVERIFY(ServicesModel::instance().isAuthenticated());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(popups.count(), 0);
    // The screen was opened without data, so after the login it stays where it is and neither
    // pushes nor pops.
    QCOMPARE(m_h->activeView(), m_account.data());
}

void AccountViewTest::loginGate_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<int>("events");

    // What happens after a login is chosen by the data given to the screen. A screen class is
    // pushed on top of it, giving three names on the stack; a text is sent as an event and the
    // screen leaves, giving one; an empty text counts like no data, giving two.
    QTest::newRow("screen class") << QVariant::fromValue(ViewClass::named(QStringLiteral("Settings")))
                                  << QStringList{"FirstScreen", "AccountView", "Settings"} << 0;
    QTest::newRow("event name") << QVariant(kGateEvent) << QStringList{"FirstScreen"} << 1;
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << QStringList{"FirstScreen", "AccountView"} << 0;
    QTest::newRow("nothing") << QVariant() << QStringList{"FirstScreen", "AccountView"} << 0;
}

void AccountViewTest::loginGate()
{
    QFETCH(QVariant, data);
    QFETCH(QStringList, stack);
    QFETCH(int, events);

    GateListener listener;
    QVERIFY(openAccount(data));
    listener.listen(kGateEvent);
    Broadcaster::broadcastEvent(Event(QStringLiteral("someEvent")), true); // the flag the gate must reset
    QVERIFY(Broadcaster::instance().registered());

    QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
    // The indicator covers the whole login, so its end tells that the customer answer has been
    // handled.
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Checked without waiting: the customer has to be set by the time the indicator goes away.
    QVERIFY(!DataModel::instance().customer().isNull());
    QTRY_COMPARE(m_h->navigator()->stackNames(), stack);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(listener.calls, events);
    // Just the "event name" row expects a delivery. In the other rows nothing is sent, so the flag
    // set above is not looked at.
    if (events > 0) {
        QVERIFY(listener.customerAtDelivery);
        QVERIFY(!Broadcaster::instance().registered());
    }
    // Three names occur in the "screen class" row alone. The gate data belongs to the login screen
    // and must not be handed on to the next one.
    if (stack.size() == 3) // the screen class is pushed on top, with no data
        QVERIFY(!m_h->activeView()->viewData().isValid());
    QTest::qWait(100); // nothing more is delivered later: the fixed wait is the point
    QCOMPARE(listener.calls, events);
    QCOMPARE(m_server->callCount(loginKey()), 1);
}

void AccountViewTest::lateAnswerChangesNothing_data()
{
    QTest::addColumn<QString>("delayed");
    QTest::newRow("login answer") << loginKey();
    QTest::newRow("customer answer") << "getCustomerOnlineApp";
}

void AccountViewTest::lateAnswerChangesNothing()
{
    QFETCH(QString, delayed);
    GateListener listener;
    // The delay leaves time to press Back between the request and its answer. It has to be set
    // before the login, since it applies when the call arrives.
    m_server->scriptDelay(delayed, 400);
    QVERIFY(openAccount(kGateEvent));
    listener.listen(kGateEvent);
    QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
    // Makes sure that the request is out before the screen goes. Leaving earlier would test a
    // login that was never sent.
    QTRY_COMPARE(m_server->callCount(delayed), 1);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());

    m_h->pressBackKey(); // hides the busy indicator and leaves the screen
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{"FirstScreen"});
    // The screen is deleted after it has left the stack, so this waits separately. From here on
    // the answer finds no screen.
    QTRY_VERIFY(m_account.isNull());

    if (delayed == loginKey()) {
        QTRY_VERIFY(ServicesModel::instance().isAuthenticated()); // the answer has come
        QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
        // The lookup is the screen's second step after the channel login. With the screen gone
        // nobody may start it, although the login itself succeeded.
        QCOMPARE(m_server->callCount(QStringLiteral("getCustomerOnlineApp")), 0);
    } else {
        // The request had been sent already, and the model stores its result without needing the
        // screen; the stack, the popups and the event must stay untouched.
        QTRY_VERIFY(!DataModel::instance().customer().isNull()); // the model takes the customer all the same
        QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
    }
    QCOMPARE(m_h->navigator()->stackNames(), QStringList{"FirstScreen"});
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(listener.calls, 0);

    if (delayed == loginKey()) {
        // The channel was left logged in without a customer: a new attempt still reaches the server.
        QVERIFY(openAccount(kGateEvent));
        QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
        QTRY_COMPARE(listener.calls, 1);
        // Two logins on the server show that the new screen did not take the channel's logged-in
        // state as a finished login.
        QCOMPARE(m_server->callCount(loginKey()), 2);
        QCOMPARE(m_h->navigator()->stackNames(), QStringList{"FirstScreen"});
    }
}

// The answer comes while the screen slides out: it has left the navigator but is not deleted yet. Nothing of it
// runs, as when the screen is gone.
void AccountViewTest::answerWhileLeavingChangesNothing_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("delayed"); // the operation answered while the screen leaves, or empty
    QTest::newRow("login answer") << "login" << loginKey();
    QTest::newRow("customer answer") << "login"
                                     << "getCustomerOnlineApp";
    // No request is under way in this row: the screen leaves while its question is open, and the
    // button is pressed afterwards.
    QTest::newRow("reset question closed") << "reset question" << QString();
    QTest::newRow("reset answer") << "reset"
                                  << "resetMobileAppPassword";
    QTest::newRow("registration answer") << "register"
                                         << "addCustomer";
}

void AccountViewTest::answerWhileLeavingChangesNothing()
{
    QFETCH(QString, step);
    QFETCH(QString, delayed);
    GateListener listener;
    auto& channel = ServicesModel::instance().channel();
    auto popups = m_h->popups();
    if (!delayed.isEmpty())
        m_server->scriptDelay(delayed, 1000);
    QVERIFY(openAccount(kGateEvent));
    listener.listen(kGateEvent);
    if (step == "login") {
        QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
    } else if (step.startsWith("reset")) {
        // An address is needed for the question to appear; without one the screen shows its inline
        // message and no popup. The "reset" row goes on to press OK, while "reset question" leaves
        // the popup open.
        QVERIFY(type(QStringLiteral("email"), m_server->demoEmail()));
        QVERIFY(tap(QStringLiteral("labelForgotPassword")));
        QVERIFY(popups.waitForPopup());
        if (step == "reset")
            QVERIFY(popups.pressOk());
    } else {
        // An empty form is enough, because the phone rule lets empty numbers through and the
        // request is sent.
        QVERIFY(tap(QStringLiteral("saveButton")));
    }
    if (!delayed.isEmpty()) {
        QTRY_COMPARE(m_server->callCount(delayed), 1);
        QVERIFY(channel.pendingReplies() > 0); // not answered yet
    }

    // The navigator pops the screen with its slide held half-way (a popup that is open stays open).
    auto* navigator = m_h->navigator();
    // The state between removal and deletion exists only while a slide runs. Without animations
    // the screen would be gone too early for this test.
    navigator->setAnimationsEnabled(true);
    navigator->popView();
    QVERIFY(navigator->isTransitioning());
    // Pausing holds the slide for as long as the answer takes. Otherwise it could end first, the
    // screen would be deleted, and the test would repeat lateAnswerChangesNothing. Direct children
    // are enough, as the slide belongs to the navigator itself.
    for (auto* animation : navigator->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly)) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->pause();
    }
    QVERIFY(m_account);
    // Removed but not deleted is the state under test: a check for a null pointer would still pass
    // here, so handlers need this flag as well.
    QVERIFY(m_account->isRemoved());

    if (step == "reset question") {
        QVERIFY(popups.pressOk());
        QCOMPARE(channel.pendingReplies(), 0); // no reset was asked for
    } else {
        QTRY_COMPARE(channel.pendingReplies(), 0); // the answer has come
        QCOMPARE(channel.pendingReplies(), 0);     // and asked for nothing more (the customer after a login)
    }
    QVERIFY(m_account); // still sliding out
    QCOMPARE(popups.count(), 0);
    QCOMPARE(listener.calls, 0);

    // Jumps to the end of the paused slide, after which the navigator lets go of the screen. The
    // deletion itself follows in the event loop, so the pointer is waited for.
    navigator->finishTransition();
    QTRY_VERIFY(m_account.isNull());
    QCOMPARE(navigator->stackNames(), QStringList{"FirstScreen"});
    QCOMPARE(popups.count(), 0);
    QCOMPARE(listener.calls, 0);
    // One call in the "reset" row, sent before the screen left, and none in the others. In "reset
    // question" this confirms that OK on the orphaned popup asked for nothing.
    QCOMPARE(m_server->callCount(QStringLiteral("resetMobileAppPassword")), step == "reset" ? 1 : 0);
}

void AccountViewTest::rememberMe_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked") << true;
    QTest::newRow("not ticked") << false;
}

void AccountViewTest::rememberMe()
{
    QFETCH(bool, ticked);
    QVERIFY(openAccount());
    QVERIFY(!m_account->remember());
    if (ticked) {
        QVERIFY(tap(QStringLiteral("checkBox")));
        QVERIFY(m_account->remember());
        QVERIFY(m_account->child(QStringLiteral("checkBox"))->property("checked").toBool());
        // Like the buttons, the check box takes the focus when clicked, so no text input keeps it.
        QVERIFY(m_account->child(QStringLiteral("checkBox"))->hasActiveFocus());
    }
    QVERIFY(logIn(m_server->demoEmail(), m_server->demoPassword()));
    QTRY_VERIFY(!DataModel::instance().customer().isNull());

    const QString file = m_folders->cache() + QStringLiteral("/customerLogIn");
    // One comparison covers both rows: the file has to exist when the box was ticked and must not
    // exist otherwise. There is no wait, so it has to be written by the time the customer is seen
    // in the model.
    QCOMPARE(QFile::exists(file), ticked);
    if (ticked) {
        const QVariant stored =
            velmora::datastorage::DataManager::instance().readData(m_folders->cache(), QStringLiteral("customerLogIn"));
        // Read back through the data manager and decoded as a customer, so a file with other
        // content fails at the next check.
        const auto customer = runtime::amf::recordOf<CustomerDataBean>(stored);
        QVERIFY(customer);
        QCOMPARE(customer->email(), m_server->demoEmail());
    }
}

// ---- password reset

void AccountViewTest::passwordReset_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QVariant>("answer"); // scripted; invalid: the server's own answer
    QTest::addColumn<QString>("shown");

    // These two rows use the server's own answers, the later ones a scripted text, so the rule is
    // tested against both.
    QTest::newRow("server: no such account") << "nobody@qor.example" << QVariant() << AccountView::InvalidEmailMessage;
    QTest::newRow("server: demo account") << "demo@qor.example" << QVariant() << AccountView::ResetSentMessage;
    QTest::newRow("Invalid username") << "x@qor.example" << QVariant("Invalid username")
                                      << AccountView::InvalidEmailMessage;
    // The refusal is recognised by the exact text "Invalid username". Another case, a trailing
    // blank or an empty answer does not match and counts as sent, so a changed wording on the
    // server would turn refusals into successes.
    QTest::newRow("one letter in another case")
        << "x@qor.example" << QVariant("invalid username") << AccountView::ResetSentMessage;
    QTest::newRow("trailing blank") << "x@qor.example" << QVariant("Invalid username ")
                                    << AccountView::ResetSentMessage;
    QTest::newRow("empty answer") << "x@qor.example" << QVariant(QStringLiteral("")) << AccountView::ResetSentMessage;
}

void AccountViewTest::passwordReset()
{
    QFETCH(QString, email);
    QFETCH(QVariant, answer);
    QFETCH(QString, shown);
    // An invalid QVariant means that nothing is scripted. The empty text of the last row is a
    // valid one and is scripted.
    if (answer.isValid())
        m_server->scriptResult(QStringLiteral("resetMobileAppPassword"), answer);
    QVERIFY(openAccount());
    QVERIFY(type(QStringLiteral("email"), email));
    QVERIFY(tap(QStringLiteral("labelForgotPassword")));
    QVERIFY(m_account->child(QStringLiteral("labelForgotPassword"))->hasActiveFocus());

    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), AccountView::ResetQuestion);
    QCOMPARE(popups.buttons(), (QStringList{"OK", "Cancel"}));
    QVERIFY(popups.pressOk());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible()); // the reset shows no busy indicator

    // Waits for the text and not just for a popup, because the question was open a moment ago and
    // a popup alone would prove nothing.
    QTRY_COMPARE(popups.message(), shown);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    const auto call = m_server->lastCall(QStringLiteral("resetMobileAppPassword"));
    QCOMPARE(call.destination, QStringLiteral("userManagementService"));
    // The address goes out as it was typed and is the single argument.
    QCOMPARE(call.arguments, QVariantList{email});
    // The inline message is kept for an absent address. Results of the reset are shown in popups
    // and must leave it empty.
    QCOMPARE(m_account->message(), QString());
}

void AccountViewTest::passwordResetNeedsAnEmailAndOk()
{
    QVERIFY(openAccount());
    // The e-mail field is still empty here, so the screen answers with its inline text, asks no
    // question and sends nothing.
    QVERIFY(tap(QStringLiteral("labelForgotPassword")));
    QCOMPARE(m_account->message(), AccountView::EnterEmailMessage);
    QCOMPARE(m_account->child(QStringLiteral("label"))->property("text").toString(), AccountView::EnterEmailMessage);
    QCOMPARE(m_h->popups().count(), 0);

    // Cancel on the question sends nothing either; the inline message stays as it was.
    QVERIFY(type(QStringLiteral("email"), m_server->demoEmail()));
    QVERIFY(tap(QStringLiteral("labelForgotPassword")));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QVERIFY(popups.pressCancel());
    QVERIFY(popups.waitForNoPopup());
    QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(m_server->callCount(QStringLiteral("resetMobileAppPassword")), 0);
    QCOMPARE(m_account->message(), AccountView::EnterEmailMessage);
}

// ---- registration

void AccountViewTest::phoneLength_data()
{
    // The rows mark out the rule by length: 0, 1, 8 and 12 characters pass, while 2, 3 and 7 are
    // refused. An empty number counts as not given, so none of the three is required.
    QTest::addColumn<QString>("homePhone");
    QTest::addColumn<QString>("cellPhone");
    QTest::addColumn<QString>("workPhone");
    QTest::addColumn<bool>("refused");

    QTest::newRow("cell of seven") << ""
                                   << "1234567"
                                   << "" << true;
    QTest::newRow("home of two") << "12"
                                 << ""
                                 << "" << true;
    QTest::newRow("work of seven") << ""
                                   << ""
                                   << "7654321" << true;
    // One short number is enough to refuse the form, even when another one is long enough.
    QTest::newRow("one good, one of three") << "12345678"
                                            << "123"
                                            << "" << true;
    QTest::newRow("eight") << ""
                           << "12345678"
                           << "" << false;
    // A single character passes in all three fields, so the refused range starts at two and not at
    // one.
    QTest::newRow("one each") << "1"
                              << "1"
                              << "1" << false;
    QTest::newRow("none") << ""
                          << ""
                          << "" << false;
    QTest::newRow("twelve") << "123456789012"
                            << ""
                            << "" << false;
    // The length alone decides, so letters pass as well as digits.
    QTest::newRow("eight letters") << ""
                                   << "abcdefgh"
                                   << "" << false;
}

void AccountViewTest::phoneLength()
{
    QFETCH(QString, homePhone);
    QFETCH(QString, cellPhone);
    QFETCH(QString, workPhone);
    QFETCH(bool, refused);
    QVERIFY(openAccount());
    // An address that is not registered yet, so the accepted rows end in a registration and not in
    // the popup for a taken address.
    QVERIFY(type(QStringLiteral("createEmail"), QStringLiteral("new.customer@qor.example")));
    QVERIFY(type(QStringLiteral("homePhone"), homePhone));
    QVERIFY(type(QStringLiteral("cellPhone"), cellPhone));
    QVERIFY(type(QStringLiteral("workPhone"), workPhone));
    QVERIFY(tap(QStringLiteral("saveButton")));
    QVERIFY(m_account->child(QStringLiteral("saveButton"))->hasActiveFocus());

    auto popups = m_h->popups();
    // Both outcomes end in a popup, so the wait is the same and the message tells them apart.
    QVERIFY(popups.waitForPopup());
    if (refused) {
        QCOMPARE(popups.message(), AccountView::PhoneLengthMessage);
        QCOMPARE(popups.buttons(), QStringList{"OK"});
        QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
        QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
        // A refused form must not reach the server: the rule is applied before anything is sent,
        // and so without a busy indicator.
        QCOMPARE(m_server->callCount(QStringLiteral("addCustomer")), 0);
    } else {
        QCOMPARE(popups.message(), AccountView::RegisteredMessage);
        QCOMPARE(m_server->callCount(QStringLiteral("addCustomer")), 1);
    }
}

void AccountViewTest::registrationReturnsToFirstScreen()
{
    GateListener listener;
    QVERIFY(openAccount(kGateEvent)); // started from a waiting screen
    listener.listen(kGateEvent);
    // The inputs are found by name, so the order here need not be that of the form.
    const QList<QPair<QString, QString>> form = {
        {"givenName", "Rana"},     {"familyName", "Haddad"},  {"address", "Main Street 4"},
        {"homePhone", "01234567"}, {"cellPhone", "03123456"}, {"createEmail", "rana@qor.example"},
        {"workPhone", "05123456"},
    };
    // QVERIFY2 puts the field name into the failure text, since the line number alone would not
    // tell which round of the loop failed.
    for (const auto& [field, text] : form)
        QVERIFY2(type(field, text), qPrintable(field));
    QVERIFY(tap(QStringLiteral("saveButton")));

    auto popups = m_h->popups();
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{"FirstScreen"});
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), AccountView::RegisteredMessage);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The screen was opened with an event to send after a login. Registering also leaves the
    // screen, but must not send it, as a waiting screen would then go on without a customer.
    QCOMPARE(listener.calls, 0);
    QVERIFY(DataModel::instance().customer().isNull()); // registered, not logged in

    // value(0) gives an invalid variant when the call had no arguments, where at(0) would stop the
    // whole program; the check below then reports it.
    const auto sent = runtime::amf::recordOf<CustomerDataBean>(m_server->lastCall("addCustomer").arguments.value(0));
    QVERIFY(sent);
    QCOMPARE(sent->givenName(), QStringLiteral("Rana"));
    QCOMPARE(sent->familyName(), QStringLiteral("Haddad"));
    QCOMPARE(sent->address(), QStringLiteral("Main Street 4"));
    // The names differ here: the input is called homePhone, but its text travels in the customer's
    // phone field.
    QCOMPARE(sent->phone(), QStringLiteral("01234567"));
    QCOMPARE(sent->cellPhone(), QStringLiteral("03123456"));
    QCOMPARE(sent->email(), QStringLiteral("rana@qor.example"));
    QCOMPARE(sent->workPhone(), QStringLiteral("05123456"));
    // QCOMPARE counts a null text and an empty one as equal, so the isNull() check that follows is
    // needed to tell them apart.
    QCOMPARE(sent->workPhoneExt(), QStringLiteral(""));
    QVERIFY(!sent->workPhoneExt().isNull()); // an empty input is the empty text, not null
    // A new customer has no number yet, which is sent as NaN. NaN is not equal even to itself, so
    // it has to be tested with qIsNaN.
    QVERIFY(qIsNaN(sent->id()));
    // The form has no input for the full name, so it stays null, unlike the extension above, which
    // has an input that was left empty.
    QVERIFY(sent->fullName().isNull());
    QVERIFY(m_server->store().customerByEmail(QStringLiteral("rana@qor.example")));
    QCOMPARE(m_server->callCount(QStringLiteral("addCustomer")), 1);
    QVERIFY(popups.pressOk());
    QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(listener.calls, 0);
}

void AccountViewTest::registrationWithTakenEmailKeepsTheForm_data()
{
    QTest::addColumn<QVariant>("answer"); // invalid: the server's own answer for a taken address (null)
    QTest::newRow("taken address") << QVariant();
    // A record that decodes properly but is not a customer. Together with the rows below it shows
    // that anything other than a customer record counts as a taken address, not just null.
    auto vehicle = QSharedPointer<qor::beans::CustomerVehiclesBean>::create();
    QTest::newRow("a record of another class") << runtime::amf::wrap(runtime::amf::ObjectPtr(vehicle));
    auto unknown = QSharedPointer<runtime::amf::GenericObject>::create(QStringLiteral("com.qor.beans.Unknown"));
    // Even an e-mail property does not make it a customer: the class of the answer decides, not
    // its fields.
    unknown->set(QStringLiteral("email"), QStringLiteral("someone@qor.example"));
    QTest::newRow("an object of an unknown class") << runtime::amf::wrap(runtime::amf::ObjectPtr(unknown));
    QTest::newRow("a text") << QVariant(QStringLiteral("saved"));
}

void AccountViewTest::registrationWithTakenEmailKeepsTheForm()
{
    QFETCH(QVariant, answer);
    if (answer.isValid())
        m_server->scriptResult(QStringLiteral("addCustomer"), answer);
    QVERIFY(openAccount());
    QVERIFY(type(QStringLiteral("givenName"), QStringLiteral("Demo")));
    QVERIFY(type(QStringLiteral("createEmail"), m_server->demoEmail()));
    QVERIFY(tap(QStringLiteral("saveButton")));

    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), AccountView::EmailTakenMessage);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The screen stays open with its texts, so the customer can correct the address and save again
    // without typing everything once more.
    QCOMPARE(m_h->activeView(), m_account.data());
    QCOMPARE(m_account->inputText(QStringLiteral("givenName")), QStringLiteral("Demo"));
    QCOMPARE(m_account->inputText(QStringLiteral("createEmail")), m_server->demoEmail());
    QCOMPARE(m_server->callCount(QStringLiteral("addCustomer")), 1);
}

void AccountViewTest::enterMovesThroughTheRegistrationForm()
{
    QVERIFY(openAccount());
    // The order comes from the screen itself, so a field added to the chain is covered here
    // without a change.
    const QStringList& chain = AccountView::registrationChain();
    QVERIFY(type(chain.first(), QStringLiteral("R")));
    // Starts at 1 because typing has put the focus on the first field. After the first Return the
    // field at index 1 has to hold it, after the second the one at index 2, and so on to the last.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(m_h->window(), Qt::Key_Return);
        QVERIFY2(isFocused(chain.at(i)), qPrintable(chain.at(i)));
    }
    // Enter in the last input, and in the login inputs, only drops the focus.
    QTest::keyClick(m_h->window(), Qt::Key_Return);
    // All fields are checked, so a jump from the last one back to the first would be noticed.
    for (const QString& field : chain)
        QVERIFY2(!isFocused(field), qPrintable(field));
    // These two are not part of the chain: Return must move neither from the e-mail to the
    // password nor on into the registration form.
    for (const QString& field : {QStringLiteral("email"), QStringLiteral("password")}) {
        QVERIFY(type(field, QStringLiteral("x")));
        QTest::keyClick(m_h->window(), Qt::Key_Return);
        QVERIFY(!isFocused(field));
        QVERIFY(!isFocused(QStringLiteral("givenName")));
    }
    // Moving the focus must leave the typed text as it was.
    QCOMPARE(m_account->inputText(chain.first()), QStringLiteral("R"));
}

void AccountViewTest::appearance_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("dense");
    // The rows sit on both sides of the limit: 399 dpi still gets the normal layout and 400 the
    // dense one.
    QTest::newRow("240 dpi") << 240 << false;
    QTest::newRow("399 dpi") << 399 << false;
    QTest::newRow("400 dpi") << 400 << true;
    QTest::newRow("480 dpi") << 480 << true;
}

void AccountViewTest::appearance()
{
    QFETCH(int, dpi);
    QFETCH(bool, dense);
    // Has to exist before the screen is opened, because the layout is read off the device facts.
    // It stays in force until the end of the function.
    DeviceFactsScope scope(DeviceFactsScope::android(1080, 1920, dpi));
    QVERIFY(openAccount());
    QCOMPARE(m_account->title(), QStringLiteral("MY ACCOUNT"));
    QCOMPARE(m_account->dense(), dense);

    QQuickItem* login = m_account->child(QStringLiteral("loginButton"));
    QQuickItem* save = m_account->child(QStringLiteral("saveButton"));
    QQuickItem* layout = m_account->child(QStringLiteral("vLayout"));
    // Comparing two booleans checks both directions: in the dense layout the width must be exactly
    // 500, in the normal one anything else. The spacing and the paddings below work the same way.
    QCOMPARE(login->width() == 500, dense);
    QCOMPARE(save->width() == 500, dense);
    QCOMPARE(layout->property("spacing").toInt() == 15, dense);
    for (const char* side : {"topPadding", "bottomPadding", "leftPadding", "rightPadding"})
        QCOMPARE(layout->property(side).toInt() == 20, dense);

    // Base font 24: the link and the registration heading 27, the message label 26.
    QCOMPARE(m_account->child(QStringLiteral("labelForgotPassword"))->property("font").value<QFont>().pixelSize(), 27);
    QCOMPARE(m_account->child(QStringLiteral("accountRegister"))->property("font").value<QFont>().pixelSize(), 27);
    QCOMPARE(m_account->child(QStringLiteral("label"))->property("font").value<QFont>().pixelSize(), 26);

    // The password shows masked.
    QVERIFY(type(QStringLiteral("password"), QStringLiteral("secret")));
    // displayText is what the input draws, while its text property would hold the real password.
    // Six typed letters have to show as six characters, none of them giving the word away.
    const QString shown = m_account->input(QStringLiteral("password"))->textField()->property("displayText").toString();
    QCOMPARE(shown.size(), 6);
    QVERIFY(!shown.contains(QStringLiteral("secret")));
}

// Needs the full GUI application, as the tests open a window, move the focus and send key and
// mouse events.
QTEST_MAIN(AccountViewTest)
#include "tst_accountview.moc"
