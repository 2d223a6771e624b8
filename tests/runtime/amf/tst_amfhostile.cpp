// Hostile input: every truncated prefix, huge lengths, bad and wrongly typed references, references to values still
// being read, nesting, element and allocation limits at and over the limit, the memory a decode really takes,
// unknown classes and trailing bytes. Each must end in an error value, and leave nothing alive.

#include "AmfTestSupport.h"

#include "runtime/amf/Codec.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#define AMF_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through the macro above. The query has an
// #if of its own because a preprocessor without __has_feature could not parse the call inside a
// combined condition.
#define AMF_TEST_ASAN 1
#endif
#endif
#ifdef AMF_TEST_ASAN
#include <cstddef>
// The sanitizer runtime's own count of live heap bytes (declared here: g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace amftest;

// Lets Limits travel in a QTest data column, which limitsAtAndOver_data fills and QFETCH reads
// back.
Q_DECLARE_METATYPE(runtime::amf::Limits)

namespace {

// Mostly used for nesting: each copy of part opens one more container and tail supplies the
// innermost value. With "09 03 01", 2 and "01" the result is 09 03 01 09 03 01 01, an array
// holding an array holding null. Levels that need closing bytes get them from a second call
// appended by the caller.
QByteArray repeat(const char* part, int times, const char* tail)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += wire(part);
    return out + wire(tail);
}

Limits makeLimits(int depth, qint64 elements, qint64 allocation)
{
    Limits l;
    l.maxDepth = depth;
    l.maxElements = elements;
    l.maxAllocation = allocation;
    return l;
}

// Counts its live instances, so a test can tell whether a decode left an object behind. Member v
// takes a value of any type, which lets a probe hold containers or other probes and so form a
// reference cycle; n is an int, for values that do not convert.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant v MEMBER m_v)
    Q_PROPERTY(int n MEMBER m_n)
public:
    explicit Probe(QObject* parent = nullptr)
        : QObject(parent)
    {
        ++s_live;
    }
    ~Probe() override { --s_live; }
    QVariant m_v;
    int m_n = 0;
    static inline int s_live = 0;
};

// An externalizable probe: its body is one value, kept in v.
bool readBox(Reader& r, QVariant& out)
{
    // This local pointer owns the box until its value is complete. If reading fails, the return
    // drops the box and the live count falls again; out is assigned on success alone.
    auto box = QSharedPointer<Probe>::create();
    if (!r.readValue(box->m_v))
        return false;
    out = wrap(ObjectPtr(box));
    return true;
}

// Bytes of heap in use (the sanitizer's count in a sanitizer build).
qint64 heapInUse()
{
#ifdef AMF_TEST_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // The process has live allocations of its own, so only the difference between two calls says
    // something about a decode.
    return qint64(mallinfo2().uordblks);
#endif
}

// A dense array of n values: `first`, then n - 1 times `each`.
QByteArray many(qint64 n, const QByteArray& first, const QByteArray& each)
{
    Writer header;
    header.writeU8(0x09);
    // The low bit of the count marks an inline value, so n = 3 is written as 7. The 01 after it is
    // the empty key that ends the associative part; the n dense values follow.
    header.writeU29(quint32(n << 1) | 1);
    header.writeU8(0x01);
    // first can spell out a class name and traits that each then refers to by index, which keeps
    // the repeated part to a few bytes.
    QByteArray out = header.take() + first;
    out.reserve(out.size() + (n - 1) * each.size());
    for (qint64 i = 1; i < n; ++i)
        out += each;
    return out;
}

// n different four-letter strings.
QByteArray manyStrings(qint64 n)
{
    Writer header;
    header.writeU8(0x09);
    header.writeU29(quint32(n << 1) | 1);
    header.writeU8(0x01);
    QByteArray out = header.take();
    for (qint64 i = 0; i < n; ++i) {
        out += wire("06 09");
        // Writes i as four base-62 digits, lowest first: 63 gives "1100". Four digits cover
        // 14776336 values, far above the 524288 strings asked for at most, so no text repeats.
        qint64 k = i;
        for (int c = 0; c < 4; ++c, k /= 62)
            out += "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"[k % 62];
    }
    return out;
}

} // namespace

