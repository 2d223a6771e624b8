#include "runtime/amf/Reader.h"

#include "runtime/amf/Markers.h"
#include "runtime/amf/Properties.h"

#include <QDateTime>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace runtime::amf {
namespace {

// Dates outside the range that the script side can hold become invalid dates.
constexpr double kMaxDateMs = 8.64e15;

QString markerName(quint8 m)
{
    switch (m) {
    case marker::XmlDocument:
        return QStringLiteral("XML document");
    case marker::Date:
        return QStringLiteral("date");
    case marker::Array:
        return QStringLiteral("array");
    case marker::Object:
        return QStringLiteral("object");
    case marker::Xml:
        return QStringLiteral("XML");
    case marker::ByteArray:
        return QStringLiteral("byte array");
    case marker::VectorInt:
    case marker::VectorUInt:
    case marker::VectorDouble:
    case marker::VectorObject:
        return QStringLiteral("vector");
    case marker::Dictionary:
        return QStringLiteral("dictionary");
    default:
        return QStringLiteral("marker 0x%1").arg(m, 2, 16, QLatin1Char('0'));
    }
}

// A name copied from a string entry shares that entry's text, so most equal names are found by their address.
bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// Puts a value into a variant, as QVariant::fromValue would build it, but constructed in the variant's own storage:
// no temporary variant, and no call through the meta-type's copy and destroy functions. Every variant the reader
// reads into starts empty; one that holds a value already is simply assigned.
template <class T> Q_ALWAYS_INLINE void put(QVariant& out, T&& value)
{
    using V = std::remove_cvref_t<T>;
    static_assert(QVariant::Private::CanUseInternalSpace<V>);
    QVariant::Private& d = out.data_ptr();
    if (d.is_shared || d.packedType != 0) {
        out = QVariant::fromValue(V(std::forward<T>(value)));
        return;
    }
    new (&d.data.data) V(std::forward<T>(value));
    d.is_null = std::is_same_v<V, std::nullptr_t>; // what QVariant records for a null value
    d.packedType = quintptr(QMetaType::fromType<V>().iface()) >> 2;
}

// Moves a value read into a local variant out to the caller's one.
void take(QVariant& out, QVariant& value)
{
    if (out.isValid())
        out = std::move(value);
    else
        out.swap(value);
}

// The list a variant holds, without copying its pointer; null when it holds none.
const ListPtr* heldList(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<ListPtr>() ? static_cast<const ListPtr*>(v.constData()) : nullptr;
}

const ObjectPtr* heldObject(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<ObjectPtr>() ? static_cast<const ObjectPtr*>(v.constData()) : nullptr;
}

} // namespace

Reader::Reader(const QByteArray& bytes, const Limits& limits, const ClassRegistry& registry)
    : m_bytes(bytes)
    , m_data(m_bytes.constData())
    , m_end(m_bytes.size())
    , m_limits(limits)
    , m_registry(registry)
{
    // Room for the tables of a typical message at once (each entry takes at least two bytes of input).
    const qsizetype expected = qMin<qint64>(m_end / 32, 4096);
    m_objects.reserve(expected);
    m_strings.reserve(expected);
}

bool Reader::fail(Error::Kind kind, const QString& detail)
{
    if (!hasError())
        m_error = Error{kind, m_pos, detail};
    return false;
}

bool Reader::failNeed(qint64 n)
{
    if (hasError())
        return false;
    return fail(Error::Truncated, QStringLiteral("needs %1 bytes, %2 left").arg(n).arg(remaining()));
}

bool Reader::failDepth()
{
    if (hasError())
        return false;
    return fail(Error::LimitExceeded, QStringLiteral("nested deeper than %1").arg(m_limits.maxDepth));
}

bool Reader::failElements()
{
    return fail(Error::LimitExceeded, QStringLiteral("more than %1 elements").arg(m_limits.maxElements));
}

bool Reader::failAllocation()
{
    return fail(Error::LimitExceeded, QStringLiteral("more than %1 bytes allocated").arg(m_limits.maxAllocation));
}

