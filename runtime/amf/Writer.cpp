#include "runtime/amf/Writer.h"

#include "runtime/amf/Markers.h"
#include "runtime/amf/Properties.h"

#include <QDateTime>
#include <QMetaProperty>

#include <algorithm>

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
    , m_seed(quint64(size_t(QHashSeed::globalSeed())))
{
}

Writer::~Writer() = default;

// Room for `count` more bytes: at least double the room there was, so that appending stays amortised constant.
void Writer::grow(qsizetype count)
{
    const qsizetype used = m_pos - m_begin;
    const qsizetype room = m_end - m_begin;
    m_out.resize(std::max({used + count, 2 * room, qsizetype(256)})); // keeps the bytes; detaches a handed-out copy
    m_begin = m_out.data();
    m_pos = m_begin + used;
    m_end = m_begin + m_out.size();
}

void Writer::settle() const
{
    const qsizetype used = m_pos - m_begin;
    if (m_out.size() != used)
        m_out.resize(used); // only shortens: the data stays where it is
    m_end = m_pos;
}

const QByteArray& Writer::bytes() const
{
    settle();
    return m_out;
}

QByteArray Writer::take()
{
    settle();
    m_begin = m_pos = m_end = nullptr;
    return std::exchange(m_out, {});
}

void Writer::writeUtf(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > 0xFFFF) {
        qWarning("amf: a text of %lld bytes cut to 65535", qint64(utf8.size()));
        utf8.truncate(0xFFFF);
    }
    writeU16(quint16(utf8.size()));
    append(utf8.constData(), utf8.size());
}

void Writer::writeUtf8(const QString& text)
{
    writeText(text);
}

// writeText() for a text that is not empty and was not met lately at its address.
void Writer::writeTextByContent(const QString& text)
{
    const qsizetype length = text.size();
    if (length > kMaxLength) {
        writeOtherUtf8(text);
        return;
    }
    // Most texts are ASCII: they are found by a hash of their characters, and their UTF-8 is their characters,
    // copied straight into the output.
    const QChar* chars = text.constData();
    const detail::TextHash key = detail::hashText(chars, length, m_seed);
    if (!key.ascii) {
        writeOtherUtf8(text);
        return;
    }
    detail::TextTable::Slot* slot = m_asciiStrings.find(chars, length, key.hash);
    if (slot->entry != 0) {
        writeU29(quint32(slot->entry - 1) << 1);
        return;
    }
    writeU29((quint32(length) << 1) | 1);
    reserve(length);
    detail::narrowAscii(chars, length, m_pos);
    m_pos += length;
    m_asciiStrings.add(slot, chars, length, key.hash, m_stringCount++);
}

// A text that is not ASCII, or longer than a U29 length can carry (cut).
void Writer::writeOtherUtf8(const QString& text)
{
    const qsizetype known = m_otherStrings.size();
    int& index = m_otherStrings[text]; // one lookup: a new text is entered with 0
    if (m_otherStrings.size() == known) {
        writeU29(quint32(index) << 1);
        return;
    }
    index = m_stringCount++;
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kMaxLength) {
        qWarning("amf: a text of %lld bytes cut to the longest length AMF 3 can carry", qint64(utf8.size()));
        utf8.truncate(kMaxLength);
    }
    writeU29((quint32(utf8.size()) << 1) | 1);
    append(utf8.constData(), utf8.size());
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
    m_asciiStrings.clear();
    m_otherStrings.clear();
    m_stringCount = 0;
    m_objects.clear();
    m_open.clear();
    m_objectCount = 0;
    m_traits.clear();
    m_dynamicTraits = -1;
    m_collectionTraits = -1;
    m_sealedByNames.clear();
    for (const auto& record : m_classes)
        record->traitsIndex = -1;
}