class TestAmfHostile : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase, which QtTest runs before the other slots, and then shared by
    // all tests and their data functions.
    ClassRegistry m_registry;

private slots:
    void initTestCase()
    {
        m_registry.add<Probe>(QStringLiteral("test.Probe"));
        m_registry.add<Probe>(QStringLiteral("test.Box"));
        m_registry.addExternalizable(QStringLiteral("test.Box"), readBox);
    }
    void truncatedPrefixes_data();
    void truncatedPrefixes();
    void hostile_data();
    void hostile();
    void limitsAtAndOver_data();
    void limitsAtAndOver();
    void unknownClassesAreNotInstantiated();
    void u29TakesAtMostFourBytes();
    void outOfRangeDatesAreInvalid();
    void failedDecodeFreesCycles_data();
    void failedDecodeFreesCycles();
    void noValueContainsItself_data();
    void noValueContainsItself();
    void decodedMemoryStaysUnderTheLimit_data();
    void decodedMemoryStaysUnderTheLimit();
};

void TestAmfHostile::truncatedPrefixes_data()
{
    // A row must be one complete value with no shorter prefix that is complete too, so several
    // values have to be wrapped in an array, as in the vectors row.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("string") << wire("06 0b 'hello'");
    // A four-byte U29: the first three bytes give seven bits each and the last all eight, making
    // 268435455, the largest positive 29-bit integer.
    QTest::newRow("wide integer") << wire("04 bf ff ff ff");
    QTest::newRow("double") << wire("05 3f f8 00 00 00 00 00 00");
    QTest::newRow("date") << wire("08 01 42 71 f7 1f b0 4c b0 00");
    QTest::newRow("byte array") << wire("0c 07 01 02 03");
    QTest::newRow("mixed array") << wire("09 03 03 'a' 04 01 01 03");
    // 13 means inline object, inline traits and one sealed member. The 01 of the second object
    // refers to traits 0, so only its value for a follows.
    QTest::newRow("objects with references") << wire("09 05 01 0a 13 07 'Foo' 03 'a' 04 01 0a 01 04 02");
    QTest::newRow("dynamic object") << wire("0a 0b 01 03 'a' 04 01 03 'b' 06 03 'x' 01");
    // The closing 06 00 is string reference 0, which is the class alias: names read with the
    // traits enter the same string table as values.
    QTest::newRow("record") << wire("0a 13 15 'test.Probe' 03 'v' 09 03 01 06 00");
    QTest::newRow("collection") << wire("0a 07 43 'flex.messaging.io.ArrayCollection' 09 03 01 04 01");
    QTest::newRow("vectors") << wire("09 07 01 0d 03 00 00 00 00 01 0f 03 00 3f f8 00 00 00 00 00 00 10 03 00 01 03");
    QTest::newRow("dictionary") << wire("11 03 00 04 01 06 03 'a'");
    QTest::newRow("xml") << wire("0b 09 '<a/>'");
    // Everything the writer produces, in one graph.
    MixedArray mixed;
    mixed.assoc = {{QStringLiteral("k"), QDateTime::fromMSecsSinceEpoch(5, Qt::UTC)}};
    mixed.dense = {QVariant::fromValue(Xml{QStringLiteral("<x/>")})};
    const QVariant shared = bytes("\x01\x02");
    const QVariant graph = QVariantList{list({1, 2.5, QStringLiteral("s")}), generic("T", {{"a", shared}}), shared,
                                        QVariant::fromValue(mixed),          generic({}, {{"b", true}}),    1 << 20};
    QTest::newRow("writer graph") << encode(graph, m_registry);
}

void TestAmfHostile::truncatedPrefixes()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decode(bytes, {}, m_registry).hasError());
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const DecodeResult result = decode(bytes.left(n), {}, m_registry);
        QVERIFY2(result.hasError(), qPrintable(QStringLiteral("prefix of %1 bytes decoded").arg(n)));
        QVERIFY(!result.value.isValid());
        // The reported offset may equal n, just past the last byte given, but not lie beyond it.
        QVERIFY(result.error.offset <= n);
    }
}