bool Reader::readU16(quint16& out)
{
    if (!need(2))
        return false;
    out = qFromBigEndian<quint16>(m_data + m_pos);
    m_pos += 2;
    return true;
}

bool Reader::readU32(quint32& out)
{
    if (!need(4))
        return false;
    out = qFromBigEndian<quint32>(m_data + m_pos);
    m_pos += 4;
    return true;
}

bool Reader::readDouble(double& out)
{
    if (!need(8))
        return false;
    out = std::bit_cast<double>(qFromBigEndian<quint64>(m_data + m_pos));
    m_pos += 8;
    return true;
}

bool Reader::readLongU29(quint32& out)
{
    quint32 value = 0;
    quint8 byte = 0;
    for (int i = 0; i < 3; ++i) {
        if (!readU8(byte))
            return false;
        if (!(byte & 0x80)) {
            out = (value << 7) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7F);
    }
    if (!readU8(byte))
        return false;
    out = (value << 8) | byte; // the fourth byte carries eight bits
    return true;
}

bool Reader::readInt29(qint32& out)
{
    quint32 value = 0;
    if (!readU29(value))
        return false;
    out = (value & 0x10000000) ? qint32(value) - 0x20000000 : qint32(value);
    return true;
}

bool Reader::readBytes(qint64 n, QByteArray& out)
{
    if (!need(n) || !chargeAllocation(Limits::bytesCost(n)))
        return false;
    out = QByteArray(m_data + m_pos, n);
    m_pos += n;
    return true;
}

bool Reader::readText(qint64 length, QString& out)
{
    if (hasError())
        return false;
    if (length > remaining())
        return fail(Error::BadLength, QStringLiteral("text of %1 bytes, %2 left").arg(length).arg(remaining()));
    if (!chargeAllocation(Limits::textCost(length)))
        return false;
    out = length == 0 ? QStringLiteral("") : QString::fromUtf8(m_data + m_pos, length);
    m_pos += length;
    return true;
}

bool Reader::readUtf(QString& out)
{
    quint16 length = 0;
    return readU16(length) && readText(length, out);
}

bool Reader::readUtf8(QString& out)
{
    qsizetype entry = -1;
    if (!readStringEntry(entry))
        return false;
    out = entry < 0 ? QStringLiteral("") : m_strings.at(entry);
    return true;
}

bool Reader::readStringEntry(quint32 header, qsizetype& entry)
{
    if (!(header & 1)) {
        const quint32 index = header >> 1;
        if (index >= quint32(m_strings.size()))
            return fail(Error::BadReference,
                        QStringLiteral("string reference #%1 of %2").arg(index).arg(m_strings.size()));
        entry = qsizetype(index);
        return true;
    }
    const qint64 length = header >> 1;
    QString text;
    if (!readText(length, text))
        return false;
    if (length == 0) {
        entry = -1;
        return true;
    }
    if (!chargeAllocation(Limits::entryCost))
        return false;
    m_strings.append(std::move(text));
    entry = m_strings.size() - 1;
    return true;
}

void Reader::resetTables()
{
    m_strings.clear();
    m_objects.clear();
    m_otherObjects.clear();
    m_traits.clear();
}

bool Reader::readValue(QVariant& out)
{
    quint8 m = 0;
    return readU8(m) && readMarkedValue(m, out);
}

bool Reader::readMarkedValue(quint8 m, QVariant& out)
{
    switch (m) {
    case marker::Undefined:
        if (out.isValid())
            out = QVariant();
        return true;
    case marker::Null:
        put(out, nullptr);
        return true;
    case marker::False:
    case marker::True:
        put(out, m == marker::True);
        return true;
    case marker::Integer: {
        qint32 integer = 0;
        if (!readInt29(integer))
            return false;
        put(out, int(integer));
        return true;
    }
    case marker::Double: {
        double number = 0;
        if (!readDouble(number))
            return false;
        put(out, number);
        return true;
    }
    case marker::String:
        return readString(out);
    case marker::XmlDocument:
    case marker::Xml:
        return readXml(m, out);
    case marker::Date:
        return readDate(out);
    case marker::Array:
        return readArray(out);
    case marker::Object:
        return readObject(out);
    case marker::ByteArray:
        return readByteArray(out);
    case marker::VectorInt:
    case marker::VectorUInt:
    case marker::VectorDouble:
    case marker::VectorObject:
        return readVector(m, out);
    case marker::Dictionary:
        return readDictionary(out);
    default:
        return failMarker(m);
    }
}

