// ServicesModel against the sample server on loopback: calls, the common fault policy with its popups and
// unlimited retry, the login channel and the idle mode.

#include "framework/model/ServicesModel.h"

#include "framework/components/BusyIndicatorSkin.h"
#include "framework/views/AbstractMainView.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"

#include "runtime/amf/Value.h"
#include "runtime/device/IdleMode.h"
#include "runtime/device/NetworkInterfaces.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/runtime/remoting/BrokerFront.h"

#include <QScopeGuard>
#include <QtTest>

using namespace velmora::model;
using namespace qor::testsupport;
using runtime::device::FakeNetworkInterfaceProvider;
using runtime::device::IdleMode;
using runtime::device::NetworkInterfaceInfo;
using runtime::device::NetworkInterfaces;
namespace amf = runtime::amf;

namespace {

// Records what the fault policy asks of the screen and keeps the popups for the test to answer.
class RecordingUi final : public ServicesUi {
public:
    // One recorded request for a popup, with its close callback kept so that a test can give the
    // answer later, or give none at all.
    struct Popup {
        std::function<void(bool)> close;
        QString message;
        bool showCancel = false;
        bool showOk = false;
        QString okLabel;
        QString cancelLabel;
    };
    // One request to show the busy indicator. The defaulted comparison lets QCOMPARE check both
    // fields at once. The label is the text exactly as passed, so a null text stays null here even
    // though the recorder's own label falls back to "Loading...".
    struct BusyShow {
        bool showPercentage = false;
        QString label;
        bool operator==(const BusyShow&) const = default;
    };

    void showPopUp(std::function<void(bool)> close, const QString& message, bool showCancel, bool showOk,
                   const QString& okLabel, const QString& cancelLabel) override
    {
        // Nothing is called back from here, so the faulted call stays undecided until the test
        // runs answer().
        popups.append({std::move(close), message, showCancel, showOk, okLabel, cancelLabel});
    }
    void showBusyIndicator(bool showPercentage, const QString& text) override
    {
        shows.append({showPercentage, text});
        shown = true;
        percentage = showPercentage;
        // The test is for null, not for empty: passing {} gives "Loading...", while a non-null
        // empty string would be kept as it is.
        label = text.isNull() ? QStringLiteral("Loading...") : text;
    }
    void hideBusyIndicator() override
    {
        // Counts each request to hide, even when nothing is shown, so hides == 0 proves that the
        // policy left the indicator alone.
        ++hides;
        shown = false;
    }
    bool isBusyIndicatorShown() const override { return shown; }
    bool busyIndicatorShowsPercentage() const override { return percentage; }
    QString busyIndicatorLabel() const override { return label; }

    // Answers the last popup, as its OK (true) or Cancel (false) button would.
    void answer(bool commit)
    {
        // Needs at least one recorded popup, since last() must not be called on an empty list. The
        // callback is copied out first because answering can resend the call, and a further fault
        // appends to this same list. The answered popup stays in the list.
        const auto close = popups.last().close;
        if (close)
            close(commit);
    }

    // Entries are only added, so the size is the number of popups asked for since init(), not the
    // number still open.
    QList<Popup> popups;
    QList<BusyShow> shows;
    int hides = 0;
    bool shown = false;
    bool percentage = false;
    QString label = QStringLiteral("Loading...");
};

// What the handlers made by call() have seen so far. It is held by shared_ptr and captured by
// value, so a reply that arrives after the test function has returned still writes to live memory.
struct Received {
    int results = 0;
    QVariant result;
    int faults = 0;
    Fault fault;
};

const QString kQor = QStringLiteral("qorService");

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so every
// row starts with a new server and a new recorder. The model is the one thing carried over.
class TestServicesModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void argumentsInOrder_data();
    void argumentsInOrder();
    void nullResultReachesTheHandler();
    void ownFaultHandlerTakesTheFaultAlone();
    void everyTransportFailureEndsInAFault_data();
    void everyTransportFailureEndsInAFault();
    void commonPolicyPopup_data();
    void commonPolicyPopup();
    void retriesUntilSuccess();
    void retryBringsNoIndicatorWhenNoneWasShowing();
    void noEndsTheCall();
    void goneOwnerGetsNoPopup_data();
    void goneOwnerGetsNoPopup();
    void loginKeepsTheSession();
    void loginWhileAuthenticatedSendsNothing();
    void loginFaultShowsItsPopup();
    void logoutAtOnce();
    void idleModeOnIos();
    void idleModeUntouchedElsewhere();
    void popupsOnScreen_data();
    void popupsOnScreen();
    void stalledServerEndsInThePolicyPopup_data();
    void stalledServerEndsInThePolicyPopup();

private:
    // The model is a single instance shared by all tests. A login, a timeout or a UI set in one
    // test lasts until something sets it back, which is the work of init() and cleanup().
    ServicesModel& model() { return ServicesModel::instance(); }
    std::shared_ptr<Received> call(const QString& operation, const QVariantList& arguments, QObject* context,
                                   bool ownFaultHandler = false);
    // One override at a time: the old one restores its predecessor when it goes, so it must go first.
    void useInterfaces(QList<NetworkInterfaceInfo> interfaces)
    {
        // make_unique runs before an assignment destroys the old pointer's object. Without this
        // reset the old override would go last and put its predecessor back over the new one.
        m_interfaces.reset();
        m_interfaces = std::make_unique<NetworkInterfaces::Override>(
            std::make_shared<FakeNetworkInterfaceProvider>(std::move(interfaces)));
    }

