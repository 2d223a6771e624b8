#include "server/CompactMessages.h"

#include "runtime/amf/Value.h"
#include "runtime/amf/Writer.h"

#include <QUuid>

namespace qor::server {

namespace amf = runtime::amf;

namespace {

const char* const kCompactAlias = "DSK";

// Flag bits: first byte body, clientId, destination, headers, messageId, timestamp, timeToLive, "next byte";
// second byte clientId and messageId as 16-byte UUIDs. The async level: correlationId, correlationId as bytes.
enum : quint8 {
    Body = 0x01,
    ClientId = 0x02,
    Destination = 0x04,
    Headers = 0x08,
    MessageId = 0x10,
    Timestamp = 0x20,
    TimeToLive = 0x40,
    Next = 0x80,
    ClientIdBytes = 0x01,
    MessageIdBytes = 0x02,
    CorrelationId = 0x01,
    CorrelationIdBytes = 0x02,
};

QVariant uuidBytes(const QString& text)
{
    const QUuid uuid(text);
    return uuid.isNull() ? QVariant() : amf::wrap(amf::BytesPtr(new QByteArray(uuid.toRfc4122())));
}

void writeCompact(amf::Writer& writer, const QObject& object)
{
    const AcknowledgementFields& f = static_cast<const CompactAcknowledgement&>(object).fields();
    const QVariant clientBytes = uuidBytes(f.clientId);
    const QVariant messageBytes = uuidBytes(f.messageId);
    quint8 first = 0;
    quint8 second = 0;
    if (f.body.isValid() && !amf::isNull(f.body))
        first |= Body;
    if (!f.clientId.isEmpty())
        clientBytes.isValid() ? second |= ClientIdBytes : first |= ClientId;
    if (!f.destination.isEmpty())
        first |= Destination;
    if (f.headers.isValid() && !amf::isNull(f.headers))
        first |= Headers;
    if (!f.messageId.isEmpty())
        messageBytes.isValid() ? second |= MessageIdBytes : first |= MessageId;
    if (f.timestamp != 0)
        first |= Timestamp;
    if (f.timeToLive != 0)
        first |= TimeToLive;

    writer.writeU8(second ? quint8(first | Next) : first);
    if (second)
        writer.writeU8(second);
    if (first & Body)
        writer.writeValue(f.body);
    if (first & ClientId)
        writer.writeValue(f.clientId);
    if (first & Destination)
        writer.writeValue(f.destination);
    if (first & Headers)
        writer.writeValue(f.headers);
    if (first & MessageId)
        writer.writeValue(f.messageId);
    if (first & Timestamp)
        writer.writeValue(f.timestamp);
    if (first & TimeToLive)
        writer.writeValue(f.timeToLive);
    if (second & ClientIdBytes)
        writer.writeValue(clientBytes);
    if (second & MessageIdBytes)
        writer.writeValue(messageBytes);

    const QVariant correlationBytes = uuidBytes(f.correlationId);
    if (correlationBytes.isValid()) {
        writer.writeU8(CorrelationIdBytes);
        writer.writeValue(correlationBytes);
    } else if (!f.correlationId.isEmpty()) {
        writer.writeU8(CorrelationId);
        writer.writeValue(f.correlationId);
    } else {
        writer.writeU8(0);
    }
    writer.writeU8(0); // the acknowledgement's own level has no fields
}

} // namespace

CompactAcknowledgement::CompactAcknowledgement(AcknowledgementFields fields, QObject* parent)
    : QObject(parent)
    , m_fields(std::move(fields))
{
}

CompactAcknowledgement::~CompactAcknowledgement() = default;

void registerCompactMessages(runtime::amf::ClassRegistry& registry)
{
    registry.add<CompactAcknowledgement>(QString::fromLatin1(kCompactAlias));
    registry.addExternalizable(QString::fromLatin1(kCompactAlias), {}, writeCompact);
}

QVariant compactAcknowledgement(const AcknowledgementFields& fields)
{
    return amf::wrap(amf::ObjectPtr(new CompactAcknowledgement(fields)));
}

} // namespace qor::server
