#pragma once

// The AMF 3 reader: a cursor over one input with its end, the three reference tables (strings, objects, traits)
// and the limits. decode() and decodePacket() use it; externalizable readers (ClassRegistry::addExternalizable)
// get it to read the body of their object:
//
//   bool readAck(Reader& r, QVariant& out)
//   {
//       quint8 flags = 0;
//       if (!r.readU8(flags))
//           return false;                 // the error (Truncated, offset) is already recorded
//       auto msg = ObjectPtr(new AckMessage);
//       QVariant body;
//       if ((flags & 1) && !r.readValue(body))  // a reference to msg in here is an error: msg is still being read
//           return false;
//       if (flags & 0x80)
//           return r.fail(Error::BadExternal, QStringLiteral("unknown flag"));
//       ...; out = wrap(msg); return true;
//   }
//
// Every read returns false once an error is recorded (the first error wins and later reads do nothing), so a
// failed read can simply be passed up. Reads never throw, never assert on input and never read past the end.
// Multi-byte numbers are big-endian, as everywhere in AMF. A reference to an object, array, vector or dictionary
// that is still being read is an error (BadReference): no decoded value contains itself, so the shared pointers of
// a decoded graph free all of it, and a failed decode leaves nothing behind.

#include "runtime/amf/Codec.h"
#include "runtime/amf/Properties.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>

namespace runtime::amf {

namespace detail {
// One entry of the reader's object table. It owns a reference to its value, so a value that the graph has
// dropped again (one refused by a record property) stays valid for later references to it. Objects and dense
// arrays, nearly all entries, are held by their shared pointer; any other value in the reader's list of other
// values.
struct ReaderObjectEntry {
    quint8 marker = 0; // the marker whose references may point at it
    bool ready = false;
    qint32 other = -1; // the index of the value among the other values, when it is no object or list
    ObjectPtr object;
    ListPtr list;
};
} // namespace detail

} // namespace runtime::amf

// The object table grows by moving its entries as raw bytes (a QVariant and a QSharedPointer may be moved so).
Q_DECLARE_TYPEINFO(runtime::amf::detail::ReaderObjectEntry, Q_RELOCATABLE_TYPE);

namespace runtime::amf {

class Reader {
public:
    Reader(const QByteArray& bytes, const Limits& limits, const ClassRegistry& registry);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // --- cursor and errors
    qint64 offset() const { return m_pos; }
    qint64 remaining() const { return m_end - m_pos; }
    bool atEnd() const { return m_pos >= m_end; }
    bool hasError() const { return m_error.kind != Error::None; }
    const Error& error() const { return m_error; }
    // Records an error at the current offset (unless one is recorded already) and returns false.
    bool fail(Error::Kind kind, const QString& detail);
    const ClassRegistry& registry() const { return m_registry; }
    const Limits& limits() const { return m_limits; }

    // --- raw numbers and bytes
    bool readU8(quint8& out)
    {
        if (!need(1))
            return false;
        out = quint8(m_data[m_pos++]);
        return true;
    }
    bool readU16(quint16& out);
    bool readU32(quint32& out);
    bool readDouble(double& out);
    // The variable-length AMF 3 unsigned integer: one to four bytes, 29 bits.
    bool readU29(quint32& out)
    {
        if (m_pos < m_end && !hasError() && !(m_data[m_pos] & 0x80)) { // one byte, the common case
            out = quint8(m_data[m_pos++]);
            return true;
        }
        return readLongU29(out);
    }
    // The same, read as the signed 29-bit integer of the integer type (0x04).
    bool readInt29(qint32& out);
    // n raw bytes (checked against the bytes left and charged as a byte array against the allocation limit).
    bool readBytes(qint64 n, QByteArray& out);
    // A UTF-8 text with a 16-bit length before it (AMF 0 strings, packet names).
    bool readUtf(QString& out);
    // `length` bytes of UTF-8 as a text, without table (a length larger than the bytes left is BadLength).
    bool readText(qint64 length, QString& out);

    // --- AMF 3
    // A string without marker (UTF-8-vr): inline, or a reference into the string table.
    bool readUtf8(QString& out);
    // One AMF 3 value: its marker, then its encoding (see Value.h for the values produced).
    bool readValue(QVariant& out);
    // Starts fresh string, object and traits tables (each AMF 3 value of a packet has its own).
    void resetTables();

    // --- limits, for readers that build large things themselves
    bool enter() // one level deeper (false over maxDepth); pair with leave()
    {
        if (hasError() || m_depth >= m_limits.maxDepth)
            return failDepth();
        ++m_depth;
        return true;
    }
    void leave() { --m_depth; }
    // false over maxElements, or over maxAllocation with costEach bytes for each
    bool chargeElements(qint64 count, qint64 costEach = Limits::elementCost)
    {
        if (hasError())
            return false;
        m_elements += count;
        if (count < 0 || m_elements > m_limits.maxElements)
            return failElements();
        return chargeAllocation(count * costEach);
    }
    bool chargeAllocation(qint64 bytes) // false over maxAllocation
    {
        if (hasError())
            return false;
        m_allocated += bytes;
        if (bytes < 0 || m_allocated > m_limits.maxAllocation)
            return failAllocation();
        return true;
    }
    bool need(qint64 n) // false (Truncated) when fewer than n bytes are left
    {
        return n >= 0 && n <= m_end - m_pos && !hasError() ? true : failNeed(n);
    }

