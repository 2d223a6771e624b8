// The message records and their compact forms, read and written through the codec.

#include "runtime/amf/Codec.h"
#include "runtime/remoting/Messages.h"

#include <QUuid>
#include <QtTest>

using namespace runtime;
using namespace runtime::remoting;

namespace {

const QUuid kClient("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}");
const QUuid kMessage("{11111111-2222-3333-4444-555555555555}");
const QUuid kCorrelation("{99999999-8888-7777-6666-555544443333}");

QByteArray utf8vr(const QByteArray& text)
{
    return QByteArray(1, char((text.size() << 1) | 1)) + text;
}

QByteArray amfString(const QByteArray& text)
{
    return QByteArray(1, '\x06') + utf8vr(text);
}

QByteArray amfBytes(const QByteArray& raw)
{
    return QByteArray(1, '\x0C') + QByteArray(1, char((raw.size() << 1) | 1)) + raw;
}

// An externalizable object with inline traits: 0x0A, U29 0x07, the class name, then the body.
QByteArray externalizable(const QByteArray& alias, const QByteArray& body)
{
    return QByteArray("\x0A\x07", 2) + utf8vr(alias) + body;
}

// The acknowledgement a server sends in its compact form: body "ok", headers {DSId: "abc"}, client and message
// ids as bytes, correlation id as bytes.
QByteArray goldenAcknowledgement()
{
    QByteArray body;
    body += char(0x89);      // body | headers | another flag byte
    body += char(0x03);      // clientId bytes | messageId bytes
    body += amfString("ok"); // body
    body += QByteArray("\x0A\x0B\x01", 3) + utf8vr("DSId") + amfString("abc") + QByteArray(1, '\x01'); // headers
    body += amfBytes(kClient.toRfc4122());
    body += amfBytes(kMessage.toRfc4122());
    body += char(0x02); // async level: correlationId bytes
    body += amfBytes(kCorrelation.toRfc4122());
    body += char(0x00); // acknowledgement level: nothing
    return externalizable("DSK", body);
}

QString uuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

class TestRemotingMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerMessageClasses(); }
    void readsCompactAcknowledgement();
    void skipsUnknownFlags();
    void rejectsEveryTruncatedPrefix();
    void rejectsEndlessFlagBytes();
    void compactFormsRoundTrip_data();
    void compactFormsRoundTrip();
    void remotingMessageTravelsTyped();
};

void TestRemotingMessages::readsCompactAcknowledgement()
{
    const QByteArray bytes = goldenAcknowledgement();
    const auto result = amf::decode(bytes);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(result.consumed, bytes.size());
    const auto ack = amf::recordOf<AcknowledgeMessageExt>(result.value);
    QVERIFY(ack);
    QCOMPARE(ack->body().toString(), QStringLiteral("ok"));
    QCOMPARE(ack->header(QStringLiteral("DSId")).toString(), QStringLiteral("abc"));
    QCOMPARE(ack->clientId(), uuidText(kClient));
    QCOMPARE(ack->messageId(), uuidText(kMessage));
    QCOMPARE(ack->correlationId(), uuidText(kCorrelation));
    QCOMPARE(ack->destination(), QString());
}

void TestRemotingMessages::skipsUnknownFlags()
{
    // Three flag bytes at the first level: destination, then an unknown bit of the second byte, then an unknown bit
    // of a third byte; each unknown bit carries a value that a reader of this version skips.
    QByteArray body;
    body += char(0x84); // destination | next
    body += char(0x84); // unknown bit 2 | next
    body += char(0x01); // unknown bit 0 of a third byte
    body += amfString("qorService");
    body += QByteArray("\x04\x05", 2); // integer 5, skipped
    body += amfString("later");        // skipped
    body += char(0x04);                // async level: an unknown bit
    body += QByteArray("\x04\x07", 2); // skipped
    body += char(0x01);                // acknowledgement level: an unknown bit
    body += char(0x03);                // true, skipped
    const auto result = amf::decode(externalizable("DSK", body));
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const auto ack = amf::recordOf<AcknowledgeMessageExt>(result.value);
    QVERIFY(ack);
    QCOMPARE(ack->destination(), QStringLiteral("qorService"));
    QVERIFY(amf::isNull(ack->body()));
}

void TestRemotingMessages::rejectsEveryTruncatedPrefix()
{
    const QByteArray bytes = goldenAcknowledgement();
    for (int length = 0; length < bytes.size(); ++length) {
        const auto result = amf::decode(bytes.left(length));
        QVERIFY2(result.hasError(), qPrintable(QStringLiteral("prefix of %1 bytes").arg(length)));
    }
}