    std::unique_ptr<SampleServerFixture> m_server;
    std::shared_ptr<RecordingUi> m_ui;
    std::unique_ptr<NetworkInterfaces::Override> m_interfaces;
    // Context object for handlers that should stay deliverable: it lives as long as the test
    // class. goneOwnerGetsNoPopup() uses an object of its own instead, because it has to delete it
    // in the middle of a call.
    QObject m_owner;
};

void TestServicesModel::init()
{
    // A new server for each test means that scripted answers and call counts do not leak from one
    // test into the next.
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    m_ui = std::make_shared<RecordingUi>();
    model().setUi(m_ui);
    // Clears the timeout of 1 that the "timeout" row sets, as cleanup() does not touch it.
    model().setRequestTimeout(0);
    // The endpoint belongs to the server just created, so the shared model has to be pointed at it
    // again before any login.
    model().initializeLoginService(m_server->endpoint(), QStringLiteral("userManagementService"));
    // Replaces the interfaces of the machine running the test, so that the outcome does not depend
    // on its network. Tests that depend on the connection state install their own list.
    useInterfaces({{QStringLiteral("lo"), true}});
    // The history is static as well. idleModeUntouchedElsewhere() expects it to be empty without
    // clearing it itself.
    IdleMode::clearHistory();
}

void TestServicesModel::cleanup()
{
    // Comes first, while the server still exists, because logging out of a session sends a
    // request. A session left behind would make the next test's login() send nothing and never run
    // its callback.
    model().logout();
    model().setUi(nullptr);
    m_interfaces.reset();
    m_server.reset();
}

// Sends one call to the sample server and returns its counters, which are still zero at that point
// because answers are delivered later from the event loop. Tests therefore wait on them with
// QTRY_COMPARE.
std::shared_ptr<Received> TestServicesModel::call(const QString& operation, const QVariantList& arguments,
                                                  QObject* context, bool ownFaultHandler)
{
    auto received = std::make_shared<Received>();
    const ResultHandler result(context, [received](const QVariant& value) {
        ++received->results;
        received->result = value;
    });
    // Left empty, this handler is what selects the common fault policy with its popups. Once
    // filled, the fault goes to the handler alone and no popup is asked for.
    FaultHandler fault;
    if (ownFaultHandler) {
        fault = FaultHandler(context, [received](const Fault& f, const ResultHandler&) {
            ++received->faults;
            received->fault = f;
        });
    }
    model().callService(m_server->endpoint(), kQor, operation, fault, result, arguments);
    return received;
}

void TestServicesModel::argumentsInOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantList>("arguments");
    const QVariant n = amf::null();
    QTest::newRow("none") << "getAllNews" << QVariantList{};
    // Six arguments with the only real value at index 4. If nulls were dropped on the way, the
    // address would arrive at index 0 and the size would be 1 instead of 6.
    QTest::newRow("nulls in place") << "getCustomerOnlineApp" << QVariantList{n, n, n, n, "demo@qor.example", n};
}

