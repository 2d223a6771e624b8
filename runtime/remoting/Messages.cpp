#include "runtime/remoting/Messages.h"

#include "runtime/amf/FlaggedFields.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QUuid>

namespace runtime::remoting {

namespace {

using amf::Reader;
using amf::Writer;

// Flag bits of the compact forms. Each level writes one or more flag bytes, then the values of the set bits in
// order (runtime/amf/FlaggedFields.h); bits a level does not know are values to skip.
enum AbstractFlags : quint8 {
    BodyFlag = 0x01,
    ClientIdFlag = 0x02,
    DestinationFlag = 0x04,
    HeadersFlag = 0x08,
    MessageIdFlag = 0x10,
    TimestampFlag = 0x20,
    TimeToLiveFlag = 0x40,
};
enum AbstractFlags2 : quint8 { ClientIdBytesFlag = 0x01, MessageIdBytesFlag = 0x02 };
enum AsyncFlags : quint8 { CorrelationIdFlag = 0x01, CorrelationIdBytesFlag = 0x02 };
enum CommandFlags : quint8 { OperationFlag = 0x01 };

QString textOf(const QVariant& value)
{
    return amf::isNull(value) || !value.isValid() ? QString() : value.toString();
}

// A 16-byte UUID as the text form the messages use; empty when the value is not one.
QString uuidText(const QVariant& value)
{
    QByteArray raw;
    if (const auto bytes = amf::bytesOf(value))
        raw = *bytes;
    else if (value.metaType() == QMetaType::fromType<QByteArray>())
        raw = value.toByteArray();
    if (raw.size() != 16)
        return {};
    return QUuid::fromRfc4122(raw).toString(QUuid::WithoutBraces).toUpper();
}

QVariant uuidBytes(const QString& text)
{
    const QUuid uuid(text);
    if (uuid.isNull())
        return {};
    return amf::wrap(amf::BytesPtr(new QByteArray(uuid.toRfc4122())));
}

bool isSet(const QVariant& value)
{
    return value.isValid() && !amf::isNull(value);
}

bool readAbstract(Reader& reader, AbstractMessage& m)
{
    return amf::readFlaggedFields(reader,
                                  {
                                      {0, BodyFlag, [&m](const QVariant& v) { m.setBody(v); }},
                                      {0, ClientIdFlag, [&m](const QVariant& v) { m.setClientId(textOf(v)); }},
                                      {0, DestinationFlag, [&m](const QVariant& v) { m.setDestination(textOf(v)); }},
                                      {0, HeadersFlag, [&m](const QVariant& v) { m.setHeaders(v); }},
                                      {0, MessageIdFlag, [&m](const QVariant& v) { m.setMessageId(textOf(v)); }},
                                      {0, TimestampFlag, [&m](const QVariant& v) { m.setTimestamp(v.toDouble()); }},
                                      {0, TimeToLiveFlag, [&m](const QVariant& v) { m.setTimeToLive(v.toDouble()); }},
                                      {1, ClientIdBytesFlag, [&m](const QVariant& v) { m.setClientId(uuidText(v)); }},
                                      {1, MessageIdBytesFlag, [&m](const QVariant& v) { m.setMessageId(uuidText(v)); }},
                                  });
}

bool readAsync(Reader& reader, AsyncMessage& m)
{
    return amf::readFlaggedFields(
        reader, {
                    {0, CorrelationIdFlag, [&m](const QVariant& v) { m.setCorrelationId(textOf(v)); }},
                    {0, CorrelationIdBytesFlag, [&m](const QVariant& v) { m.setCorrelationId(uuidText(v)); }},
                });
}

bool readLevelWithoutFields(Reader& reader)
{
    return amf::readFlaggedFields(reader, {});
}

bool readCommand(Reader& reader, CommandMessage& m)
{
    return amf::readFlaggedFields(reader, {{0, OperationFlag, [&m](const QVariant& v) { m.setOperation(v.toInt()); }}});
}

void writeAbstract(Writer& writer, const AbstractMessage& m)
{
    const QVariant clientIdBytes = uuidBytes(m.clientId());
    const QVariant messageIdBytes = uuidBytes(m.messageId());
    amf::FlaggedFieldsWriter level;
    level.add(0, BodyFlag, m.body(), isSet(m.body()));
    level.add(0, ClientIdFlag, m.clientId(), !m.clientId().isEmpty() && !clientIdBytes.isValid());
    level.add(0, DestinationFlag, m.destination(), !m.destination().isEmpty());
    level.add(0, HeadersFlag, m.headers(), isSet(m.headers()));
    level.add(0, MessageIdFlag, m.messageId(), !m.messageId().isEmpty() && !messageIdBytes.isValid());
    level.add(0, TimestampFlag, m.timestamp(), m.timestamp() != 0);
    level.add(0, TimeToLiveFlag, m.timeToLive(), m.timeToLive() != 0);
    level.add(1, ClientIdBytesFlag, clientIdBytes, clientIdBytes.isValid());
    level.add(1, MessageIdBytesFlag, messageIdBytes, messageIdBytes.isValid());
    level.write(writer);
}

void writeAsync(Writer& writer, const AsyncMessage& m)
{
    const QVariant bytes = uuidBytes(m.correlationId());
    amf::FlaggedFieldsWriter level;
    level.add(0, CorrelationIdBytesFlag, bytes, bytes.isValid());
    level.add(0, CorrelationIdFlag, m.correlationId(), !m.correlationId().isEmpty() && !bytes.isValid());
    level.write(writer);
}

void writeCommand(Writer& writer, const CommandMessage& m)
{
    amf::FlaggedFieldsWriter level;
    level.add(0, OperationFlag, m.operation());
    level.write(writer);
}

template <class T, class Read> amf::ClassRegistry::ExternalReader reader(Read read)
{
    return [read](Reader& r, QVariant& out) {
        auto* message = new T;
        const amf::ObjectPtr object(message);
        out = amf::wrap(object);
        return read(r, *message);
    };
}

} // namespace

AbstractMessage::AbstractMessage(QObject* parent)
    : QObject(parent)
{
}
AbstractMessage::~AbstractMessage() = default;

QVariant AbstractMessage::header(const QString& name) const
{
    return amf::field(m_headers, name);
}

void AbstractMessage::setHeader(const QString& name, const QVariant& value)
{
    auto headers = qSharedPointerObjectCast<amf::GenericObject>(amf::objectOf(m_headers));
    if (!headers) {
        headers.reset(new amf::GenericObject);
        m_headers = amf::wrap(qSharedPointerCast<QObject>(headers));
    }
    headers->set(name, value);
}

RemotingMessage::RemotingMessage(QObject* parent)
    : AbstractMessage(parent)
{
}
RemotingMessage::~RemotingMessage() = default;

AsyncMessage::AsyncMessage(QObject* parent)
    : AbstractMessage(parent)
{
}
AsyncMessage::~AsyncMessage() = default;

CommandMessage::CommandMessage(QObject* parent)
    : AsyncMessage(parent)
{
}
CommandMessage::~CommandMessage() = default;

AcknowledgeMessage::AcknowledgeMessage(QObject* parent)
    : AsyncMessage(parent)
{
}
AcknowledgeMessage::~AcknowledgeMessage() = default;

ErrorMessage::ErrorMessage(QObject* parent)
    : AcknowledgeMessage(parent)
{
}
ErrorMessage::~ErrorMessage() = default;

AsyncMessageExt::AsyncMessageExt(QObject* parent)
    : AsyncMessage(parent)
{
}
AsyncMessageExt::~AsyncMessageExt() = default;

AcknowledgeMessageExt::AcknowledgeMessageExt(QObject* parent)
    : AcknowledgeMessage(parent)
{
}
AcknowledgeMessageExt::~AcknowledgeMessageExt() = default;

CommandMessageExt::CommandMessageExt(QObject* parent)
    : CommandMessage(parent)
{
}
CommandMessageExt::~CommandMessageExt() = default;

QString newMessageId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void registerMessageClasses(amf::ClassRegistry& registry)
{
    registry.add<RemotingMessage>(QString::fromLatin1(alias::remoting));
    registry.add<CommandMessage>(QString::fromLatin1(alias::command));
    registry.add<AcknowledgeMessage>(QString::fromLatin1(alias::acknowledge));
    registry.add<ErrorMessage>(QString::fromLatin1(alias::error));
    registry.add<AsyncMessage>(QString::fromLatin1(alias::async));

    registry.add<AsyncMessageExt>(QString::fromLatin1(alias::asyncExt));
    registry.addExternalizable(
        QString::fromLatin1(alias::asyncExt),
        reader<AsyncMessageExt>([](Reader& r, AsyncMessageExt& m) { return readAbstract(r, m) && readAsync(r, m); }),
        [](Writer& w, const QObject& o) {
            const auto& m = static_cast<const AsyncMessageExt&>(o);
            writeAbstract(w, m);
            writeAsync(w, m);
        });

    registry.add<AcknowledgeMessageExt>(QString::fromLatin1(alias::acknowledgeExt));
    registry.addExternalizable(QString::fromLatin1(alias::acknowledgeExt),
                               reader<AcknowledgeMessageExt>([](Reader& r, AcknowledgeMessageExt& m) {
                                   return readAbstract(r, m) && readAsync(r, m) && readLevelWithoutFields(r);
                               }),
                               [](Writer& w, const QObject& o) {
                                   const auto& m = static_cast<const AcknowledgeMessageExt&>(o);
                                   writeAbstract(w, m);
                                   writeAsync(w, m);
                                   amf::FlaggedFieldsWriter().write(w); // the acknowledgement's own level is empty
                               });

    registry.add<CommandMessageExt>(QString::fromLatin1(alias::commandExt));
    registry.addExternalizable(QString::fromLatin1(alias::commandExt),
                               reader<CommandMessageExt>([](Reader& r, CommandMessageExt& m) {
                                   return readAbstract(r, m) && readAsync(r, m) && readCommand(r, m);
                               }),
                               [](Writer& w, const QObject& o) {
                                   const auto& m = static_cast<const CommandMessageExt&>(o);
                                   writeAbstract(w, m);
                                   writeAsync(w, m);
                                   writeCommand(w, m);
                               });
}

} // namespace runtime::remoting
