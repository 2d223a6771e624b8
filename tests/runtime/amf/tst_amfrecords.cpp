// Records (registered QObject classes) on the wire: sealed traits from the stored, writable properties, the
// conversions into properties on read, generic objects for unknown aliases, identity and cycles, and the
// externalizable hook.

#include "AmfTestSupport.h"

#include "runtime/amf/Codec.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QtTest>

#include <cmath>

using namespace amftest;

// These tests run QObject records through the codec and compare against bytes spelled out by hand.
// The record classes come first, then a reader and writer pair for one externalizable alias, then
// the test class. Its slots share one registry, filled in initTestCase before any other slot runs,
// which is what ties the aliases on the wire to the classes. Encoding tests compare hex dumps, so
// a difference shows byte by byte. Decoding tests look at the typed record or at the text that
// describe() makes of the value.
class SmallRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString label READ label STORED false)
    Q_PROPERTY(int transientCount MEMBER m_transientCount STORED false)
    Q_PROPERTY(QString fixed READ fixed)
    Q_PROPERTY(double price MEMBER m_price)
public:
    explicit SmallRecord(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~SmallRecord() override = default;
    // Derived from m_name, without a setter and marked STORED false, so it is missing from the
    // written traits, and a "label" that arrives on the wire is dropped.
    QString label() const { return m_name + QStringLiteral("!"); }
    // Stored by default but without a setter. That alone keeps it out of the written traits,
    // because a reader could not assign it.
    QString fixed() const { return QStringLiteral("fixed"); }

    int m_id = 0;
    QString m_name;
    // The opposite case to fixed: it could be assigned, but STORED false keeps it off the wire.
    int m_transientCount = 0;
    // NaN stands for "no price". It equals nothing, itself included, so tests must ask std::isnan
    // instead of comparing.
    double m_price = std::nan("");
};

// One property for each kind of target a wire value can be converted into. The one-letter names
// are the member names used in the conversion rows, so renaming a property breaks the rows that
// name it.
class FullRecord : public QObject {
    Q_OBJECT
    Q_PROPERTY(int i MEMBER m_i)
    Q_PROPERTY(double d MEMBER m_d)
    Q_PROPERTY(QString s MEMBER m_s)
    Q_PROPERTY(bool b MEMBER m_b)
    Q_PROPERTY(runtime::amf::ObjectPtr o MEMBER m_o)
    Q_PROPERTY(runtime::amf::ListPtr l MEMBER m_l)
    Q_PROPERTY(runtime::amf::BytesPtr p MEMBER m_p)
    Q_PROPERTY(QVariant v MEMBER m_v)
    Q_PROPERTY(QDateTime t MEMBER m_t)
    Q_PROPERTY(uint u MEMBER m_u)
public:
    explicit FullRecord(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~FullRecord() override = default;

    // 42 differs from the 0 that a null or refused number leaves behind. A row expecting "int:0"
    // therefore shows that the field was overwritten, not skipped. The same holds for m_d and m_u.
    int m_i = 42;
    double m_d = 42;
    // Neither null nor empty, so the rows for those two cases can tell an assignment from an
    // untouched field.
    QString m_s = QStringLiteral("unset");
    bool m_b = false;
    runtime::amf::ObjectPtr m_o;
    runtime::amf::ListPtr m_l;
    runtime::amf::BytesPtr m_p;
    QVariant m_v = QStringLiteral("unset");
    QDateTime m_t;
    uint m_u = 42;
};

// A record class of its own on top of another: the base's fields first, then its own (one with a getter and setter).
class DerivedRecord : public SmallRecord {
    Q_OBJECT
    Q_PROPERTY(QString extra READ extra WRITE setExtra)
    Q_PROPERTY(bool flag MEMBER m_flag)
public:
    explicit DerivedRecord(QObject* parent = nullptr)
        : SmallRecord(parent)
    {
    }
    ~DerivedRecord() override = default;
    QString extra() const { return m_extra; }
    // Assignment on read goes through this setter, whereas the MEMBER properties are set directly.
    // The round trip of a derived record covers both ways.
    void setExtra(const QString& extra) { m_extra = extra; }

