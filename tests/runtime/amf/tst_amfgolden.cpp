// Golden bytes of every AMF 3 type and of the three reference tables, written by hand from the format, checked in
// both directions, with the exact number of bytes consumed.

#include "AmfTestSupport.h"

#include "runtime/amf/Codec.h"
#include "runtime/amf/Writer.h"

#include <QtTest>

#include <cmath>

using namespace amftest;

namespace {

// Both is for a value and bytes that turn into each other. EncodeOnly suits inputs that share
// their bytes with another type, such as a float and a double of 1.5. DecodeOnly suits rows that
// give only the bytes and the expected text.
enum Direction { Both, DecodeOnly, EncodeOnly };

// The start of an externalizable object: 0a is the object marker, 07 announces inline traits that
// are externalizable, and 43 is the length 33 shifted left by one with the inline bit set. The
// wrapped array must follow as the body.
const char* const kCollection = "0a 07 43 'flex.messaging.io.ArrayCollection'";

QVariant date(qint64 ms)
{
    return QVariant(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
}

QVariant vector(Vector::Kind kind, bool fixed, const QVariantList& items, const QString& type = {})
{
    Vector v;
    v.kind = kind;
    v.fixed = fixed;
    v.items = items;
    v.typeName = type;
    return QVariant::fromValue(v);
}

// Parses each part by itself and joins the bytes, so that kCollection can stand between literals.
// A hex pair or a quoted text must therefore not run across two parts.
QByteArray cat(std::initializer_list<const char*> parts)
{
    QByteArray out;
    for (const char* p : parts)
        out += wire(p);
    return out;
}

} // namespace

class TestAmfGolden : public QObject {
    Q_OBJECT

private:
    ClassRegistry m_registry; // empty: every alias stays a generic object

    // These three add rows for golden_data() and are kept out of the slots, because QtTest runs
    // private slots as tests.
    void scalarRows();
    void containerRows();
    void referenceRows();

private slots:
    void golden_data();
    void golden();
    void u29Boundaries_data();
    void u29Boundaries();
    void sharedIdentityIsKept();
    void writerReusesIdentityAsReferences();
    void manyValuesAreReferencedAfterTheTablesGrow_data();
    void manyValuesAreReferencedAfterTheTablesGrow();
    void textChangedInPlaceIsWrittenAgain();
    void valueContainingItselfIsWrittenDecodable();
    void selfReferencingObjectIsRefused();
    void selfContainingListRoundTripsWithoutItself();
    void differentTraitsNeverShareAnEntry_data();
    void differentTraitsNeverShareAnEntry();
    void consumedAndTrailing();
    void nullAndEmptyStringStayDistinct();
};

void TestAmfGolden::golden_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("decoded"); // the description of what decoding gives, when not the value's own
    QTest::addColumn<int>("direction");
    scalarRows();
    containerRows();
    referenceRows();
}

namespace {

// The values are streamed in the order in which golden_data() adds its columns, and with the same
// types, so the direction goes in as an int. An empty decoded text means that the description of v
// itself is expected.
void row(const char* name, const QByteArray& b, const QVariant& v, Direction d = Both, const QString& decoded = {})
{
    QTest::newRow(name) << b << v << decoded << int(d);
}

} // namespace

