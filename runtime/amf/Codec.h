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

struct Limits {
    int maxDepth = 128;                       // nested arrays/objects/vectors/dictionaries
    qint64 maxElements = 4'000'000;           // array/vector/dictionary entries and object members, in total
    qint64 maxAllocation = 512ll * 1024 * 1024; // bytes of strings, byte arrays and element storage, in total
};

struct Error {
    enum Kind { None, Truncated, BadMarker, BadReference, BadLength, LimitExceeded, BadTraits, BadExternal, Trailing };
    Kind kind = None;
    qint64 offset = 0; // byte offset where the fault was found
    QString detail;
};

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