    QString m_extra;
    bool m_flag = false;
};

namespace {

// An externalizable test class: a flags byte, then the value when flag 1 is set.
bool readExt(Reader& r, QVariant& out)
{
    quint8 flags = 0;
    // When a read fails it is enough to return false: the reader keeps the error, and decode()
    // reports it.
    if (!r.readU8(flags))
        return false;
    // Failing through the reader lets the hook choose the error kind. The "reader fails" row sends
    // exactly 0x80 to get here.
    if (flags & 0x80)
        return r.fail(Error::BadExternal, QStringLiteral("unknown flag"));
    auto object = QSharedPointer<GenericObject>::create(QStringLiteral("test.Ext"));
    QVariant body;
    // The body is an ordinary value read by the same reader, so it can be a list or an object and
    // can hold references. With flag 1 clear nothing more is consumed and body stays invalid.
    if ((flags & 1) && !r.readValue(body))
        return false;
    object->set(QStringLiteral("body"), body);
    // Only a complete object is handed out. Until then the reader has nothing to give for a
    // reference to it, which is why a body that points back at its own object is refused.
    out = wrap(ObjectPtr(object));
    return true;
}

void writeExt(Writer& w, const QObject& object)
{
    const QVariant body = field(&object, QStringLiteral("body"));
    // Mirrors readExt: the flag must agree with whether a value follows, or the reader would lose
    // its place in the stream. An invalid body gives the single byte 00; a body of 1 gives 01 04
    // 01.
    w.writeU8(body.isValid() ? 1 : 0);
    if (body.isValid())
        w.writeValue(body);
}

// The shared pointer owns the record, so it is created without a QObject parent. A parent would
// delete it a second time.
template <class T> QSharedPointer<T> make()
{
    return QSharedPointer<T>::create();
}

} // namespace

// Every slot passes m_registry to encode() and decode() explicitly, except the last one, which
// leaves it out on purpose to see what happens without it.
class TestAmfRecords : public QObject {
    Q_OBJECT

private:
    // A registry of the test's own, so the test aliases never enter the global one.
    ClassRegistry m_registry;

