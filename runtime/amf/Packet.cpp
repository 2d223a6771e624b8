/*
 * Turns a whole message envelope into bytes and back: a version, a counted list of headers and a
 * counted list of bodies, each holding one value. Decoding runs a single Reader over the input and
 * Amf0Reader borrows it, so the position, the limits and the first error are common to the AMF 0
 * and AMF 3 parts. A false return travels up to decodePacket, which then drops the partial packet.
 * Encoding builds each value in a Writer of its own first, because the value's byte length goes in
 * front of it.
 */
#include "runtime/amf/Codec.h"

#include "runtime/amf/Markers.h"
#include "runtime/amf/Properties.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QDateTime>

#include <cmath>

namespace runtime::amf {
namespace {

// Inclusive bound, equal to the one in Reader.cpp; if the two differed, the same date could be
// kept in one format and become invalid in the other.
constexpr double kMaxDateMs = 8.64e15;

// AMF 0 values, read through the AMF 3 reader's cursor and limits. Objects, typed objects and arrays share one
// reference table, fresh for each header and body; an entry takes its index when its value starts and can be
// referred to once the value is complete (a reference to a value still being read is an error, as in AMF 3).
class Amf0Reader {
public:
    explicit Amf0Reader(Reader& reader)
        : m_r(reader)
    {
    }
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    // Clears the AMF 0 references only; the AMF 3 tables live in the Reader and are cleared by
    // readAmf3.
    void reset() { m_refs.clear(); }
    bool readValue(QVariant& out);

private:
    struct Entry {
        bool ready = false;
        QVariant value;
    };

    bool readMarked(quint8 m, QVariant& out);
    bool readScalar(quint8 m, QVariant& out);
    bool readLongText(QString& out);
    bool readMembers(QList<QPair<QString, QVariant>>& fields);
    bool readObject(bool typed, QVariant& out);
    bool readRecord(const ObjectPtr& record, QVariant& out);
    bool readEcmaArray(QVariant& out);
    bool readStrictArray(QVariant& out);
    bool readDate(QVariant& out);
    bool readReference(QVariant& out);
    bool readAmf3(QVariant& out);
    // -1 when the entry exceeds the allocation limit.
    int add()
    {
        if (!m_r.chargeAllocation(Limits::entryCost))
            return -1;
        m_refs.append(Entry{});
        return int(m_refs.size() - 1);
    }
    // Goes by index and not by a kept pointer, since nested values append to m_refs while the
    // outer value is read and the list may move its entries.
    void fill(int index, const QVariant& value) { m_refs[index] = Entry{true, value}; }