void Writer::writeValue(const QVariant& value)
{
    const int id = value.metaType().id();
    const void* data = value.constData();
    switch (id) {
    case QMetaType::UnknownType: // not valid
        writeU8(marker::Undefined);
        return;
    case QMetaType::Nullptr:
        writeU8(marker::Null);
        return;
    case QMetaType::Bool:
        writeU8(*static_cast<const bool*>(data) ? marker::True : marker::False);
        return;
    case QMetaType::Int:
        writeInteger(*static_cast<const int*>(data));
        return;
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        writeInteger(value.toLongLong());
        return;
    case QMetaType::ULongLong:
        if (value.toULongLong() <= quint64(kMaxInt29)) {
            writeInteger(value.toLongLong());
        } else {
            writeU8(marker::Double);
            writeDouble(value.toDouble());
        }
        return;
    case QMetaType::Double:
        writeU8(marker::Double);
        writeDouble(*static_cast<const double*>(data));
        return;
    case QMetaType::Float:
        writeU8(marker::Double);
        writeDouble(value.toDouble());
        return;
    case QMetaType::QString:
        writeString(*static_cast<const QString*>(data));
        return;
    case QMetaType::QDateTime:
        writeDate(*static_cast<const QDateTime*>(data));
        return;
    case QMetaType::QVariantList:
        writeDenseArray(*static_cast<const QVariantList*>(data));
        return;
    case QMetaType::QStringList:
        writeDenseArray(value.toList());
        return;
    case QMetaType::QVariantMap:
        writeMap(*static_cast<const QVariantMap*>(data));
        return;
    case QMetaType::QByteArray:
        writeU8(marker::ByteArray);
        countObject();
        writeByteArray(*static_cast<const QByteArray*>(data));
        return;
    default:
        writeCustom(value, id);
        return;
    }
}

// The codec's own types (Value.h).
void Writer::writeCustom(const QVariant& value, int id)
{
    const void* data = value.constData();
    if (id == QMetaType::fromType<ObjectPtr>().id()) {
        writeObject(*static_cast<const ObjectPtr*>(data));
    } else if (id == QMetaType::fromType<ListPtr>().id()) {
        writeList(*static_cast<const ListPtr*>(data));
    } else if (id == QMetaType::fromType<BytesPtr>().id()) {
        writeSharedBytes(*static_cast<const BytesPtr*>(data));
    } else if (id == QMetaType::fromType<XmlDocument>().id()) {
        writeXml(marker::XmlDocument, static_cast<const XmlDocument*>(data)->text);
    } else if (id == QMetaType::fromType<Xml>().id()) {
        writeXml(marker::Xml, static_cast<const Xml*>(data)->text);
    } else if (id == QMetaType::fromType<MixedArray>().id() || id == QMetaType::fromType<Vector>().id() ||
               id == QMetaType::fromType<Dictionary>().id()) {
        // Copies of one mixed array, vector or dictionary share their data, so a value that the reader produced
        // from a reference goes out as a reference again (and a value repeated many times inside itself stays
        // small).
        const bool mixed = id == QMetaType::fromType<MixedArray>().id();
        const bool vector = id == QMetaType::fromType<Vector>().id();
        const quint8 m = mixed    ? marker::Array
                         : vector ? vectorMarker(static_cast<const Vector*>(data)->kind)
                                  : marker::Dictionary;
        int entry = 0;
        if (begin(m, data, entry) != Entry::New)
            return;
        m_held.append(value);
        if (mixed)
            writeMixedArray(*static_cast<const MixedArray*>(data));
        else if (vector)
            writeVector(*static_cast<const Vector*>(data));
        else
            writeDictionary(*static_cast<const Dictionary*>(data));
        finish(entry);
    } else {
        qWarning("amf: a value of type %s written as null", value.metaType().name());
        writeU8(marker::Null);
    }
}

template <class Ptr> void Writer::writeSharedBytes(Ptr&& bytes)
{
    if (!bytes) {
        writeU8(marker::Null);
        return;
    }
    const QByteArray* raw = bytes.data();
    int entry = 0;
    if (begin(marker::ByteArray, raw, entry, false) != Entry::New)
        return;
    m_heldBytes.push_back(std::forward<Ptr>(bytes));
    writeByteArray(*raw);
}

Writer::Entry Writer::begin(quint8 m, const void* identity, int& entry, bool cyclesPossible)
{
    bool inserted = false;
    // One lookup: a new value is entered with the next reference index.
    const Identity known = m_objects.insert(identity, {m_objectCount, int(m_open.size())}, inserted);
    entry = known.entry;
    if (inserted) {
        ++m_objectCount;
        m_open.push_back(cyclesPossible ? 1 : 0);
        writeU8(m);
        return Entry::New;
    }
    if (m_open[std::size_t(known.entry)]) {
        qWarning("amf: a value that contains itself; the inner occurrence is written as null");
        writeU8(marker::Null);
        return Entry::Cycle;
    }
    writeU8(m);
    writeU29(quint32(known.index) << 1);
    return Entry::Reference;
}

void Writer::writeString(const QString& text)
{
    if (text.isNull()) {
        writeU8(marker::Null);
        return;
    }
    writeU8(marker::String);
    writeText(text);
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
    append(utf8.constData(), utf8.size());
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
    append(bytes.constData(), bytes.size());
}