bool Reader::readString(QVariant& out)
{
    qsizetype entry = -1;
    if (!readStringEntry(entry))
        return false;
    if (entry < 0)
        put(out, QString(QStringLiteral("")));
    else
        put(out, m_strings.at(entry));
    return true;
}

bool Reader::failMarker(quint8 m)
{
    --m_pos; // report the marker's own offset
    return fail(Error::BadMarker, QStringLiteral("unknown AMF 3 marker 0x%1").arg(m, 2, 16, QLatin1Char('0')));
}

// The U29 header of an object-table value; a reference is resolved here and reported through isReference.
bool Reader::readHeader(quint8 m, quint32& header, QVariant& out, bool& isReference)
{
    if (!readU29(header))
        return false;
    isReference = !(header & 1);
    return !isReference || readReference(m, header >> 1, out);
}

bool Reader::readReference(quint8 m, quint32 index, QVariant& out)
{
    if (index >= quint32(m_objects.size()))
        return fail(Error::BadReference, QStringLiteral("object reference #%1 of %2").arg(index).arg(m_objects.size()));
    const ObjectEntry& entry = m_objects.at(index);
    if (entry.marker != m)
        return fail(
            Error::BadReference,
            QStringLiteral("reference #%1 is a %2, not a %3").arg(index).arg(markerName(entry.marker), markerName(m)));
    if (!entry.ready)
        return fail(Error::BadReference,
                    QStringLiteral("reference #%1 to a %2 still being read").arg(index).arg(markerName(m)));
    if (entry.object)
        put(out, entry.object);
    else if (entry.list)
        put(out, entry.list);
    else
        out = m_otherObjects.at(entry.other);
    return true;
}

int Reader::addObject(quint8 m)
{
    if (!chargeAllocation(Limits::entryCost))
        return -1;
    m_objects.emplace_back().marker = m;
    return int(m_objects.size() - 1);
}

bool Reader::addReadyObject(quint8 m, const QVariant& value)
{
    const int slot = addObject(m);
    if (slot < 0)
        return false;
    fill({}, slot, value);
    return true;
}

void Reader::fill(const Targets& outer, int slot, const QVariant& value)
{
    if (const ObjectPtr* object = heldObject(value); object && *object)
        return fill(outer, slot, *object);
    if (const ListPtr* list = heldList(value); list && *list)
        return fill(outer, slot, *list);
    const qint32 other = qint32(m_otherObjects.size());
    m_otherObjects.append(value);
    fillEntries(outer, slot, [other](ObjectEntry& entry) { entry.other = other; });
}

void Reader::fill(const Targets& outer, int slot, const ObjectPtr& object)
{
    fillEntries(outer, slot, [&object](ObjectEntry& entry) { entry.object = object; });
}

void Reader::fill(const Targets& outer, int slot, const ListPtr& list)
{
    fillEntries(outer, slot, [&list](ObjectEntry& entry) { entry.list = list; });
}

template <class Set> void Reader::fillEntries(const Targets& outer, int slot, Set set)
{
    for (int target : outer) {
        set(m_objects[target]);
        m_objects[target].ready = true;
    }
    if (slot >= 0) {
        set(m_objects[slot]);
        m_objects[slot].ready = true;
    }
}

bool Reader::checkedLength(quint32 header, qint64& length)
{
    length = header >> 1;
    if (length > remaining())
        return fail(Error::BadLength, QStringLiteral("length %1, %2 bytes left").arg(length).arg(remaining()));
    return true;
}