void TestServicesModel::argumentsInOrder()
{
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);
    const auto received = call(operation, arguments, &m_owner);
    QCOMPARE(received->results, 0); // never inside the call
    QTRY_COMPARE(received->results, 1);
    const auto sent = m_server->lastCall(operation);
    QCOMPARE(sent.destination, kQor);
    // Must come before the loop: a failed QCOMPARE returns from the test, so the indexing below
    // cannot run past the end of a shorter list.
    QCOMPARE(sent.arguments.size(), arguments.size());
    for (int i = 0; i < arguments.size(); ++i)
        QCOMPARE(amf::isNull(sent.arguments[i]), amf::isNull(arguments[i]));
    if (operation == QLatin1String("getCustomerOnlineApp"))
        QCOMPARE(sent.arguments[4].toString(), QStringLiteral("demo@qor.example"));
}

void TestServicesModel::nullResultReachesTheHandler()
{
    m_server->scriptResult(QStringLiteral("getModelTypeDetails"), amf::null());
    const auto received = call(QStringLiteral("getModelTypeDetails"), {1001}, &m_owner);
    // The count shows that the handler ran. The value is looked at only afterwards, since a null
    // by itself would not tell an answer from no answer.
    QTRY_COMPARE(received->results, 1);
    QVERIFY(amf::isNull(received->result));
}

void TestServicesModel::ownFaultHandlerTakesTheFaultAlone()
{
    m_server->scriptFault(QStringLiteral("saveOffer"), QStringLiteral("Server.Processing"),
                          QStringLiteral("The product is sold out."));
    // Puts an indicator up so that the checks below can tell whether the model took it down.
    m_ui->showBusyIndicator(false, {});
    int results = 0;
    Fault fault;
    ResultHandler handedOver;
    const ResultHandler result(&m_owner, [&](const QVariant&) { ++results; });
    // A fault handler also receives the call's result handler. Keeping a copy lets the test run it
    // later, as a caller would to finish a faulted call with a substitute result.
    const FaultHandler own(&m_owner, [&](const Fault& f, const ResultHandler& r) {
        fault = f;
        handedOver = r;
    });
    model().callService(m_server->endpoint(), kQor, QStringLiteral("saveOffer"), own, result, {amf::null()});
    // The string starts out empty, so this wait ends only when the handler has been given the
    // scripted fault.
    QTRY_COMPARE(fault.faultString, QStringLiteral("The product is sold out."));
    QCOMPARE(m_ui->popups.size(), 0);
    QVERIFY(m_ui->shown); // left up for the caller
    QCOMPARE(m_ui->hides, 0);
    QCOMPARE(results, 0);
    handedOver(QVariant()); // the call's own result handler
    QCOMPARE(results, 1);
}

void TestServicesModel::everyTransportFailureEndsInAFault_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("kind");
    QTest::newRow("refused port") << "refused" << int(Fault::Kind::Unreachable);
    QTest::newRow("dropped connection") << "drop" << int(Fault::Kind::ConnectionLost);
    QTest::newRow("HTTP 500") << "500" << int(Fault::Kind::HttpStatus);
    QTest::newRow("200 that is not AMF") << "html" << int(Fault::Kind::NotAmf);
    QTest::newRow("AMF that does not decode") << "garbage" << int(Fault::Kind::BadReply);
    QTest::newRow("timeout") << "timeout" << int(Fault::Kind::Timeout);
}