void TestAmfGolden::scalarRows()
{
    row("undefined", wire("00"), QVariant());
    row("null", wire("01"), null());
    row("false", wire("02"), QVariant(false));
    row("true", wire("03"), QVariant(true));
    row("int 0", wire("04 00"), QVariant(0));
    // Integers have 29 bits in two's complement, so -1 is all ones: three bytes with 7 bits each
    // and a last one with 8.
    row("int -1", wire("04 ff ff ff ff"), QVariant(-1));
    // Reading these bytes gives an int, not a qint64, so the row works in one direction only.
    row("qint64 5", wire("04 05"), QVariant(qint64(5)), EncodeOnly);
    // This value and the next fit their C++ types but not the 29 bits of the integer marker, so
    // they go out as doubles.
    row("uint 2^31 as double", wire("05 41 e0 00 00 00 00 00 00"), QVariant(uint(1u << 31)), EncodeOnly);
    row("int 2^31 - 1 as double", wire("05 41 df ff ff ff c0 00 00"), QVariant(2147483647), EncodeOnly);
    row("double 1.5", wire("05 3f f8 00 00 00 00 00 00"), QVariant(1.5));
    row("double -0.1", wire("05 bf b9 99 99 99 99 99 9a"), QVariant(-0.1));
    row("double NaN", wire("05 7f f8 00 00 00 00 00 00"), QVariant(std::nan("")));
    row("float 1.5", wire("05 3f f8 00 00 00 00 00 00"), QVariant(1.5f), EncodeOnly, "double:1.5");
    row("empty string", wire("06 01"), QVariant(QStringLiteral("")));
    // A null string is written as the null marker, while the empty string above keeps its string
    // marker and length 0.
    row("null string", wire("01"), QVariant(QString()), EncodeOnly, "null");
    row("string", wire("06 0b 'hello'"), QVariant(QStringLiteral("hello")));
    // The length counts UTF-8 bytes, not characters: one character of two bytes gives 2 << 1 | 1 =
    // 05.
    row("utf-8 string", wire("06 05 c3 a9"), QVariant(QString::fromUtf8("\xc3\xa9")));
    row("xml document", wire("07 09 '<a/>'"), QVariant::fromValue(XmlDocument{QStringLiteral("<a/>")}));
    row("xml", wire("0b 09 '<a/>'"), QVariant::fromValue(Xml{QStringLiteral("<a/>")}));
    row("date epoch", wire("08 01 00 00 00 00 00 00 00 00"), date(0));
    row("date", wire("08 01 42 71 f7 1f b0 4c b0 00"), date(1234567890123));
    row("invalid date", wire("01"), QVariant(QDateTime()), EncodeOnly, "null");
    row("byte array of 3", wire("0c 07 01 02 03"), bytes(QByteArray("\x01\x02\x03")));
    row("empty byte array", wire("0c 01"), bytes(QByteArray()));
    // Has the same form as a shared byte array and is read back as one, so the original type is
    // not restored.
    row("plain QByteArray", wire("0c 05 aa bb"), QVariant(QByteArray("\xaa\xbb")), EncodeOnly, "bytes:aabb");
}

void TestAmfGolden::containerRows()
{
    // 01 is the count 0 with the inline bit, and the second 01 is the empty name that ends the
    // named part. The expected text is spelled out because decoding gives a shared list, while the
    // QVariantList in the row would be described as varlist[].
    row("empty dense array", wire("09 01 01"), QVariant(QVariantList()), Both, "[]");
    row("dense array", wire("09 05 01 04 01 04 02"), QVariant(QVariantList{1, 2}), Both, "[int:1,int:2]");
    row("string list", wire("09 03 01 06 03 'a'"), QVariant(QStringList{"a"}), EncodeOnly, "[\"a\"]");
    MixedArray mixed;
    mixed.assoc = {{QStringLiteral("a"), 1}};
    mixed.dense = {true};
    // The named part comes first and ends with an empty name, then the dense items follow. The
    // count 03 covers only the one dense item.
    row("mixed array", wire("09 03 03 'a' 04 01 01 03"), QVariant::fromValue(mixed));
    // A shared list goes out inside a collection object, whereas the plain lists above are bare
    // arrays. Both are read back as a shared list.
    row("array collection", cat({kCollection, "09 03 01 04 01"}), list({1}));
    // 0b means inline traits, dynamic, with no sealed members. After the empty class name come
    // pairs of name and value until an empty name, 01, ends them.
    row("anonymous object", wire("0a 0b 01 03 'a' 04 01 03 'b' 06 03 'x' 01"),
        generic({}, {{"a", 1}, {"b", QStringLiteral("x")}}));
    // 13 is one sealed member (1 << 4) with the two inline bits and no dynamic bit. The values
    // follow the list of names directly, and no end mark is needed.
    row("anonymous sealed object", wire("0a 13 01 03 'a' 04 01"), QVariant(), DecodeOnly, "{a:int:1}");
    // 1b adds the dynamic bit to 13, so the sealed value is followed by named pairs and their end
    // mark. Both kinds of member land in one list of fields, sealed ones first.
    row("sealed and dynamic", wire("0a 1b 01 03 'a' 04 01 03 'b' 04 02 01"), QVariant(), DecodeOnly,
        "{a:int:1,b:int:2}");
    // An object with an alias is written with sealed members, unlike the anonymous one above,
    // whose members are dynamic.
    row("typed unknown object", wire("0a 13 07 'Foo' 03 'a' 04 01"), generic("Foo", {{"a", 1}}));
    QVariantMap map{{"a", 1}};
    row("map as anonymous object", wire("0a 0b 01 03 'a' 04 01 01"), QVariant(map), EncodeOnly, "{a:int:1}");
    // The proxy vanishes on reading: its body, the anonymous object, becomes the value itself.
    row("object proxy", cat({"0a 07 3b 'flex.messaging.io.ObjectProxy'", "0a 0b 01 03 'a' 04 01 01"}), QVariant(),
        DecodeOnly, "{a:int:1}");
    // After the count comes the fixed flag, then items of four bytes each without type markers. In
    // an object vector the type name follows the flag and the items do carry markers.
    row("int vector", wire("0d 05 00 00 00 00 01 ff ff ff ff"), vector(Vector::Int, false, {1, -1}));
    row("uint vector", wire("0e 03 01 ff ff ff ff"), vector(Vector::UInt, true, {0xffffffffu}));
    row("double vector", wire("0f 03 00 3f f8 00 00 00 00 00 00"), vector(Vector::Double, false, {1.5}));
    row("object vector", wire("10 03 00 07 'Foo' 06 03 'x'"), vector(Vector::Object, false, {"x"}, "Foo"));
    Dictionary dictionary;
    dictionary.entries = {{1, QStringLiteral("a")}};
    // The byte after the count is the weak-key flag, and each entry is a full value for the key
    // followed by one for the content.
    row("dictionary", wire("11 03 00 04 01 06 03 'a'"), QVariant::fromValue(dictionary));
    dictionary.weakKeys = true;
    row("weak dictionary", wire("11 03 01 04 01 06 03 'a'"), QVariant::fromValue(dictionary));
}

