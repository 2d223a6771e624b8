#include "runtime/remoting/Messages.h"

#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QUuid>

namespace runtime::remoting {

namespace {

using amf::Reader;
using amf::Writer;

// Flag bits of the compact forms. Each level writes one or more flag bytes (bit 7: another byte follows), then the
// values of the set bits in order; bits a level does not know are values to skip.
enum AbstractFlags : quint8 {
    BodyFlag = 0x01,
    ClientIdFlag = 0x02,
    DestinationFlag = 0x04,
    HeadersFlag = 0x08,
    MessageIdFlag = 0x10,
    TimestampFlag = 0x20,
    TimeToLiveFlag = 0x40,
    HasNextFlag = 0x80,
};
enum AbstractFlags2 : quint8 { ClientIdBytesFlag = 0x01, MessageIdBytesFlag = 0x02 };
enum AsyncFlags : quint8 { CorrelationIdFlag = 0x01, CorrelationIdBytesFlag = 0x02 };
enum CommandFlags : quint8 { OperationFlag = 0x01 };

constexpr int kMaxFlagBytes = 8;

bool readFlags(Reader& reader, QList<quint8>& flags)
{
    quint8 byte = 0;
    do {
        if (flags.size() >= kMaxFlagBytes)
            return reader.fail(amf::Error::BadExternal, QStringLiteral("too many flag bytes"));
        if (!reader.readU8(byte))
            return false;
        flags.append(byte);
    } while (byte & HasNextFlag);
    return true;
}

// Reads and drops the values of the flag bits from `firstUnknown` up to bit 6.
bool skipUnknown(Reader& reader, quint8 flags, int firstUnknown)
{
    for (int bit = firstUnknown; bit < 7; ++bit) {
        if (flags & (1 << bit)) {
            QVariant ignored;
            if (!reader.readValue(ignored))
                return false;
        }
    }
    return true;
}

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

bool readAbstract(Reader& reader, AbstractMessage& message)
{
    QList<quint8> flags;
    if (!readFlags(reader, flags))
        return false;
    for (int i = 0; i < flags.size(); ++i) {
        const quint8 f = flags[i];
        QVariant value;
        if (i == 0) {
            if (f & BodyFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setBody(value);
            }
            if (f & ClientIdFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setClientId(textOf(value));
            }
            if (f & DestinationFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setDestination(textOf(value));
            }
            if (f & HeadersFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setHeaders(value);
            }
            if (f & MessageIdFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setMessageId(textOf(value));
            }
            if (f & TimestampFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setTimestamp(value.toDouble());
            }
            if (f & TimeToLiveFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setTimeToLive(value.toDouble());
            }
        } else if (i == 1) {
            if (f & ClientIdBytesFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setClientId(uuidText(value));
            }
            if (f & MessageIdBytesFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setMessageId(uuidText(value));
            }
            if (!skipUnknown(reader, f, 2))
                return false;
        } else if (!skipUnknown(reader, f, 0)) {
            return false;
        }
    }
    return true;
}

bool readAsync(Reader& reader, AsyncMessage& message)
{
    QList<quint8> flags;
    if (!readFlags(reader, flags))
        return false;
    for (int i = 0; i < flags.size(); ++i) {
        const quint8 f = flags[i];
        if (i == 0) {
            QVariant value;
            if (f & CorrelationIdFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setCorrelationId(textOf(value));
            }
            if (f & CorrelationIdBytesFlag) {
                if (!reader.readValue(value))
                    return false;
                message.setCorrelationId(uuidText(value));
            }
            if (!skipUnknown(reader, f, 2))
                return false;
        } else if (!skipUnknown(reader, f, 0)) {
            return false;
        }
    }
    return true;
}

bool readLevelWithoutFields(Reader& reader)
{
    QList<quint8> flags;
    if (!readFlags(reader, flags))
        return false;
    for (const quint8 f : flags) {
        if (!skipUnknown(reader, f, 0))
            return false;
    }
    return true;
}

bool readCommand(Reader& reader, CommandMessage& message)
{
    QList<quint8> flags;
    if (!readFlags(reader, flags))
        return false;
    for (int i = 0; i < flags.size(); ++i) {
        const quint8 f = flags[i];
        if (i == 0) {
            if (f & OperationFlag) {
                QVariant value;
                if (!reader.readValue(value))
                    return false;
                message.setOperation(value.toInt());
            }
            if (!skipUnknown(reader, f, 1))
                return false;
        } else if (!skipUnknown(reader, f, 0)) {
            return false;
        }
    }
    return true;
}

void writeAbstract(Writer& writer, const AbstractMessage& message)
{
    const QVariant clientIdBytes = uuidBytes(message.clientId());
    const QVariant messageIdBytes = uuidBytes(message.messageId());
    quint8 first = 0;
    if (message.body().isValid() && !amf::isNull(message.body()))
        first |= BodyFlag;
    if (!message.clientId().isEmpty() && !clientIdBytes.isValid())
        first |= ClientIdFlag;
    if (!message.destination().isEmpty())
        first |= DestinationFlag;
    if (message.headers().isValid() && !amf::isNull(message.headers()))
        first |= HeadersFlag;
    if (!message.messageId().isEmpty() && !messageIdBytes.isValid())
        first |= MessageIdFlag;
    if (message.timestamp() != 0)
        first |= TimestampFlag;
    if (message.timeToLive() != 0)
        first |= TimeToLiveFlag;
    quint8 second = 0;
    if (clientIdBytes.isValid())
        second |= ClientIdBytesFlag;
    if (messageIdBytes.isValid())
        second |= MessageIdBytesFlag;
    writer.writeU8(second ? quint8(first | HasNextFlag) : first);
    if (second)
        writer.writeU8(second);
    if (first & BodyFlag)
        writer.writeValue(message.body());
    if (first & ClientIdFlag)
        writer.writeValue(message.clientId());
    if (first & DestinationFlag)
        writer.writeValue(message.destination());
    if (first & HeadersFlag)
        writer.writeValue(message.headers());
    if (first & MessageIdFlag)
        writer.writeValue(message.messageId());
    if (first & TimestampFlag)
        writer.writeValue(message.timestamp());
    if (first & TimeToLiveFlag)
        writer.writeValue(message.timeToLive());
    if (second & ClientIdBytesFlag)
        writer.writeValue(clientIdBytes);
    if (second & MessageIdBytesFlag)
        writer.writeValue(messageIdBytes);
}

void writeAsync(Writer& writer, const AsyncMessage& message)
{
    const QVariant bytes = uuidBytes(message.correlationId());
    if (bytes.isValid()) {
        writer.writeU8(CorrelationIdBytesFlag);
        writer.writeValue(bytes);
    } else if (!message.correlationId().isEmpty()) {
        writer.writeU8(CorrelationIdFlag);
        writer.writeValue(message.correlationId());
    } else {
        writer.writeU8(0);
    }
}

template <class T, class Read> amf::ClassRegistry::ExternalReader reader(Read read)
{
    return [read](Reader& r, QVariant& out) {
        auto* message = new T;
        const amf::ObjectPtr object(message);
        out = amf::wrap(object);
        r.bindObject(out);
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
                                   w.writeU8(0);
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
                                   w.writeU8(OperationFlag);
                                   w.writeValue(m.operation());
                               });
}

} // namespace runtime::remoting