// Each row provokes one kind of failure and expects exactly one fault of the matching kind, with a
// text. An own fault handler is passed, so the common policy must stay silent.
void TestServicesModel::everyTransportFailureEndsInAFault()
{
    QFETCH(QString, failure);
    QFETCH(int, kind);
    const QString op = QStringLiteral("getAllNews");
    QString endpoint = m_server->endpoint();
    // A refused connection cannot be scripted on a running server, so this row alone changes the
    // endpoint, to a port where nothing listens. The other rows keep the endpoint and script the
    // answer.
    if (failure == QLatin1String("refused"))
        endpoint =
            QStringLiteral("http://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(SampleServerFixture::unusedPort());
    else if (failure == QLatin1String("drop"))
        m_server->scriptDrop(op);
    else if (failure == QLatin1String("500"))
        m_server->scriptHttpStatus(op, 500);
    else if (failure == QLatin1String("html"))
        m_server->scriptRawReply(op, "<html>busy</html>", "text/html");
    else if (failure == QLatin1String("garbage"))
        m_server->scriptRawReply(op, "\x00\x03garbage", "application/x-amf");
    else if (failure == QLatin1String("timeout")) {
        // The delay has to outlast the request timeout. Otherwise the normal answer would come
        // first and the result handler would fail the test.
        m_server->scriptDelay(op, 3000);
        model().setRequestTimeout(1);
    }
    int faults = 0;
    Fault fault;
    model().callService(endpoint, kQor, op,
                        FaultHandler(&m_owner,
                                     [&](const Fault& f, const ResultHandler&) {
                                         ++faults;
                                         fault = f;
                                     }),
                        ResultHandler(&m_owner, [](const QVariant&) { QFAIL("no result expected"); }), {});
    // Waits longer than the five seconds QTRY_COMPARE allows by default, as the timeout row has to
    // let its timeout run out first.
    QTRY_COMPARE_WITH_TIMEOUT(faults, 1, 10000);
    QCOMPARE(int(fault.kind), kind);
    QVERIFY(!fault.faultString.isEmpty());
    QCOMPARE(m_ui->popups.size(), 0);
}

void TestServicesModel::commonPolicyPopup_data()
{
    QTest::addColumn<QList<NetworkInterfaceInfo>>("interfaces");
    QTest::addColumn<bool>("listingFails");
    QTest::addColumn<bool>("connected");
    QTest::newRow("wifi active") << QList<NetworkInterfaceInfo>{{"lo", true}, {"wifi", true}} << false << true;
    // One active interface of the right sort is enough: mobile counts although wifi is down.
    QTest::newRow("mobile active") << QList<NetworkInterfaceInfo>{{"mobile", true}, {"wifi", false}} << false << true;
    // Being active is not sufficient: eth0 is up here, yet the model must treat the device as not
    // connected.
    QTest::newRow("none active") << QList<NetworkInterfaceInfo>{{"wifi", false}, {"mobile", false}, {"eth0", true}}
                                 << false << false;
    // A listing that fails is handled like having no connection, so the user is offered the retry.
    QTest::newRow("listing fails") << QList<NetworkInterfaceInfo>{} << true << false;
}

void TestServicesModel::commonPolicyPopup()
{
    QFETCH(QList<NetworkInterfaceInfo>, interfaces);
    QFETCH(bool, listingFails);
    QFETCH(bool, connected);
    // useInterfaces() can only install a provider that works, so the failing one is set by hand,
    // with the same reset first.
    if (listingFails) {
        m_interfaces.reset();
        m_interfaces = std::make_unique<NetworkInterfaces::Override>(FakeNetworkInterfaceProvider::failing());
    } else
        useInterfaces(interfaces);
    m_server->scriptHttpStatus(QStringLiteral("getAllNews"), 500);
    m_ui->showBusyIndicator(true, QStringLiteral("Downloading Content..."));
    const auto received = call(QStringLiteral("getAllNews"), {}, &m_owner);
    QTRY_COMPARE(m_ui->popups.size(), 1);
    // The indicator must already be down when the popup is asked for, so that it does not stay up
    // while the user decides.
    QVERIFY(!m_ui->shown);
    const auto popup = m_ui->popups.first();
    if (connected) {
        QCOMPARE(popup.message,
                 QStringLiteral("Unable to establish connection with the server, please try again later."));
        QVERIFY(popup.showCancel);
        QVERIFY(!popup.showOk);
        // Only the connected case is answered, with Cancel; the other popup is left open. In both
        // cases the checks at the end expect no result and a single request: neither cancelling
        // nor waiting may resend.
        m_ui->answer(false);
    } else {
        QCOMPARE(popup.message, QStringLiteral("Please Check Your Internet Connection. Retry?"));
        QVERIFY(popup.showCancel);
        QVERIFY(popup.showOk);
        QCOMPARE(popup.okLabel, QStringLiteral("Yes"));
        QCOMPARE(popup.cancelLabel, QStringLiteral("No"));
    }
    QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(received->results, 0);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 1);
}