    // One level of nesting for the scope of a container read: `Reader::Nesting level(r); if (!level) return false;`
    class Nesting {
    public:
        explicit Nesting(Reader& reader)
            : m_reader(reader)
            , m_entered(reader.enter())
        {
        }
        ~Nesting()
        {
            if (m_entered)
                m_reader.leave();
        }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        explicit operator bool() const { return m_entered; }

    private:
        Reader& m_reader;
        bool m_entered = false;
    };

private:
    using ObjectEntry = detail::ReaderObjectEntry;
    struct Traits {
        // What an object of these traits is read as, found once from the alias (Unresolved until then).
        enum Kind : quint8 { Unresolved, Plain, External, Collection, Proxy };
        QString alias;
        bool externalizable = false;
        bool dynamic = false;
        Kind kind = Unresolved;
        QStringList sealed;
        const ClassRegistry::Factory* factory = nullptr;   // the record class of the alias, null for none
        const ClassRegistry::External* external = nullptr; // the body reader of an externalizable alias
        const QMetaObject* meta = nullptr;                 // the class for which fields and recordCost were resolved
        QList<FieldSlot> fields;
        qint64 recordCost = 0;
        QStringList names;       // the member names of the last plain object of these traits, shared by the next ones
        QStringList uniqueNames; // the last list of names of these traits found without a repeated name
    };
    // Object-table entries that a value being read fills: its own, and those of the wrappers around it.
    using Targets = QVarLengthArray<int, 4>;

    bool failNeed(qint64 n);
    bool failDepth();
    bool failElements();
    bool failAllocation();
    bool readLongU29(quint32& out);
    // A string without marker, as its entry in the string table (inline ones are entered), or -1 for the empty
    // string, which the table does not hold. References and the empty string, the common cases, are read here.
    bool readStringEntry(qsizetype& entry)
    {
        quint32 header = 0;
        if (!readU29(header))
            return false;
        if (!(header & 1) && (header >> 1) < quint32(m_strings.size())) {
            entry = qsizetype(header >> 1);
            return true;
        }
        if (header == 1) { // the empty string
            entry = -1;
            return true;
        }
        return readStringEntry(header, entry);
    }
    // The same after its header: an inline string, or a reference out of range.
    bool readStringEntry(quint32 header, qsizetype& entry);
    bool readMarkedValue(quint8 marker, QVariant& out);
    bool readString(QVariant& out);
    bool failMarker(quint8 marker);
    bool readHeader(quint8 marker, quint32& header, QVariant& out, bool& isReference);
    bool readReference(quint8 marker, quint32 index, QVariant& out);
    // Enters a value in the object table (charged entryCost), not ready until filled; -1 when that exceeds the
    // allocation limit.
    int addObject(quint8 marker);
    // The same for a value that is complete when entered.
    bool addReadyObject(quint8 marker, const QVariant& value);
    // Fills the entries of `outer` and `slot` (-1 for none) with the value read for them and marks them ready.
    void fill(const Targets& outer, int slot, const QVariant& value);
    void fill(const Targets& outer, int slot, const ObjectPtr& object);
    void fill(const Targets& outer, int slot, const ListPtr& list);
    template <class Set> void fillEntries(const Targets& outer, int slot, Set set);
    bool checkedLength(quint32 header, qint64& length);
    bool checkedCount(quint32 header, qint64 minBytesEach, qint64& count, qint64 costEach = Limits::elementCost);
    bool readXml(quint8 marker, QVariant& out);
    bool readDate(QVariant& out);
    bool readByteArray(QVariant& out);
    bool readArray(QVariant& out, const Targets& outer = {});
    bool readAssoc(QString key, QList<QPair<QString, QVariant>>& assoc);
    bool readItems(qint64 count, QVariantList& items);
    bool readObject(QVariant& out, const Targets& outer = {});
    bool readTraits(quint32 header, int& index);
    void resolveKind(Traits& traits);
    bool readExternal(int traitsIndex, const Targets& outer, int slot, QVariant& out);
    bool readWrapped(bool isList, const Targets& outer, int slot, QVariant& out);
    bool readRecord(int traitsIndex, ObjectPtr object, const Targets& outer, int slot, QVariant& out);
    void resolveRecordTraits(Traits& traits, const QMetaObject* meta);
    bool readGeneric(int traitsIndex, const Targets& outer, int slot, QVariant& out);
    bool readSealedCount(qint64 count, qint64 costEach = Limits::elementCost);
    bool readDynamic(QList<QPair<QString, QVariant>>& fields);
    bool readDynamicMembers(int traitsIndex, QStringList& names, QVariantList& values);
    bool readVector(quint8 marker, QVariant& out);
    bool readVectorItems(Vector& vector, qint64 count);
    bool readDictionary(QVariant& out);

    QByteArray m_bytes;
    const char* m_data = nullptr;
    qint64 m_pos = 0;
    qint64 m_end = 0;
    Limits m_limits;
    const ClassRegistry& m_registry;
    Error m_error;
    int m_depth = 0;
    qint64 m_elements = 0;
    qint64 m_allocated = 0;
    QList<QString> m_strings;
    QList<ObjectEntry> m_objects;
    QList<QVariant> m_otherObjects; // the values of object-table entries that are no object or list
    QList<Traits> m_traits;
};

} // namespace runtime::amf