void TestAmfHostile::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    auto row = [](const char* name, const QByteArray& b, Error::Kind k) { QTest::newRow(name) << b << int(k); };
    row("empty input", QByteArray(), Error::Truncated);
    row("unknown marker", wire("12"), Error::BadMarker);
    row("marker 0xff", wire("09 03 01 ff"), Error::BadMarker);
    // ff ff ff ff is the U29 0x1fffffff: inline, with a length of 268435455 against three bytes
    // present. A reader that reserved storage before comparing the two would ask for that much at
    // once.
    row("huge string", wire("06 ff ff ff ff 'abc'"), Error::BadLength);
    row("huge xml", wire("0b ff ff ff ff 'abc'"), Error::BadLength);
    row("huge byte array", wire("0c ff ff ff ff 00 00"), Error::BadLength);
    row("huge array", wire("09 ff ff ff ff 01 01"), Error::BadLength);
    row("huge sealed count", wire("0a ff ff ff f3 01 01"), Error::BadLength);
    row("huge int vector", wire("0d ff ff ff ff 00 00 00 00 00"), Error::BadLength);
    row("huge object vector", wire("10 ff ff ff ff 00 01 01"), Error::BadLength);
    row("huge dictionary", wire("11 ff ff ff ff 00 01 01"), Error::BadLength);
    // Four elements are announced, but after the empty key only three bytes are left. Such a small
    // shortfall is expected as Truncated, not as BadLength like the huge counts above.
    row("count past the end", wire("09 09 01 01 01 01"), Error::Truncated);
    row("string reference out of range", wire("06 00"), Error::BadReference);
    // 02 is index 1, while the table holds just 'a' at index 0: the empty key before it takes no
    // entry.
    row("string reference past the table", wire("09 05 01 06 03 'a' 06 02"), Error::BadReference);
    row("object reference out of range", wire("0a 00"), Error::BadReference);
    row("traits reference out of range", wire("0a 01"), Error::BadReference);
    // Arrays, byte arrays and dates share one reference table, so the array is entry 0 and the
    // byte array entry 1. The index exists, but a date marker may not fetch a byte array.
    row("date reference to a byte array", wire("09 05 01 0c 01 08 02"), Error::BadReference);
    row("object reference to an array", wire("09 03 01 0a 00"), Error::BadReference);
    row("xml document reference to xml", wire("09 05 01 0b 01 07 02"), Error::BadReference);
    row("vector reference to another vector kind", wire("09 05 01 0d 01 00 0e 02"), Error::BadReference);
    // In this row and the next two, entry 0 is the container still being read, reached through an
    // associative key, a dictionary value and a vector element.
    row("mixed array referring to itself", wire("09 01 03 'a' 09 00 01"), Error::BadReference);
    row("dictionary referring to itself", wire("11 03 00 04 01 11 00"), Error::BadReference);
    row("vector referring to itself", wire("10 03 00 01 10 00"), Error::BadReference);
    row("deep arrays", repeat("09 03 01", 200, "01"), Error::LimitExceeded);
    row("deep objects", repeat("0a 0b 01 03 'a'", 200, "01"), Error::LimitExceeded);
    // Each layer is a collection around an array, so 100 repeats nest 200 containers.
    row("deep collections", repeat("0a 07 43 'flex.messaging.io.ArrayCollection' 09 03 01", 100, "01"),
        Error::LimitExceeded);
    row("unterminated dynamic members", wire("0a 0b 01") + repeat("03 'a' 01", 50, ""), Error::Truncated);
    // The body of an externalizable class carries no length, so without a registered reader there
    // is no way to tell where it ends.
    row("externalizable without reader", wire("0a 07 07 'Ext' 01"), Error::BadExternal);
    row("trailing bytes", wire("01 01"), Error::Trailing);
    row("trailing after object", wire("0a 0b 01 01 00"), Error::Trailing);
}

void TestAmfHostile::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const DecodeResult result = decode(bytes, {}, m_registry);
    QCOMPARE(int(result.error.kind), kind);
    QVERIFY(!result.value.isValid());
    QVERIFY(!result.errorString().isEmpty());
}

