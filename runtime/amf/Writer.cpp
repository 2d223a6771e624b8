#include "runtime/amf/Writer.h"

#include "runtime/amf/Markers.h"
#include "runtime/amf/Properties.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QtEndian>

#include <bit>

namespace runtime::amf {
namespace {

constexpr qint64 kMinInt29 = -(qint64(1) << 28);
constexpr qint64 kMaxInt29 = (qint64(1) << 28) - 1;
constexpr qint64 kMaxLength = (qint64(1) << 28) - 1; // the largest length a U29 header can carry

// These values live outside the QVariant (shared by its copies), which makes their address an identity.
static_assert(sizeof(MixedArray) > 3 * sizeof(void*));
static_assert(sizeof(Vector) > 3 * sizeof(void*));
static_assert(sizeof(Dictionary) > 3 * sizeof(void*));

quint8 vectorMarker(Vector::Kind kind)
{
    switch (kind) {
    case Vector::Int:
        return marker::VectorInt;
    case Vector::UInt:
        return marker::VectorUInt;
    case Vector::Double:
        return marker::VectorDouble;
    default:
        return marker::VectorObject;
    }
}

} // namespace

Writer::Writer(const ClassRegistry& registry)
    : m_registry(registry)
{
}

void Writer::writeU8(quint8 value)
{
    m_out.append(char(value));
}

void Writer::writeU16(quint16 value)
{
    char buffer[2];
    qToBigEndian(value, buffer);
    m_out.append(buffer, 2);
}

void Writer::writeU32(quint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    m_out.append(buffer, 4);
}

void Writer::writeDouble(double value)
{
    char buffer[8];
    qToBigEndian(std::bit_cast<quint64>(value), buffer);
    m_out.append(buffer, 8);
}

void Writer::writeU29(quint32 value)
{
    value &= 0x1FFFFFFF;
    if (value < 0x80) {
        writeU8(quint8(value));
    } else if (value < 0x4000) {
        writeU8(quint8(0x80 | (value >> 7)));
        writeU8(quint8(value & 0x7F));
    } else if (value < 0x200000) {
        writeU8(quint8(0x80 | (value >> 14)));
        writeU8(quint8(0x80 | ((value >> 7) & 0x7F)));
        writeU8(quint8(value & 0x7F));
    } else {
        writeU8(quint8(0x80 | (value >> 22)));
        writeU8(quint8(0x80 | ((value >> 15) & 0x7F)));
        writeU8(quint8(0x80 | ((value >> 8) & 0x7F)));
        writeU8(quint8(value & 0xFF));
    }
}

void Writer::writeBytes(const QByteArray& raw)
{
    m_out.append(raw);
}

void Writer::writeUtf(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 0xFFFF) {
        qWarning("amf: a text of %lld bytes cut to 65535", qint64(utf8.size()));
        utf8.truncate(0xFFFF);
    }
    writeU16(quint16(utf8.size()));
    m_out.append(utf8);
}

void Writer::writeUtf8(const QString& text)
{
    if (text.isEmpty()) {
        writeU8(0x01);
        return;
    }
    const qsizetype known = m_strings.size();
    int& index = m_strings[text]; // one lookup: a new text is entered with 0
    if (m_strings.size() == known) {
        writeU29(quint32(index) << 1);
        return;
    }
    index = int(known);
    // Most texts are ASCII: their UTF-8 is their characters, copied straight into the output.
    const QChar* chars = text.constData();
    const qsizetype length = text.size();
    qsizetype ascii = 0;
    while (ascii < length && chars[ascii].unicode() < 0x80)
        ++ascii;
    if (ascii == length && length <= kMaxLength) {
        writeU29((quint32(length) << 1) | 1);
        const qsizetype at = m_out.size();
        m_out.resize(at + length);
        char* out = m_out.data() + at;
        for (qsizetype i = 0; i < length; ++i)
            out[i] = char(chars[i].unicode());
        return;
    }
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxLength) {
        qWarning("amf: a text of %lld bytes cut to the longest length AMF 3 can carry", qint64(utf8.size()));
        utf8.truncate(kMaxLength);
    }
    writeU29((quint32(utf8.size()) << 1) | 1);
    m_out.append(utf8);
}