void TestServicesModel::retriesUntilSuccess()
{
    useInterfaces({{QStringLiteral("wifi"), false}});
    // Each scripted status answers one request. The three 503 replies are used up by the first
    // call and two resends, and the fourth request gets the normal answer.
    for (int i = 0; i < 3; ++i)
        m_server->scriptHttpStatus(QStringLiteral("getAllData"), 503);
    m_ui->showBusyIndicator(true, QStringLiteral("Downloading Content..."));
    const auto received = call(QStringLiteral("getAllData"), {amf::null()}, &m_owner);
    // Round n waits for the n-th popup, checks that the indicator is down, and answers Yes. The
    // checks after the answer do not wait, so the indicator has to be back, with its old label and
    // percentage, before the close callback returns.
    for (int retry = 1; retry <= 3; ++retry) {
        QTRY_COMPARE(m_ui->popups.size(), retry);
        QVERIFY(!m_ui->shown);
        QCOMPARE(m_ui->popups.last().message, ServicesModel::RetryMessage);
        m_ui->answer(true); // "Yes"
        QVERIFY(m_ui->shown);
        QCOMPARE(m_ui->shows.last(), (RecordingUi::BusyShow{true, QStringLiteral("Downloading Content...")}));
    }
    QTRY_COMPARE(received->results, 1);
    QCOMPARE(m_ui->popups.size(), 3);
    QCOMPARE(m_ui->shows.size(), 4); // the caller's own, then one before each resend
    const auto sent = m_server->callsTo(QStringLiteral("getAllData"));
    // One original request and three resends. Each must carry the same single null argument, so
    // the model has to keep the arguments for as long as the call can be retried.
    QCOMPARE(sent.size(), 4);
    for (const auto& request : sent) {
        QCOMPARE(request.arguments.size(), 1);
        QVERIFY(amf::isNull(request.arguments.first()));
    }
    QTest::qWait(50); // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(received->results, 1);
}

void TestServicesModel::retryBringsNoIndicatorWhenNoneWasShowing()
{
    useInterfaces({});
    m_server->scriptHttpStatus(QStringLiteral("getLatestVersion"), 500);
    const auto received = call(QStringLiteral("getLatestVersion"), {0}, &m_owner);
    QTRY_COMPARE(m_ui->popups.size(), 1);
    m_ui->answer(true);
    QTRY_COMPARE(received->results, 1);
    // The indicator is brought back on a retry only if it was up when the fault came. Here it
    // never was, so the resend must not put one up.
    QVERIFY(m_ui->shows.isEmpty());
    QVERIFY(!m_ui->shown);
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 2);
}

void TestServicesModel::noEndsTheCall()
{
    useInterfaces({});
    // The server goes on failing, so an unwanted resend would show up both as a second request and
    // as a second popup.
    m_server->scriptHttpStatus(QStringLiteral("getAllNews"), 500, Times::Always);
    const auto received = call(QStringLiteral("getAllNews"), {}, &m_owner);
    QTRY_COMPARE(m_ui->popups.size(), 1);
    m_ui->answer(false); // "No", or the back key
    QTest::qWait(200);   // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 1);
    QCOMPARE(received->results, 0);
    QCOMPARE(m_ui->popups.size(), 1);
}

void TestServicesModel::goneOwnerGetsNoPopup_data()
{
    QTest::addColumn<bool>("login");
    QTest::newRow("call") << false;
    QTest::newRow("login") << true;
}

// The object that owns the handler is deleted while the answer is on its way. The late fault must
// then neither ask for a popup nor touch the indicator, which may belong to another screen by now.
// Login has its own fault popup, hence the second row.
void TestServicesModel::goneOwnerGetsNoPopup()
{
    QFETCH(bool, login);
    useInterfaces({});
    const QString operation = login ? QString::fromLatin1(Command::login) : QStringLiteral("getAllNews");
    // The delay leaves time to delete the owner after the request has arrived but before the error
    // is sent.
    m_server->script(operation, Script::delayed(300, Script::httpError(500)));
    m_ui->showBusyIndicator(false, {}); // another screen's, by the time the answer comes
    auto* screen = new QObject;
    std::shared_ptr<Received> received = std::make_shared<Received>();
    if (login)
        model().login(m_server->demoEmail(), m_server->demoPassword(),
                      ResultHandler(screen, [received](const QVariant&) { ++received->results; }));
    else
        received = call(operation, {}, screen);
    // Deleting only after the request has reached the server makes sure that the call is really
    // under way.
    QTRY_COMPARE(m_server->callCount(operation), 1);
    delete screen;
    // Without this wait the checks below would pass simply because nothing had happened yet.
    QTRY_COMPARE(model().channel().pendingReplies(), 0); // the delayed answer has come
    QCOMPARE(m_ui->popups.size(), 0);
    QCOMPARE(m_ui->hides, 0);
    QVERIFY(m_ui->shown);
    QCOMPARE(received->results, 0);
}

