// amfdump over the packets the sample server really answers with: acknowledgements in their compact form, full
// ones, error messages, and the records they carry.

#include "app/beans/BeanClasses.h"
#include "app/beans/CustomerDataBean.h"
#include "runtime/amf/Codec.h"
#include "runtime/remoting/Messages.h"
#include "server/SampleServer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace runtime;

namespace {

// Wraps one message as the only body of a packet. The response address "/1" comes back in the
// reply's target, which is why the rows expect "/1/onResult" or "/1/onStatus".
QByteArray requestPacket(const QVariant& message)
{
    amf::Packet packet;
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{message}});
    return amf::encodePacket(packet);
}

// The shared pointer owns the message from the start; the raw pointer only gives access to the
// setters of the concrete class.
QVariant ping()
{
    amf::ObjectPtr object(new remoting::CommandMessage);
    auto* command = static_cast<remoting::CommandMessage*>(object.data());
    command->setOperation(remoting::ClientPing);
    command->setMessageId(remoting::newMessageId());
    command->setHeader(QStringLiteral("DSId"), QStringLiteral("nil"));
    return amf::wrap(object);
}

// The argument list becomes the message body, so its order is the parameter order of the
// operation.
QVariant remotingCall(const QString& operation, const QVariantList& arguments)
{
    amf::ObjectPtr object(new remoting::RemotingMessage);
    auto* message = static_cast<remoting::RemotingMessage*>(object.data());
    message->setDestination(QStringLiteral("qorService"));
    message->setOperation(operation);
    message->setBody(QVariant::fromValue(arguments));
    message->setMessageId(remoting::newMessageId());
    return amf::wrap(object);
}

} // namespace

// Data-driven test: each row holds a request, the acknowledgement form to use and text fragments
// that the dump must contain. The server's answer goes through a file to a separate amfdump
// process, whose output is then searched.
class TestAmfDump : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printsServerReplies_data();
    void printsServerReplies();
};

void TestAmfDump::initTestCase()
{
#ifndef QOR_AMFDUMP
    // A skip in initTestCase() skips the remaining test functions too, so no row runs without the
    // tool.
    QSKIP("amfdump is not built");
#endif
    // Only to build the requests; amfdump registers its classes itself.
    qor::beans::registerClasses();
    remoting::registerMessageClasses();
}

void TestAmfDump::printsServerReplies_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<QStringList>("expected");
    // Taken from the bean's registered alias, so the expected class name follows the registration
    // instead of being repeated here.
    const QString customer = qor::beans::aliasOf(&qor::beans::CustomerDataBean::staticMetaObject);
    QTest::newRow("compact ping acknowledgement") << true << ping() << QStringList{"/1/onResult", "DSK (", "DSId"};
    // The same ping as above, but with compact acknowledgements off the full class name is
    // expected in place of "DSK (".
    QTest::newRow("full ping acknowledgement")
        << false << ping() << QStringList{"flex.messaging.messages.AcknowledgeMessage", "correlationId"};
    // The e-mail address is the fifth of six arguments; the others are sent as null.
    QTest::newRow("call result with records")
        << true
        << remotingCall(QStringLiteral("getCustomerOnlineApp"), {amf::null(), amf::null(), amf::null(), amf::null(),
                                                                 QStringLiteral("demo@qor.example"), amf::null()})
        << QStringList{"DSK (", customer, "\"demo@qor.example\""};
    // An operation the server does not know. The full ErrorMessage class name is expected even
    // though compact acknowledgements are on.
    QTest::newRow("fault") << true << remotingCall(QStringLiteral("noSuchOperation"), {})
                           << QStringList{"/1/onStatus", "flex.messaging.messages.ErrorMessage", "faultString"};
}

// The body compiles only with QOR_AMFDUMP defined, since that macro supplies the program path as a
// string literal.
void TestAmfDump::printsServerReplies()
{
#ifdef QOR_AMFDUMP
    QFETCH(bool, compact);
    QFETCH(QVariant, request);
    QFETCH(QStringList, expected);
    qor::server::SampleServer server;
    QVERIFY(server.listen(0) != 0);
    server.broker().setCompactAcknowledgements(compact);
    // The broker is called directly, so the request does not pass through HTTP. Status 200 is
    // expected for the fault row as well, because the fault travels inside the packet.
    const auto reply = server.broker().handle(requestPacket(request), QString());
    QCOMPARE(reply.status, 200);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("reply.amf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reply.body);
    // Closing flushes the data to disk before the other process opens the file.
    file.close();
    QProcess dump;
    dump.start(QStringLiteral(QOR_AMFDUMP), {file.fileName()});
    // False after 20 seconds without an exit, and also when the program could not be started.
    QVERIFY(dump.waitForFinished(20000));
    const QString out = QString::fromUtf8(dump.readAllStandardOutput());
    const QString err = QString::fromUtf8(dump.readAllStandardError());
    QVERIFY2(dump.exitCode() == 0, qPrintable(err));
    // One body in the request gives one body in the reply, hence the fixed counts in this first
    // line.
    QVERIFY(out.startsWith(QStringLiteral("AMF packet, version 3, 0 headers, 1 bodies\n")));
    for (const QString& text : expected)
        QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + out));
#endif
}

QTEST_MAIN(TestAmfDump)
#include "tst_amfdump.moc"