    // Decodes a test.Full with a single sealed member and returns the property that member landed
    // in. The result comes from the property and not from the wire, so it shows the value after
    // conversion.
    QVariant readFull(const QByteArray& member, const QByteArray& value)
    {
        // 0a is the object marker. The first 13 is the traits header, (1 << 4) | 3: one sealed
        // member, not dynamic, written inline. The second 13 is the length of the nine-character
        // alias, (9 << 1) | 1. The next line adds the member name with its own length, "i" giving
        // 03. That length is a single byte, so names must stay under 64 characters.
        QByteArray in = wire("0a 13 13 'test.Full'");
        in += char((member.size() << 1) | 1) + member + value;
        const DecodeResult result = decode(in, {}, m_registry);
        // Errors come back as text, so a failing row shows the decoder's message in place of the
        // expected value.
        if (result.hasError())
            return QStringLiteral("error: ") + result.errorString();
        const ObjectPtr o = objectOf(result.value);
        return o ? o->property(member.constData()) : QVariant(QStringLiteral("not an object"));
    }

private slots:
    void initTestCase();
    void recordIsWrittenWithSealedTraits();
    void recordIsReadIntoProperties();
    void derivedRecordWritesItsBaseFieldsFirst();
    void traitsOfARecordAreReferenced();
    void conversions_data();
    void conversions();
    void membersWithoutPropertyAreDropped();
    void recordGraphRoundTrips();
    void selfReferencingRecordIsRefused();
    void unknownAliasKeepsAliasAndFieldOrder();
    void plainObjectsOfOneTraitsKeepTheirOwnNames_data();
    void plainObjectsOfOneTraitsKeepTheirOwnNames();
    void externalizableHook();
    void externalizableFailures_data();
    void externalizableFailures();
    void globalRegistryIsUntouched();
};

void TestAmfRecords::initTestCase()
{
    // An alias left out here would not fail to decode: it would come back as a generic object, and
    // recordOf for the class would find nothing.
    m_registry.add<SmallRecord>(QStringLiteral("test.Small"));
    m_registry.add<FullRecord>(QStringLiteral("test.Full"));
    m_registry.add<DerivedRecord>(QStringLiteral("test.Derived"));
    m_registry.addExternalizable(QStringLiteral("test.Ext"), readExt, writeExt);
}

void TestAmfRecords::recordIsWrittenWithSealedTraits()
{
    auto r = make<SmallRecord>();
    r->m_id = 7;
    r->m_name = QStringLiteral("abc");
    r->m_price = 1.5;
    // objectName is a property every QObject inherits. It must not appear in the bytes, although
    // it is set.
    r->setObjectName(QStringLiteral("never written"));
    // 33 is (3 << 4) | 3: three sealed members, no dynamic part. The names come first in
    // declaration order, then the values in the same order: 04 07 for id, a string for name, and
    // 05 with eight big-endian bytes for 1.5.
    const QByteArray expected =
        wire("0a 33 15 'test.Small' 05 'id' 09 'name' 0b 'price' 04 07 06 07 'abc' 05 3f f8 00 00 00 00 00 00");
    QCOMPARE(encode(wrap(ObjectPtr(r)), m_registry).toHex(' '), expected.toHex(' '));
    // A null name goes out as null, an unset price as NaN.
    auto blank = make<SmallRecord>();
    const QByteArray nulls =
        wire("0a 33 15 'test.Small' 05 'id' 09 'name' 0b 'price' 04 00 01 05 7f f8 00 00 00 00 00 00");
    QCOMPARE(encode(wrap(ObjectPtr(blank)), m_registry).toHex(' '), nulls.toHex(' '));
}

void TestAmfRecords::recordIsReadIntoProperties()
{
    // The names come in another order than the class declares them, and price is missing. Values
    // belong to names by position in these traits, so "xy" goes to name and 9 to id. The "no" for
    // label has to be read too, although it has nowhere to go.
    const QByteArray in = wire("0a 33 15 'test.Small' 09 'name' 05 'id' 0b 'label' 06 05 'xy' 04 09 06 05 'no'");
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const auto r = recordOf<SmallRecord>(result.value);
    QVERIFY(r);
    QCOMPARE(r->m_id, 9);
    QCOMPARE(r->m_name, QStringLiteral("xy"));
    QVERIFY(std::isnan(r->m_price)); // absent members keep the record's defaults
}

void TestAmfRecords::derivedRecordWritesItsBaseFieldsFirst()
{
    auto r = make<DerivedRecord>();
    r->m_id = 3;
    r->m_name = QStringLiteral("n");
    r->m_price = 0.5;
    r->setExtra(QStringLiteral("x"));
    r->m_flag = true;
    // 53 is (5 << 4) | 3, the three inherited members and the two new ones in one flat list.
    // Nothing on the wire tells where the base class ends. The closing 03 is the marker for true.
    const QByteArray expected = wire("0a 53 19 'test.Derived' 05 'id' 09 'name' 0b 'price' 0b 'extra' 09 'flag' 04 03 "
                                     "06 03 'n' 05 3f e0 00 00 00 00 00 00 06 03 'x' 03");
    const QByteArray out = encode(wrap(ObjectPtr(r)), m_registry);
    QCOMPARE(out.toHex(' '), expected.toHex(' '));
    const auto back = recordOf<DerivedRecord>(decode(out, {}, m_registry).value);
    QVERIFY(back);
    QCOMPARE(back->m_name, QStringLiteral("n"));
    QCOMPARE(back->extra(), QStringLiteral("x"));
    QVERIFY(back->m_flag);
}

void TestAmfRecords::traitsOfARecordAreReferenced()
{
    auto a = make<SmallRecord>();
    auto b = make<SmallRecord>();
    a->m_id = 1;
    b->m_id = 2;
    // The second record starts with 0a 01: 01 refers to traits number 0, so neither alias nor
    // names are repeated and its values follow at once. It is still an object of its own, not a
    // reference to the first.
    const QByteArray expected = wire("09 05 01 0a 33 15 'test.Small' 05 'id' 09 'name' 0b 'price' 04 01 01 05 7f f8 "
                                     "00 00 00 00 00 00 0a 01 04 02 01 05 7f f8 00 00 00 00 00 00");
    const QByteArray out = encode(QVariantList{wrap(ObjectPtr(a)), wrap(ObjectPtr(b))}, m_registry);
    QCOMPARE(out.toHex(' '), expected.toHex(' '));
    const DecodeResult back = decode(out, {}, m_registry);
    QVERIFY2(!back.hasError(), qPrintable(back.errorString()));
    // The second record can only be read correctly if the traits were remembered from the first.
    QCOMPARE(recordOf<SmallRecord>(listOf(back.value)->source().at(1))->m_id, 2);
}

void TestAmfRecords::conversions_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    // Each row holds a property of FullRecord, the bytes of one AMF value and the text describe()
    // gives for the converted property.
    auto row = [](const char* name, const char* member, const char* value, const char* expected) {
        QTest::newRow(name) << QByteArray(member) << wire(value) << QString::fromUtf8(expected);
    };
    row("int from int", "i", "04 05", "int:5");
    row("int from double, toward zero", "i", "05 40 0f 33 33 33 33 33 33", "int:3");           // 3.9
    row("int from negative double, toward zero", "i", "05 c0 0f 33 33 33 33 33 33", "int:-3"); // -3.9
    // A number that does not fit the field is refused: the field gets zero, as for a value of the wrong type.
    row("int from 2^31 is refused", "i", "05 41 e0 00 00 00 00 00 00", "int:0");
    // Cutting this down to 32 bits would give 5, a believable wrong number. The row makes sure
    // that 0 comes out instead.
    row("int from 2^32 + 5 is refused", "i", "05 41 f0 00 00 00 50 00 00", "int:0");
    row("int from 1.9e10 is refused", "i", "05 42 11 b1 f3 f8 00 00 00", "int:0");
    row("int from -2^31 - 1 is refused", "i", "05 c1 e0 00 00 00 20 00 00", "int:0");
    row("int from 2^31 - 1", "i", "05 41 df ff ff ff c0 00 00", "int:2147483647");
    row("int from -2^31", "i", "05 c1 e0 00 00 00 00 00 00", "int:-2147483648");
    // 2147483647.5 is above the largest int, yet it fits once the fraction is cut off. The limit
    // therefore applies to the truncated number.
    row("int from 2^31 - 0.5, toward zero", "i", "05 41 df ff ff ff e0 00 00", "int:2147483647");
    row("uint from int", "u", "04 07", "uint:7");
    // AMF integers have 29 bits with a sign. These four bytes set all 29, which reads as -1 and
    // not as 536870911.
    row("uint from -1 is refused", "u", "04 ff ff ff ff", "uint:0");
    row("uint from -1.5 is refused", "u", "05 bf f8 00 00 00 00 00 00", "uint:0");
    // Beyond the range of int but within that of uint, so unsigned fields need limits of their
    // own.
    row("uint from 2^32 - 1", "u", "05 41 ef ff ff ff e0 00 00", "uint:4294967295");
    row("uint from 2^32 is refused", "u", "05 41 f0 00 00 00 00 00 00", "uint:0");
    row("uint from NaN", "u", "05 7f f8 00 00 00 00 00 00", "uint:0");
    row("uint from null", "u", "01", "uint:0");
    row("int from NaN", "i", "05 7f f8 00 00 00 00 00 00", "int:0");
    row("int from null", "i", "01", "int:0");
    row("double from int", "d", "04 05", "double:5");
    // Null becomes NaN here but 0 for int and uint, which have no value to spare for "unset".
    row("double from null", "d", "01", "double:nan");
    row("double from double", "d", "05 3f f8 00 00 00 00 00 00", "double:1.5");
    row("string from null", "s", "01", "nullstring");
    // Null and empty strings stay apart: 01 gives a null QString, 06 01 an empty one that is not
    // null.
    row("string from empty", "s", "06 01", "\"\"");
    row("string from text", "s", "06 03 'x'", "\"x\"");
    row("bool from true", "b", "03", "true");
    row("object from null", "o", "01", "object:empty-pointer");
    row("object from object", "o", "0a 0b 01 03 'a' 04 01 01", "{a:int:1}");
    row("list from array", "l", "09 03 01 04 01", "[int:1]");
    row("list from null", "l", "01", "list:empty-pointer");
    // A value of the wrong type leaves a null pointer in the field and does not fail the decode.
    row("list from a string", "l", "06 03 'x'", "list:empty-pointer");
    row("bytes from bytes", "p", "0c 03 ff", "bytes:ff");
    // A QVariant property takes what was decoded without conversion, so the earlier "unset" is
    // replaced by null itself.
    row("variant takes null as it is", "v", "01", "null");
    row("variant takes a list as it is", "v", "09 01 01", "[]");
    row("date from date", "t", "08 01 00 00 00 00 00 00 00 00", "date:0");
    row("date from null", "t", "01", "date:invalid");
}

