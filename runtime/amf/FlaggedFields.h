#pragma once

// Externalizable bodies made of flag bytes and the values of the set bits, as the compact message forms are: each
// flag byte holds seven field bits (bits 0-6) and bit 7 says that another flag byte follows; after the flag bytes
// come the values, byte by byte and bit by bit in ascending order.
//
//   FlaggedFieldsWriter level;
//   level.add(0, 0x01, body, hasBody);        // byte 0, bit 0, written only when hasBody
//   level.add(1, 0x02, idBytes, hasIdBytes);
//   level.write(writer);
//
//   readFlaggedFields(reader, {{0, 0x01, [&](const QVariant& v) { body = v; }}});

#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace runtime::amf {

class FlaggedFieldsWriter {
public:
    // Adds the field of `bit` in flag byte `byte`, when `present`.
    void add(int byte, quint8 bit, const QVariant& value, bool present = true);
    // Writes the flag bytes (a single zero byte when no field is present), then the values.
    void write(Writer& writer) const;

private:
    struct Field {
        int byte = 0;
        quint8 bit = 0;
        QVariant value;
    };
    QList<Field> m_fields;
};

// A field the reader knows: its flag byte, its bit, and what to do with its value.
struct FlaggedField {
    int byte = 0;
    quint8 bit = 0;
    std::function<void(const QVariant&)> set;
};

// Reads the flag bytes (at most eight) and the values of their set bits; the value of a bit no field claims is read
// and dropped. False, with the reader's error set, on a bad or truncated input.
bool readFlaggedFields(Reader& reader, const QList<FlaggedField>& fields);

} // namespace runtime::amf
