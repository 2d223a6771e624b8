// The message-broker channel against the sample server on loopback: real HTTP, real cookies; and behind a front
// that delivers its answers badly, for the reply size limit and the stall timeout.

#include "BrokerFront.h"

#include "runtime/amf/Value.h"
#include "runtime/remoting/Channel.h"
#include "runtime/remoting/Messages.h"
#include "app/beans/BeanClasses.h"
#include "server/SampleServer.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace runtime;
using qor::server::SampleServer;
using qor::server::Script;
using qor::server::Times;
using runtime::remoting::CallRequest;
using runtime::remoting::Channel;
using runtime::remoting::Fault;

namespace {

// What a call has brought back so far. Results and faults share one counter, so a call that
// delivers twice, or delivers both, shows up as 2 where the tests expect 1.
struct Outcome {
    int deliveries = 0;
    bool faulted = false;
    QVariant result;
    Fault fault;
};

// Starts the call and returns at once, with the outcome still empty; the callbacks fill it in
// later. They share ownership of it, so a late callback still has somewhere to write, and the test
// can still read it after the channel is destroyed.
std::shared_ptr<Outcome> send(Channel& channel, const CallRequest& request, QObject* context = nullptr)
{
    auto outcome = std::make_shared<Outcome>();
    channel.call(
        request, context,
        [outcome](const QVariant& result) {
            ++outcome->deliveries;
            outcome->result = result;
        },
        [outcome](const Fault& fault) {
            ++outcome->deliveries;
            outcome->faulted = true;
            outcome->fault = fault;
        });
    return outcome;
}

// The probe listens on a free port and gives it up on return, so a connection to that port is
// refused. Nothing holds the port afterwards, so the tests ask for it just before they use it.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Global because a message handler is a plain function and cannot capture anything. The test that
// installs the handler clears the list first.
QStringList messagesSeen;
void collectMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Only stores the text, so messages are not printed while this handler is installed.
    messagesSeen.append(text);
}

} // namespace

Q_DECLARE_METATYPE(Fault::Kind)

class TestRemotingChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void argumentsArriveInOrder_data();
    void argumentsArriveInOrder();
    void nullResult();
    void serverFault();
    void transportFailures_data();
    void transportFailures();
    void faultsNeverArriveInsideTheCall();
    void pingsOnceThenSendsItsClientId();
    void bothAcknowledgementForms_data();
    void bothAcknowledgementForms();
    void loginSessionCarriesLaterCalls();
    void wrongPasswordAnswersWithoutName();
    void goneContextIsNeverCalled();
    void destructionAbortsRepliesInFlight();
    void concurrentCallsSeeTheirOwnAnswers();
    void secureEndpointChecksCertificates();
    void replyPastTheLimitIsAFault_data();
    void replyPastTheLimitIsAFault();
    void stalledSendEndsAsAFault_data();
    void stalledSendEndsAsAFault();
    void stalledLogoutIsReleased();
    void slowButMovingReplySucceeds();

private:
    // Reads the endpoint from the running server, so it works only between init() and cleanup().
    // Tests that go through a front overwrite the endpoint in the request they get back.
    CallRequest request(const QString& operation, const QVariantList& arguments = {}, int timeout = 0) const
    {
        return {m_server->endpoint(), QStringLiteral("qorService"), operation, arguments, timeout};
    }

    // Made anew for each test row, so scripts, sessions and recorded calls do not carry over from
    // one to the next.
    std::unique_ptr<SampleServer> m_server;
};

void TestRemotingChannel::initTestCase()
{
    // Runs once, ahead of the first init(), so the classes are registered before any message is
    // exchanged.
    qor::beans::registerClasses();
}

void TestRemotingChannel::init()
{
    m_server = std::make_unique<SampleServer>();
    m_server->setCallLog(true);
    // Port 0 asks for a free port, and a return value of 0 is taken as a failure to listen.
    QVERIFY(m_server->listen(0) != 0);
}