// After a login, later calls to another service must run under the same user. The server records
// the user for each call, so the test compares that with the login address.
void TestServicesModel::loginKeepsTheSession()
{
    QVariant answer;
    int callbacks = 0;
    model().login(m_server->demoEmail(), m_server->demoPassword(), ResultHandler(&m_owner, [&](const QVariant& r) {
                      ++callbacks;
                      answer = r;
                  }));
    QCOMPARE(callbacks, 0);
    QTRY_COMPARE(callbacks, 1);
    QCOMPARE(amf::field(answer, QStringLiteral("name")).toString(), m_server->demoEmail());
    QVERIFY(model().isAuthenticated());
    const auto received = call(QStringLiteral("findOffersByCustomerIdMobileOnline"), {1}, &m_owner);
    QTRY_COMPARE(received->results, 1);
    QCOMPARE(m_server->lastCall(QStringLiteral("findOffersByCustomerIdMobileOnline")).user, m_server->demoEmail());
    // Login goes to the destination given to initializeLoginService() in init(), not to the one
    // call() uses.
    QCOMPARE(m_server->lastCall(QString::fromLatin1(Command::login)).destination,
             QStringLiteral("userManagementService"));
}

void TestServicesModel::loginWhileAuthenticatedSendsNothing()
{
    int callbacks = 0;
    const ResultHandler callback(&m_owner, [&](const QVariant&) { ++callbacks; });
    model().login(m_server->demoEmail(), m_server->demoPassword(), callback);
    QTRY_COMPARE(callbacks, 1);
    // Counts all requests to the broker, not just logins, so that any traffic caused by the second
    // login() would be noticed.
    const int requests = m_server->brokerRequests();
    model().login(m_server->demoEmail(), m_server->demoPassword(), callback);
    QTest::qWait(200); // nothing may happen within this time: the fixed wait is the point
    // The second callback is not run either: a caller that logs in twice hears back once.
    QCOMPARE(callbacks, 1);
    QCOMPARE(m_server->brokerRequests(), requests);
    QCOMPARE(m_server->callCount(QString::fromLatin1(Command::login)), 1);
}

void TestServicesModel::loginFaultShowsItsPopup()
{
    m_server->scriptFault(QString::fromLatin1(Command::login), QStringLiteral("Client.Authentication"),
                          QStringLiteral("Login failed"));
    // Put up beforehand so that the test can see the login policy take it down.
    m_ui->showBusyIndicator(false, {});
    int callbacks = 0;
    // The password plays no part here, as the fault is scripted for the operation whatever it is
    // sent.
    model().login(m_server->demoEmail(), QStringLiteral("whatever"),
                  ResultHandler(&m_owner, [&](const QVariant&) { ++callbacks; }));
    QTRY_COMPARE(m_ui->popups.size(), 1);
    QCOMPARE(m_ui->popups.first().message, QStringLiteral("Please Check Your Internet Connection and try again."));
    QVERIFY(m_ui->popups.first().showOk);
    // Unlike the retry popup of ordinary calls, this one has only an OK button, so the user has to
    // start the login again.
    QVERIFY(!m_ui->popups.first().showCancel);
    QVERIFY(!m_ui->shown);
    QCOMPARE(callbacks, 0);
    QVERIFY(!model().isAuthenticated());
}

// logout() runs its callback before it returns, with or without a session. The session is dropped
// locally at once, while the request to the server arrives later, which is why only the call count
// is waited for.
void TestServicesModel::logoutAtOnce()
{
    bool called = false;
    model().logout([&] { called = true; }); // nothing logged in yet
    QVERIFY(called);

    int callbacks = 0;
    model().login(m_server->demoEmail(), m_server->demoPassword(),
                  ResultHandler(&m_owner, [&](const QVariant&) { ++callbacks; }));
    QTRY_COMPARE(callbacks, 1);
    called = false;
    model().logout([&] { called = true; });
    QVERIFY(called);
    QVERIFY(!model().isAuthenticated());
    QTRY_COMPARE(m_server->callCount(QString::fromLatin1(Command::logout)), 1);
    const auto received = call(QStringLiteral("getLatestVersion"), {0}, &m_owner);
    QTRY_COMPARE(received->results, 1);
    // The next call must reach the server without a user, which shows that the session is gone
    // there too.
    QCOMPARE(m_server->lastCall(QStringLiteral("getLatestVersion")).user, QString());
}