void Writer::writeInteger(qint64 value)
{
    if (value >= kMinInt29 && value <= kMaxInt29) {
        writeU8(marker::Integer);
        writeU29(quint32(value) & 0x1FFFFFFF);
    } else {
        writeU8(marker::Double);
        writeDouble(double(value));
    }
}

void Writer::resetTables()
{
    m_strings.clear();
    m_objects.clear();
    m_objectCount = 0;
    m_traits.clear();
    m_dynamicTraits = -1;
    m_collectionTraits = -1;
    m_sealedByNames.clear();
    for (RecordClass& record : m_classes)
        record.traitsIndex = -1;
}

void Writer::writeValue(const QVariant& value)
{
    const int id = value.metaType().id();
    if (!value.isValid()) {
        writeU8(marker::Undefined);
    } else if (isNull(value)) {
        writeU8(marker::Null);
    } else if (id == QMetaType::Bool) {
        writeU8(value.toBool() ? marker::True : marker::False);
    } else if (isIntegralType(id) && (id != QMetaType::ULongLong || value.toULongLong() <= quint64(kMaxInt29))) {
        writeInteger(value.toLongLong());
    } else if (id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::ULongLong) {
        writeU8(marker::Double);
        writeDouble(value.toDouble());
    } else if (id == QMetaType::QString) {
        writeString(*static_cast<const QString*>(value.constData()));
    } else if (id == QMetaType::QDateTime) {
        writeDate(value.toDateTime());
    } else if (id == QMetaType::QVariantList || id == QMetaType::QStringList) {
        writeDenseArray(value.toList());
    } else if (id == QMetaType::QVariantMap) {
        writeMap(value.toMap());
    } else if (id == QMetaType::QByteArray) {
        writeU8(marker::ByteArray);
        countObject();
        writeByteArray(value.toByteArray());
    } else {
        writeCustom(value);
    }
}

// The codec's own types (Value.h).
void Writer::writeCustom(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<ObjectPtr>()) {
        writeObject(*static_cast<const ObjectPtr*>(value.constData()));
    } else if (type == QMetaType::fromType<ListPtr>()) {
        writeList(*static_cast<const ListPtr*>(value.constData()));
    } else if (type == QMetaType::fromType<BytesPtr>()) {
        writeSharedBytes(*static_cast<const BytesPtr*>(value.constData()));
    } else if (type == QMetaType::fromType<XmlDocument>()) {
        writeXml(marker::XmlDocument, value.value<XmlDocument>().text);
    } else if (type == QMetaType::fromType<Xml>()) {
        writeXml(marker::Xml, value.value<Xml>().text);
    } else if (type == QMetaType::fromType<MixedArray>() || type == QMetaType::fromType<Vector>() ||
               type == QMetaType::fromType<Dictionary>()) {
        // Copies of one mixed array, vector or dictionary share their data, so a value that the reader produced
        // from a reference goes out as a reference again (and a value repeated many times inside itself stays
        // small).
        const void* identity = value.constData();
        const quint8 m = type == QMetaType::fromType<MixedArray>() ? marker::Array
                         : type == QMetaType::fromType<Vector>()
                             ? vectorMarker(static_cast<const Vector*>(identity)->kind)
                             : marker::Dictionary;
        if (begin(m, identity) != Entry::New)
            return;
        m_held.append(value);
        if (type == QMetaType::fromType<MixedArray>())
            writeMixedArray(*static_cast<const MixedArray*>(identity));
        else if (type == QMetaType::fromType<Vector>())
            writeVector(*static_cast<const Vector*>(identity));
        else
            writeDictionary(*static_cast<const Dictionary*>(identity));
        finish(identity);
    } else {
        qWarning("amf: a value of type %s written as null", type.name());
        writeU8(marker::Null);
    }
}