// A declared count of entries, each taking at least minBytesEach bytes: checked against the bytes left and the
// limits before anything is reserved for it.
bool Reader::checkedCount(quint32 header, qint64 minBytesEach, qint64& count, qint64 costEach)
{
    count = header >> 1;
    if (count * minBytesEach > remaining())
        return fail(Error::BadLength, QStringLiteral("%1 entries in %2 bytes").arg(count).arg(remaining()));
    return chargeElements(count, costEach);
}

bool Reader::readXml(quint8 m, QVariant& out)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(m, header, out, isReference) || isReference)
        return !hasError();
    QString text;
    if (!readText(header >> 1, text) || !chargeAllocation(Limits::blockCost))
        return false;
    out = m == marker::XmlDocument ? QVariant::fromValue(XmlDocument{text}) : QVariant::fromValue(Xml{text});
    return addReadyObject(m, out);
}

bool Reader::readDate(QVariant& out)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(marker::Date, header, out, isReference) || isReference)
        return !hasError();
    double ms = 0;
    if (!readDouble(ms))
        return false;
    QDateTime date;
    if (std::isfinite(ms) && std::fabs(ms) <= kMaxDateMs)
        date = QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(ms)), Qt::UTC);
    out = QVariant(date);
    return addReadyObject(marker::Date, out);
}

bool Reader::readByteArray(QVariant& out)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(marker::ByteArray, header, out, isReference) || isReference)
        return !hasError();
    qint64 length = 0;
    if (!checkedLength(header, length) || !chargeAllocation(Limits::bytesCost(length)))
        return false;
    BytesPtr bytes = BytesPtr::create(m_data + m_pos, length);
    m_pos += length;
    put(out, std::move(bytes));
    return addReadyObject(marker::ByteArray, out);
}

// An array: its associative part (pairs until the empty name), then its dense part. A purely dense array is a
// ListPtr, entered in the object table before its items are read; one with names is a MixedArray.
bool Reader::readArray(QVariant& out, const Targets& outer)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(marker::Array, header, out, isReference) || isReference)
        return !hasError();
    qint64 count = 0;
    if (!checkedCount(header, 1, count))
        return false;
    Nesting depth(*this);
    if (!depth)
        return false;
    const int slot = addObject(marker::Array);
    if (slot < 0)
        return false;
    qsizetype keyEntry = -1;
    if (!readStringEntry(keyEntry))
        return false;
    if (keyEntry < 0) { // the empty name: no associative part
        if (!chargeAllocation(Limits::containerCost))
            return false;
        QVariantList items;
        if (!readItems(count, items))
            return false;
        ListPtr list = collections::ObservableList::create(std::move(items));
        fill(outer, slot, list);
        put(out, std::move(list));
        return true;
    }
    MixedArray mixed; // held in its own block by the QVariant, with its list of names in another
    if (!chargeAllocation(2 * Limits::blockCost) || !readAssoc(m_strings.at(keyEntry), mixed.assoc) ||
        !readItems(count, mixed.dense))
        return false;
    out = QVariant::fromValue(std::move(mixed));
    fill(outer, slot, out);
    return true;
}

bool Reader::readAssoc(QString key, QList<QPair<QString, QVariant>>& assoc)
{
    while (!key.isEmpty()) {
        QVariant value;
        if (!chargeElements(1, Limits::memberCost) || !readValue(value))
            return false;
        assoc.append({key, std::move(value)});
        if (!readUtf8(key))
            return false;
    }
    return true;
}

bool Reader::readItems(qint64 count, QVariantList& items)
{
    items.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        if (!readValue(items.emplace_back()))
            return false;
    }
    return true;
}