void TestRemotingChannel::cleanup()
{
    m_server.reset();
}

void TestRemotingChannel::argumentsArriveInOrder_data()
{
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("none") << QVariantList{} << QVariantList{};
    // The text is the fifth of six arguments. Dropping a single null would move it, and the server
    // would read it as a different parameter.
    QTest::newRow("nulls in place") << QVariantList{amf::null(), amf::null(),        amf::null(),
                                                    amf::null(), "demo@qor.example", amf::null()}
                                    << QVariantList{amf::null(), amf::null(),        amf::null(),
                                                    amf::null(), "demo@qor.example", amf::null()};
    QTest::newRow("mixed") << QVariantList{1, "two", 3.5, true} << QVariantList{1, "two", 3.5, true};
    // An invalid QVariant is not the same value as amf::null(). It is sent as null instead of
    // being left out, so the 2 stays in second place.
    QTest::newRow("undefined goes out as null") << QVariantList{QVariant(), 2} << QVariantList{amf::null(), 2};
}

void TestRemotingChannel::argumentsArriveInOrder()
{
    QFETCH(QVariantList, arguments);
    QFETCH(QVariantList, expected);
    // The operation name is made up, so the script gives the server something to answer. The test
    // is about what arrived, not about the result.
    m_server->script(QStringLiteral("anyOperation"), Script::resultOf(QStringLiteral("ok")));
    Channel channel;
    const auto outcome = send(channel, request(QStringLiteral("anyOperation"), arguments));
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY(!outcome->faulted);

    const auto calls = m_server->callsTo(QStringLiteral("anyOperation"));
    QCOMPARE(calls.size(), 1);
    const QVariantList received = calls.first().arguments;
    // Compared first, because the loop below runs to the size of the expected list and indexes the
    // received one.
    QCOMPARE(received.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Nulls are recognised with amf::isNull() instead of being compared as variants, and the
        // message then names the argument that is wrong.
        if (amf::isNull(expected[i]))
            QVERIFY2(amf::isNull(received[i]), qPrintable(QStringLiteral("argument %1").arg(i)));
        else
            QCOMPARE(received[i], expected[i]);
    }
    QCOMPARE(calls.first().destination, QStringLiteral("qorService"));
}

void TestRemotingChannel::nullResult()
{
    m_server->script(QStringLiteral("getAllData"), Script::resultOf(amf::null()));
    Channel channel;
    const auto outcome = send(channel, request(QStringLiteral("getAllData"), {amf::null()}));
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY(!outcome->faulted);
    // A null result is a success like any other: it comes through the result callback, and as an
    // AMF null.
    QVERIFY(amf::isNull(outcome->result));
}

void TestRemotingChannel::serverFault()
{
    m_server->script(QStringLiteral("saveOffer"),
                     Script::fault(QStringLiteral("Server.Processing"), QStringLiteral("Offer refused"),
                                   QStringLiteral("The product is sold out.")));
    Channel channel;
    const auto outcome = send(channel, request(QStringLiteral("saveOffer"), {amf::null()}));
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY(outcome->faulted);
    // Sets an error reported by the server itself apart from the transport failures tested below,
    // where no usable answer came back.
    QCOMPARE(outcome->fault.kind, Fault::Kind::Server);
    QCOMPARE(outcome->fault.faultCode, QStringLiteral("Server.Processing"));
    QCOMPARE(outcome->fault.faultString, QStringLiteral("Offer refused"));
    QCOMPARE(outcome->fault.faultDetail, QStringLiteral("The product is sold out."));
    // The decoded message travels with the fault. The cast gives null, and so fails the check, for
    // an object of any other class.
    QVERIFY(qobject_cast<remoting::ErrorMessage*>(outcome->fault.message.data()));
}