void Writer::writeSharedBytes(const BytesPtr& bytes)
{
    if (!bytes) {
        writeU8(marker::Null);
        return;
    }
    if (begin(marker::ByteArray, bytes.data(), false) != Entry::New)
        return;
    m_held.append(wrap(bytes));
    writeByteArray(*bytes);
}

Writer::Entry Writer::begin(quint8 m, const void* identity, bool cyclesPossible)
{
    const qsizetype known = m_objects.size();
    int& entry = m_objects[identity]; // one lookup: a new value is entered with 0
    if (m_objects.size() != known) {
        entry = (m_objectCount++ << 1) | (cyclesPossible ? 1 : 0);
        writeU8(m);
        return Entry::New;
    }
    if (entry & 1) {
        qWarning("amf: a value that contains itself; the inner occurrence is written as null");
        writeU8(marker::Null);
        return Entry::Cycle;
    }
    writeU8(m);
    writeU29(quint32(entry >> 1) << 1);
    return Entry::Reference;
}

void Writer::finish(const void* identity)
{
    const auto it = m_objects.find(identity);
    if (it != m_objects.end())
        *it &= ~1;
}

void Writer::writeString(const QString& text)
{
    if (text.isNull()) {
        writeU8(marker::Null);
        return;
    }
    writeU8(marker::String);
    writeUtf8(text);
}

void Writer::writeDate(const QDateTime& date)
{
    if (!date.isValid()) {
        writeU8(marker::Null);
        return;
    }
    writeU8(marker::Date);
    countObject();
    writeU29(0x01);
    writeDouble(double(date.toMSecsSinceEpoch()));
}

void Writer::writeXml(quint8 m, const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxLength) {
        qWarning("amf: an XML text of %lld bytes written as null", qint64(utf8.size()));
        writeU8(marker::Null);
        return;
    }
    writeU8(m);
    countObject();
    writeU29((quint32(utf8.size()) << 1) | 1);
    m_out.append(utf8);
}

// The body of a byte array (marker and reference handled by the caller for shared bytes).
void Writer::writeByteArray(const QByteArray& bytes)
{
    if (bytes.size() > kMaxLength) {
        qWarning("amf: a byte array of %lld bytes is longer than AMF 3 can carry; written empty", qint64(bytes.size()));
        writeU29(0x01);
        return;
    }
    writeU29((quint32(bytes.size()) << 1) | 1);
    m_out.append(bytes);
}

void Writer::writeDenseArray(const QVariantList& items)
{
    writeU8(marker::Array);
    countObject();
    writeU29((quint32(items.size()) << 1) | 1);
    writeUtf8(QString()); // no associative part
    for (const QVariant& item : items)
        writeValue(item);
}

// A list goes out as an ArrayCollection (externalizable, its body one dense array of the unfiltered source).
void Writer::writeList(const ListPtr& list)
{
    if (!list) {
        writeU8(marker::Null);
        return;
    }
    if (begin(marker::Object, list.data()) != Entry::New)
        return;
    m_held.append(wrap(list));
    if (!writeTraitsReference({TraitsKey::External, alias::ArrayCollection, {}, nullptr}, m_collectionTraits)) {
        writeU29(0x07);
        writeUtf8(alias::ArrayCollection);
    }
    writeDenseArray(list->source());
    finish(list.data());
}

void Writer::writeMixedArray(const MixedArray& array)
{
    writeU29((quint32(array.dense.size()) << 1) | 1);
    for (const auto& [key, value] : array.assoc) {
        if (key.isEmpty())
            continue; // the empty name ends the associative part
        writeUtf8(key);
        writeValue(value);
    }
    writeUtf8(QString());
    for (const QVariant& item : array.dense)
        writeValue(item);
}