void TestAmfHostile::limitsAtAndOver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<bool>("ok");
    // High enough not to interfere, so that each row is decided by the single limit it names.
    const qint64 big = 1 << 30;
    const qint64 element = Limits::elementCost;
    const qint64 entry = Limits::entryCost;
    const qint64 list = Limits::containerCost + entry; // an array's list and its object-table entry
    // Four arrays with a null inside fit a depth of 4: the containers count as levels, the
    // innermost scalar does not.
    QTest::newRow("depth at limit") << repeat("09 03 01", 4, "01") << makeLimits(4, big, big) << true;
    QTest::newRow("depth over limit") << repeat("09 03 01", 5, "01") << makeLimits(4, big, big) << false;
    QTest::newRow("object depth at limit")
        << repeat("0a 0b 01 03 'a'", 3, "01") + repeat("01", 3, "") << makeLimits(3, big, big) << true;
    QTest::newRow("object depth over limit")
        << repeat("0a 0b 01 03 'a'", 4, "01") + repeat("01", 4, "") << makeLimits(3, big, big) << false;
    QTest::newRow("elements at limit") << wire("09 07 01 01 01 01") << makeLimits(8, 3, big) << true;
    QTest::newRow("elements over limit") << wire("09 09 01 01 01 01 01") << makeLimits(8, 3, big) << false;
    // The element limit covers the whole value, not one container: 2 outer elements plus 1 in each
    // inner array make 4, over the limit of 3.
    QTest::newRow("nested elements over limit")
        << wire("09 05 01 09 03 01 01 09 03 01 01") << makeLimits(8, 3, big) << false;
    QTest::newRow("members at limit") << wire("0a 0b 01 03 'a' 01 03 'b' 01 01") << makeLimits(8, 2, big) << true;
    QTest::newRow("members over limit") << wire("0a 0b 01 03 'a' 01 03 'b' 01 03 'c' 01 01") << makeLimits(8, 2, big)
                                        << false;
    const qint64 fourBytes = Limits::bytesCost(4) + entry;
    QTest::newRow("bytes at limit") << wire("0c 09 00 00 00 00") << makeLimits(8, big, fourBytes) << true;
    QTest::newRow("bytes over limit") << wire("0c 0b 00 00 00 00 00") << makeLimits(8, big, fourBytes) << false;
    const qint64 twoLetters = Limits::textCost(2) + entry; // the text and its string-table entry
    QTest::newRow("string at limit") << wire("06 05 'ab'") << makeLimits(8, big, twoLetters) << true;
    // One unit above the two-letter cost still does not pay for a third letter, since QString
    // stores two bytes per UTF-16 unit.
    QTest::newRow("string over limit") << wire("06 07 'abc'") << makeLimits(8, big, twoLetters + 1) << false;
    QTest::newRow("element storage at limit")
        << wire("09 05 01 01 01") << makeLimits(8, big, list + 2 * element) << true;
    QTest::newRow("element storage over limit")
        << wire("09 07 01 01 01 01") << makeLimits(8, big, list + 2 * element) << false;
    // List storage, two element slots, and for each byte array its data and table entry. The next
    // two rows use the exact sum and one less, so a cost charged twice fails the first and a
    // forgotten one fails the second.
    const qint64 twoByteArrays = list + 2 * element + 2 * (Limits::bytesCost(2) + entry);
    QTest::newRow("allocation adds up at limit")
        << wire("09 05 01 0c 05 00 00 0c 05 00 00") << makeLimits(8, big, twoByteArrays) << true;
    QTest::newRow("allocation adds up") << wire("09 05 01 0c 05 00 00 0c 05 00 00")
                                        << makeLimits(8, big, twoByteArrays - 1) << false;
    // A record: its class's cost, its object-table and traits entries, and its alias in the string table.
    const qint64 record = Limits::recordCost(&Probe::staticMetaObject) + 3 * entry + Limits::textCost(10);
    QTest::newRow("record at limit") << wire("0a 03 15 'test.Probe'") << makeLimits(8, big, record) << true;
    QTest::newRow("record over limit") << wire("0a 03 15 'test.Probe'") << makeLimits(8, big, record - 1) << false;
    // A plain object with one dynamic member "a".
    const qint64 object = Limits::containerCost + Limits::memberCost + 3 * entry + Limits::textCost(1);
    QTest::newRow("object at limit") << wire("0a 0b 01 03 'a' 01 01") << makeLimits(8, big, object) << true;
    QTest::newRow("object over limit") << wire("0a 0b 01 03 'a' 01 01") << makeLimits(8, big, object - 1) << false;
    QTest::newRow("empty list at limit") << wire("09 01 01") << makeLimits(8, big, list) << true;
    QTest::newRow("empty list over limit") << wire("09 01 01") << makeLimits(8, big, list - 1) << false;
}