void TestAmfRecords::conversions()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(describe(readFull(member, value)), expected);
}

void TestAmfRecords::membersWithoutPropertyAreDropped()
{
    // Sealed "zz" (no property) and "fixed" (read-only), dynamic "i" (a property) and "extra" (none).
    const QByteArray in =
        wire("0a 2b 15 'test.Small' 05 'zz' 0b 'fixed' 04 01 04 02 05 'id' 04 03 0b 'extra' 04 04 01");
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    // Dropped members still have to be parsed to their end, or everything after them would be read
    // from the wrong place.
    QCOMPARE(result.consumed, in.size());
    const auto r = recordOf<SmallRecord>(result.value);
    QVERIFY(r);
    // Here id came in the dynamic part, as 04 03, and still found its property. Sealed and dynamic
    // members are matched alike.
    QCOMPARE(r->m_id, 3);
    // QObject::setProperty creates a dynamic property when the name is not declared. Unknown names
    // must not reach it.
    QVERIFY(r->dynamicPropertyNames().isEmpty());
}

void TestAmfRecords::recordGraphRoundTrips()
{
    // The child is held by both o and l, the picture by both l and p. The graph thus tests shared
    // identity along with the values.
    auto root = make<FullRecord>();
    auto child = make<SmallRecord>();
    child->m_id = 5;
    // Empty but not null, in contrast to root's m_s. Both are checked again after the round trip.
    child->m_name = QStringLiteral("");
    const BytesPtr picture = BytesPtr::create(QByteArray("\x89PNG", 4));
    root->m_i = -7;
    root->m_d = 0.25;
    root->m_s = QString();
    root->m_b = true;
    root->m_o = child;
    root->m_l = runtime::collections::ObservableList::create({wrap(ObjectPtr(child)), wrap(picture), QVariant(1.5)});
    root->m_l->setFilter([](const QVariant&) { return false; }); // the source is written, not the visible items
    root->m_l->refresh();
    // Confirms that the filter really hides everything. Otherwise the test could not tell the
    // source from the visible items.
    QCOMPARE(root->m_l->size(), 0);
    root->m_p = picture;
    root->m_v = QVariantList{QStringLiteral("a"), null()};
    root->m_t = QDateTime::fromMSecsSinceEpoch(86400000, Qt::UTC);
    const DecodeResult back = decode(encode(wrap(ObjectPtr(root)), m_registry), {}, m_registry);
    QVERIFY2(!back.hasError(), qPrintable(back.errorString()));
    // The QVariantList in v is written as an array and comes back as a list, which describe()
    // prints without the word "varlist". That word is removed from the expected text; all the rest
    // must match.
    QCOMPARE(describe(back.value), describe(wrap(ObjectPtr(root))).replace("varlist", ""));
    const auto read = recordOf<FullRecord>(back.value);
    // Compares pointers, not contents: after reading, o and the first list item must be the same
    // object, as they were before writing. The next line asks the same of the bytes.
    QCOMPARE(read->m_o, objectOf(read->m_l->source().at(0)));
    QCOMPARE(read->m_p, bytesOf(read->m_l->source().at(1)));
    QVERIFY(read->m_s.isNull());
    QVERIFY(!recordOf<SmallRecord>(wrap(read->m_o))->m_name.isNull());
}