// The three reference tables. The array is object #0 of its own table.
void TestAmfGolden::referenceRows()
{
    // The first 'ab' becomes string #0, and 00 refers to it. Empty strings never enter the table,
    // so both are written as 01.
    row("string reference", wire("09 09 01 06 05 'ab' 06 00 06 01 06 01"), QVariant(QVariantList{"ab", "ab", "", ""}),
        Both, "[\"ab\",\"ab\",\"\",\"\"]");
    row("texts beyond ASCII share the string table", wire("09 09 01 06 05 c3 a9 06 05 'ab' 06 00 06 02"),
        QVariant(QVariantList{QString::fromUtf8("\xc3\xa9"), "ab", QString::fromUtf8("\xc3\xa9"), "ab"}), Both,
        "[\"\u00e9\",\"ab\",\"\u00e9\",\"ab\"]");
    // The class name takes string #0 and the member name #1, so the member's value can refer back
    // to the class name with 00.
    row("class and member names share the string table", wire("09 03 01 0a 13 07 'Foo' 03 'a' 06 00"),
        QVariant(QVariantList{generic("Foo", {{"a", QStringLiteral("Foo")}})}), Both, "[Foo{a:\"Foo\"}]");
    // In 0a 01 the low bit says that the object is inline and the clear second bit that its traits
    // are a reference, here to #0. Only the values follow.
    row("traits reference", wire("09 05 01 0a 13 07 'Foo' 03 'a' 04 01 0a 01 04 02"),
        QVariant(QVariantList{generic("Foo", {{"a", 1}}), generic("Foo", {{"a", 2}})}), Both,
        "[Foo{a:int:1},Foo{a:int:2}]");
    // Dynamic names are not part of the traits, so objects with different members can share one
    // entry.
    row("anonymous traits reference", wire("09 05 01 0a 0b 01 03 'a' 04 01 01 0a 01 03 'b' 04 02 01"),
        QVariant(QVariantList{generic({}, {{"a", 1}}), generic({}, {{"b", 2}})}), Both, "[{a:int:1},{b:int:2}]");
    row("collection traits reference", cat({"09 05 01", kCollection, "09 01 01 0a 01 09 01 01"}),
        QVariant(QVariantList{list({}), list({})}), Both, "[[],[]]");
    // The array is #0, the date #1 and the object #2, so 04 (2 << 1) finds the object. A reader
    // that gave dates no index would miss it.
    row("dates take object indices", wire("09 07 01 08 01 00 00 00 00 00 00 00 00 0a 0b 01 01 0a 04"), QVariant(),
        DecodeOnly, "[date:0,{},{}]");
    row("date reference", wire("09 05 01 08 01 00 00 00 00 00 00 00 00 08 02"), QVariant(), DecodeOnly,
        "[date:0,date:0]");
    row("xml reference", wire("09 05 01 0b 03 'x' 0b 02"), QVariant(), DecodeOnly, "[xml:x,xml:x]");
    row("vector reference", wire("09 05 01 0d 01 00 0d 02"), QVariant(), DecodeOnly, "[vector<int>[],vector<int>[]]");
    row("dictionary reference", wire("09 05 01 11 01 00 11 02"), QVariant(), DecodeOnly, "[dict{},dict{}]");
    row("array reference", wire("09 05 01 09 01 01 09 02"), QVariant(), DecodeOnly, "[[],[]]");
    // The inner array is #1 and the collection #2, although the collection's body is only a
    // reference to #1. The final 04 therefore means the collection.
    row("collection around an array reference, then a reference to the collection",
        cat({"09 07 01 09 01 01", kCollection, "09 02 0a 04"}), QVariant(), DecodeOnly, "[[],[],[]]");
    // Plain objects of one traits share their list of names while the names are the same: a repeated name must
    // still keep its first place and its last value, in the object that repeats it and in those after it.
    row("shared names, then a repeated one, then the same names by text",
        wire("09 07 01 0a 0b 01 03 'a' 04 01 03 'b' 04 02 01 0a 01 00 04 03 02 04 04 00 04 05 01"
             " 0a 01 03 'a' 04 06 02 04 07 01"),
        QVariant(), DecodeOnly, "[{a:int:1,b:int:2},{a:int:5,b:int:4},{a:int:6,b:int:7}]");
    // 00 in the place of a name refers to string #0, 'a'. The first object thus sets a to 1 and
    // then to 2, and the second sets it to 3 and then to 4.
    row("a repeated dynamic name in every object of one traits",
        wire("09 05 01 0a 0b 01 03 'a' 04 01 00 04 02 01 0a 01 00 04 03 00 04 04 01"), QVariant(), DecodeOnly,
        "[{a:int:2},{a:int:4}]");
    // 23 declares two sealed members (2 << 4 | 3), and both are named 'a'. The values are read in
    // order and the later one wins.
    row("a repeated sealed name in every object of one traits",
        wire("09 05 01 0a 23 01 03 'a' 00 04 01 04 02 0a 01 04 03 04 04"), QVariant(), DecodeOnly,
        "[{a:int:2},{a:int:4}]");
}