void Writer::writeObject(const ObjectPtr& object)
{
    if (!object) {
        writeU8(marker::Null);
        return;
    }
    if (begin(marker::Object, object.data()) != Entry::New)
        return;
    m_held.append(wrap(object));
    if (const auto* generic = qobject_cast<const GenericObject*>(object.data())) {
        const QString& alias = generic->alias();
        const ClassRegistry::External* external = alias.isEmpty() ? nullptr : m_registry.externalizable(alias);
        if (external && external->writer)
            writeExternal(alias, *external, *object);
        else
            writeGeneric(*generic);
    } else {
        RecordClass& record = recordClass(object->metaObject());
        if (record.external && record.external->writer)
            writeExternal(record.alias, *record.external, *object);
        else
            writeRecord(record, *object);
    }
    finish(object.data());
}

void Writer::writeExternal(const QString& alias, const ClassRegistry::External& external, const QObject& object)
{
    if (!writeTraitsReference({TraitsKey::External, alias, {}, nullptr})) {
        writeU29(0x07);
        writeUtf8(alias);
    }
    external.writer(*this, object);
}

// A record: a typed object with sealed traits, its wire properties in declaration order.
void Writer::writeRecord(RecordClass& record, const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    if (record.traitsIndex >= 0) {
        writeU29((quint32(record.traitsIndex) << 2) | 0x01);
    } else {
        const TraitsKey key{TraitsKey::Record, record.alias, {}, meta};
        if (!writeTraitsReference(key)) {
            writeU29((quint32(record.properties.size()) << 4) | 0x03);
            writeUtf8(record.alias);
            for (int index : std::as_const(record.properties))
                writeUtf8(QString::fromLatin1(meta->property(index).name()));
        }
        record.traitsIndex = m_traits.value(key);
    }
    for (qsizetype i = 0; i < record.properties.size(); ++i)
        writeProperty(object, record.properties.at(i), record.types.at(i));
}

namespace {

// What QMetaProperty::read does for a property of type T, without a QVariant around the value.
template <class T> T readProperty(const QObject& object, int index)
{
    T value{};
    int status = -1;
    void* argv[] = {&value, nullptr, &status};
    QMetaObject::metacall(const_cast<QObject*>(&object), QMetaObject::ReadProperty, index, argv);
    if (argv[0] != &value)
        return *static_cast<const T*>(argv[0]); // the class handed back a pointer to its own value
    return value;
}

} // namespace

// One wire property of a record: the common types read and written directly, any other through a QVariant.
void Writer::writeProperty(const QObject& object, int index, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QString:
        writeString(readProperty<QString>(object, index));
        return;
    case QMetaType::Double:
        writeU8(marker::Double);
        writeDouble(readProperty<double>(object, index));
        return;
    case QMetaType::Int:
        writeInteger(readProperty<int>(object, index));
        return;
    case QMetaType::Bool:
        writeU8(readProperty<bool>(object, index) ? marker::True : marker::False);
        return;
    default:
        break;
    }
    if (type == QMetaType::fromType<ObjectPtr>()) {
        writeObject(readProperty<ObjectPtr>(object, index));
        return;
    }
    if (type == QMetaType::fromType<ListPtr>()) {
        writeList(readProperty<ListPtr>(object, index));
        return;
    }
    if (type == QMetaType::fromType<BytesPtr>()) {
        writeSharedBytes(readProperty<BytesPtr>(object, index));
        return;
    }
    const bool asVariant = type == QMetaType::fromType<QVariant>();
    QVariant value = asVariant ? QVariant() : QVariant(type);
    int status = -1;
    void* argv[] = {asVariant ? &value : value.data(), &value, &status};
    QMetaObject::metacall(const_cast<QObject*>(&object), QMetaObject::ReadProperty, index, argv);
    if (status == -1 && !asVariant && argv[0] != value.data())
        value = QVariant(type, argv[0]); // the class handed back a pointer to its own value
    writeValue(value);
}