void TestAmfHostile::limitsAtAndOver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Limits, limits);
    QFETCH(bool, ok);
    const DecodeResult result = decode(bytes, limits, m_registry);
    QCOMPARE(result.hasError(), !ok);
    if (!ok) {
        QCOMPARE(result.error.kind, Error::LimitExceeded);
        QVERIFY(!result.value.isValid());
    }
}

void TestAmfHostile::unknownClassesAreNotInstantiated()
{
    // Aliases naming real classes of the process stay generic objects unless registered.
    for (const char* alias : {"QObject", "QTimer", "runtime::amf::GenericObject", "Probe"}) {
        // The alias length goes into a single U29 byte, enough for up to 63 characters; the seven
        // of "QObject" give 0x0f. "Probe" is the C++ name of a class registered only under other
        // aliases, so it has to stay generic too.
        const QByteArray in = wire("0a 13") + char((qstrlen(alias) << 1) | 1) + alias + wire("03 'v' 04 01");
        const DecodeResult result = decode(in, {}, m_registry);
        QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
        const ObjectPtr o = objectOf(result.value);
        QVERIFY(qobject_cast<GenericObject*>(o.data()));
        QCOMPARE(static_cast<GenericObject*>(o.data())->alias(), QLatin1String(alias));
    }
}

void TestAmfHostile::u29TakesAtMostFourBytes()
{
    // Four ff bytes make a full U29, 0x1fffffff, which is -1 as a signed 29-bit integer. The fifth
    // is left over at offset 5, after the marker and those four.
    const DecodeResult result = decode(wire("04 ff ff ff ff ff"), {}, m_registry);
    QCOMPARE(result.error.kind, Error::Trailing);
    QCOMPARE(result.error.offset, 5);
    QCOMPARE(decode(wire("04 ff ff ff ff ff"), {}, m_registry, true).value, QVariant(-1));
}

void TestAmfHostile::outOfRangeDatesAreInvalid()
{
    // NaN, positive infinity and a finite number of about 3.4e38. None fits a 64-bit millisecond
    // count, and converting such a double to an integer is undefined in C++. The value is well
    // formed on the wire, so the result is an invalid date and not a decode error.
    for (const char* ms : {"7f f8 00 00 00 00 00 00", "7f f0 00 00 00 00 00 00", "47 ef ff ff ff ff ff ff"}) {
        const DecodeResult result = decode(wire("08 01") + wire(ms), {}, m_registry);
        QVERIFY(!result.hasError());
        QVERIFY(!result.value.toDateTime().isValid());
    }
}

void TestAmfHostile::failedDecodeFreesCycles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("packet");
    // The probe is object 0 and the array in its v object 1. The 0a 00 inside the array points
    // back at the probe while v is still being read.
    const QByteArray selfProbe = wire("0a 13 15 'test.Probe' 03 'v' 09 05 01 0a 00 0a 02");
    QTest::newRow("record holding itself, then trailing bytes") << selfProbe + wire("01") << false;
    QTest::newRow("record holding itself, then garbage")
        << wire("09 05 01") + selfProbe.mid(0, selfProbe.size() - 2) + wire("0a 02 ff") << false;
    QTest::newRow("packet body after a good one")
        << wire("00 03 00 00 00 02 00 01 'a' 00 00 ff ff ff ff 11") + selfProbe + wire("00 01 'b' 00 00 ff ff ff ff 04")
        << true;
}

void TestAmfHostile::failedDecodeFreesCycles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, packet);
    // The results below are temporaries that die with their statement, so the second count sees
    // only what the decode itself left behind.
    QCOMPARE(Probe::s_live, 0);
    if (packet)
        QVERIFY(decodePacket(bytes, {}, m_registry).hasError());
    else
        QVERIFY(decode(bytes, {}, m_registry).hasError());
    QCOMPARE(Probe::s_live, 0);
}

