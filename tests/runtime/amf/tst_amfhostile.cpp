// Hostile input: every truncated prefix, huge lengths, bad and wrongly typed references, nesting, element and
// allocation limits at and over the limit, unknown classes and trailing bytes. Each must end in an error value.

#include "AmfTestSupport.h"

#include "runtime/amf/Codec.h"

#include <QtTest>

using namespace amftest;

Q_DECLARE_METATYPE(runtime::amf::Limits)

namespace {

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

class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant v MEMBER m_v)
public:
    explicit Probe(QObject* parent = nullptr)
        : QObject(parent)
    {
        ++s_live;
    }
    ~Probe() override { --s_live; }
    QVariant m_v;
    static inline int s_live = 0;
};

} // namespace

class TestAmfHostile : public QObject {
    Q_OBJECT

private:
    ClassRegistry m_registry;

private slots:
    void initTestCase() { m_registry.add<Probe>(QStringLiteral("test.Probe")); }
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
};

void TestAmfHostile::truncatedPrefixes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("string") << wire("06 0b 'hello'");
    QTest::newRow("wide integer") << wire("04 bf ff ff ff");
    QTest::newRow("double") << wire("05 3f f8 00 00 00 00 00 00");
    QTest::newRow("date") << wire("08 01 42 71 f7 1f b0 4c b0 00");
    QTest::newRow("byte array") << wire("0c 07 01 02 03");
    QTest::newRow("mixed array") << wire("09 03 03 'a' 04 01 01 03");
    QTest::newRow("objects with references") << wire("09 05 01 0a 13 07 'Foo' 03 'a' 04 01 0a 01 04 02");
    QTest::newRow("dynamic object") << wire("0a 0b 01 03 'a' 04 01 03 'b' 06 03 'x' 01");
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
    row("huge string", wire("06 ff ff ff ff 'abc'"), Error::BadLength);
    row("huge xml", wire("0b ff ff ff ff 'abc'"), Error::BadLength);
    row("huge byte array", wire("0c ff ff ff ff 00 00"), Error::BadLength);
    row("huge array", wire("09 ff ff ff ff 01 01"), Error::BadLength);
    row("huge sealed count", wire("0a ff ff ff f3 01 01"), Error::BadLength);
    row("huge int vector", wire("0d ff ff ff ff 00 00 00 00 00"), Error::BadLength);
    row("huge object vector", wire("10 ff ff ff ff 00 01 01"), Error::BadLength);
    row("huge dictionary", wire("11 ff ff ff ff 00 01 01"), Error::BadLength);
    row("count past the end", wire("09 09 01 01 01 01"), Error::Truncated);
    row("string reference out of range", wire("06 00"), Error::BadReference);
    row("string reference past the table", wire("09 05 01 06 03 'a' 06 02"), Error::BadReference);
    row("object reference out of range", wire("0a 00"), Error::BadReference);
    row("traits reference out of range", wire("0a 01"), Error::BadReference);
    row("date reference to a byte array", wire("09 05 01 0c 01 08 02"), Error::BadReference);
    row("object reference to an array", wire("09 03 01 0a 00"), Error::BadReference);
    row("xml document reference to xml", wire("09 05 01 0b 01 07 02"), Error::BadReference);
    row("vector reference to another vector kind", wire("09 05 01 0d 01 00 0e 02"), Error::BadReference);
    row("mixed array referring to itself", wire("09 01 03 'a' 09 00 01"), Error::BadReference);
    row("dictionary referring to itself", wire("11 03 00 04 01 11 00"), Error::BadReference);
    row("vector referring to itself", wire("10 03 00 01 10 00"), Error::BadReference);
    row("deep arrays", repeat("09 03 01", 200, "01"), Error::LimitExceeded);
    row("deep objects", repeat("0a 0b 01 03 'a'", 200, "01"), Error::LimitExceeded);
    row("deep collections", repeat("0a 07 43 'flex.messaging.io.ArrayCollection' 09 03 01", 100, "01"),
        Error::LimitExceeded);
    row("unterminated dynamic members", wire("0a 0b 01") + repeat("03 'a' 01", 50, ""), Error::Truncated);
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
    const qint64 big = 1 << 30;
    const qint64 element = Limits::elementCost;
    QTest::newRow("depth at limit") << repeat("09 03 01", 4, "01") << makeLimits(4, big, big) << true;
    QTest::newRow("depth over limit") << repeat("09 03 01", 5, "01") << makeLimits(4, big, big) << false;
    QTest::newRow("object depth at limit")
        << repeat("0a 0b 01 03 'a'", 3, "01") + repeat("01", 3, "") << makeLimits(3, big, big) << true;
    QTest::newRow("object depth over limit")
        << repeat("0a 0b 01 03 'a'", 4, "01") + repeat("01", 4, "") << makeLimits(3, big, big) << false;
    QTest::newRow("elements at limit") << wire("09 07 01 01 01 01") << makeLimits(8, 3, big) << true;
    QTest::newRow("elements over limit") << wire("09 09 01 01 01 01 01") << makeLimits(8, 3, big) << false;
    QTest::newRow("nested elements over limit")
        << wire("09 05 01 09 03 01 01 09 03 01 01") << makeLimits(8, 3, big) << false;
    QTest::newRow("members at limit") << wire("0a 0b 01 03 'a' 01 03 'b' 01 01") << makeLimits(8, 2, big) << true;
    QTest::newRow("members over limit") << wire("0a 0b 01 03 'a' 01 03 'b' 01 03 'c' 01 01") << makeLimits(8, 2, big)
                                        << false;
    QTest::newRow("bytes at limit") << wire("0c 09 00 00 00 00") << makeLimits(8, big, 4) << true;
    QTest::newRow("bytes over limit") << wire("0c 0b 00 00 00 00 00") << makeLimits(8, big, 4) << false;
    QTest::newRow("string at limit") << wire("06 05 'ab'") << makeLimits(8, big, 4) << true;
    QTest::newRow("string over limit") << wire("06 07 'abc'") << makeLimits(8, big, 4) << false;
    QTest::newRow("element storage at limit") << wire("09 05 01 01 01") << makeLimits(8, big, 2 * element) << true;
    QTest::newRow("element storage over limit")
        << wire("09 07 01 01 01 01") << makeLimits(8, big, 2 * element) << false;
    QTest::newRow("allocation adds up") << wire("09 05 01 0c 05 00 00 0c 05 00 00")
                                        << makeLimits(8, big, 2 * element + 3) << false;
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
    const DecodeResult result = decode(wire("04 ff ff ff ff ff"), {}, m_registry);
    QCOMPARE(result.error.kind, Error::Trailing);
    QCOMPARE(result.error.offset, 5);
    QCOMPARE(decode(wire("04 ff ff ff ff ff"), {}, m_registry, true).value, QVariant(-1));
}

void TestAmfHostile::outOfRangeDatesAreInvalid()
{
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
    QCOMPARE(Probe::s_live, 0);
    if (packet)
        QVERIFY(decodePacket(bytes, {}, m_registry).hasError());
    else
        QVERIFY(decode(bytes, {}, m_registry).hasError());
    QCOMPARE(Probe::s_live, 0);
}

QTEST_GUILESS_MAIN(TestAmfHostile)
#include "tst_amfhostile.moc"