    Reader& m_r;
    QList<Entry> m_refs;
};

bool Amf0Reader::readValue(QVariant& out)
{
    quint8 m = 0;
    return m_r.readU8(m) && readMarked(m, out);
}

bool Amf0Reader::readMarked(quint8 m, QVariant& out)
{
    // Containers, dates, references and the switch have their own readers; whatever is left goes
    // to readScalar, which also rejects unknown markers.
    switch (m) {
    case amf0::Object:
    case amf0::TypedObject:
        return readObject(m == amf0::TypedObject, out);
    case amf0::EcmaArray:
        return readEcmaArray(out);
    case amf0::StrictArray:
        return readStrictArray(out);
    case amf0::Date:
        return readDate(out);
    case amf0::Reference:
        return readReference(out);
    case amf0::SwitchToAmf3:
        return readAmf3(out);
    default:
        return readScalar(m, out);
    }
}

bool Amf0Reader::readScalar(quint8 m, QVariant& out)
{
    double number = 0;
    quint8 flag = 0;
    QString text;
    bool ok = true;
    // Each test compares the marker first and reads only on a match. When the marker matches but
    // the read fails, ok turns false, no later marker matches, and the last branch is skipped, so
    // a truncated number returns false without being reported as an unknown marker.
    if (m == amf0::Number && (ok = m_r.readDouble(number)))
        out = QVariant(number);
    else if (m == amf0::Boolean && (ok = m_r.readU8(flag)))
        out = QVariant(flag != 0);
    else if (m == amf0::String && (ok = m_r.readUtf(text)))
        out = QVariant(text);
    else if (m == amf0::LongString && (ok = readLongText(text)))
        out = QVariant(text);
    else if (m == amf0::XmlDocument && (ok = readLongText(text)))
        out = QVariant::fromValue(XmlDocument{text});
    else if (m == amf0::Null)
        out = null();
    else if (m == amf0::Undefined)
        out = QVariant();
    else if (ok)
        return m_r.fail(Error::BadMarker, QStringLiteral("unknown AMF 0 marker 0x%1").arg(m, 2, 16, QLatin1Char('0')));
    return ok;
}

bool Amf0Reader::readLongText(QString& out)
{
    quint32 length = 0;
    // The length takes 32 bits here, against 16 in readUtf; readText checks it against the bytes
    // left before it builds the text.
    return m_r.readU32(length) && m_r.readText(length, out);
}

// Name/value pairs until the empty name followed by the object-end marker.
bool Amf0Reader::readMembers(QList<QPair<QString, QVariant>>& fields)
{
    for (;;) {
        QString name;
        if (!m_r.readUtf(name))
            return false;
        // The end is the three bytes 00 00 09: a zero text length, then ObjectEnd. An empty name
        // followed by another byte is an error, so a member can't have an empty name.
        if (name.isEmpty()) {
            quint8 end = 0;
            if (!m_r.readU8(end))
                return false;
            return end == amf0::ObjectEnd || m_r.fail(Error::BadMarker, QStringLiteral("object without its end"));
        }
        QVariant value;
        // Charged before the value is read, so an input over the limit stops before it recurses
        // further.
        if (!m_r.chargeElements(1, Limits::memberCost) || !readValue(value))
            return false;
        fields.append({name, std::move(value)});
    }
}

bool Amf0Reader::readObject(bool typed, QVariant& out)
{
    QString alias;
    if (typed && !m_r.readUtf(alias))
        return false;
    // The level lives until this method returns and so spans readRecord too, which opens none of
    // its own.
    Reader::Nesting level(m_r);
    if (!level)
        return false;
    if (!alias.isEmpty()) {
        // An alias for which the registry gives no record falls through to a GenericObject that
        // keeps the alias, so the class name is not lost.
        if (ObjectPtr record = m_r.registry().create(alias))
            return readRecord(record, out);
    }
    // The index is taken before the members are read, because references count values in the order
    // they start: the outermost object is #0 and the first object among its members #1.
    const int index = add();
    QList<QPair<QString, QVariant>> fields;
    if (index < 0 || !m_r.chargeAllocation(Limits::containerCost) || !readMembers(fields))
        return false;
    const auto object = QSharedPointer<GenericObject>::create(alias);
    object->setFields(std::move(fields));
    out = wrap(ObjectPtr(object));
    fill(index, out);
    return true;
}

bool Amf0Reader::readRecord(const ObjectPtr& record, QVariant& out)
{
    const QMetaObject* meta = record->metaObject();
    const int index = add();
    QList<QPair<QString, QVariant>> fields;
    if (index < 0 || !m_r.chargeAllocation(Limits::recordCost(meta)) || !readMembers(fields))
        return false;
    // The members are written only after all of them have been read. A name that is no wire
    // property is skipped here, its value having been consumed already, and a repeated name is
    // written again in wire order.
    for (const auto& [name, value] : std::as_const(fields)) {
        const int property = wireIndex(meta, name);
        if (property >= 0)
            writeField(record.data(), meta->property(property), value);
    }
    out = wrap(record);
    fill(index, out);
    return true;
}

bool Amf0Reader::readEcmaArray(QVariant& out)
{
    quint32 countHint = 0; // not relied on: pairs run to the end marker
    if (!m_r.readU32(countHint))
        return false;
    Reader::Nesting level(m_r);
    if (!level)
        return false;
    const int index = add();
    MixedArray array;
    // The pairs all go into the associative part, even names such as "0", and the dense part stays
    // empty.
    if (index < 0 || !m_r.chargeAllocation(2 * Limits::blockCost) || !readMembers(array.assoc))
        return false;
    out = QVariant::fromValue(array);
    fill(index, out);
    return true;
}

bool Amf0Reader::readStrictArray(QVariant& out)
{
    quint32 count = 0;
    if (!m_r.readU32(count))
        return false;
    // An entry takes at least its marker byte, so a count of 1000 with 20 bytes left can't be
    // true; it fails here, before the count is used to reserve memory.
    if (qint64(count) > m_r.remaining())
        return m_r.fail(Error::BadLength, QStringLiteral("%1 entries in %2 bytes").arg(count).arg(m_r.remaining()));
    Reader::Nesting level(m_r);
    if (!level || !m_r.chargeElements(count) || !m_r.chargeAllocation(Limits::containerCost))
        return false;
    const int index = add();
    if (index < 0)
        return false;
    QVariantList items;
    items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QVariant value;
        if (!readValue(value))
            return false;
        items.append(std::move(value));
    }
    out = wrap(ListPtr::create(std::move(items)));
    fill(index, out);
    return true;
}

bool Amf0Reader::readDate(QVariant& out)
{
    double ms = 0;
    quint16 zone = 0; // reserved, ignored
    if (!m_r.readDouble(ms) || !m_r.readU16(zone))
        return false;
    QDateTime date;
    // The range is tested before the cast, because converting NaN or a huge double to qint64 is
    // undefined. A value outside it is no error: the date stays invalid and reading goes on.
    // Fractions are cut toward zero, so -1.5 gives -1.
    if (std::isfinite(ms) && std::fabs(ms) <= kMaxDateMs)
        date = QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(ms)), Qt::UTC);
    out = QVariant(date);
    return true;
}