void TestRemotingMessages::rejectsEndlessFlagBytes()
{
    const auto result = amf::decode(externalizable("DSK", QByteArray(64, char(0x80))));
    QVERIFY(result.hasError());
}

void TestRemotingMessages::compactFormsRoundTrip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("clientId");
    QTest::newRow("acknowledgement, uuid ids") << "DSK" << uuidText(kClient);
    QTest::newRow("acknowledgement, text ids") << "DSK"
                                               << "client-7";
    QTest::newRow("async") << "DSA" << uuidText(kClient);
    QTest::newRow("command") << "DSC" << QString();
}

void TestRemotingMessages::compactFormsRoundTrip()
{
    QFETCH(QString, kind);
    QFETCH(QString, clientId);
    AsyncMessage* message = nullptr;
    amf::ObjectPtr object;
    if (kind == QLatin1String("DSK"))
        object.reset(message = new AcknowledgeMessageExt);
    else if (kind == QLatin1String("DSA"))
        object.reset(message = new AsyncMessageExt);
    else
        object.reset(message = new CommandMessageExt);
    if (auto* command = qobject_cast<CommandMessage*>(message))
        command->setOperation(ClientPing);
    message->setBody(QVariantList{1, QStringLiteral("two"), amf::null()});
    message->setClientId(clientId);
    message->setDestination(QStringLiteral("qorService"));
    message->setHeader(QStringLiteral("DSId"), QStringLiteral("abc"));
    message->setMessageId(uuidText(kMessage));
    message->setCorrelationId(QStringLiteral("not-a-uuid"));
    message->setTimestamp(1700000000123.0);
    message->setTimeToLive(5000);

    const QByteArray bytes = amf::encode(amf::wrap(object));
    QVERIFY(bytes.contains(kind.toLatin1()));
    const auto result = amf::decode(bytes);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const auto read = amf::recordOf<AsyncMessage>(result.value);
    QVERIFY(read);
    QCOMPARE(read->metaObject(), message->metaObject());
    const auto body = amf::listOf(read->body());
    QVERIFY(body);
    QCOMPARE(body->size(), 3);
    QCOMPARE(body->at(1).toString(), QStringLiteral("two"));
    QVERIFY(amf::isNull(body->at(2)));
    QCOMPARE(read->clientId(), clientId);
    QCOMPARE(read->destination(), QStringLiteral("qorService"));
    QCOMPARE(read->header(QStringLiteral("DSId")).toString(), QStringLiteral("abc"));
    QCOMPARE(read->messageId(), uuidText(kMessage));
    QCOMPARE(read->correlationId(), QStringLiteral("not-a-uuid"));
    QCOMPARE(read->timestamp(), 1700000000123.0);
    QCOMPARE(read->timeToLive(), 5000.0);
    if (auto* command = qobject_cast<CommandMessage*>(read.data()))
        QCOMPARE(command->operation(), int(ClientPing));
}

void TestRemotingMessages::remotingMessageTravelsTyped()
{
    amf::ObjectPtr object(new RemotingMessage);
    auto* message = static_cast<RemotingMessage*>(object.data());
    message->setDestination(QStringLiteral("qorService"));
    message->setOperation(QStringLiteral("getCustomerOnlineApp"));
    message->setBody(QVariantList{amf::null(), QStringLiteral("demo@qor.example")});
    message->setMessageId(newMessageId());
    const QByteArray bytes = amf::encode(amf::wrap(object));
    QVERIFY(bytes.contains("flex.messaging.messages.RemotingMessage"));

    // A reader that knows no message class keeps the alias and the fields by name.
    amf::ClassRegistry bare;
    const auto generic = amf::decode(bytes, {}, bare);
    QVERIFY2(!generic.hasError(), qPrintable(generic.errorString()));
    const auto read = amf::objectOf(generic.value);
    QCOMPARE(bare.aliasOf(read.data()), QString::fromLatin1(alias::remoting));
    QCOMPARE(amf::field(read.data(), QStringLiteral("operation")).toString(), QStringLiteral("getCustomerOnlineApp"));
    QCOMPARE(amf::field(read.data(), QStringLiteral("messageId")).toString(), message->messageId());
    QVERIFY(!amf::field(read.data(), QStringLiteral("objectName")).isValid());
}

QTEST_GUILESS_MAIN(TestRemotingMessages)
#include "tst_remotingmessages.moc"
