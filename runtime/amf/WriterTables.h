#pragma once

// The writer's own lookup tables (private to the writer): open addressing over flat arrays, grown by doubling, so
// that the lookups of every object and every string written stay a hash, a probe or two and a compare.
//
//   AddressTable: addresses (identities of shared values, record classes) to indices.
//   TextTable: texts to their string table index; the table keeps a copy of every text's characters, so it never
//   refers to the caller's strings.

#include <QChar>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace runtime::amf::detail {

// Both halves of the 128-bit product folded into 64 bits: every bit of each factor reaches every bit of the result.
inline quint64 fold(quint64 a, quint64 b)
{
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return quint64(product) ^ quint64(product >> 64);
#else
    const quint64 product = a * b;
    return product ^ (product >> 29) ^ (b * (a >> 32 | a << 32));
#endif
}

inline constexpr quint64 kMix0 = 0xa0761d6478bd642full;
inline constexpr quint64 kMix1 = 0xe7037ed1a0b428dbull;
inline constexpr quint64 kMix2 = 0x8ebc6af09c88c6e3ull;

inline quint64 load64(const char* p)
{
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
}

inline quint64 load32(const char* p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

inline quint64 load16(const char* p)
{
    quint16 v;
    std::memcpy(&v, p, 2);
    return v;
}

// The hash of a text of `length` > 0 characters under `seed`, and whether all its characters are ASCII. One pass,
// sixteen bytes a step; the last step reads the last one to sixteen bytes with overlapping loads.
struct TextHash {
    quint32 hash = 0;
    bool ascii = false;
};

inline TextHash hashText(const QChar* chars, qsizetype length, quint64 seed)
{
    const char* p = reinterpret_cast<const char*>(chars);
    qsizetype bytes = length * 2;
    quint64 h = seed ^ fold(quint64(length) ^ kMix0, kMix1);
    quint64 bits = 0;
    while (bytes > 16) {
        const quint64 a = load64(p);
        const quint64 b = load64(p + 8);
        bits |= a | b;
        h = fold(a ^ kMix1, b ^ h);
        p += 16;
        bytes -= 16;
    }
    quint64 a = 0;
    quint64 b = 0;
    if (bytes > 8) {
        a = load64(p);
        b = load64(p + bytes - 8);
    } else if (bytes >= 4) {
        a = load32(p);
        b = load32(p + bytes - 4);
    } else {
        a = load16(p);
    }
    bits |= a | b;
    h = fold(a ^ kMix2, b ^ h);
    return {quint32(h ^ (h >> 32)), (bits & 0xff80ff80ff80ff80ull) == 0};
}

// Writes the `length` ASCII characters as bytes to `out`, four a step.
inline void narrowAscii(const QChar* chars, qsizetype length, char* out)
{
    const char* p = reinterpret_cast<const char*>(chars);
    qsizetype i = 0;
    for (; i + 4 <= length; i += 4) {
        // Four 16-bit units below 0x80, little or big end first: keep the low byte of each, in order.
        quint16 units[4];
        std::memcpy(units, p + 2 * i, 8);
        const quint32 packed = quint32(quint8(units[0])) | quint32(quint8(units[1])) << 8 |
                               quint32(quint8(units[2])) << 16 | quint32(quint8(units[3])) << 24;
        std::memcpy(out + i, &packed, 4);
    }
    for (; i < length; ++i)
        out[i] = char(chars[i].unicode());
}

// Whether the `bytes` (even, at least 2) at a and b are the same, compared eight bytes a step.
inline bool sameBytes(const char* a, const char* b, qsizetype bytes)
{
    while (bytes > 16) {
        if (load64(a) != load64(b) || load64(a + 8) != load64(b + 8))
            return false;
        a += 16;
        b += 16;
        bytes -= 16;
    }
    if (bytes > 8)
        return load64(a) == load64(b) && load64(a + bytes - 8) == load64(b + bytes - 8);
    if (bytes >= 4)
        return load32(a) == load32(b) && load32(a + bytes - 4) == load32(b + bytes - 4);
    return load16(a) == load16(b);
}

// The slot index of an address in a table of 2^(64 - shift) slots.
inline std::size_t addressSlot(const void* key, int shift)
{
    return std::size_t((quint64(quintptr(key)) * 0x9e3779b97f4a7c15ull) >> shift);
}

template <class Value> class AddressTable {
public:
    // The value of `key` (never null), entered with `value` when absent; `inserted` tells which. Valid until the
    // next insert().
    Value& insert(const void* key, const Value& value, bool& inserted)
    {
        if (m_size >= m_limit)
            grow();
        Slot* slot = probe(key);
        inserted = slot->key == nullptr;
        if (inserted) {
            *slot = {key, value};
            ++m_size;
        }
        return slot->value;
    }
    // The value of `key`, or null.
    Value* find(const void* key)
    {
        if (!m_slots)
            return nullptr;
        Slot* slot = probe(key);
        return slot->key ? &slot->value : nullptr;
    }
    void clear() { *this = AddressTable(); }

private:
    struct Slot { // no initialisers: a new array of them is zeroed at once
        const void* key;
        Value value;
    };
    // The slot of `key`, or the empty slot where it goes.
    Slot* probe(const void* key)
    {
        Slot* table = m_slots.get();
        std::size_t i = addressSlot(key, m_shift);
        while (table[i].key != key && table[i].key != nullptr)
            i = (i + 1) & m_mask;
        return &table[i];
    }
    // Doubles the table (at most half full, so that probes stay short).
    void grow()
    {
        const std::size_t capacity = m_slots ? 2 * (m_mask + 1) : 64;
        const std::unique_ptr<Slot[]> old = std::exchange(m_slots, std::unique_ptr<Slot[]>(new Slot[capacity]()));
        const std::size_t oldCapacity = old ? m_mask + 1 : 0;
        m_mask = capacity - 1;
        m_shift = 64 - qCountTrailingZeroBits(quint64(capacity));
        m_limit = qsizetype(capacity / 2);
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i].key)
                *probe(old[i].key) = old[i];
        }
    }

    std::unique_ptr<Slot[]> m_slots;
    std::size_t m_mask = 0;
    int m_shift = 64;
    qsizetype m_size = 0;
    qsizetype m_limit = 0;
};

