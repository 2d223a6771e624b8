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
    const auto it = m_strings.constFind(text);
    if (it != m_strings.cend()) {
        writeU29(quint32(*it) << 1);
        return;
    }
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxLength) {
        qWarning("amf: a text of %lld bytes cut to the longest length AMF 3 can carry", qint64(utf8.size()));
        utf8.truncate(kMaxLength);
    }
    m_strings.insert(text, int(m_strings.size()));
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
        writeString(value.toString());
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
        writeObject(value.value<ObjectPtr>());
    } else if (type == QMetaType::fromType<ListPtr>()) {
        writeList(value.value<ListPtr>());
    } else if (type == QMetaType::fromType<BytesPtr>()) {
        writeSharedBytes(value.value<BytesPtr>());
    } else if (type == QMetaType::fromType<XmlDocument>()) {
        writeXml(marker::XmlDocument, value.value<XmlDocument>().text);
    } else if (type == QMetaType::fromType<Xml>()) {
        writeXml(marker::Xml, value.value<Xml>().text);
    } else if (type == QMetaType::fromType<MixedArray>() || type == QMetaType::fromType<Vector>() ||
               type == QMetaType::fromType<Dictionary>()) {
        if (!openValue(value.constData()))
            return;
        if (type == QMetaType::fromType<MixedArray>()) {
            if (!writeSharedValue(marker::Array, value))
                writeMixedArray(value.value<MixedArray>());
        } else if (type == QMetaType::fromType<Vector>()) {
            const Vector vector = value.value<Vector>();
            if (!writeSharedValue(vectorMarker(vector.kind), value))
                writeVector(vector);
        } else if (!writeSharedValue(marker::Dictionary, value)) {
            writeDictionary(value.value<Dictionary>());
        }
        closeValue(value.constData());
    } else {
        qWarning("amf: a value of type %s written as null", type.name());
        writeU8(marker::Null);
    }
}

// Copies of one mixed array, vector or dictionary share their data, so a value that the reader produced from a
// reference goes out as a reference again (and a value repeated many times inside itself stays small).
bool Writer::writeSharedValue(quint8 m, const QVariant& value)
{
    writeU8(m);
    if (writeReference(value.constData()))
        return true;
    m_held.append(value);
    return false;
}

void Writer::writeSharedBytes(const BytesPtr& bytes)
{
    if (!bytes) {
        writeU8(marker::Null);
        return;
    }
    writeU8(marker::ByteArray);
    if (writeReference(bytes.data()))
        return;
    m_held.append(wrap(bytes));
    writeByteArray(*bytes);
}

bool Writer::openValue(const void* identity)
{
    if (m_open.contains(identity)) {
        qWarning("amf: a value that contains itself; the inner occurrence is written as null");
        writeU8(marker::Null);
        return false;
    }
    m_open.insert(identity);
    return true;
}

// True when `identity` was written before (a reference went out); else it takes the next object index.
bool Writer::writeReference(const void* identity)
{
    const auto it = m_objects.constFind(identity);
    if (it != m_objects.cend()) {
        writeU29(quint32(*it) << 1);
        return true;
    }
    m_objects.insert(identity, m_objectCount++);
    return false;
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
    if (!openValue(list.data()))
        return;
    writeU8(marker::Object);
    if (!writeReference(list.data())) {
        m_held.append(wrap(list));
        if (!writeTraitsReference({TraitsKey::External, alias::ArrayCollection, {}, nullptr})) {
            writeU29(0x07);
            writeUtf8(alias::ArrayCollection);
        }
        writeDenseArray(list->source());
    }
    closeValue(list.data());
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
    if (!openValue(object.data()))
        return;
    writeU8(marker::Object);
    if (!writeReference(object.data())) {
        m_held.append(wrap(object));
        if (const auto* generic = qobject_cast<const GenericObject*>(object.data())) {
            const QString alias = generic->alias();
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
    }
    closeValue(object.data());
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
    for (qsizetype i = 0; i < record.properties.size(); ++i) {
        // What QMetaProperty::read does, with the property's type resolved once.
        const QMetaType type = record.types.at(i);
        const bool asVariant = type == QMetaType::fromType<QVariant>();
        QVariant value = asVariant ? QVariant() : QVariant(type);
        int status = -1;
        void* argv[] = {asVariant ? &value : value.data(), &value, &status};
        QMetaObject::metacall(const_cast<QObject*>(&object), QMetaObject::ReadProperty, record.properties.at(i), argv);
        if (status == -1 && !asVariant && argv[0] != value.data())
            value = QVariant(type, argv[0]); // the class handed back a pointer to its own value
        writeValue(value);
    }
}

// A generic object: with an alias, its fields as sealed members; anonymous, its fields as dynamic members.
void Writer::writeGeneric(const GenericObject& object)
{
    const QStringList& names = object.names();
    const QVariantList& values = object.values();
    if (object.alias().isEmpty()) {
        if (!writeTraitsReference({TraitsKey::Dynamic, QString(), {}, nullptr})) {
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
    if (!writeTraitsReference({TraitsKey::Sealed, object.alias(), names})) {
        writeU29((quint32(names.size()) << 4) | 0x03);
        writeUtf8(object.alias());
        for (const QString& name : names)
            writeUtf8(name);
    }
    for (const QVariant& value : values)
        writeValue(value);
}

void Writer::writeMap(const QVariantMap& map)
{
    writeU8(marker::Object);
    countObject();
    if (!writeTraitsReference({TraitsKey::Dynamic, QString(), {}, nullptr})) {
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
