/*
 * Packs optional fields behind a run of flag bytes, where each set field bit announces one value.
 * The values follow all the flags in ascending byte and bit order. No value names its field, so
 * writer and reader both depend on that order.
 */
#include "runtime/amf/FlaggedFields.h"

#include <algorithm>

namespace runtime::amf {

namespace {

constexpr quint8 kHasNextFlag = 0x80;
constexpr int kMaxFlagBytes = 8;

bool readFlags(Reader& reader, QList<quint8>& flags)
{
    quint8 byte = 0;
    do {
        // Up to 8 flag bytes pass; if the eighth still announces another, the read fails here
        // instead of following the input further.
        if (flags.size() >= kMaxFlagBytes)
            return reader.fail(Error::BadExternal, QStringLiteral("too many flag bytes"));
        if (!reader.readU8(byte))
            return false;
        flags.append(byte);
    } while (byte & kHasNextFlag);
    return true;
}

} // namespace

void FlaggedFieldsWriter::add(int byte, quint8 bit, const QVariant& value, bool present)
{
    if (present)
        m_fields.append({byte, bit, value});
}

void FlaggedFieldsWriter::write(Writer& writer) const
{
    QList<Field> fields = m_fields;
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Field& a, const Field& b) { return a.byte != b.byte ? a.byte < b.byte : a.bit < b.bit; });
    // Sorting put the highest byte last, which gives the length; with no fields one 0 byte is
    // still written. Fields (1, 0x02) and (0, 0x01) become flags 0x81 0x02, then the value of byte
    // 0 comes first.
    QList<quint8> flags(fields.isEmpty() ? 1 : fields.last().byte + 1, 0);
    for (const Field& field : fields)
        flags[field.byte] |= field.bit;
    for (int i = 0; i < flags.size(); ++i)
        writer.writeU8(i + 1 < flags.size() ? quint8(flags[i] | kHasNextFlag) : flags[i]);
    for (const Field& field : fields)
        writer.writeValue(field.value);
}

bool readFlaggedFields(Reader& reader, const QList<FlaggedField>& fields)
{
    QList<quint8> flags;
    if (!readFlags(reader, flags))
        return false;
    for (int i = 0; i < flags.size(); ++i) {
        for (int bit = 0; bit < 7; ++bit) {
            const quint8 mask = quint8(1 << bit);
            if (!(flags[i] & mask))
                continue;
            QVariant value;
            if (!reader.readValue(value))
                return false;
            const auto known = std::find_if(fields.begin(), fields.end(), [&](const FlaggedField& field) {
                return field.byte == i && field.bit == mask;
            });
            // A value without a known field is read and dropped, which keeps the following values
            // aligned.
            if (known != fields.end())
                known->set(value);
        }
    }
    return true;
}

} // namespace runtime::amf