void TestAmfGolden::golden()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, value);
    QFETCH(QString, decoded);
    QFETCH(int, direction);
    // Hex text is compared instead of raw bytes, so a failure shows the differing bytes in the
    // notation of the rows.
    if (direction != DecodeOnly)
        QCOMPARE(encode(value, m_registry).toHex(' '), bytes.toHex(' '));
    if (direction != EncodeOnly) {
        const DecodeResult result = decode(bytes, {}, m_registry);
        QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
        QCOMPARE(result.consumed, bytes.size());
        // Decoding creates new shared objects, whose pointers can never equal those in the row, so
        // the descriptions are compared.
        QCOMPARE(describe(result.value), decoded.isEmpty() ? describe(value) : decoded);
    }
}

// Numbers on each side of a change in length: one byte holds 7 bits, two hold 14, three hold 21
// and four hold 29, as the fourth byte gives all its 8 bits. With the sign the range is -2^28 to
// 2^28-1, and beyond it the double marker takes over.
void TestAmfGolden::u29Boundaries_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0x7f") << qint64(0x7f) << wire("04 7f");
    QTest::newRow("0x80") << qint64(0x80) << wire("04 81 00");
    QTest::newRow("0x3fff") << qint64(0x3fff) << wire("04 ff 7f");
    QTest::newRow("0x4000") << qint64(0x4000) << wire("04 81 80 00");
    QTest::newRow("0x1fffff") << qint64(0x1fffff) << wire("04 ff ff 7f");
    // The last byte takes the low 8 bits, which shifts the groups: 0x200000 >> 15 is 0x40, so the
    // second byte is c0.
    QTest::newRow("0x200000") << qint64(0x200000) << wire("04 80 c0 80 00");
    QTest::newRow("2^28-1") << qint64(0x0fffffff) << wire("04 bf ff ff ff");
    QTest::newRow("2^28 as double") << qint64(0x10000000) << wire("05 41 b0 00 00 00 00 00 00");
    QTest::newRow("-1") << qint64(-1) << wire("04 ff ff ff ff");
    QTest::newRow("-2^28") << -qint64(0x10000000) << wire("04 c0 80 80 00");
    QTest::newRow("-2^28-1 as double") << -qint64(0x10000001) << wire("05 c1 b0 00 00 01 00 00 00");
}