// An object: its traits (inline or a reference), then an externalizable body, or its sealed members followed,
// when dynamic, by name/value pairs until the empty name. The object enters the table before its traits.
bool Reader::readObject(QVariant& out, const Targets& outer)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(marker::Object, header, out, isReference) || isReference)
        return !hasError();
    const int slot = addObject(marker::Object);
    if (slot < 0)
        return false;
    int traitsIndex = int(header >> 2);
    const bool knownTraits = (header & 3) == 1 && (header >> 2) < quint32(m_traits.size()); // the common case
    if (!knownTraits && !readTraits(header, traitsIndex))
        return false;
    Nesting depth(*this);
    if (!depth)
        return false;
    Traits& traits = m_traits[traitsIndex];
    if (traits.kind == Traits::Unresolved)
        resolveKind(traits);
    switch (traits.kind) {
    case Traits::Collection:
    case Traits::Proxy:
        return readWrapped(traits.kind == Traits::Collection, outer, slot, out);
    case Traits::External:
        return readExternal(traitsIndex, outer, slot, out);
    default:
        break;
    }
    if (traits.factory) {
        if (ObjectPtr record = (*traits.factory)())
            return readRecord(traitsIndex, std::move(record), outer, slot, out);
    }
    return readGeneric(traitsIndex, outer, slot, out);
}

void Reader::resolveKind(Traits& traits)
{
    if (traits.externalizable) {
        if (traits.alias == alias::ArrayCollection) {
            traits.kind = Traits::Collection;
        } else if (traits.alias == alias::ObjectProxy) {
            traits.kind = Traits::Proxy;
        } else {
            traits.kind = Traits::External;
            traits.external = m_registry.externalizable(traits.alias);
        }
        return;
    }
    traits.kind = Traits::Plain;
    traits.factory = traits.alias.isEmpty() ? nullptr : m_registry.factory(traits.alias);
}

bool Reader::readTraits(quint32 header, int& index)
{
    if ((header & 3) == 1) {
        const quint32 reference = header >> 2;
        if (reference >= quint32(m_traits.size()))
            return fail(Error::BadReference,
                        QStringLiteral("traits reference #%1 of %2").arg(reference).arg(m_traits.size()));
        index = int(reference);
        return true;
    }
    Traits traits;
    traits.externalizable = (header & 4) != 0;
    traits.dynamic = !traits.externalizable && (header & 8) != 0;
    const qint64 sealedCount = traits.externalizable ? 0 : qint64(header >> 4);
    if (!readUtf8(traits.alias))
        return false;
    if (sealedCount > remaining())
        return fail(Error::BadLength, QStringLiteral("%1 member names in %2 bytes").arg(sealedCount).arg(remaining()));
    if (!chargeAllocation(Limits::entryCost + sealedCount * Limits::elementCost))
        return false;
    traits.sealed.reserve(sealedCount);
    for (qint64 i = 0; i < sealedCount; ++i) {
        QString name;
        if (!readUtf8(name))
            return false;
        traits.sealed.append(name);
    }
    m_traits.append(std::move(traits));
    index = int(m_traits.size() - 1);
    return true;
}

bool Reader::readExternal(int traitsIndex, const Targets& outer, int slot, QVariant& out)
{
    const QString alias = m_traits.at(traitsIndex).alias; // the traits table may grow while the body is read
    const ClassRegistry::External* external = m_traits.at(traitsIndex).external;
    if (!external || !external->reader)
        return fail(Error::BadExternal, QStringLiteral("no reader for the externalizable class \"%1\"").arg(alias));
    QVariant value;
    const bool ok = external->reader(*this, value);
    if (!ok && !hasError())
        fail(Error::BadExternal, QStringLiteral("the reader of \"%1\" failed").arg(alias));
    if (hasError())
        return false;
    fill(outer, slot, value);
    take(out, value);
    return true;
}

// The two wrappers of the message broker: an ArrayCollection holds one dense array (read as its ListPtr), an
// ObjectProxy one object (read as that object). An inline body fills the wrapper's own entry as soon as it exists.
bool Reader::readWrapped(bool isList, const Targets& outer, int slot, QVariant& out)
{
    if (!need(1))
        return false;
    Targets targets = outer;
    targets.append(slot);
    const quint8 next = quint8(m_data[m_pos]);
    QVariant value;
    bool ok = false;
    if (next == (isList ? marker::Array : marker::Object)) {
        ++m_pos;
        ok = isList ? readArray(value, targets) : readObject(value, targets);
    } else {
        ok = readValue(value);
    }
    if (!ok)
        return false;
    if (isList && !heldList(value))
        return fail(Error::BadExternal, QStringLiteral("an ArrayCollection without a dense array"));
    if (!m_objects.at(slot).ready) // (a body read inline has filled the entries; a reference or other value not)
        fill(targets, -1, value);
    take(out, value);
    return true;
}