void TestServicesModel::idleModeOnIos()
{
    DeviceFactsScope ios(DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326));
    // With no interface the common policy offers Yes and No, which the retry in the last part
    // needs.
    useInterfaces({});
    const auto ok = call(QStringLiteral("getLatestVersion"), {0}, &m_owner);
    // Checked without waiting: the mode has to change inside callService(), before any answer can
    // be handled. Normal follows only with the result.
    QCOMPARE(IdleMode::history(), (QList<IdleMode::Mode>{IdleMode::KeepAwake}));
    QTRY_COMPARE(ok->results, 1);
    QCOMPARE(IdleMode::history(), (QList<IdleMode::Mode>{IdleMode::KeepAwake, IdleMode::Normal}));

    // A fault for the caller's own handler leaves the mode as it is.
    IdleMode::clearHistory();
    m_server->scriptHttpStatus(QStringLiteral("getAllNews"), 500);
    const auto own = call(QStringLiteral("getAllNews"), {}, &m_owner, true);
    QTRY_COMPARE(own->faults, 1);
    QCOMPARE(IdleMode::history(), (QList<IdleMode::Mode>{IdleMode::KeepAwake}));

    // The common policy sets it back; a retry does not set it again; its result sets it back once more.
    IdleMode::clearHistory();
    m_server->scriptHttpStatus(QStringLiteral("getAllNews"), 500);
    const auto retried = call(QStringLiteral("getAllNews"), {}, &m_owner);
    QTRY_COMPARE(m_ui->popups.size(), 1);
    QCOMPARE(IdleMode::history(), (QList<IdleMode::Mode>{IdleMode::KeepAwake, IdleMode::Normal}));
    m_ui->answer(true);
    QTRY_COMPARE(retried->results, 1);
    QCOMPARE(IdleMode::history(), (QList<IdleMode::Mode>{IdleMode::KeepAwake, IdleMode::Normal, IdleMode::Normal}));
}

void TestServicesModel::idleModeUntouchedElsewhere()
{
    DeviceFactsScope android(DeviceFactsScope::android(720, 1280, 320));
    const auto received = call(QStringLiteral("getLatestVersion"), {0}, &m_owner);
    QTRY_COMPARE(received->results, 1);
    // Relies on init() having cleared the history. Even a call that completes must leave no entry
    // on this platform.
    QVERIFY(IdleMode::history().isEmpty());
}

void TestServicesModel::popupsOnScreen_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected: Cancel only") << true;
    QTest::newRow("not connected: Yes retries") << false;
}

// Runs the policy against the real popups and busy indicator instead of the recorder, so it also
// covers the wiring between the model and the screen.
void TestServicesModel::popupsOnScreen()
{
    QFETCH(bool, connected);
    model().setUi(nullptr); // the application's own popups and busy indicator
    if (connected)
        useInterfaces({{QStringLiteral("wifi"), true}});
    else
        useInterfaces({{QStringLiteral("wifi"), false}});
    ScreenHarness harness;
    harness.start(runtime::ui::ViewClass::named(QStringLiteral("Blank"))); // a placeholder: no screen of the app calls
    m_server->scriptHttpStatus(QStringLiteral("getAllNews"), 500);
    // Shown after the harness has started, as the indicator is read from the harness's skin. Its
    // label and percentage are what the retry has to restore.
    velmora::views::ApplicationManager::showBusyIndicator(true, QStringLiteral("Downloading Content..."));
    QVERIFY(harness.skin()->isBusyIndicatorVisible());
    const auto received = call(QStringLiteral("getAllNews"), {}, &m_owner);

    auto popups = harness.popups();
    QVERIFY(popups.waitForPopup());
    harness.settle();
    if (connected) {
        QCOMPARE(popups.message(), ServicesModel::ConnectedMessage);
        QCOMPARE(popups.buttons(), QStringList{QStringLiteral("Cancel")});
        QVERIFY(popups.pressCancel());
        QVERIFY(popups.waitForNoPopup());
        QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
        QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 1);
        QCOMPARE(received->results, 0);
        return;
    }
    QCOMPARE(popups.message(), ServicesModel::RetryMessage);
    QCOMPARE(popups.buttons(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    QVERIFY(popups.pressOk());
    // No wait here: pressing Yes must have put the indicator back already, while the second
    // request is still unanswered.
    QVERIFY(harness.skin()->isBusyIndicatorVisible());
    QCOMPARE(harness.skin()->busyIndicator()->labelText(), QStringLiteral("Downloading Content..."));
    QVERIFY(harness.skin()->busyIndicator()->showPercentage());
    QTRY_COMPARE(received->results, 1);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 2);
    // Counts the popups now on the screen, so it is 0 after the one popup closed. The recorder's
    // list would still hold 1.
    QCOMPARE(popups.count(), 0);
}