void TestRemotingChannel::transportFailures_data()
{
    // Names the failure that the chain of conditions in the test sets up. The other two columns
    // hold what the caller is expected to see of it.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<Fault::Kind>("kind");
    QTest::addColumn<QString>("detail");
    QTest::newRow("refused port") << "refused" << Fault::Kind::Unreachable << "The server could not be reached.";
    QTest::newRow("dropped connection") << "drop" << Fault::Kind::ConnectionLost
                                        << "The connection to the server was lost.";
    QTest::newRow("HTTP 500") << "500" << Fault::Kind::HttpStatus << "The server answered with HTTP status 500.";
    // This page is sent as text/html and ends as NotAmf. The next two rows are sent as
    // application/x-amf and end as BadReply, since they fail only when they are decoded.
    QTest::newRow("200 with an HTML page")
        << "html" << Fault::Kind::NotAmf << "The server's answer is not an AMF message.";
    QTest::newRow("AMF that does not decode")
        << "garbage" << Fault::Kind::BadReply << "The server's answer could not be read.";
    QTest::newRow("truncated AMF packet")
        << "truncated" << Fault::Kind::BadReply << "The server's answer could not be read.";
    QTest::newRow("timeout") << "timeout" << Fault::Kind::Timeout << "The server did not answer in time.";
}

void TestRemotingChannel::transportFailures()
{
    QFETCH(QString, failure);
    QFETCH(Fault::Kind, kind);
    QFETCH(QString, detail);
    const QString op = QStringLiteral("getAllNews");
    CallRequest call = request(op);
    // The dropped connection is scripted for every call, unlike the other failures, so a request
    // sent again after the loss would be dropped as well.
    if (failure == QLatin1String("refused"))
        call.endpoint = QStringLiteral("http://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(unusedPort());
    else if (failure == QLatin1String("drop"))
        m_server->script(op, Script::drop(), Times::Always);
    else if (failure == QLatin1String("500"))
        m_server->script(op, Script::httpError(500));
    else if (failure == QLatin1String("html"))
        m_server->script(op, Script::raw("<html><body>Maintenance</body></html>", "text/html"));
    else if (failure == QLatin1String("garbage"))
        m_server->script(op, Script::raw("\xff\xfe not an AMF packet", "application/x-amf"));
    else if (failure == QLatin1String("truncated"))
        m_server->script(op,
                         Script::raw(QByteArray("\x00\x03\x00\x00\x00\x01\x00\x0b/1/onRes", 14), "application/x-amf"));
    else if (failure == QLatin1String("timeout")) {
        // The answer takes 3 seconds against a limit of 1, so the timeout comes first with a wide
        // margin.
        m_server->script(op, Script::delayed(3000));
        call.timeoutSeconds = 1;
    }

    Channel channel;
    const auto outcome = send(channel, call);
    // Allows 10 seconds instead of the usual 5, as some rows need time by design: the timeout row
    // takes at least one second.
    QTRY_COMPARE_WITH_TIMEOUT(outcome->deliveries, 1, 10000);
    QVERIFY(outcome->faulted);
    QCOMPARE(outcome->fault.kind, kind);
    QCOMPARE(outcome->fault.faultDetail, detail);
    QVERIFY(!outcome->fault.faultString.isEmpty());
    QVERIFY(outcome->fault.isTransport());
    QTest::qWait(50); // a second delivery would come within this: the fixed wait is the point
    QCOMPARE(outcome->deliveries, 1);
    // A failed reply also has to leave the channel's books, or the count would grow with each
    // failure.
    QCOMPARE(channel.pendingReplies(), 0);
}

// A caller can count on its callbacks running only after the call has returned, even if the
// request is refused at once. The two requests cover a scheme the channel does not accept and a
// port where nobody listens.
void TestRemotingChannel::faultsNeverArriveInsideTheCall()
{
    Channel channel;
    auto outcome = send(
        channel,
        {QStringLiteral("ftp://127.0.0.1/amf/"), QStringLiteral("qorService"), QStringLiteral("getAllNews"), {}, 0});
    // No event loop turn has passed since the call, so 0 here shows that the fault was not
    // delivered from inside it. The wait that follows shows that it does come.
    QCOMPARE(outcome->deliveries, 0);
    QTRY_COMPARE(outcome->deliveries, 1);
    QCOMPARE(outcome->fault.kind, Fault::Kind::BadRequest);

    outcome = send(channel, {QStringLiteral("http://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(unusedPort()),
                             QStringLiteral("qorService"),
                             QStringLiteral("getAllNews"),
                             {},
                             0});
    QCOMPARE(outcome->deliveries, 0);
    QTRY_COMPARE(outcome->deliveries, 1);
}

void TestRemotingChannel::pingsOnceThenSendsItsClientId()
{
    Channel channel;
    const auto first = send(channel, request(QStringLiteral("getLatestVersion"), {0}));
    // The second call starts only after the first has finished, so the client id is already known
    // by then and no further ping is needed.
    QTRY_COMPARE(first->deliveries, 1);
    const auto second = send(channel, request(QStringLiteral("getLatestVersion"), {1001}));
    QTRY_COMPARE(second->deliveries, 1);
    QCOMPARE(first->result.toInt(), 1);
    QCOMPARE(second->result.toInt(), 1);

    const auto calls = m_server->calls();
    // Two calls make three entries: the ping that fetches the client id, then the two operations
    // in order.
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls[0].operation, QString::fromLatin1(qor::server::command::ping));
    // The ping goes out before the channel has an id, and this is what it carries in its place.
    QCOMPARE(calls[0].clientId, QStringLiteral("nil"));
    const QString clientId = channel.clientId(m_server->endpoint());
    QVERIFY(!clientId.isEmpty());
    QCOMPARE(calls[1].clientId, clientId);
    QCOMPARE(calls[2].clientId, clientId);
    // The client id is shared by both calls, but each message has an id of its own.
    QVERIFY(calls[1].messageId != calls[2].messageId);
    // As many requests as recorded calls, so each message travelled in a request of its own.
    QCOMPARE(m_server->brokerRequests(), 3);
}

void TestRemotingChannel::bothAcknowledgementForms_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact DSK") << true;
    QTest::newRow("full AcknowledgeMessage") << false;
}

