// The AMF 0 packet envelope: golden bytes both ways, the AMF 0 types read, fresh AMF 3 tables per value, and hostile
// packets.

#include "AmfTestSupport.h"

#include "runtime/amf/Codec.h"

#include <QtTest>

using namespace amftest;

namespace {

// The class behind the alias test.Probe, whose members fill n and s by property name. s starts as
// a null string, so a member absent from the wire can be told apart from one sent as an empty
// string.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int n MEMBER m_n)
    Q_PROPERTY(QString s MEMBER m_s)
public:
    explicit Probe(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~Probe() override = default;
    int m_n = 0;
    QString m_s;
};

// A packet of version 3 with no header and one body whose value is `value` (AMF 0 bytes).
QByteArray oneBody(const QByteArray& value)
{
    // The body length ff ff ff ff means unknown, so a row can supply a value of any size and its
    // end is found by parsing it.
    return wire("00 03 00 00 00 01 00 01 't' 00 02 '/1' ff ff ff ff") + value;
}

// Flattens a packet to one line so that packets can be compared as text, with a ! after the name
// of a header that must be understood. The calls for values need their amftest:: qualifier,
// because this function hides that name inside the unnamed namespace.
QString describe(const Packet& p)
{
    QStringList parts{QString::number(p.version)};
    for (const PacketHeader& h : p.headers)
        parts.append(
            QStringLiteral("header %1%2=%3").arg(h.name, h.mustUnderstand ? "!" : "", amftest::describe(h.value)));
    for (const PacketBody& b : p.bodies)
        parts.append(QStringLiteral("body %1 %2=%3").arg(b.targetUri, b.responseUri, amftest::describe(b.value)));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestAmfPacket : public QObject {
    Q_OBJECT

private:
    ClassRegistry m_registry;

private slots:
    void initTestCase() { m_registry.add<Probe>(QStringLiteral("test.Probe")); }
    void requestGolden();
    void responseRoundTrip();
    void amf0Types_data();
    void amf0Types();
    void amf0ReferenceKeepsIdentity();
    void hostile_data();
    void hostile();
    void truncatedPrefixes();
    void limitsCoverTheWholePacket();
};

void TestAmfPacket::requestGolden()
{
    Packet packet;
    packet.headers.append({QStringLiteral("h"), true, 1});
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{"x", "x"}});
    // Each element of the strict array is an AMF 3 value with tables of its own: "x" is written twice in full.
    const QByteArray expected = wire("00 03 00 01 00 01 'h' 01 00 00 00 03 11 04 01"
                                     " 00 01 00 04 'null' 00 02 '/1' 00 00 00 0d"
                                     " 0a 00 00 00 02 11 06 03 'x' 11 06 03 'x'");
    // The lengths count a value together with its marker: 11 04 01 in the header is 3 bytes, and
    // the body has 5 for the head of the strict array plus 4 for each string, 0d in all.
    const QByteArray out = encodePacket(packet, m_registry);
    QCOMPARE(out.toHex(' '), expected.toHex(' '));
    const PacketResult back = decodePacket(expected, {}, m_registry);
    QVERIFY2(!back.hasError(), qPrintable(back.errorString()));
    QCOMPARE(describe(back.packet), QStringLiteral("3; header h!=int:1; body null /1=[\"x\",\"x\"]"));
}

void TestAmfPacket::responseRoundTrip()
{
    Packet packet;
    packet.version = 0;
    auto probe = QSharedPointer<Probe>::create();
    probe->m_n = 4;
    // Empty but not null, a difference that the description shows and the round trip has to keep.
    probe->m_s = QStringLiteral("");
    packet.bodies.append({QStringLiteral("/1/onResult"), QStringLiteral("null"), wrap(ObjectPtr(probe))});
    packet.bodies.append({QStringLiteral("/2/onStatus"), QString(), list({null(), QStringLiteral("y")})});
    const QByteArray out = encodePacket(packet, m_registry);
    // Only the start of the envelope is pinned down: version 0, no headers, two bodies, then the
    // URIs of the first.
    QVERIFY(out.startsWith(wire("00 00 00 00 00 02 00 0b '/1/onResult' 00 04 'null'")));
    const PacketResult back = decodePacket(out, {}, m_registry);
    QVERIFY2(!back.hasError(), qPrintable(back.errorString()));
    QCOMPARE(describe(back.packet), describe(packet));
}