void Reader::resolveRecordTraits(Traits& traits, const QMetaObject* meta)
{
    if (traits.meta == meta)
        return;
    traits.meta = meta;
    traits.recordCost = Limits::recordCost(meta);
    traits.fields.clear();
    traits.fields.reserve(traits.sealed.size());
    for (const QString& name : std::as_const(traits.sealed))
        traits.fields.append(fieldSlot(meta, wireIndex(meta, name)));
}

bool Reader::readRecord(int traitsIndex, ObjectPtr object, const Targets& outer, int slot, QVariant& out)
{
    const QMetaObject* meta = object->metaObject();
    Traits& traits = m_traits[traitsIndex];
    resolveRecordTraits(traits, meta);
    const QList<FieldSlot> fields = traits.fields; // shared: the traits table may grow while members are read
    const bool dynamic = traits.dynamic;
    if (!chargeAllocation(traits.recordCost) || !readSealedCount(fields.size()))
        return false;
    QObject* record = object.data();
    for (const FieldSlot& field : fields) {
        QVariant value;
        if (!readValue(value))
            return false;
        if (field.index >= 0)
            writeField(record, field, value);
    }
    QList<QPair<QString, QVariant>> extra;
    if (dynamic && !readDynamic(extra))
        return false;
    for (const auto& [name, value] : std::as_const(extra)) {
        const int index = wireIndex(meta, name);
        if (index >= 0)
            writeField(record, meta->property(index), value);
    }
    fill(outer, slot, object);
    put(out, std::move(object));
    return true;
}

// A plain object: its names shared with the last plain object of the same traits when they are the same. A list of
// names that was found without repeats once needs no second look.
bool Reader::readGeneric(int traitsIndex, const Targets& outer, int slot, QVariant& out)
{
    const Traits& traits = m_traits.at(traitsIndex);
    const bool dynamic = traits.dynamic;
    const qsizetype sealedCount = traits.sealed.size();
    if (!chargeAllocation(Limits::containerCost) || !readSealedCount(sealedCount, Limits::memberCost))
        return false;
    // The names of the last object of these traits begin with the sealed ones: a dynamic object starts from them.
    QStringList names = dynamic && traits.names.size() >= sealedCount ? traits.names : traits.sealed;
    QVariantList values;
    values.reserve(names.size());
    for (qsizetype i = 0; i < sealedCount; ++i) {
        if (!readValue(values.emplace_back()))
            return false;
    }
    if (dynamic) {
        if (!readDynamicMembers(traitsIndex, names, values))
            return false;
        if (values.capacity() > values.size())
            values.squeeze(); // fewer members than the last object: no slack kept in the graph
    }
    Traits& current = m_traits[traitsIndex]; // (the traits table may have grown while the members were read)
    const auto object = QSharedPointer<GenericObject>::create(current.alias);
    if (names.isSharedWith(current.uniqueNames)) {
        object->adoptFields(std::move(names), std::move(values));
    } else if (!GenericObject::hasRepeatedNames(names)) {
        current.uniqueNames = names;
        object->adoptFields(std::move(names), std::move(values));
    } else {
        object->setFields(std::move(names), std::move(values));
    }
    ObjectPtr read(object);
    fill(outer, slot, read);
    put(out, std::move(read));
    return true;
}

