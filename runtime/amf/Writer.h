#pragma once

// The AMF 3 writer: appends values to a byte buffer and keeps the three reference tables, so that a repeated
// string, a repeated object (the same ObjectPtr, ListPtr or BytesPtr) and repeated traits go out as references.
// Its output always decodes: a value that contains itself (an object or list met again while it is being written)
// goes out as null there, with a warning, since the reader refuses a reference to a value still being read. Copies of
// one MixedArray, Vector or Dictionary value (which share their data) are written once and referenced after. encode()
// and encodePacket() use it; externalizable writers (ClassRegistry::addExternalizable) get it to write the body of
// their object:
//
//   void writeAck(Writer& w, const QObject& msg)
//   {
//       w.writeU8(0x03);                      // flags
//       w.writeValue(field(&msg, "body"));    // any value, with references shared with the rest of the message
//       w.writeValue(QString("..."));
//   }
//
// Values written (see Value.h): undefined, null, bool, integers (inside the 29-bit range as integer, else as
// double), double, QString (null QString as null), QDateTime (invalid as null), XmlDocument, Xml, ListPtr (an
// ArrayCollection wrapping a dense array), QVariantList and QStringList (a plain dense array), MixedArray,
// ObjectPtr (a record as a typed object with sealed traits; a GenericObject with its alias and its fields as sealed
// members; an anonymous GenericObject with its fields as dynamic members), QVariantMap (an anonymous object with
// dynamic members), BytesPtr and QByteArray (byte array), Vector, Dictionary. Any other type is written as null.
// Multi-byte numbers are big-endian.

#include "runtime/amf/ClassRegistry.h"
#include "runtime/amf/Properties.h"
#include "runtime/amf/Value.h"
#include "runtime/amf/WriterTables.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtEndian>

#include <bit>
#include <memory>
#include <vector>

namespace runtime::amf {

class Writer {
public:
    explicit Writer(const ClassRegistry& registry = ClassRegistry::global());
    ~Writer();

    const QByteArray& bytes() const; // the bytes written so far; the reference holds them until the next write
    QByteArray take();
    const ClassRegistry& registry() const { return m_registry; }

    // --- raw numbers and bytes
    void writeU8(quint8 value)
    {
        if (m_pos == m_end)
            grow(1);
        *m_pos++ = char(value);
    }
    void writeU16(quint16 value)
    {
        reserve(2);
        qToBigEndian(value, m_pos);
        m_pos += 2;
    }
    void writeU32(quint32 value)
    {
        reserve(4);
        qToBigEndian(value, m_pos);
        m_pos += 4;
    }
    void writeDouble(double value)
    {
        reserve(8);
        qToBigEndian(std::bit_cast<quint64>(value), m_pos);
        m_pos += 8;
    }
    Q_ALWAYS_INLINE void writeU29(quint32 value) // value < 2^29
    {
        value &= 0x1FFFFFFF;
        reserve(4);
        char* p = m_pos;
        if (value < 0x80) {
            p[0] = char(value);
            m_pos = p + 1;
        } else if (value < 0x4000) {
            p[0] = char(0x80 | (value >> 7));
            p[1] = char(value & 0x7F);
            m_pos = p + 2;
        } else if (value < 0x200000) {
            p[0] = char(0x80 | (value >> 14));
            p[1] = char(0x80 | ((value >> 7) & 0x7F));
            p[2] = char(value & 0x7F);
            m_pos = p + 3;
        } else {
            p[0] = char(0x80 | (value >> 22));
            p[1] = char(0x80 | ((value >> 15) & 0x7F));
            p[2] = char(0x80 | ((value >> 8) & 0x7F));
            p[3] = char(value & 0xFF);
            m_pos = p + 4;
        }
    }
    void writeBytes(const QByteArray& raw) { append(raw.constData(), raw.size()); }
    void writeUtf(const QString& text); // 16-bit length, then UTF-8 (AMF 0 strings); longer texts are cut

    // --- AMF 3
    // A string without marker (UTF-8-vr), as a reference when it was written before ("" is never a reference).
    void writeUtf8(const QString& text);
    // One AMF 3 value: marker and encoding.
    void writeValue(const QVariant& value);
    // An integer: the integer type when it fits in 29 bits signed, else a double.
    void writeInteger(qint64 value);
    // Starts fresh string, object and traits tables (each AMF 3 value of a packet has its own).
    void resetTables();

private:
    // The output: m_out holds the bytes written (up to m_pos) and room to write into (up to m_end); its size is
    // that room, cut to the bytes written when it is handed out. Nothing else touches its data while it has room.
    void reserve(qsizetype count)
    {
        if (m_end - m_pos < count)
            grow(count);
    }
    void grow(qsizetype count);
    void append(const char* data, qsizetype count)
    {
        if (count <= 0)
            return;
        reserve(count);
        std::memcpy(m_pos, data, std::size_t(count));
        m_pos += count;
    }
    // The bytes written so far, as the size of m_out (leaves no room: the next write makes room again).
    void settle() const;