bool Amf0Reader::readReference(QVariant& out)
{
    quint16 index = 0;
    if (!m_r.readU16(index))
        return false;
    if (index >= m_refs.size())
        return m_r.fail(Error::BadReference, QStringLiteral("AMF 0 reference #%1 of %2").arg(index).arg(m_refs.size()));
    // Reached, for instance, when a member of an object refers back to that object: its entry
    // exists but is filled only after the last member.
    if (!m_refs.at(index).ready)
        return m_r.fail(Error::BadReference,
                        QStringLiteral("AMF 0 reference #%1 to a value still being read").arg(index));
    out = m_refs.at(index).value;
    return true;
}

// An AMF 3 value with fresh tables.
bool Amf0Reader::readAmf3(QVariant& out)
{
    // References inside the value count from zero, matching the reset in writeSwitched. The value
    // takes no entry in m_refs, so a later AMF 0 reference can't point to it.
    m_r.resetTables();
    return m_r.readValue(out);
}

bool readHeaders(Reader& reader, Amf0Reader& values, QList<PacketHeader>& headers)
{
    quint16 count = 0;
    if (!reader.readU16(count))
        return false;
    for (int i = 0; i < count; ++i) {
        PacketHeader header;
        quint8 mustUnderstand = 0;
        quint32 length = 0; // -1 or the real length; the value is read either way
        // Reset for each header, so a reference can't reach into the value of an earlier one;
        // readBodies does the same.
        values.reset();
        if (!reader.readUtf(header.name) || !reader.readU8(mustUnderstand) || !reader.readU32(length) ||
            !values.readValue(header.value))
            return false;
        header.mustUnderstand = mustUnderstand != 0;
        headers.append(std::move(header));
    }
    return true;
}