void TestRemotingChannel::bothAcknowledgementForms()
{
    QFETCH(bool, compact);
    // The server can acknowledge in two wire forms. The result and the client id must come out the
    // same from either, so both rows share all the checks below.
    m_server->broker().setCompactAcknowledgements(compact);
    Channel channel;
    const auto outcome =
        send(channel, request(QStringLiteral("requestATestDriveByCustomerId"), {1, "Sprint 1.6 Comfort", "Sprint", 1}));
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY(!outcome->faulted);
    QCOMPARE(outcome->result.toString(), QStringLiteral("1"));
    QVERIFY(!channel.clientId(m_server->endpoint()).isEmpty());
}

// Follows one channel through an anonymous call, a login, a call as the user, a logout and an
// anonymous call again. Everything logged on the way is collected and searched for the password at
// the end.
void TestRemotingChannel::loginSessionCarriesLaterCalls()
{
    // The server in init() is built with its defaults, so the default options hold the password
    // and address it accepts.
    const QString password = qor::server::SampleServerOptions{}.demoPassword;
    const QString email = qor::server::SampleServerOptions{}.demoEmail;
    messagesSeen.clear();
    const auto previous = qInstallMessageHandler(collectMessages);

    Channel channel;
    // Made before the login, so the record holds a session and an empty user to compare the later
    // call with.
    auto before = send(channel, request(QStringLiteral("getLatestVersion"), {0}));
    QTRY_COMPARE(before->deliveries, 1);
    QVariant loginResult;
    bool loggedIn = false;
    channel.login(m_server->endpoint(), QStringLiteral("userManagementService"), email, password, nullptr,
                  [&](const QVariant& result) {
                      loginResult = result;
                      loggedIn = true;
                  },
                  {});
    // The callback writes to local variables by reference, so the test waits here until it has
    // run.
    QTRY_VERIFY(loggedIn);
    QCOMPARE(amf::field(loginResult, QStringLiteral("name")).toString(), email);
    QVERIFY(channel.isAuthenticated(m_server->endpoint()));

    auto after = send(channel, request(QStringLiteral("getLatestVersion"), {0}));
    QTRY_COMPARE(after->deliveries, 1);
    const auto login = m_server->callsTo(QString::fromLatin1(qor::server::command::login)).last();
    QCOMPARE(login.loginName, email);
    const auto calls = m_server->callsTo(QStringLiteral("getLatestVersion"));
    // The first recorded call came before the login and the last one after it, so the same
    // operation shows both states of the session.
    QCOMPARE(calls.first().user, QString());
    QCOMPARE(calls.last().user, email);
    QVERIFY(!calls.last().session.isEmpty());
    QVERIFY(calls.last().session != calls.first().session); // a new session id at login

    channel.logout(m_server->endpoint(), QStringLiteral("userManagementService"));
    QVERIFY(!channel.isAuthenticated(m_server->endpoint())); // at once
    // The channel forgets the login at once, but the request takes its time. The next call must
    // reach the server after it, or it could still be handled under the old session.
    QTRY_COMPARE(m_server->callsTo(QString::fromLatin1(qor::server::command::logout)).size(), 1);
    auto out = send(channel, request(QStringLiteral("getLatestVersion"), {0}));
    QTRY_COMPARE(out->deliveries, 1);
    QCOMPARE(m_server->callsTo(QStringLiteral("getLatestVersion")).last().user, QString());

    // The handler is put back first, so the list can no longer grow while the loop walks through
    // it.
    qInstallMessageHandler(previous);
    for (const QString& line : std::as_const(messagesSeen))
        QVERIFY2(!line.contains(password), "a log line carries the password");
}