void TestServicesModel::stalledServerEndsInThePolicyPopup_data()
{
    QTest::addColumn<bool>("login");
    QTest::addColumn<QString>("label");
    QTest::newRow("call stalls: retry popup, Yes resends") << false << "Downloading Content...";
    QTest::newRow("login stalls: login popup") << true << "Loading...";
}

void TestServicesModel::stalledServerEndsInThePolicyPopup()
{
    // The server takes the request, sends half its answer and then nothing: the busy indicator must not stay up.
    QFETCH(bool, login);
    QFETCH(QString, label);
    useInterfaces({}); // not connected: the retry is offered
    // Stands before the broker of the same server, so m_server still counts the requests that pass
    // through it.
    BrokerFront front(m_server->server().broker());
    const int stall = model().channel().stallTimeout();
    // The stall timeout belongs to the shared model and init() does not reset it. The guard
    // restores it on every way out, including the early return of a failed check.
    const auto restore = qScopeGuard([this, stall] { model().channel().setStallTimeout(stall); });
    model().channel().setStallTimeout(200);
    // Logins take their endpoint from here, so they have to be sent through the front explicitly.
    // An ordinary call names its endpoint itself.
    model().initializeLoginService(front.endpoint(), QStringLiteral("userManagementService"));
    // The percentage is on for the call row and off for the login row. The call row later expects
    // exactly {true, label} to come back.
    m_ui->showBusyIndicator(!login, label);

    if (login) {
        front.deliver(QString::fromLatin1(Command::login), BrokerFront::HalfThenStall);
        int callbacks = 0;
        model().login(m_server->demoEmail(), m_server->demoPassword(),
                      ResultHandler(&m_owner, [&](const QVariant&) { ++callbacks; }));
        QTRY_COMPARE(m_ui->popups.size(), 1);
        QCOMPARE(m_ui->popups.first().message, ServicesModel::LoginFailedMessage);
        QVERIFY(!m_ui->shown);
        QCOMPARE(callbacks, 0);
        QVERIFY(!model().isAuthenticated());
        return;
    }
    // Applies to one answer only, so the resend after Yes is delivered whole.
    front.deliver(QStringLiteral("getAllNews"), BrokerFront::HalfThenStall);
    auto received = std::make_shared<Received>();
    // call() cannot be used, because it sends to the server's own endpoint and would bypass the
    // front. The empty fault handler again selects the common policy.
    model().callService(front.endpoint(), kQor, QStringLiteral("getAllNews"), {},
                        ResultHandler(&m_owner, [received](const QVariant&) { ++received->results; }), {});
    QTRY_COMPARE(m_ui->popups.size(), 1);
    QCOMPARE(m_ui->popups.first().message, ServicesModel::RetryMessage);
    QVERIFY(!m_ui->shown);
    QCOMPARE(received->results, 0);
    m_ui->answer(true); // "Yes": the indicator as it was, and the same call again, answered whole this time
    QVERIFY(m_ui->shown);
    QCOMPARE(m_ui->shows.last(), (RecordingUi::BusyShow{true, label}));
    QTRY_COMPARE(received->results, 1);
    // Both requests reached the broker. The first counts although its answer was cut short, so a
    // retry can repeat work the server has already done.
    QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 2);
    QCOMPARE(m_ui->popups.size(), 1);
}

QTEST_MAIN(TestServicesModel)
#include "tst_servicesmodel.moc"