bool readBodies(Reader& reader, Amf0Reader& values, QList<PacketBody>& bodies)
{
    quint16 count = 0;
    if (!reader.readU16(count))
        return false;
    for (int i = 0; i < count; ++i) {
        PacketBody body;
        quint32 length = 0;
        values.reset();
        if (!reader.readUtf(body.targetUri) || !reader.readUtf(body.responseUri) || !reader.readU32(length) ||
            !values.readValue(body.value))
            return false;
        bodies.append(std::move(body));
    }
    return true;
}

// One value behind the AMF 0 switch marker, with fresh tables.
void writeSwitched(Writer& writer, const QVariant& value)
{
    writer.writeU8(amf0::SwitchToAmf3);
    writer.resetTables();
    writer.writeValue(value);
}

QByteArray valueBytes(const QVariant& value, const ClassRegistry& registry, bool isBody)
{
    Writer writer(registry);
    // A plain list as a body becomes an AMF 0 strict array with every item behind its own switch
    // marker: two items give 0A 00 00 00 02, then 11 and the first item, 11 and the second. The
    // tables restart per item, so no reference crosses from one to the next. A list in a header,
    // or a ListPtr, goes whole behind one marker.
    if (isBody && value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList items = value.toList();
        writer.writeU8(amf0::StrictArray);
        writer.writeU32(quint32(items.size()));
        for (const QVariant& item : items)
            writeSwitched(writer, item);
    } else {
        writeSwitched(writer, value);
    }
    return writer.take();
}

quint16 checkedCount(qsizetype count, const char* what)
{
    // The callers loop up to the returned number, so the count written and the entries that follow
    // agree. With 70000 entries a bare cast would give 4464; here 65535 are written.
    if (count > 0xFFFF) {
        qWarning("amf: a packet holds at most 65535 %s; the rest is left out", what);
        return 0xFFFF;
    }
    return quint16(count);
}

} // namespace

QByteArray encodePacket(const Packet& packet, const ClassRegistry& registry)
{
    Writer writer(registry);
    writer.writeU16(packet.version);
    const quint16 headerCount = checkedCount(packet.headers.size(), "headers");
    writer.writeU16(headerCount);
    for (int i = 0; i < headerCount; ++i) {
        const PacketHeader& header = packet.headers.at(i);
        // Encoded ahead of the name because its size must be known when the length field is
        // written.
        const QByteArray value = valueBytes(header.value, registry, false);
        writer.writeUtf(header.name);
        writer.writeU8(header.mustUnderstand ? 1 : 0);
        writer.writeU32(quint32(value.size()));
        writer.writeBytes(value);
    }
    const quint16 bodyCount = checkedCount(packet.bodies.size(), "bodies");
    writer.writeU16(bodyCount);
    for (int i = 0; i < bodyCount; ++i) {
        const PacketBody& body = packet.bodies.at(i);
        const QByteArray value = valueBytes(body.value, registry, true);
        writer.writeUtf(body.targetUri);
        writer.writeUtf(body.responseUri);
        writer.writeU32(quint32(value.size()));
        writer.writeBytes(value);
    }
    return writer.take();
}

PacketResult decodePacket(const QByteArray& bytes, const Limits& limits, const ClassRegistry& registry)
{
    Reader reader(bytes, limits, registry);
    Amf0Reader values(reader);
    PacketResult result;
    Packet& packet = result.packet;
    // The chain stops at the first failure, so leftover bytes are reported only when everything
    // before them was read; bytes after the last body make the whole packet an error.
    if (reader.readU16(packet.version) && readHeaders(reader, values, packet.headers) &&
        readBodies(reader, values, packet.bodies) && !reader.atEnd())
        reader.fail(Error::Trailing, QStringLiteral("%1 bytes after the last body").arg(reader.remaining()));
    result.error = reader.error();
    // A caller gets either a complete packet or an empty one with the error, not the headers of a
    // message whose bodies failed.
    if (result.hasError())
        result.packet = Packet{};
    return result;
}

} // namespace runtime::amf