void TestRemotingChannel::wrongPasswordAnswersWithoutName()
{
    Channel channel;
    QVariant result;
    bool answered = false;
    channel.login(m_server->endpoint(), QStringLiteral("userManagementService"),
                  qor::server::SampleServerOptions{}.demoEmail, QStringLiteral("wrong"), nullptr,
                  [&](const QVariant& r) {
                      result = r;
                      answered = true;
                  },
                  {});
    // A refused login is an answer, not a fault: it comes through the result callback as an object
    // without a valid name. Callers have to look at the name to tell whether the login worked.
    QTRY_VERIFY(answered);
    QVERIFY(amf::objectOf(result));
    QVERIFY(!amf::field(result, QStringLiteral("name")).isValid());
}

void TestRemotingChannel::goneContextIsNeverCalled()
{
    // The delay leaves time to delete the context while the answer is still on its way.
    m_server->script(QStringLiteral("getAllNews"), Script::delayed(300));
    Channel channel;
    auto* context = new QObject;
    const auto outcome = send(channel, request(QStringLiteral("getAllNews")), context);
    // Once the server has the request, the deletion is sure to fall after the sending and not
    // before it.
    QTRY_COMPARE(m_server->callsTo(QStringLiteral("getAllNews")).size(), 1);
    delete context;
    QTRY_COMPARE(channel.pendingReplies(), 0); // the delayed answer has come, or its reply is gone
    QCOMPARE(outcome->deliveries, 0);
    QCOMPARE(channel.pendingReplies(), 0);

    // The channel itself has to stay usable after it has dropped an answer.
    const auto next = send(channel, request(QStringLiteral("getAllNews")));
    QTRY_COMPARE(next->deliveries, 1);
    QVERIFY(!next->faulted);
}