void TestAmfPacket::amf0Types_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const char* bytes, const char* expected) {
        QTest::newRow(name) << wire(bytes) << QString::fromUtf8(expected);
    };
    row("number", "00 3f f8 00 00 00 00 00 00", "double:1.5");
    row("boolean", "01 01", "true");
    row("string", "02 00 02 'ab'", "\"ab\"");
    row("empty string", "02 00 00", "\"\"");
    row("object", "03 00 01 'a' 00 3f f0 00 00 00 00 00 00 00 00 09", "{a:double:1}");
    row("null", "05", "null");
    row("undefined", "06", "undefined");
    row("ecma array", "08 00 00 00 01 00 01 'k' 02 00 01 'v' 00 00 09", "mixed{k:\"v\"}[]");
    // The announced count of 7 is no more than a hint: the empty name and the end marker 09 close
    // the array, here at once.
    row("ecma array with a wrong count", "08 00 00 00 07 00 00 09", "mixed{}[]");
    row("strict array", "0a 00 00 00 02 00 40 00 00 00 00 00 00 00 05", "[double:2,null]");
    // Two time zone bytes follow the double, which AMF 0 has and AMF 3 lacks.
    row("date", "0b 42 71 f7 1f b0 4c b0 00 00 00", "date:1234567890123");
    // Marker 0c takes a 32-bit length, where the plain string of marker 02 has 16 bits.
    row("long string", "0c 00 00 00 02 'ab'", "\"ab\"");
    row("xml document", "0f 00 00 00 04 '<a/>'", "xmldoc:<a/>");
    row("unknown typed object", "10 00 03 'Foo' 00 01 'a' 01 00 00 00 09", "Foo{a:false}");
    // 40 08 and six zero bytes are the double 3.0, which becomes an int in the property; s is not
    // sent and stays null.
    row("registered typed object", "10 00 0a 'test.Probe' 00 01 'n' 00 40 08 00 00 00 00 00 00 00 00 09",
        "Probe{n:int:3,s:nullstring}");
    row("switch to AMF 3", "11 04 05", "int:5");
    // The first value puts x into a string table that ends with it, so 06 00 in the second finds
    // an empty one. The word error is not a description but tells amf0Types to expect a failure.
    row("AMF 3 inside an AMF 0 array", "0a 00 00 00 02 11 06 03 'x' 11 06 00", "error");
}

void TestAmfPacket::amf0Types()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const PacketResult result = decodePacket(oneBody(value), {}, m_registry);
    if (expected == QLatin1String("error")) {
        // A string reference cannot reach into the previous AMF 3 value: each has fresh tables.
        QCOMPARE(result.error.kind, Error::BadReference);
        return;
    }
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(result.packet.bodies.size(), 1);
    QCOMPARE(amftest::describe(result.packet.bodies.at(0).value), expected);
}