void TestAmfGolden::u29Boundaries()
{
    QFETCH(qint64, number);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encode(QVariant(number), m_registry).toHex(' '), bytes.toHex(' '));
    // The width of the C++ type must not matter: an int gives the same bytes as the qint64.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        QCOMPARE(encode(QVariant(int(number)), m_registry).toHex(' '), bytes.toHex(' '));
    const DecodeResult result = decode(bytes, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(result.consumed, bytes.size());
    QCOMPARE(result.value.toLongLong(), number);
    // toLongLong() above accepts either type, so the type is checked here against the marker that
    // was read.
    QCOMPARE(result.value.metaType().id(), bytes.at(0) == 0x04 ? QMetaType::Int : QMetaType::Double);
}

void TestAmfGolden::sharedIdentityIsKept()
{
    // [obj, obj, bytes, bytes, list, list]
    const QByteArray in = cat({"09 0d 01 0a 0b 01 01 0a 02 0c 03 aa 0c 04", kCollection, "09 01 01 0a 06"});
    // The array is #0, the object #1, the bytes #2 and the collection #3, so the references are
    // 02, 04 and 06. The array inside the collection takes #4.
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const QVariantList items = listOf(result.value)->source();
    QCOMPARE(items.size(), 6);
    // Each pointer is checked before its pair is compared, because two null pointers would be
    // equal too.
    QVERIFY(objectOf(items[0]));
    QCOMPARE(objectOf(items[0]), objectOf(items[1]));
    QVERIFY(bytesOf(items[2]));
    QCOMPARE(bytesOf(items[2]), bytesOf(items[3]));
    QVERIFY(listOf(items[4]));
    QCOMPARE(listOf(items[4]), listOf(items[5]));
}

void TestAmfGolden::writerReusesIdentityAsReferences()
{
    const QVariant o = generic({}, {});
    const QVariant b = bytes("\xaa");
    const QVariant l = list({});
    const QByteArray expected = cat({"09 0d 01 0a 0b 01 01 0a 02 0c 03 aa 0c 04", kCollection, "09 01 01 0a 06"});
    QCOMPARE(encode(QVariantList{o, o, b, b, l, l}, m_registry).toHex(' '), expected.toHex(' '));
    // Copies of one mixed array, vector or dictionary value share their data and go out once.
    MixedArray mixed;
    mixed.dense = {1};
    const QVariant m = QVariant::fromValue(mixed);
    const QVariant v = vector(Vector::Int, false, {});
    const QVariant d = QVariant::fromValue(Dictionary{});
    // The array is #0, so the three values become #1, #2 and #3 and their second copies are
    // written as 02, 04 and 06.
    QCOMPARE(encode(QVariantList{m, m, v, v, d, d}, m_registry).toHex(' '),
             wire("09 0d 01 09 03 01 04 01 09 02 0d 01 00 0d 04 11 01 00 11 06").toHex(' '));
    // Equal content under another identity is written again, not referenced.
    const QByteArray twice = wire("09 05 01 0c 03 aa 0c 03 aa");
    QCOMPARE(encode(QVariantList{bytes("\xaa"), bytes("\xaa")}, m_registry).toHex(' '), twice.toHex(' '));
}

