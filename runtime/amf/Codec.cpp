/*
 * Runs a Reader or a Writer over one AMF 3 value and packs the outcome into a single result. A
 * decode that ends in an error hands out no value, only the error and the offset reached. The
 * record prices used for the allocation limit and the error texts are worked out here too.
 */
#include "runtime/amf/Codec.h"

#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QMetaProperty>

namespace runtime::amf {
namespace {

QString kindName(Error::Kind kind)
{
    switch (kind) {
    case Error::None:
        return QStringLiteral("no error");
    case Error::Truncated:
        return QStringLiteral("truncated input");
    case Error::BadMarker:
        return QStringLiteral("unknown type marker");
    case Error::BadReference:
        return QStringLiteral("bad reference");
    case Error::BadLength:
        return QStringLiteral("bad length");
    case Error::LimitExceeded:
        return QStringLiteral("limit exceeded");
    case Error::BadTraits:
        return QStringLiteral("bad traits");
    case Error::BadExternal:
        return QStringLiteral("bad externalizable object");
    case Error::Trailing:
        return QStringLiteral("bytes after the value");
    }
    return QStringLiteral("error");
}

} // namespace

qint64 Limits::recordCost(const QMetaObject* meta)
{
    // Each property size is rounded up to 8 bytes, inherited properties included: sizes 1, 4 and
    // 24 give 8 + 8 + 24 = 40, so the cost is 1024 + 80 = 1104. A null meta costs the base alone.
    qint64 storage = 0;
    for (int i = 0; meta && i < meta->propertyCount(); ++i)
        storage += (qint64(meta->property(i).metaType().sizeOf()) + 7) / 8 * 8;
    return recordBaseCost + 2 * storage;
}

QString describe(const Error& error)
{
    if (error.kind == Error::None)
        return {};
    // The detail goes in last, so a % sequence inside it is not taken for a placeholder.
    return QStringLiteral("%1 at offset %2: %3").arg(kindName(error.kind)).arg(error.offset).arg(error.detail);
}

QString DecodeResult::errorString() const
{
    return describe(error);
}

QString PacketResult::errorString() const
{
    return describe(error);
}

DecodeResult decode(const QByteArray& bytes, const Limits& limits, const ClassRegistry& registry, bool allowTrailing)
{
    Reader reader(bytes, limits, registry);
    DecodeResult result;
    QVariant value;
    // Leftover bytes count only after a successful read, so a failed read keeps its own error.
    if (reader.readValue(value) && !allowTrailing && !reader.atEnd())
        reader.fail(Error::Trailing, QStringLiteral("%1 bytes after the value").arg(reader.remaining()));
    result.consumed = reader.offset();
    result.error = reader.error();
    if (!result.hasError())
        result.value = std::move(value);
    return result;
}

QByteArray encode(const QVariant& value, const ClassRegistry& registry)
{
    Writer writer(registry);
    writer.writeValue(value);
    return writer.take();
}

} // namespace runtime::amf