void TestAmfPacket::amf0ReferenceKeepsIdentity()
{
    // [object, reference to it]: the array is entry 0, the object entry 1.
    const PacketResult result = decodePacket(oneBody(wire("0a 00 00 00 02 03 00 00 09 07 00 01")), {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const ListPtr items = listOf(result.packet.bodies.at(0).value);
    // Without this check two null pointers would pass the identity comparison.
    QVERIFY(objectOf(items->source().at(0)));
    QCOMPARE(objectOf(items->source().at(0)), objectOf(items->source().at(1)));
    // An object enters the table before its members, but a reference to it from inside is refused: no value
    // contains itself.
    const PacketResult self = decodePacket(oneBody(wire("03 00 01 'a' 07 00 00 00 00 09")), {}, m_registry);
    QCOMPARE(self.error.kind, Error::BadReference);
}

void TestAmfPacket::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    auto row = [](const char* name, const QByteArray& b, Error::Kind k) { QTest::newRow(name) << b << int(k); };
    row("empty", QByteArray(), Error::Truncated);
    row("headers missing", wire("00 03 00 02"), Error::Truncated);
    // 04 is reserved in AMF 0, though the same byte marks an integer in AMF 3.
    row("movie clip marker", oneBody(wire("04")), Error::BadMarker);
    row("object end out of place", oneBody(wire("09")), Error::BadMarker);
    // An empty member name must be followed by the end marker 09, and here 05 follows.
    row("object without its end", oneBody(wire("03 00 00 05")), Error::BadMarker);
    row("reference out of range", oneBody(wire("07 00 00")), Error::BadReference);
    row("ecma array referring to itself", oneBody(wire("08 00 00 00 01 00 01 'a' 07 00 00 00 00 09")),
        Error::BadReference);
    // v is not a property of this Probe, yet its value is read and the reference to the open
    // object refused all the same.
    row("typed object referring to itself", oneBody(wire("10 00 0a 'test.Probe' 00 01 'v' 07 00 00 00 00 09")),
        Error::BadReference);
    row("strict array holding itself", oneBody(wire("0a 00 00 00 01 07 00 00")), Error::BadReference);
    row("huge strict array", oneBody(wire("0a ff ff ff ff 05")), Error::BadLength);
    row("huge long string", oneBody(wire("0c ff ff ff ff 'ab'")), Error::BadLength);
    row("string past the end", oneBody(wire("02 00 09 'ab'")), Error::BadLength);
    // Each round opens a strict array of one element, so the final null sits 200 levels deep.
    QByteArray deep;
    for (int i = 0; i < 200; ++i)
        deep += wire("0a 00 00 00 01");
    row("deep arrays", oneBody(deep + wire("05")), Error::LimitExceeded);
    // An error inside an embedded AMF 3 value surfaces with its own kind: 12 is no AMF 3 marker.
    row("bad AMF 3 value", oneBody(wire("11 12")), Error::BadMarker);
    row("trailing bytes", oneBody(wire("05 00")), Error::Trailing);
}

void TestAmfPacket::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const PacketResult result = decodePacket(bytes, {}, m_registry);
    QCOMPARE(int(result.error.kind), kind);
    // A failed packet hands out no bodies, so a caller cannot take a partly read packet for a
    // whole one.
    QVERIFY(result.packet.bodies.isEmpty());
    QVERIFY(!result.errorString().isEmpty());
}

void TestAmfPacket::truncatedPrefixes()
{
    Packet packet;
    packet.headers.append({QStringLiteral("DSId"), false, QStringLiteral("nil")});
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/3"), QVariantList{generic("T", {{"a", 1.5}})}});
    const QByteArray bytes = encodePacket(packet, m_registry);
    QVERIFY(!decodePacket(bytes, {}, m_registry).hasError());
    for (qsizetype n = 0; n < bytes.size(); ++n)
        QVERIFY2(decodePacket(bytes.left(n), {}, m_registry).hasError(), qPrintable(QString::number(n)));
    // An object holding an array holding a date, spelled out in AMF 0 because encodePacket writes
    // list elements as AMF 3. The body length is unknown here, so a cut has to be noticed while
    // the value itself is parsed.
    const QByteArray amf0 = oneBody(wire("03 00 01 'a' 0a 00 00 00 01 0b 00 00 00 00 00 00 00 00 00 00 00 00 09"));
    QVERIFY(!decodePacket(amf0, {}, m_registry).hasError());
    for (qsizetype n = 0; n < amf0.size(); ++n)
        QVERIFY2(decodePacket(amf0.left(n), {}, m_registry).hasError(), qPrintable(QString::number(n)));
}

void TestAmfPacket::limitsCoverTheWholePacket()
{
    Packet packet;
    packet.bodies.append({QStringLiteral("a"), QString(), QVariantList{1, 2}});
    packet.bodies.append({QStringLiteral("b"), QString(), QVariantList{3, 4}});
    Limits limits;
    // Two elements in each body make exactly 4. With a limit of 3 either body alone would still
    // fit, so the failure shows that the count runs on from one body to the next.
    limits.maxElements = 4;
    QVERIFY(!decodePacket(encodePacket(packet, m_registry), limits, m_registry).hasError());
    limits.maxElements = 3;
    QCOMPARE(decodePacket(encodePacket(packet, m_registry), limits, m_registry).error.kind, Error::LimitExceeded);
}

QTEST_GUILESS_MAIN(TestAmfPacket)
#include "tst_amfpacket.moc"