// The dynamic members after the sealed ones in `names` and `values`. `names` comes in as the names of the last plain
// object of these traits (or the sealed names), and is kept, shared, while the names read agree with it; the list
// it ends as becomes the one of the next object. A name read as a reference to the string entry that the kept name
// was copied from is the same name without comparing texts.
bool Reader::readDynamicMembers(int traitsIndex, QStringList& names, QVariantList& values)
{
    qsizetype count = values.size(); // the sealed members
    for (;;) {
        qsizetype entry = -1;
        if (!readStringEntry(entry))
            return false;
        if (entry < 0)
            break;                                 // the empty name ends the members
        const QString& name = m_strings.at(entry); // (the table may grow while the value is read)
        if (count < names.size() && sameText(names.at(count), name)) {
            ++count;
        } else {
            names.resize(count);
            names.append(name);
            ++count;
        }
        if (!chargeElements(1, Limits::memberCost) || !readValue(values.emplace_back()))
            return false;
    }
    if (count < names.size())
        names.resize(count); // (a resize detaches even when it keeps the size)
    Traits& traits = m_traits[traitsIndex];
    if (!names.isSharedWith(traits.names))
        traits.names = names;
    return true;
}

bool Reader::readSealedCount(qint64 count, qint64 costEach)
{
    if (hasError())
        return false;
    if (count > remaining())
        return fail(Error::BadLength, QStringLiteral("%1 members in %2 bytes").arg(count).arg(remaining()));
    return chargeElements(count, costEach);
}

bool Reader::readDynamic(QList<QPair<QString, QVariant>>& fields)
{
    for (;;) {
        QString name;
        if (!readUtf8(name))
            return false;
        if (name.isEmpty())
            return true;
        QVariant value;
        if (!chargeElements(1, Limits::memberCost) || !readValue(value))
            return false;
        fields.append({name, std::move(value)});
    }
}

bool Reader::readVector(quint8 m, QVariant& out)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(m, header, out, isReference) || isReference)
        return !hasError();
    const qint64 itemBytes = m == marker::VectorDouble ? 8 : m == marker::VectorObject ? 1 : 4;
    qint64 count = 0;
    quint8 fixed = 0;
    if (!checkedCount(header, itemBytes, count) || !readU8(fixed) || !chargeAllocation(Limits::blockCost))
        return false;
    const int slot = addObject(m);
    if (slot < 0)
        return false;
    Vector vector;
    vector.kind = m == marker::VectorInt      ? Vector::Int
                  : m == marker::VectorUInt   ? Vector::UInt
                  : m == marker::VectorDouble ? Vector::Double
                                              : Vector::Object;
    vector.fixed = fixed != 0;
    if (m == marker::VectorObject && !readUtf8(vector.typeName))
        return false;
    Nesting depth(*this);
    if (!depth || !readVectorItems(vector, count))
        return false;
    out = QVariant::fromValue(vector);
    fill({}, slot, out);
    return true;
}

bool Reader::readVectorItems(Vector& vector, qint64 count)
{
    vector.items.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        quint32 bits = 0;
        double number = 0;
        QVariant value;
        if (vector.kind == Vector::Int && readU32(bits))
            value = QVariant(int(qint32(bits)));
        else if (vector.kind == Vector::UInt && readU32(bits))
            value = QVariant(uint(bits));
        else if (vector.kind == Vector::Double && readDouble(number))
            value = QVariant(number);
        else if (vector.kind == Vector::Object)
            readValue(value);
        if (hasError())
            return false;
        vector.items.append(std::move(value));
    }
    return true;
}

bool Reader::readDictionary(QVariant& out)
{
    quint32 header = 0;
    bool isReference = false;
    if (!readHeader(marker::Dictionary, header, out, isReference) || isReference)
        return !hasError();
    qint64 count = 0;
    quint8 weak = 0;
    if (!checkedCount(header, 2, count, Limits::memberCost) || !readU8(weak) || !chargeAllocation(Limits::blockCost))
        return false;
    const int slot = addObject(marker::Dictionary);
    if (slot < 0)
        return false;
    Nesting depth(*this);
    if (!depth)
        return false;
    Dictionary dictionary;
    dictionary.weakKeys = weak != 0;
    dictionary.entries.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        QVariant key;
        QVariant value;
        if (!readValue(key) || !readValue(value))
            return false;
        dictionary.entries.append({std::move(key), std::move(value)});
    }
    out = QVariant::fromValue(dictionary);
    fill({}, slot, out);
    return true;
}

} // namespace runtime::amf