void TestAmfRecords::selfReferencingRecordIsRefused()
{
    // test.Full { o: <itself>, l: [<itself>] }
    const QByteArray in = wire("0a 23 13 'test.Full' 03 'o' 03 'l' 0a 00 09 03 01 0a 00");
    const DecodeResult result = decode(in, {}, m_registry);
    QCOMPARE(result.error.kind, Error::BadReference);
    QVERIFY(!result.value.isValid());
    // A record built with itself inside is written with null there, so that the file reads back.
    auto r = make<FullRecord>();
    // The record now owns itself through two shared pointers, so it would never be freed unless
    // both are cleared.
    r->m_o = r;
    r->m_l = runtime::collections::ObservableList::create({wrap(ObjectPtr(r))});
    const QByteArray out = encode(wrap(ObjectPtr(r)), m_registry);
    // Breaks the cycle once the bytes exist. Doing so before encode() would leave nothing to test.
    r->m_o.reset();
    r->m_l.reset();
    const DecodeResult back = decode(out, {}, m_registry);
    QVERIFY2(!back.hasError(), qPrintable(back.errorString()));
    const auto read = recordOf<FullRecord>(back.value);
    QVERIFY(!read->m_o);
    QCOMPARE(describe(wrap(read->m_l)), QStringLiteral("[null]"));
}