void Writer::writeDenseArray(const QVariantList& items)
{
    writeU8(marker::Array);
    countObject();
    writeU29((quint32(items.size()) << 1) | 1);
    writeU8(0x01); // no associative part: the empty name
    // Lists hold mostly objects: those go straight to writeObject().
    const int objectId = QMetaType::fromType<ObjectPtr>().id();
    for (const QVariant& item : items) {
        if (item.metaType().id() == objectId)
            writeObject(*static_cast<const ObjectPtr*>(item.constData()));
        else
            writeValue(item);
    }
}

// A list goes out as an ArrayCollection (externalizable, its body one dense array of the unfiltered source).
template <class Ptr> void Writer::writeList(Ptr&& list)
{
    if (!list) {
        writeU8(marker::Null);
        return;
    }
    const collections::ObservableList* raw = list.data();
    int entry = 0;
    if (begin(marker::Object, raw, entry) != Entry::New)
        return;
    m_heldLists.push_back(std::forward<Ptr>(list));
    if (m_collectionTraits >= 0) {
        writeU29((quint32(m_collectionTraits) << 2) | 0x01);
    } else {
        const TraitsKey key{TraitsKey::External, alias::ArrayCollection, {}, nullptr};
        if (!writeTraitsReference(key)) {
            writeU29(0x07);
            writeUtf8(alias::ArrayCollection);
        }
        m_collectionTraits = m_traits.value(key);
    }
    writeDenseArray(raw->source());
    finish(entry);
}

void Writer::writeMixedArray(const MixedArray& array)
{
    writeU29((quint32(array.dense.size()) << 1) | 1);
    for (const auto& [key, value] : array.assoc) {
        if (key.isEmpty())
            continue; // the empty name ends the associative part
        writeText(key);
        writeValue(value);
    }
    writeU8(0x01);
    for (const QVariant& item : array.dense)
        writeValue(item);
}

template <class Ptr> void Writer::writeObject(Ptr&& object)
{
    if (!object) {
        writeU8(marker::Null);
        return;
    }
    const QObject* raw = object.data();
    int entry = 0;
    if (begin(marker::Object, raw, entry) != Entry::New)
        return;
    m_heldObjects.push_back(std::forward<Ptr>(object));
    RecordClass& record = recordClass(raw->metaObject());
    if (record.generic) {
        const auto* generic = static_cast<const GenericObject*>(raw);
        const QString alias = generic->alias();
        const ClassRegistry::External* external = alias.isEmpty() ? nullptr : m_registry.externalizable(alias);
        if (external && external->writer)
            writeExternal(alias, *external, *raw);
        else
            writeGeneric(*generic);
    } else if (record.external && record.external->writer) {
        writeExternal(record.alias, *record.external, *raw);
    } else {
        writeRecord(record, *raw);
    }
    finish(entry);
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
            writeU29((quint32(record.fields.size()) << 4) | 0x03);
            writeUtf8(record.alias);
            for (const Field& field : record.fields)
                writeUtf8(QString::fromLatin1(meta->property(field.slot.index).name()));
        }
        record.traitsIndex = m_traits.value(key);
    }
    for (const Field& field : record.fields)
        writeProperty(object, field);
}

// What QMetaProperty::read hands the meta-call, with `argv` as it takes it.
void Writer::readProperty(const QObject& object, const Field& field, void** argv)
{
    const FieldSlot& slot = field.slot;
    if (field.direct)
        slot.owner->d.static_metacall(const_cast<QObject*>(&object), QMetaObject::ReadProperty, slot.ownIndex, argv);
    else
        QMetaObject::metacall(const_cast<QObject*>(&object), QMetaObject::ReadProperty, slot.index, argv);
}

// The same for a property of type T, without a QVariant around the value.
template <class T> T Writer::readProperty(const QObject& object, const Field& field)
{
    T value{};
    int status = -1;
    void* argv[] = {&value, nullptr, &status};
    readProperty(object, field, argv);
    if (argv[0] != &value)
        return *static_cast<const T*>(argv[0]); // the class handed back a pointer to its own value
    return value;
}