// A generic object: with an alias, its fields as sealed members; anonymous, its fields as dynamic members.
void Writer::writeGeneric(const GenericObject& object)
{
    const QStringList& names = object.names();
    const QVariantList& values = object.values();
    if (object.alias().isEmpty()) {
        if (!writeTraitsReference({TraitsKey::Dynamic, QString(), {}, nullptr}, m_dynamicTraits)) {
            writeU29(0x0B);
            writeUtf8(QString());
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.at(i).isEmpty())
                continue; // the empty name ends the dynamic members
            writeUtf8(names.at(i));
            writeValue(values.at(i));
        }
        writeUtf8(QString());
        return;
    }
    // Plain objects of one shape share their list of names: its address finds their traits without hashing names.
    const auto shape = m_sealedByNames.constFind(names.constData());
    if (!names.isEmpty() && shape != m_sealedByNames.cend() && shape->alias == object.alias()) {
        writeU29((quint32(shape->index) << 2) | 0x01);
    } else {
        const TraitsKey key{TraitsKey::Sealed, object.alias(), names};
        if (!writeTraitsReference(key)) {
            writeU29((quint32(names.size()) << 4) | 0x03);
            writeUtf8(object.alias());
            for (const QString& name : names)
                writeUtf8(name);
        }
        if (!names.isEmpty())
            m_sealedByNames.insert(names.constData(), {object.alias(), names, m_traits.value(key)});
    }
    for (const QVariant& value : values)
        writeValue(value);
}

void Writer::writeMap(const QVariantMap& map)
{
    writeU8(marker::Object);
    countObject();
    if (!writeTraitsReference({TraitsKey::Dynamic, QString(), {}, nullptr}, m_dynamicTraits)) {
        writeU29(0x0B);
        writeUtf8(QString());
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        writeUtf8(it.key());
        writeValue(it.value());
    }
    writeUtf8(QString());
}

// True when traits of this key went out before (a traits reference was written); else they take the next index.
bool Writer::writeTraitsReference(const TraitsKey& key)
{
    const auto it = m_traits.constFind(key);
    if (it != m_traits.cend()) {
        writeU29((quint32(*it) << 2) | 0x01);
        return true;
    }
    m_traits.insert(key, int(m_traits.size()));
    return false;
}

bool Writer::writeTraitsReference(const TraitsKey& key, int& cached)
{
    if (cached >= 0) {
        writeU29((quint32(cached) << 2) | 0x01);
        return true;
    }
    const bool known = writeTraitsReference(key);
    cached = m_traits.value(key);
    return known;
}

void Writer::writeVector(const Vector& vector)
{
    writeU29((quint32(vector.items.size()) << 1) | 1);
    writeU8(vector.fixed ? 0x01 : 0x00);
    if (vectorMarker(vector.kind) == marker::VectorObject)
        writeUtf8(vector.typeName);
    for (const QVariant& item : vector.items) {
        if (vector.kind == Vector::Int)
            writeU32(quint32(qint32(item.toInt())));
        else if (vector.kind == Vector::UInt)
            writeU32(item.toUInt());
        else if (vector.kind == Vector::Double)
            writeDouble(item.toDouble());
        else
            writeValue(item);
    }
}

void Writer::writeDictionary(const Dictionary& dictionary)
{
    writeU29((quint32(dictionary.entries.size()) << 1) | 1);
    writeU8(dictionary.weakKeys ? 0x01 : 0x00);
    for (const auto& [key, value] : dictionary.entries) {
        writeValue(key);
        writeValue(value);
    }
}

Writer::RecordClass& Writer::recordClass(const QMetaObject* meta)
{
    auto it = m_classes.find(meta);
    if (it != m_classes.end())
        return *it;
    RecordClass record;
    record.alias = m_registry.aliasOfClass(meta);
    record.external = record.alias.isEmpty() ? nullptr : m_registry.externalizable(record.alias);
    record.properties = wireProperties(meta);
    for (int index : std::as_const(record.properties))
        record.types.append(meta->property(index).metaType());
    return *m_classes.insert(meta, std::move(record));
}

} // namespace runtime::amf