// A reference to a container still being read is refused, so no decoded value contains itself; references to
// finished values keep working. After the decode, nothing it made is alive unless the result holds it.
void TestAmfHostile::noValueContainsItself_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("packet");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("live");                                 // probes alive while the result is held
    const QByteArray probe = wire("0a 13 15 'test.Probe' 03 'v'"); // traits with the one sealed member v
    const QByteArray collection = wire("0a 07 43 'flex.messaging.io.ArrayCollection'");
    const QByteArray proxy = wire("0a 07 3b 'flex.messaging.io.ObjectProxy'");
    auto row = [](const char* name, const QByteArray& b, Error::Kind kind, int live = 0, bool packet = false) {
        QTest::newRow(name) << b << packet << int(kind) << live;
    };
    // Table order decides the indexes: the array is 0 and the probe 1, so 09 00 names the array
    // that is still open.
    row("array holding itself", wire("09 05 01") + probe + wire("01 09 00"), Error::BadReference);
    row("objects holding each other", probe + wire("0a 01 0a 00"), Error::BadReference);
    // Collection 0, its array 1, probe 2: 0a 00 aims at the collection, and the 09 02 of the next
    // row at the array within it.
    row("collection holding itself", collection + wire("09 05 01") + probe + wire("01 0a 00"), Error::BadReference);
    row("collection's array holding itself", collection + wire("09 05 01") + probe + wire("01 09 02"),
        Error::BadReference);
    row("proxy holding itself", proxy + probe + wire("0a 00"), Error::BadReference);
    row("proxy's object holding itself", proxy + probe + wire("0a 02"), Error::BadReference);
    row("externalizable holding itself", wire("0a 07 11 'test.Box' 09 05 01") + probe + wire("01 0a 00"),
        Error::BadReference);
    row("dynamic member holding its object", wire("0a 0b 15 'test.Probe' 03 'x' 0a 00 01"), Error::BadReference);
    // Values the reader drops: a repeated sealed name (the later value wins), a member the class does not have, a
    // value the field's conversion discards.
    row("repeated sealed name, first value holding itself",
        wire("0a 23 15 'test.Probe' 03 'v' 02 09 05 01 0a 01 01 01 09 02 01"), Error::BadReference);
    // 23 declares two sealed members, and the name after v is string reference 1, so v occurs
    // twice. Its first value is another probe, which the following null replaces; that probe must
    // be freed, leaving one alive.
    row("repeated sealed name, first value dropped", wire("0a 23 15 'test.Probe' 03 'v' 02 0a 01 01 01 01"),
        Error::None, 1);
    // The value of a member the class lacks is still parsed, since the bytes after it can be found
    // no other way. The array here is object 1, and 09 02 names it from inside.
    row("unknown member holding itself", wire("0a 13 15 'test.Probe' 05 'zz' 09 05 01 0a 01 01 09 02"),
        Error::BadReference);
    row("unknown member dropped", wire("0a 13 15 'test.Probe' 05 'zz' 0a 01 01"), Error::None, 1);
    row("discarded conversion holding itself", wire("0a 13 15 'test.Probe' 03 'n' 09 05 01 0a 01 01 09 02"),
        Error::BadReference);
    row("discarded conversion dropped", wire("0a 13 15 'test.Probe' 03 'n' 0a 01 04 05"), Error::None, 1);
    // Shared finished values.
    row("finished object twice", wire("09 05 01") + probe + wire("01 0a 02"), Error::None, 1);
    // The second probe reuses traits 0 and stores the first, already complete, in its v, so two
    // are alive.
    row("finished object inside a later one", wire("09 05 01") + probe + wire("01 0a 01 0a 02"), Error::None, 2);
    row("finished collection twice", wire("09 05 01") + collection + wire("09 03 01") + probe + wire("01 0a 02"),
        Error::None, 1);
    row("packet: typed object holding itself",
        wire("00 03 00 00 00 01 00 01 'a' 00 00 ff ff ff ff 10 00 0a 'test.Probe' 00 01 'v' 07 00 00 00 00 09"),
        Error::BadReference, 0, true);
    // An AMF 0 reference is a plain 16-bit index without a flag bit: the strict array is 0 and the
    // typed object 1.
    row("packet: finished object twice",
        wire("00 03 00 00 00 01 00 01 'a' 00 00 ff ff ff ff 0a 00 00 00 02 10 00 0a 'test.Probe' 00 00 09 07 00 01"),
        Error::None, 1, true);
}