void TestRemotingChannel::destructionAbortsRepliesInFlight()
{
    m_server->script(QStringLiteral("getAllNews"), Script::delayed(300));
    // Declared outside the block, so it can still be read after the channel has gone.
    std::shared_ptr<Outcome> outcome;
    {
        Channel channel;
        outcome = send(channel, request(QStringLiteral("getAllNews")));
        QTRY_COMPARE(m_server->callsTo(QStringLiteral("getAllNews")).size(), 1);
        // Makes sure a reply really is under way when the block ends and destroys the channel.
        // Otherwise the test would pass without aborting anything.
        QCOMPARE(channel.pendingReplies(), 1);
    }
    QTest::qWait(600); // past the delayed answer: the fixed wait is the point, nothing may arrive
    QCOMPARE(outcome->deliveries, 0);
    // The server survives the vanished client and goes on answering.
    Channel again;
    const auto next = send(again, request(QStringLiteral("getLatestVersion"), {0}));
    QTRY_COMPARE(next->deliveries, 1);
}

void TestRemotingChannel::concurrentCallsSeeTheirOwnAnswers()
{
    m_server->script(QStringLiteral("slow"), Script::delayed(400, Script::resultOf(QStringLiteral("A"))));
    m_server->script(QStringLiteral("fast"), Script::resultOf(QStringLiteral("B")));
    Channel channel;
    QStringList order;
    // Sent first but answered last, because of its delay of 400 ms. If calls waited for each
    // other, the fast one could not come in before it.
    auto slow = send(channel, request(QStringLiteral("slow")));
    auto fast = send(channel, request(QStringLiteral("fast")));
    QTRY_COMPARE(fast->deliveries, 1);
    // The fast answer is in and the slow one is still open. The letters checked below show that
    // neither was given to the wrong call.
    QCOMPARE(slow->deliveries, 0);
    QTRY_COMPARE(slow->deliveries, 1);
    QCOMPARE(slow->result.toString(), QStringLiteral("A"));
    QCOMPARE(fast->result.toString(), QStringLiteral("B"));
}

void TestRemotingChannel::secureEndpointChecksCertificates()
{
    // A TLS server with a self-signed certificate: the channel speaks TLS to an "https" endpoint and refuses the
    // certificate instead of ignoring the error.
    QTemporaryDir dir;
    QProcess openssl;
    // The key is written without a passphrase (-nodes), because the test reads it back without
    // one. The certificate is signed with its own key, so no authority vouches for it.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout",
                   dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
    // Leaves the test out, instead of failing it, on a machine where the tool is missing or does
    // not finish within 30 seconds.
    if (!openssl.waitForStarted() || !openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        QSKIP("openssl is not available to make a test certificate");
    QFile certFile(dir.filePath("cert.pem"));
    QFile keyFile(dir.filePath("key.pem"));
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(certFile.readAll()));
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    QSslServer tls;
    tls.setSslConfiguration(config);
    QVERIFY(tls.listen(QHostAddress::LocalHost, 0));
    int handshakesStarted = 0;
    connect(&tls, &QSslServer::startedEncryptionHandshake, this, [&] { ++handshakesStarted; });

    Channel channel;
    const auto outcome =
        send(channel, {QStringLiteral("https://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(tls.serverPort()),
                       QStringLiteral("qorService"),
                       QStringLiteral("getAllNews"),
                       {},
                       0});
    QTRY_COMPARE_WITH_TIMEOUT(outcome->deliveries, 1, 10000);
    // Shows that the channel really began to speak TLS. A fault alone could also come from a
    // connection that never got that far.
    QVERIFY(handshakesStarted > 0);
    QVERIFY(outcome->faulted);
    QCOMPARE(outcome->fault.kind, Fault::Kind::SecureChannel);
    QCOMPARE(outcome->fault.faultDetail, QStringLiteral("The server's certificate could not be verified."));
}

void TestRemotingChannel::replyPastTheLimitIsAFault_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("overAnswer"); // the limit, relative to the real answer's size; or
    QTest::addColumn<int>("limit");      // a fixed limit when this is set
    QTest::addColumn<bool>("faults");
    // The limit is inclusive: an answer of n bytes passes with a limit of n and fails with n - 1,
    // as the next row shows.
    QTest::newRow("exactly at the limit") << int(BrokerFront::Whole) << 0 << 0 << false;
    QTest::newRow("one byte over the limit") << int(BrokerFront::Whole) << -1 << 0 << true;
    // No byte of the body is ever sent, so the fault has to come from the declared length alone:
    // 1073741824 against 4096.
    QTest::newRow("declared length over the limit") << int(BrokerFront::DeclaredHuge) << 0 << 4096 << true;
    // Nothing is declared here, so the excess can only be noticed by counting the bytes as they
    // come in.
    QTest::newRow("streamed past the limit without a length") << int(BrokerFront::Flood) << 0 << 4096 << true;
}

