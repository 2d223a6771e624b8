#pragma once

// One reader and one writer for the wire and the cache files.
//
//   QByteArray bytes = runtime::amf::encode(value);                // one AMF 3 value
//   auto result = runtime::amf::decode(bytes);                      // never throws, never crashes
//   if (result.hasError()) qWarning() << result.errorString();
//
//   Packet packet = ...; QByteArray body = encodePacket(packet);    // AMF 0 envelope with AMF 3 values
//   auto p = decodePacket(body);
//
// The reader takes hostile input: every length is checked against the bytes left, reference indices are checked,
// depth, element counts and total allocation are limited, and only registered classes are instantiated (an unknown
// alias becomes a GenericObject).

#include "runtime/amf/ClassRegistry.h"
#include "runtime/amf/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace runtime::amf {

// What one decode (or one packet) may cost. Every value the reader creates is charged what it really takes in memory
// (measured on 64-bit Qt 6, rounded up), so that the allocation limit bounds the decoded graph and not only its
// strings: a string or XML text twice its UTF-8 length plus its block, a byte array its length plus its block, each
// list and plain object containerCost, each record recordCost of its class, each mixed array, vector and dictionary
// blockCost (twice for a mixed array), each array/vector item or record member read elementCost, each object member,
// mixed-array key and dictionary entry memberCost, and each entry of the reader's reference tables entryCost.
// Exceeding a limit is a LimitExceeded error; a count or length larger than the bytes left is a BadLength error,
// found before anything is allocated.
struct Limits {
    int maxDepth = 128;                         // nested arrays/objects/vectors/dictionaries
    qint64 maxElements = 4'000'000;             // array/vector/dictionary entries and object members, in total
    qint64 maxAllocation = 512ll * 1024 * 1024; // bytes of decoded values and reference tables, in total

    static constexpr qint64 elementCost = 32;      // one QVariant slot
    static constexpr qint64 memberCost = 64;       // one name and value, or key and value
    static constexpr qint64 entryCost = 48;        // one entry of the object, string or traits table
    static constexpr qint64 blockCost = 96;        // a value held in its own heap block (text, bytes, QVariant payload)
    static constexpr qint64 containerCost = 512;   // an ObservableList or GenericObject with its shared-pointer block
    static constexpr qint64 recordBaseCost = 1024; // a record's QObject, private part, shared-pointer block, and what
                                                   // its constructor sets up (connections to its own signals)
    static qint64 textCost(qint64 utf8Length) { return utf8Length > 0 ? 2 * utf8Length + blockCost : 0; }
    static qint64 bytesCost(qint64 length) { return length + blockCost; }
    // recordBaseCost plus twice the storage of the class's property types.
    static qint64 recordCost(const QMetaObject* meta);
};

struct Error {
    enum Kind { None, Truncated, BadMarker, BadReference, BadLength, LimitExceeded, BadTraits, BadExternal, Trailing };
    Kind kind = None;
    qint64 offset = 0; // byte offset where the fault was found
    QString detail;
};

// "<kind> at offset N: detail", empty for no error.
QString describe(const Error& error);

struct DecodeResult {
    QVariant value;
    Error error;
    qint64 consumed = 0; // bytes read
    bool hasError() const { return error.kind != Error::None; }
    QString errorString() const;
};

// Decodes exactly one AMF 3 value; bytes left over after it are an error (Trailing) unless allowTrailing is set.
DecodeResult decode(const QByteArray& bytes, const Limits& limits = {},
                    const ClassRegistry& registry = ClassRegistry::global(), bool allowTrailing = false);
// Writes one AMF 3 value (see Writer.h for the types and forms written).
QByteArray encode(const QVariant& value, const ClassRegistry& registry = ClassRegistry::global());

// AMF 0 packet envelope (version, headers, bodies); header and body values are AMF 3 behind the AMF 0 switch marker.
struct PacketHeader {
    QString name;
    bool mustUnderstand = false;
    QVariant value;
};

struct PacketBody {
    QString targetUri;
    QString responseUri;
    QVariant value;
};

// Writing: each header value and body value is the AMF 0 switch marker followed by one AMF 3 value with fresh
// reference tables; a body value that is a QVariantList is an AMF 0 strict array of such values (the form of request
// bodies); lengths are the real lengths. Reading takes the common AMF 0 types as well: number (double), boolean,
// string and long string (QString), object (anonymous GenericObject), typed object (a registered record, else a
// GenericObject), null, undefined, reference, ECMA array (MixedArray), strict array (ListPtr), date (QDateTime UTC),
// XML document, and the AMF 3 switch. Header and body lengths are read and not relied on (-1 and real both work).
struct Packet {
    quint16 version = 3;
    QList<PacketHeader> headers;
    QList<PacketBody> bodies;
};

struct PacketResult {
    Packet packet;
    Error error;
    bool hasError() const { return error.kind != Error::None; }
    QString errorString() const;
};

QByteArray encodePacket(const Packet& packet, const ClassRegistry& registry = ClassRegistry::global());
PacketResult decodePacket(const QByteArray& bytes, const Limits& limits = {},
                          const ClassRegistry& registry = ClassRegistry::global());

} // namespace runtime::amf