void TestAmfRecords::unknownAliasKeepsAliasAndFieldOrder()
{
    const QByteArray in = wire("0a 2b 0f 'x.Other' 03 'z' 03 'a' 04 01 04 02 03 'm' 04 03 01");
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(describe(result.value), QStringLiteral("x.Other{z:int:1,a:int:2,m:int:3}"));
    // The alias was never registered. The generic object carries it along, which lets the writer
    // send it again.
    QCOMPARE(m_registry.aliasOf(objectOf(result.value).data()), QStringLiteral("x.Other"));
    // Written back with its alias, every field sealed, in order.
    const QByteArray out = wire("0a 33 0f 'x.Other' 03 'z' 03 'a' 03 'm' 04 01 04 02 04 03");
    QCOMPARE(encode(result.value, m_registry).toHex(' '), out.toHex(' '));
}

// Plain objects of one traits share their list of names while they have the same names; each one that differs
// (fewer, more, other names, other values) keeps its own.
void TestAmfRecords::plainObjectsOfOneTraitsKeepTheirOwnNames_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QString>("expected");
    // Three anonymous objects of one dynamic traits: the names of the second and third against those of the first.
    auto anonymous = [](const char* name, const char* second, const char* third, const char* expected) {
        // 0a 0b 01 opens an anonymous dynamic object, and an empty name, 01, ends its members. The
        // later objects start with 0a 01, a reference to those traits. Names seen before are
        // references as well, index << 1: 00 is "a" and 02 is "b". A name written inline takes the
        // next index. So "00 04 03 02 04 04 01" reads as a = 3, b = 4, end.
        const QByteArray text =
            QByteArray("09 07 01 0a 0b 01 03 'a' 04 01 03 'b' 04 02 01 0a 01 ") + second + " 0a 01 " + third;
        QTest::newRow(name) << wire(text.constData()) << QString::fromUtf8(expected);
    };
    anonymous("same names", "00 04 03 02 04 04 01", "00 04 05 02 04 06 01",
              "[{a:int:1,b:int:2},{a:int:3,b:int:4},{a:int:5,b:int:6}]");
    anonymous("fewer, then the same again", "00 04 03 01", "00 04 05 02 04 06 01",
              "[{a:int:1,b:int:2},{a:int:3},{a:int:5,b:int:6}]");
    anonymous("more, then fewer", "00 04 03 02 04 04 03 'c' 04 07 01", "00 04 05 01",
              "[{a:int:1,b:int:2},{a:int:3,b:int:4,c:int:7},{a:int:5}]");
    anonymous("other second name", "00 04 03 03 'z' 04 04 01", "00 04 05 02 04 06 01",
              "[{a:int:1,b:int:2},{a:int:3,z:int:4},{a:int:5,b:int:6}]");
    // The second object ends at once. The third starts with "b", so the names differ from the very
    // first position on.
    anonymous("none, then other first name", "01", "02 04 05 01", "[{a:int:1,b:int:2},{},{b:int:5}]");
    // The second object sends a = 3, b = 4, then a = 9. The last value wins, but "a" stays in
    // front of "b".
    anonymous("a repeated name keeps its first place and its last value", "00 04 03 02 04 04 00 04 09 01",
              "00 04 05 02 04 06 01", "[{a:int:1,b:int:2},{a:int:9,b:int:4},{a:int:5,b:int:6}]");
    // An unknown alias with sealed and dynamic members.
    QTest::newRow("sealed and dynamic") << wire("09 07 01 0a 2b 0f 'x.Other' 03 'z' 03 'a' 04 01 04 02 03 'm' 04 03 01 "
                                                "0a 01 04 05 04 06 03 'q' 04 07 01 0a 01 04 08 04 09 06 04 0a 01")
                                        << QStringLiteral(
                                               "[x.Other{z:int:1,a:int:2,m:int:3},x.Other{z:int:5,a:int:6,q:int:7},"
                                               "x.Other{z:int:8,a:int:9,m:int:10}]");
}