class TextTable {
public:
    struct Slot { // no initialisers: a new array of them is zeroed at once
        quint32 hash;
        int entry; // the string table index plus one; 0 for an empty slot
        qsizetype length;
        qsizetype offset; // of the text's characters in the table's own copy
    };

    // The entry of a text met lately at the same address with the same length (the same QString, or one of its
    // copies, which share their characters), else 0. The characters are compared all the same.
    int recent(const QChar* chars, qsizetype length) const
    {
        const Recent& r = m_recent[recentSlot(chars, length)];
        if (r.chars != chars || r.length != length || r.entry == 0 ||
            !sameBytes(reinterpret_cast<const char*>(m_chars.data() + r.offset), reinterpret_cast<const char*>(chars),
                       2 * length))
            return 0;
        return r.entry;
    }
    // The slot of the text `chars` (whose hashText is `hash`): its entry when the text is in the table, else the
    // empty slot to add() it to, valid until the next call.
    Slot* find(const QChar* chars, qsizetype length, quint32 hash)
    {
        if (m_size >= m_limit)
            grow();
        Slot* table = m_slots.get();
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            Slot& slot = table[i];
            if (slot.entry == 0)
                return &slot;
            if (slot.hash == hash && slot.length == length &&
                sameBytes(reinterpret_cast<const char*>(m_chars.data() + slot.offset),
                          reinterpret_cast<const char*>(chars), 2 * length)) {
                remember(chars, slot);
                return &slot;
            }
        }
    }
    // Enters the text into the empty slot that find() gave.
    void add(Slot* slot, const QChar* chars, qsizetype length, quint32 hash, int index)
    {
        const std::size_t offset = m_chars.size();
        m_chars.resize(offset + std::size_t(length));
        std::memcpy(m_chars.data() + offset, chars, std::size_t(length) * sizeof(char16_t));
        *slot = {hash, index + 1, length, qsizetype(offset)};
        ++m_size;
        remember(chars, *slot);
    }
    void clear() { *this = TextTable(); }

private:
    struct Recent {
        const QChar* chars = nullptr; // compared only, never read
        qsizetype length = 0;
        qsizetype offset = 0;
        int entry = 0;
    };
    static constexpr int kRecentBits = 8;
    static std::size_t recentSlot(const QChar* chars, qsizetype length)
    {
        return addressSlot(reinterpret_cast<const char*>(chars) + length, 64 - kRecentBits);
    }
    void remember(const QChar* chars, const Slot& slot)
    {
        m_recent[recentSlot(chars, slot.length)] = {chars, slot.length, slot.offset, slot.entry};
    }
    // Doubles the table (at most half full, so that probes stay short).
    void grow()
    {
        const std::size_t capacity = m_slots ? 2 * (m_mask + 1) : 64;
        const std::unique_ptr<Slot[]> old = std::exchange(m_slots, std::unique_ptr<Slot[]>(new Slot[capacity]()));
        const std::size_t oldCapacity = old ? m_mask + 1 : 0;
        m_mask = capacity - 1;
        m_limit = qsizetype(capacity / 2);
        for (std::size_t k = 0; k < oldCapacity; ++k) {
            const Slot& slot = old[k];
            if (slot.entry == 0)
                continue;
            std::size_t i = slot.hash & m_mask;
            while (m_slots[i].entry != 0)
                i = (i + 1) & m_mask;
            m_slots[i] = slot;
        }
    }

    std::unique_ptr<Slot[]> m_slots;
    std::size_t m_mask = 0;
    qsizetype m_size = 0;
    qsizetype m_limit = 0;
    std::vector<char16_t> m_chars;
    Recent m_recent[1 << kRecentBits];
};

} // namespace runtime::amf::detail