void TestRemotingChannel::replyPastTheLimitIsAFault()
{
    QFETCH(int, delivery);
    QFETCH(int, overAnswer);
    QFETCH(int, limit);
    QFETCH(bool, faults);
    const QString op = QStringLiteral("getLatestVersion");
    BrokerFront front(m_server->broker());
    Channel channel;
    channel.setStallTimeout(60000); // only the size limit may end these calls within the test's patience
    CallRequest call = request(op, {0});
    call.endpoint = front.endpoint();
    // Goes out whole and shows how large the real answer is, which the first two rows need for
    // their limits.
    const auto measured = send(channel, call); // also pings
    QTRY_COMPARE(measured->deliveries, 1);
    QVERIFY(!measured->faulted);
    const qint64 answerSize = front.bodySize(op);
    QVERIFY(answerSize > 0);

    // Set only now, so neither the ping nor the measuring call falls under it. A fixed limit wins
    // if there is one; otherwise an answer of 300 bytes with -1 gives a limit of 299.
    channel.setMaxReplyBytes(limit > 0 ? limit : answerSize + overAnswer);
    front.deliver(op, BrokerFront::Delivery(delivery));
    const auto outcome = send(channel, call);
    QTRY_COMPARE(outcome->deliveries, 1);
    QCOMPARE(outcome->faulted, faults);
    QCOMPARE(channel.pendingReplies(), 0);
    if (!faults) {
        QCOMPARE(outcome->result.toInt(), 1);
        return;
    }
    QCOMPARE(outcome->fault.kind, Fault::Kind::TooLarge);
    QCOMPARE(outcome->fault.faultDetail, QStringLiteral("The server's answer is too large."));
    // A whole answer may have arrived completely, with nothing left to break off. In the other two
    // rows the body is still outstanding, so the client has to close.
    if (delivery != BrokerFront::Whole)
        QTRY_COMPARE(front.closedByClient(), 1); // the channel stopped reading and closed the connection
}

void TestRemotingChannel::stalledSendEndsAsAFault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("delivery");
    // Login and ping are keyed by their command names, in the same way as ordinary operations, so
    // one table can stall any of them.
    const QString login = QString::fromLatin1(qor::server::command::login);
    const QString ping = QString::fromLatin1(qor::server::command::ping);
    QTest::newRow("call never answered") << "getAllNews" << int(BrokerFront::NoAnswer);
    QTest::newRow("call stalls after half its answer") << "getAllNews" << int(BrokerFront::HalfThenStall);
    // The first call waits for the ping to bring a client id. If the ping stalls, that call must
    // get the fault instead of waiting on.
    QTest::newRow("ping never answered: the waiting call fails") << ping << int(BrokerFront::NoAnswer);
    QTest::newRow("login stalls after half its answer") << login << int(BrokerFront::HalfThenStall);
}

