#include "server/CompactMessages.h"

#include "runtime/amf/FlaggedFields.h"
#include "runtime/amf/Value.h"
#include "runtime/amf/Writer.h"

#include <QUuid>

namespace qor::server {

namespace amf = runtime::amf;

namespace {

const char* const kCompactAlias = "DSK";

// Flag bits: first byte body, clientId, destination, headers, messageId, timestamp, timeToLive; second byte
// clientId and messageId as 16-byte UUIDs. The async level: correlationId, correlationId as bytes.
enum : quint8 {
    Body = 0x01,
    ClientId = 0x02,
    Destination = 0x04,
    Headers = 0x08,
    MessageId = 0x10,
    Timestamp = 0x20,
    TimeToLive = 0x40,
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

bool isSet(const QVariant& value)
{
    return value.isValid() && !amf::isNull(value);
}

void writeCompact(amf::Writer& writer, const QObject& object)
{
    const AcknowledgementFields& f = static_cast<const CompactAcknowledgement&>(object).fields();
    const QVariant clientBytes = uuidBytes(f.clientId);
    const QVariant messageBytes = uuidBytes(f.messageId);
    amf::FlaggedFieldsWriter message;
    message.add(0, Body, f.body, isSet(f.body));
    message.add(0, ClientId, f.clientId, !f.clientId.isEmpty() && !clientBytes.isValid());
    message.add(0, Destination, f.destination, !f.destination.isEmpty());
    message.add(0, Headers, f.headers, isSet(f.headers));
    message.add(0, MessageId, f.messageId, !f.messageId.isEmpty() && !messageBytes.isValid());
    message.add(0, Timestamp, f.timestamp, f.timestamp != 0);
    message.add(0, TimeToLive, f.timeToLive, f.timeToLive != 0);
    message.add(1, ClientIdBytes, clientBytes, clientBytes.isValid());
    message.add(1, MessageIdBytes, messageBytes, messageBytes.isValid());
    message.write(writer);

    const QVariant correlationBytes = uuidBytes(f.correlationId);
    amf::FlaggedFieldsWriter async;
    async.add(0, CorrelationIdBytes, correlationBytes, correlationBytes.isValid());
    async.add(0, CorrelationId, f.correlationId, !f.correlationId.isEmpty() && !correlationBytes.isValid());
    async.write(writer);

    amf::FlaggedFieldsWriter().write(writer); // the acknowledgement's own level has no fields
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