// One wire property of a record: the common types read and written directly, any other through a QVariant.
void Writer::writeProperty(const QObject& object, const Field& field)
{
    switch (field.kind) {
    case FieldKind::String:
        writeString(readProperty<QString>(object, field));
        return;
    case FieldKind::Double:
        writeU8(marker::Double);
        writeDouble(readProperty<double>(object, field));
        return;
    case FieldKind::Int:
        writeInteger(readProperty<int>(object, field));
        return;
    case FieldKind::Bool:
        writeU8(readProperty<bool>(object, field) ? marker::True : marker::False);
        return;
    case FieldKind::Object:
        writeObject(readProperty<ObjectPtr>(object, field));
        return;
    case FieldKind::List:
        writeList(readProperty<ListPtr>(object, field));
        return;
    case FieldKind::Bytes:
        writeSharedBytes(readProperty<BytesPtr>(object, field));
        return;
    case FieldKind::Other:
        break;
    }
    const QMetaType type = field.slot.type;
    const bool asVariant = type == QMetaType::fromType<QVariant>();
    QVariant value = asVariant ? QVariant() : QVariant(type);
    int status = -1;
    void* argv[] = {asVariant ? &value : value.data(), &value, &status};
    readProperty(object, field, argv);
    if (status == -1 && !asVariant && argv[0] != value.data())
        value = QVariant(type, argv[0]); // the class handed back a pointer to its own value
    writeValue(value);
}

// The traits of an anonymous object with dynamic members: inline the first time, a reference after.
void Writer::writeDynamicTraits()
{
    if (m_dynamicTraits >= 0) {
        writeU29((quint32(m_dynamicTraits) << 2) | 0x01);
        return;
    }
    const TraitsKey key{TraitsKey::Dynamic, QString(), {}, nullptr};
    if (!writeTraitsReference(key)) {
        writeU29(0x0B);
        writeU8(0x01);
    }
    m_dynamicTraits = m_traits.value(key);
}

// A generic object: with an alias, its fields as sealed members; anonymous, its fields as dynamic members.
void Writer::writeGeneric(const GenericObject& object)
{
    const QStringList& names = object.names();
    const QVariantList& values = object.values();
    const QString alias = object.alias();
    if (alias.isEmpty()) {
        writeDynamicTraits();
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.at(i).isEmpty())
                continue; // the empty name ends the dynamic members
            writeText(names.at(i));
            writeValue(values.at(i));
        }
        writeU8(0x01);
        return;
    }
    // Plain objects of one shape share their list of names: its address finds their traits without hashing names.
    const auto shape = m_sealedByNames.constFind(names.constData());
    if (!names.isEmpty() && shape != m_sealedByNames.cend() && shape->alias == alias) {
        writeU29((quint32(shape->index) << 2) | 0x01);
    } else {
        const TraitsKey key{TraitsKey::Sealed, alias, names};
        if (!writeTraitsReference(key)) {
            writeU29((quint32(names.size()) << 4) | 0x03);
            writeUtf8(alias);
            for (const QString& name : names)
                writeText(name);
        }
        if (!names.isEmpty())
            m_sealedByNames.insert(names.constData(), {alias, names, m_traits.value(key)});
    }
    for (const QVariant& value : values)
        writeValue(value);
}

void Writer::writeMap(const QVariantMap& map)
{
    writeU8(marker::Object);
    countObject();
    writeDynamicTraits();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        writeText(it.key());
        writeValue(it.value());
    }
    writeU8(0x01);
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
    if (RecordClass** known = m_classIndex.find(meta))
        return **known;
    auto record = std::make_unique<RecordClass>();
    bool inserted = false;
    m_classIndex.insert(meta, record.get(), inserted);
    record->generic = meta->inherits(&GenericObject::staticMetaObject);
    if (!record->generic) {
        record->alias = m_registry.aliasOfClass(meta);
        record->external = record->alias.isEmpty() ? nullptr : m_registry.externalizable(record->alias);
        for (int index : wireProperties(meta)) {
            Field field;
            field.slot = fieldSlot(meta, index);
            // A registered class is written as its own static meta-object describes it: no dynamic meta-object
            // (which would give another meta-object, not registered) stands between the object and its class.
            field.direct = !record->alias.isEmpty() && field.slot.owner->d.static_metacall;
            const QMetaType type = field.slot.type;
            const int id = type.id();
            field.kind = id == QMetaType::QString                   ? FieldKind::String
                         : id == QMetaType::Double                  ? FieldKind::Double
                         : id == QMetaType::Int                     ? FieldKind::Int
                         : id == QMetaType::Bool                    ? FieldKind::Bool
                         : type == QMetaType::fromType<ObjectPtr>() ? FieldKind::Object
                         : type == QMetaType::fromType<ListPtr>()   ? FieldKind::List
                         : type == QMetaType::fromType<BytesPtr>()  ? FieldKind::Bytes
                                                                    : FieldKind::Other;
            record->fields.push_back(field);
        }
    }
    m_classes.push_back(std::move(record));
    return *m_classes.back();
}

} // namespace runtime::amf