void TestRemotingChannel::stalledSendEndsAsAFault()
{
    QFETCH(QString, key);
    QFETCH(int, delivery);
    BrokerFront front(m_server->broker());
    front.deliver(key, BrokerFront::Delivery(delivery));
    Channel channel;
    // Short, so the fault comes well within the 5 seconds that QTRY_COMPARE waits.
    channel.setStallTimeout(200);
    // Used by the login branch only; the other one replaces it with the outcome from send(). A
    // login that succeeded would count as a delivery without a fault and fail the check below.
    auto outcome = std::make_shared<Outcome>();
    const auto onFault = [outcome](const Fault& fault) {
        ++outcome->deliveries;
        outcome->faulted = true;
        outcome->fault = fault;
    };
    if (key == QLatin1String(qor::server::command::login)) {
        channel.login(
            front.endpoint(), QStringLiteral("userManagementService"), qor::server::SampleServerOptions{}.demoEmail,
            qor::server::SampleServerOptions{}.demoPassword, nullptr,
            [outcome](const QVariant&) { ++outcome->deliveries; }, onFault);
    } else {
        // Serves the ping row too: the channel is new, so its first call sends the ping that the
        // front leaves unanswered.
        CallRequest call = request(QStringLiteral("getAllNews"));
        call.endpoint = front.endpoint();
        outcome = send(channel, call);
    }
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY(outcome->faulted);
    QCOMPARE(outcome->fault.kind, Fault::Kind::Timeout);
    QCOMPARE(outcome->fault.faultDetail, QStringLiteral("The server did not answer in time."));
    QCOMPARE(channel.pendingReplies(), 0);
    // Matters most for the login row, where half an answer must not count as being logged in.
    QVERIFY(!channel.isAuthenticated(front.endpoint()));
    QTRY_COMPARE(front.closedByClient(), 1); // aborted, not left hanging

    // The channel goes on working once the server answers again.
    CallRequest next = request(QStringLiteral("getLatestVersion"), {0});
    // The bad delivery was set for one answer only, so this request goes through. In the ping row
    // the ping has to be sent again for that.
    next.endpoint = front.endpoint();
    const auto after = send(channel, next);
    QTRY_COMPARE(after->deliveries, 1);
    QVERIFY(!after->faulted);
}

// No callback is passed to logout(), so nobody would hear of a stall. The count of pending replies
// and the closed connection are what show that it was ended.
void TestRemotingChannel::stalledLogoutIsReleased()
{
    BrokerFront front(m_server->broker());
    Channel channel;
    channel.setStallTimeout(200);
    CallRequest call = request(QStringLiteral("getLatestVersion"), {0});
    call.endpoint = front.endpoint();
    // Gets the ping done beforehand, so the one pending reply counted below is that of the logout.
    const auto first = send(channel, call);
    QTRY_COMPARE(first->deliveries, 1);
    front.deliver(QString::fromLatin1(qor::server::command::logout), BrokerFront::NoAnswer);
    channel.logout(front.endpoint(), QStringLiteral("userManagementService"));
    // Read before the event loop turns again: the logout is already counted as under way.
    QCOMPARE(channel.pendingReplies(), 1);
    QTRY_COMPARE(channel.pendingReplies(), 0);
    QTRY_COMPARE(front.closedByClient(), 1);
}

void TestRemotingChannel::slowButMovingReplySucceeds()
{
    // Fifteen bytes a tenth of a second apart: five times the timeout in all, never a third of it without a byte.
    const QString op = QStringLiteral("getLatestVersion");
    BrokerFront front(m_server->broker());
    // The timeout has to start afresh with every byte. Measured over the whole reply, 300 ms would
    // run out after about 3 of the 15 bytes.
    front.setTrickle(15, 100);
    Channel channel;
    channel.setStallTimeout(300);
    CallRequest call = request(op, {0});
    call.endpoint = front.endpoint();
    // Takes care of the ping, so the trickled answer is the only slow thing in the call that is
    // tested.
    const auto warm = send(channel, call);
    QTRY_COMPARE(warm->deliveries, 1);
    front.deliver(op, BrokerFront::Trickle);
    const auto outcome = send(channel, call);
    QTRY_COMPARE(outcome->deliveries, 1);
    QVERIFY2(!outcome->faulted, qPrintable(outcome->fault.faultDetail));
    QCOMPARE(outcome->result.toInt(), 1);
    // Two calls were made and two arrived, so the slow one was not given up and sent again.
    QCOMPARE(m_server->callsTo(op).size(), 2);
}

QTEST_MAIN(TestRemotingChannel)
#include "tst_remotingchannel.moc"