void TestAmfRecords::plainObjectsOfOneTraitsKeepTheirOwnNames()
{
    QFETCH(QByteArray, in);
    QFETCH(QString, expected);
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    QCOMPARE(result.consumed, in.size());
    QCOMPARE(describe(result.value), expected);
    // Changing one object leaves the others as they are.
    const ListPtr objects = listOf(result.value);
    QVERIFY(objects);
    const QString others = describe(objects->source().at(1)) + describe(objects->source().at(2));
    // Adding a field changes the list of names, which the objects may still share at this point.
    // The other two must not see the new name.
    static_cast<GenericObject*>(objectOf(objects->source().at(0)).data())->set(QStringLiteral("new"), 0);
    QVERIFY(describe(objects->source().at(0)).endsWith(QLatin1String("new:int:0}")));
    QCOMPARE(describe(objects->source().at(1)) + describe(objects->source().at(2)), others);
}

void TestAmfRecords::externalizableHook()
{
    // An externalizable object whose body holds a list; a reference to the object itself in there is refused.
    const QByteArray in = wire("0a 07 11 'test.Ext' 01 09 03 01 04 05");
    // 07 marks inline traits of an externalizable class: no member names, just the alias, and then
    // whatever the class's reader consumes. Here that is flags 01 and an array holding 5.
    const DecodeResult result = decode(in, {}, m_registry);
    QVERIFY2(!result.hasError(), qPrintable(result.errorString()));
    const ObjectPtr ext = objectOf(result.value);
    QVERIFY(ext);
    const ListPtr body = listOf(field(ext.data(), QStringLiteral("body")));
    QVERIFY(body);
    QCOMPARE(body->source(), QVariantList{5});
    QCOMPARE(decode(wire("0a 07 11 'test.Ext' 01 09 03 01 0a 00"), {}, m_registry).error.kind, Error::BadReference);
    // Written back, the body's list is an ArrayCollection.
    const QByteArray out = wire("0a 07 11 'test.Ext' 01 0a 07 43 'flex.messaging.io.ArrayCollection' 09 03 01 04 05");
    QCOMPARE(encode(result.value, m_registry).toHex(' '), out.toHex(' '));
    // The traits of a second one are a reference.
    const QVariant a = generic(QStringLiteral("test.Ext"), {});
    // With a body the flags byte is 01, so the second object reads 0a, 01 for traits 0, 01 for the
    // flags and 04 01 for the value.
    const QVariant b = generic(QStringLiteral("test.Ext"), {{"body", 1}});
    QCOMPARE(encode(QVariantList{a, b}, m_registry).toHex(' '),
             wire("09 05 01 0a 07 11 'test.Ext' 00 0a 01 01 04 01").toHex(' '));
}

void TestAmfRecords::externalizableFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    // A plain object of an unknown alias can be kept as a generic one, but an external body has no
    // length on the wire. Without a reader there is no telling where it ends.
    QTest::newRow("unknown externalizable class") << wire("0a 07 0b 'x.Ext' 00") << int(Error::BadExternal);
    QTest::newRow("reader fails") << wire("0a 07 11 'test.Ext' 80") << int(Error::BadExternal);
    // The flag promises a value and the input stops. The reader's own error comes through, not
    // BadExternal.
    QTest::newRow("body truncated") << wire("0a 07 11 'test.Ext' 01") << int(Error::Truncated);
    QTest::newRow("collection of a string")
        << wire("0a 07 43 'flex.messaging.io.ArrayCollection' 06 03 'x'") << int(Error::BadExternal);
    // 09 01 is an array with no dense items, followed by the named entry "a". A collection accepts
    // only a plain list.
    QTest::newRow("collection of a mixed array")
        << wire("0a 07 43 'flex.messaging.io.ArrayCollection' 09 01 03 'a' 01 01") << int(Error::BadExternal);
}

void TestAmfRecords::externalizableFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const DecodeResult result = decode(bytes, {}, m_registry);
    QCOMPARE(int(result.error.kind), kind);
    // A failed decode hands out nothing, not even the part read so far.
    QVERIFY(!result.value.isValid());
}

void TestAmfRecords::globalRegistryIsUntouched()
{
    QVERIFY(!ClassRegistry::global().contains(QStringLiteral("test.Small")));
    // Decoded without m_registry. The same alias now gives a generic object that keeps its name
    // and its field.
    const DecodeResult result = decode(wire("0a 13 15 'test.Small' 05 'id' 04 01"));
    QCOMPARE(describe(result.value), QStringLiteral("test.Small{id:int:1}"));
}

QTEST_GUILESS_MAIN(TestAmfRecords)
#include "tst_amfrecords.moc"