    // How a record property is read and written, resolved once per class.
    enum class FieldKind : quint8 { String, Double, Int, Bool, Object, List, Bytes, Other };
    struct Field {
        FieldSlot slot; // the property, the class that declares it and its index there
        FieldKind kind = FieldKind::Other;
        // Read through the static meta-call of the declaring class: for registered classes, whose meta-object is
        // their own static one. Otherwise through the object's meta-call.
        bool direct = false;
    };
    // What the writer needs of a class of objects, resolved once: whether it is a generic object; for records their
    // alias, their externalizable writer, their wire properties, and their traits index in the current tables (-1
    // before they went out).
    struct RecordClass {
        bool generic = false;
        QString alias;
        const ClassRegistry::External* external = nullptr;
        std::vector<Field> fields;
        int traitsIndex = -1;
    };
    RecordClass& recordClass(const QMetaObject* meta);
    // How a shared value (an object, list, byte array or shared mixed value) went out: its marker and a reference
    // to an earlier occurrence, null for one still being written, or its marker with the body still to follow
    // (the caller writes it, then calls finish() with the index that begin() gave).
    enum class Entry { New, Reference, Cycle };
    Entry begin(quint8 marker, const void* identity, int& entry, bool cyclesPossible = true);
    void finish(int entry)
    {
        if (std::size_t(entry) < m_open.size())
            m_open[std::size_t(entry)] = 0;
    }
    void countObject() { ++m_objectCount; }
    // writeUtf8(), with the texts that come again from the same string (or its copies) found inline.
    Q_ALWAYS_INLINE void writeText(const QString& text)
    {
        const qsizetype length = text.size();
        if (length == 0) {
            writeU8(0x01);
            return;
        }
        if (const int entry = m_asciiStrings.recent(text.constData(), length)) {
            writeU29(quint32(entry - 1) << 1);
            return;
        }
        writeTextByContent(text);
    }
    void writeTextByContent(const QString& text);
    void writeOtherUtf8(const QString& text);
    void writeCustom(const QVariant& value, int typeId);
    template <class Ptr> void writeSharedBytes(Ptr&& bytes);
    void writeString(const QString& text);
    void writeDate(const QDateTime& date);
    void writeXml(quint8 marker, const QString& text);
    void writeByteArray(const QByteArray& bytes);
    void writeDenseArray(const QVariantList& items);
    template <class Ptr> void writeList(Ptr&& list);
    void writeMixedArray(const MixedArray& array);
    template <class Ptr> void writeObject(Ptr&& object);
    void writeExternal(const QString& alias, const ClassRegistry::External& external, const QObject& object);
    void writeRecord(RecordClass& record, const QObject& object);
    static void readProperty(const QObject& object, const Field& field, void** argv);
    template <class T> static T readProperty(const QObject& object, const Field& field);
    void writeProperty(const QObject& object, const Field& field);
    void writeDynamicTraits();
    void writeGeneric(const GenericObject& object);
    void writeMap(const QVariantMap& map);
    // What one traits table entry describes; equal keys have equal traits on the wire.
    struct TraitsKey {
        enum Kind { External, Record, Sealed, Dynamic };
        Kind kind = Dynamic;
        QString alias;
        QStringList names;                 // sealed member names, for Sealed
        const QMetaObject* meta = nullptr; // the record class, for Record
        bool operator==(const TraitsKey&) const = default;
        friend size_t qHash(const TraitsKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, int(key.kind), key.alias, key.names, key.meta);
        }
    };
    bool writeTraitsReference(const TraitsKey& key);
    void writeVector(const Vector& vector);
    void writeDictionary(const Dictionary& dictionary);

    mutable QByteArray m_out;
    mutable char* m_begin = nullptr;
    mutable char* m_pos = nullptr;
    mutable char* m_end = nullptr;
    const ClassRegistry& m_registry;
    // The string table: ASCII texts in a table of their own, any other text by its QString; one index for both.
    quint64 m_seed = 0;
    detail::TextTable m_asciiStrings;
    QHash<QString, int> m_otherStrings;
    int m_stringCount = 0;
    // Shared values by identity, to their reference index and their entry in m_open, which marks the values still
    // being written (of those that may contain themselves).
    struct Identity {
        int index;
        int entry;
    };
    detail::AddressTable<Identity> m_objects;
    std::vector<quint8> m_open;
    int m_objectCount = 0;
    QHash<TraitsKey, int> m_traits;
    // Traits indices of the keys that every write meets: the dynamic anonymous object, the ArrayCollection, and
    // the sealed traits of plain objects by their list of names (objects of one shape share that list).
    int m_dynamicTraits = -1;
    int m_collectionTraits = -1;
    struct SealedShape {
        QString alias;
        QStringList names; // held, so that its address stays its own while it is in this table
        int index = -1;
    };
    QHash<const void*, SealedShape> m_sealedByNames;
    detail::AddressTable<RecordClass*> m_classIndex; // into m_classes
    std::vector<std::unique_ptr<RecordClass>> m_classes;
    // Every value with a reference index is held, so no address is reused while writing.
    std::vector<ObjectPtr> m_heldObjects;
    std::vector<ListPtr> m_heldLists;
    std::vector<BytesPtr> m_heldBytes;
    QVariantList m_held;
};

} // namespace runtime::amf