void TestAmfHostile::noValueContainsItself()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, packet);
    QFETCH(int, kind);
    QFETCH(int, live);
    QCOMPARE(Probe::s_live, 0);
    if (packet) {
        const PacketResult result = decodePacket(bytes, {}, m_registry);
        QCOMPARE(int(result.error.kind), kind);
        // Counted while result is in scope; the last check of the function runs after it is gone
        // and expects none.
        QCOMPARE(Probe::s_live, live);
    } else {
        const DecodeResult result = decode(bytes, {}, m_registry);
        QCOMPARE(int(result.error.kind), kind);
        QCOMPARE(result.value.isValid(), kind == Error::None);
        QCOMPARE(Probe::s_live, live);
    }
    QCOMPARE(Probe::s_live, 0);
}

// Many small values, each a few bytes on the wire: what the allocation limit admits really fits in it.
void TestAmfHostile::decodedMemoryStaysUnderTheLimit_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("each");
    QTest::newRow("records") << wire("0a 03 15 'test.Probe'") << wire("0a 01");
    QTest::newRow("records with members")
        << wire("0a 23 15 'test.Probe' 03 'v' 03 'n' 01 04 01") << wire("0a 01 01 04 01");
    QTest::newRow("plain objects") << wire("0a 0b 01 01") << wire("0a 01 01");
    // The repeated bytes equal those of the row above but mean something else: here the final 01
    // is the null value of the sealed member a, there the empty name that ends the dynamic
    // members.
    QTest::newRow("plain objects with a member") << wire("0a 13 01 03 'a' 01") << wire("0a 01 01");
    QTest::newRow("lists") << wire("09 01 01") << wire("09 01 01");
    QTest::newRow("collections") << wire("0a 07 43 'flex.messaging.io.ArrayCollection' 09 01 01")
                                 << wire("0a 01 09 01 01");
    QTest::newRow("byte arrays") << wire("0c 01") << wire("0c 01");
    QTest::newRow("mixed arrays") << wire("09 01 03 'k' 01 01") << wire("09 01 00 01 01");
    QTest::newRow("dictionaries") << wire("11 01 00") << wire("11 01 00");
    QTest::newRow("vectors") << wire("10 01 00 01") << wire("10 01 00 01");
    QTest::newRow("dates") << wire("08 01 00 00 00 00 00 00 00 00") << wire("08 01 00 00 00 00 00 00 00 00");
    QTest::newRow("xml") << wire("0b 03 'x'") << wire("0b 03 'x'");
    // An empty first makes the test call manyStrings, since repeating the same bytes would give
    // one text over and over.
    QTest::newRow("strings") << QByteArray() << QByteArray();
}

void TestAmfHostile::decodedMemoryStaysUnderTheLimit()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, each);
    Limits limits;
    limits.maxAllocation = 4 * 1024 * 1024;
    // The largest power-of-two count that decodes, from far more than the limit admits.
    for (qint64 n = 1 << 19; n > 0; n /= 2) {
        const QByteArray in = first.isEmpty() ? manyStrings(n) : many(n, first, each);
        // The input already exists at this first reading, so its bytes cancel out. result is still
        // alive at the second, so used covers what remains allocated after decoding, not the peak
        // during it.
        const qint64 before = heapInUse();
        const DecodeResult result = decode(in, limits, m_registry);
        const qint64 used = heapInUse() - before;
        if (!result.hasError()) {
            // Keeps the limit from being met merely by charging far too much: 1024 values in 4 MiB
            // allow 4096 bytes apiece.
            QVERIFY2(n >= 1024, qPrintable(QStringLiteral("only %1 values decode").arg(n)));
            QVERIFY2(used <= limits.maxAllocation,
                     qPrintable(QStringLiteral("%1 values take %2 bytes").arg(n).arg(used)));
            return;
        }
        // A count that does not decode has to fail because of the limit; another kind of error
        // would mean that the generated input is malformed.
        QCOMPARE(result.error.kind, Error::LimitExceeded);
    }
    QFAIL("nothing decodes");
}

QTEST_GUILESS_MAIN(TestAmfHostile)
#include "tst_amfhostile.moc"
