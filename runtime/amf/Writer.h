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
#include "runtime/amf/Value.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace runtime::amf {

class Writer {
public:
    explicit Writer(const ClassRegistry& registry = ClassRegistry::global());

    const QByteArray& bytes() const { return m_out; }
    QByteArray take() { return std::exchange(m_out, {}); }
    const ClassRegistry& registry() const { return m_registry; }

    // --- raw numbers and bytes
    void writeU8(quint8 value);
    void writeU16(quint16 value);
    void writeU32(quint32 value);
    void writeDouble(double value);
    void writeU29(quint32 value); // value < 2^29
    void writeBytes(const QByteArray& raw);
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
    // What the writer needs of a record class, resolved once: its alias, its externalizable writer, its wire
    // properties with their types, and its traits index in the current tables (-1 before they went out).
    struct RecordClass {
        QString alias;
        const ClassRegistry::External* external = nullptr;
        QList<int> properties;
        QList<QMetaType> types;
        int traitsIndex = -1;
    };
    RecordClass& recordClass(const QMetaObject* meta);
    // How a shared value (an object, list, byte array or shared mixed value) went out: its marker and a reference
    // to an earlier occurrence, null for one still being written, or its marker with the body still to follow
    // (the caller writes it, then calls finish()).
    enum class Entry { New, Reference, Cycle };
    Entry begin(quint8 marker, const void* identity, bool cyclesPossible = true);
    void finish(const void* identity);
    void countObject() { ++m_objectCount; }
    void writeCustom(const QVariant& value);
    void writeSharedBytes(const BytesPtr& bytes);
    void writeString(const QString& text);
    void writeDate(const QDateTime& date);
    void writeXml(quint8 marker, const QString& text);
    void writeByteArray(const QByteArray& bytes);
    void writeDenseArray(const QVariantList& items);
    void writeList(const ListPtr& list);
    void writeMixedArray(const MixedArray& array);
    void writeObject(const ObjectPtr& object);
    void writeExternal(const QString& alias, const ClassRegistry::External& external, const QObject& object);
    void writeRecord(RecordClass& record, const QObject& object);
    void writeProperty(const QObject& object, int index, QMetaType type);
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
    // writeTraitsReference for keys without names, whose index is kept in `cached` (-1 before they went out).
    bool writeTraitsReference(const TraitsKey& key, int& cached);
    void writeVector(const Vector& vector);
    void writeDictionary(const Dictionary& dictionary);

    QByteArray m_out;
    const ClassRegistry& m_registry;
    QHash<QString, int> m_strings;
    // Shared values by identity: twice their reference index plus one while they are still being written.
    QHash<const void*, int> m_objects;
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
    QHash<const QMetaObject*, RecordClass> m_classes;
    QVariantList m_held; // keeps every object with a reference index alive, so no address is reused while writing
};

} // namespace runtime::amf