// Hundreds of texts and objects, then the same again: the second half is all references, with the indices of the
// first.
void TestAmfGolden::manyValuesAreReferencedAfterTheTablesGrow_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");
    constexpr int n = 1000;
    // Covers one and two bytes, which means values below 0x4000. The largest here is the header's
    // 2000 << 1 | 1 = 4001, written as 9f 21.
    auto u29 = [](int v) {
        QByteArray out;
        if (v >= 0x80)
            out += char(0x80 | (v >> 7));
        return out + char(v & 0x7f);
    };
    const QByteArray header = wire("09") + u29((2 * n) << 1 | 1) + wire("01");
    QVariantList texts;
    QByteArray textBytes = header;
    for (int i = 0; i < n; ++i) {
        const QString text = QStringLiteral("text %1").arg(i);
        texts.append(text);
        textBytes += wire("06") + u29(text.size() << 1 | 1) + text.toLatin1();
    }
    for (int i = 0; i < n; ++i) {
        texts.append(QString::fromLatin1(texts.at(i).toString().toLatin1())); // equal text, other characters
        // Strings are numbered in a table of their own, so text i has index i and the enclosing
        // array does not shift it.
        textBytes += wire("06") + u29(i << 1);
    }
    QTest::newRow("texts") << QVariant(texts) << textBytes;
    QVariantList objects;
    // The first object brings the anonymous traits along. Those after it refer to them with 01 and
    // have only the end mark as content.
    QByteArray objectBytes = header + wire("0a 0b 01 01");
    for (int i = 0; i < n; ++i) {
        objects.append(generic({}, {}));
        if (i > 0)
            objectBytes += wire("0a 01 01");
    }
    for (int i = 0; i < n; ++i) {
        objects.append(objects.at(i));
        objectBytes += wire("0a") + u29((i + 1) << 1); // the array itself is object 0
    }
    QTest::newRow("objects") << QVariant(objects) << objectBytes;
}

void TestAmfGolden::manyValuesAreReferencedAfterTheTablesGrow()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);
    const QByteArray out = encode(value, m_registry);
    // The sizes come first because they make a readable failure, and the check after it does not
    // print thousands of bytes.
    QCOMPARE(out.size(), expected.size());
    QVERIFY(out == expected);
}

// A text over characters that its caller owns can change at the same address: it is written as the new text, and
// the old text is still found by its content.
void TestAmfGolden::textChangedInPlaceIsWrittenAgain()
{
    char16_t characters[] = u"ab";
    // fromRawData() makes no copy, so the array has to outlive the text, and writing to the array
    // changes the text at the same address and length.
    const QString text = QString::fromRawData(reinterpret_cast<const QChar*>(characters), 2);
    Writer writer;
    writer.writeUtf8(text);
    characters[0] = u'x';
    writer.writeUtf8(text);
    writer.writeUtf8(QStringLiteral("ab"));
    // writeUtf8() puts out no 06 marker, only length and characters. The changed text is new, and
    // the last 00 refers to the first 'ab' as string #0.
    QCOMPARE(writer.take().toHex(' '), wire("05 'ab' 05 'xb' 00").toHex(' '));
}

// The reader refuses a reference to a value still being read, so the writer writes null where a value meets itself.
void TestAmfGolden::valueContainingItselfIsWrittenDecodable()
{
    auto object = QSharedPointer<GenericObject>::create(QStringLiteral("Node"));
    object->set(QStringLiteral("self"), wrap(ObjectPtr(object)));
    const QByteArray out = encode(wrap(ObjectPtr(object)), m_registry);
    // The object holds a shared pointer to itself and would never be freed, so its fields are
    // cleared, but only after encoding has used them.
    object->setFields({}); // break the cycle
    QCOMPARE(out.toHex(' '), wire("0a 13 09 'Node' 09 'self' 01").toHex(' '));
    QCOMPARE(describe(decode(out, {}, m_registry).value), QStringLiteral("Node{self:null}"));
}

void TestAmfGolden::selfReferencingObjectIsRefused()
{
    // 0a 00 refers to object #0, which is the Node whose member is being read. The decode fails as
    // a whole and hands out no half-read object.
    const DecodeResult result = decode(wire("0a 13 09 'Node' 09 'self' 0a 00"), {}, m_registry);
    QCOMPARE(result.error.kind, Error::BadReference);
    QVERIFY(!result.value.isValid());
}

void TestAmfGolden::selfContainingListRoundTripsWithoutItself()
{
    const ListPtr outer = runtime::collections::ObservableList::create();
    outer->append(1);
    outer->append(wrap(outer));
    const QByteArray out = encode(wrap(outer), m_registry);
    // Clearing releases the list's pointer to itself, and has to wait until the bytes are written.
    outer->clear();
    QCOMPARE(out.toHex(' '), cat({kCollection, "09 05 01 04 01 01"}).toHex(' '));
    const DecodeResult result = decode(out, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(describe(result.value), QStringLiteral("[int:1,null]"));
    // The same rule for the reader: 0a 00 inside the body refers to the collection that is still
    // being read.
    QCOMPARE(decode(cat({kCollection, "09 03 01 0a 00"}), {}, m_registry).error.kind, Error::BadReference);
}

// Objects whose member lists differ get traits of their own, however their names look when joined.
void TestAmfGolden::differentTraitsNeverShareAnEntry_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    // In each pair, alias and names joined with this character give one and the same text: "T",
    // "a" + sep + "b" and "T" + sep + "a", "b" coincide. A lookup by joined text alone would
    // confuse them.
    const QString sep = QString(QChar(1));
    QTest::newRow("no members, one empty name") << generic("T", {}) << generic("T", {{"", 1}});
    QTest::newRow("name with separator, two names")
        << generic("T", {{"a" + sep + "b", 1}}) << generic("T", {{"a", 1}, {"b", 2}});
    QTest::newRow("alias with separator, alias and name")
        << generic("T" + sep + "a", {{"b", 1}}) << generic("T", {{"a" + sep + "b", 1}});
    QTest::newRow("names with separators, split elsewhere")
        << generic("T", {{"a" + sep + "b", 1}, {"c", 2}}) << generic("T", {{"a", 1}, {"b" + sep + "c", 2}});
}

void TestAmfGolden::differentTraitsNeverShareAnEntry()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    // Both objects go into one array so that they meet in the same traits table, and both orders
    // are tried because the first one written makes the entry. With a wrongly shared entry the
    // second object would come back with the first one's names.
    for (const QVariantList& pair : {QVariantList{first, second}, QVariantList{second, first}}) {
        const DecodeResult result = decode(encode(pair, m_registry), {}, m_registry);
        QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
        QCOMPARE(describe(result.value), QStringLiteral("[%1]").arg(describe(pair.at(0)) + "," + describe(pair.at(1))));
    }
}

void TestAmfGolden::consumedAndTrailing()
{
    const QByteArray value = wire("06 05 'ab'");
    const DecodeResult trailing = decode(value + wire("01"), {}, m_registry);
    QCOMPARE(trailing.error.kind, Error::Trailing);
    // The offset points at the first byte after the value: 06 05 'ab' takes 4 bytes, so the extra
    // 01 is at 4.
    QCOMPARE(trailing.error.offset, value.size());
    QVERIFY(!trailing.errorString().isEmpty());
    // With the last argument true the extra byte is no error, and consumed tells the caller where
    // the rest begins.
    const DecodeResult allowed = decode(value + wire("01"), {}, m_registry, true);
    QVERIFY(!allowed.hasError());
    QCOMPARE(allowed.consumed, value.size());
    QCOMPARE(allowed.value.toString(), QStringLiteral("ab"));
}

void TestAmfGolden::nullAndEmptyStringStayDistinct()
{
    const DecodeResult empty = decode(encode(QVariant(QStringLiteral("")), m_registry), {}, m_registry);
    QCOMPARE(empty.value.metaType().id(), QMetaType::QString);
    QVERIFY(!empty.value.toString().isNull());
    // The null string travels as the null marker, so it comes back as null and not as a string.
    const DecodeResult nullString = decode(encode(QVariant(QString()), m_registry), {}, m_registry);
    QVERIFY(isNull(nullString.value));
}

QTEST_GUILESS_MAIN(TestAmfGolden)
#include "tst_amfgolden.moc"
