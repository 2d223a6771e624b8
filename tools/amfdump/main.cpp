// amfdump FILE: prints an AMF 3 value file (a cache file is exactly one value) or an AMF packet as indented text,
// with class names, repeated objects as "(ref #N)" and byte arrays summarised. It knows the record classes and the
// remoting message classes (their compact externalizable forms included) that the app reads. Dense arrays and
// ArrayCollections both print as "List" (the reader makes the same shared list of both).
//
//   amfdump ~/.local/share/qor/Caches/AllData
//   amfdump request.bin          # a packet: version 0 or 3, then a plausible header count

#include "runtime/amf/Codec.h"
#include "runtime/amf/Properties.h"
#include "runtime/remoting/Messages.h"

#if __has_include("app/beans/BeanClasses.h")
#include "app/beans/BeanClasses.h"
// Set only when the header was found, so the tool also builds without the record classes; main()
// then leaves out their registration.
#define AMFDUMP_HAS_BEANS 1
#endif

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMetaProperty>
#include <QTextStream>
#include <QtEndian>

#include <cmath>

namespace {

using namespace runtime::amf;

// bytes() prints this many leading bytes in hex and marks a longer array with " ...".
constexpr int kHexBytes = 16;

// A packet starts with version 0 or 3 and a header count that the file can hold (each header takes at least seven
// bytes, and a body count follows).
bool looksLikePacket(const QByteArray& bytes)
{
    // The smallest packet is a version, a header count and a body count of two bytes each. The
    // check also keeps the two reads below inside the data.
    if (bytes.size() < 6)
        return false;
    const auto version = qFromBigEndian<quint16>(bytes.constData());
    const auto headers = qFromBigEndian<quint16>(bytes.constData() + 2);
    // Two headers, for instance, need 4 + 14 + 2 = 20 bytes. This is only a plausibility test: a
    // plain value can pass it too, which is why dump() falls back to decoding a value.
    return (version == 0 || version == 3) && 4 + qint64(headers) * 7 + 2 <= bytes.size();
}

QString quoted(const QString& text)
{
    QString out = text;
    // Backslashes are doubled first; done later, this would also double the ones added for quotes
    // and line breaks. Escaping line breaks keeps a string on a single output line.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString pictureKind(const QByteArray& b)
{
    // Just the leading signature is compared; the picture isn't decoded. The result starts with a
    // comma because bytes() puts it straight after the byte count.
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral(", PNG");
    if (b.startsWith("\xff\xd8\xff"))
        return QStringLiteral(", JPEG");
    return {};
}

// value() picks the printer for a type, and the container printers call value() again for their
// children. Numbers are given in print order and hold for one Printer, so "(ref #N)" refers only
// to output of the same instance.
class Printer {
public:
    explicit Printer(QTextStream& out)
        : m_out(out)
    {
    }

    // Writes `v` from the current position of the line, nested lines indented by `depth` levels.
    void value(const QVariant& v, int depth);

private:
    QString pad(int depth) const { return QString(depth * 2, QLatin1Char(' ')); }
    // Returns an empty string for a type it doesn't handle, which value() takes as "not a scalar".
    QString scalar(const QVariant& v) const;
    bool repeated(const void* identity); // prints "(ref #N)" and answers true for a value printed before
    // Valid only after repeated() has registered the identity; an unknown one would print as "#0".
    QString label(const void* identity) const { return QStringLiteral("#%1").arg(m_seen.value(identity)); }
    void items(const QVariantList& list, int depth);
    void object(const ObjectPtr& o, int depth);
    void list(const ListPtr& l, int depth);
    void bytes(const BytesPtr& b);
    void mixed(const QVariant& v, int depth);
    void vector(const QVariant& v, int depth);
    void dictionary(const QVariant& v, int depth);

    QTextStream& m_out;
    // Maps an address to its number, counted from 1. It doesn't own what the addresses point to.
    QHash<const void*, int> m_seen;
};

QString Printer::scalar(const QVariant& v) const
{
    const int id = v.metaType().id();
    if (!v.isValid())
        return QStringLiteral("undefined");
    if (isNull(v))
        return QStringLiteral("null");
    if (id == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (id == QMetaType::Int || id == QMetaType::UInt)
        return v.toString() + QStringLiteral(" (int)");
    if (id == QMetaType::Double) {
        const double d = v.toDouble();
        // 17 significant digits identify a double exactly, so 0.1 appears as 0.10000000000000001.
        return (std::isnan(d) ? QStringLiteral("NaN") : QString::number(d, 'g', 17)) + QStringLiteral(" (double)");
    }
    // A null string is told apart from an empty one. The empty one comes back as two quotes, so
    // the result isn't empty and value() still sees a scalar.
    if (id == QMetaType::QString)
        return v.toString().isNull() ? QStringLiteral("null (text)") : quoted(v.toString());
    if (id == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? QStringLiteral("Date ") + d.toString(Qt::ISODateWithMs) : QStringLiteral("Date (invalid)");
    }
    if (v.metaType() == QMetaType::fromType<XmlDocument>())
        return QStringLiteral("XMLDocument ") + quoted(v.value<XmlDocument>().text);
    if (v.metaType() == QMetaType::fromType<Xml>())
        return QStringLiteral("XML ") + quoted(v.value<Xml>().text);
    // No scalar type matched; value() goes on to the container types.
    return {};
}

bool Printer::repeated(const void* identity)
{
    const auto it = m_seen.constFind(identity);
    if (it != m_seen.cend()) {
        m_out << "(ref #" << *it << ")\n";
        return true;
    }
    // Registered before the children are printed, so an object that contains itself ends in "(ref
    // #1)" instead of endless recursion.
    m_seen.insert(identity, int(m_seen.size() + 1));
    return false;
}

void Printer::value(const QVariant& v, int depth)
{
    const QMetaType t = v.metaType();
    // Every branch ends its own line, because callers have written only the prefix, such as a
    // field name.
    if (const QString text = scalar(v); !text.isEmpty()) {
        m_out << text << '\n';
    } else if (t == QMetaType::fromType<ObjectPtr>()) {
        object(v.value<ObjectPtr>(), depth);
    } else if (t == QMetaType::fromType<ListPtr>()) {
        list(v.value<ListPtr>(), depth);
    } else if (t == QMetaType::fromType<BytesPtr>()) {
        bytes(v.value<BytesPtr>());
    } else if (t == QMetaType::fromType<MixedArray>()) {
        mixed(v, depth);
    } else if (t == QMetaType::fromType<Vector>()) {
        vector(v, depth);
    } else if (t == QMetaType::fromType<Dictionary>()) {
        dictionary(v, depth);
    } else {
        // A type without a printer shows its type name, and the dump carries on with the next
        // value.
        m_out << "(" << t.name() << ")\n";
    }
}

void Printer::items(const QVariantList& list, int depth)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        m_out << pad(depth) << '[' << i << "]: ";
        // The element gets the depth of its own "[i]:" line, so its fields land one level further
        // in.
        value(list.at(i), depth);
    }
}

// A record prints its alias, its class and its wire properties; a generic object its alias and fields in order.
void Printer::object(const ObjectPtr& o, int depth)
{
    // Tested before repeated(): null pointers share one address, so a second null would otherwise
    // print as a reference.
    if (!o) {
        m_out << "null\n";
        return;
    }
    if (repeated(o.data()))
        return;
    const auto* generic = qobject_cast<const GenericObject*>(o.data());
    // A generic object carries its alias itself. For a record class it comes from the registry,
    // which main() fills before decoding.
    const QString alias = generic ? generic->alias() : ClassRegistry::global().aliasOf(o.data());
    m_out << (alias.isEmpty() ? QStringLiteral("Object") : alias);
    if (!generic)
        m_out << " (" << o->metaObject()->className() << ")";
    m_out << ' ' << label(o.data()) << '\n';
    if (generic) {
        for (const auto& [name, v] : generic->fields()) {
            m_out << pad(depth + 1) << name << ": ";
            value(v, depth + 1);
        }
        return;
    }
    const QMetaObject* meta = o->metaObject();
    // Properties are read through the meta-object, so a newly registered record class needs no
    // code here.
    for (int index : wireProperties(meta)) {
        m_out << pad(depth + 1) << meta->property(index).name() << ": ";
        value(meta->property(index).read(o.data()), depth + 1);
    }
}

void Printer::list(const ListPtr& l, int depth)
{
    if (!l) {
        m_out << "null\n";
        return;
    }
    if (repeated(l.data()))
        return;
    m_out << "List " << label(l.data()) << " [" << l->sourceSize() << "]\n";
    items(l->source(), depth + 1);
}

void Printer::bytes(const BytesPtr& b)
{
    if (!b) {
        m_out << "null\n";
        return;
    }
    if (repeated(b.data()))
        return;
    m_out << "ByteArray " << label(b.data()) << " (" << b->size() << " bytes" << pictureKind(*b) << ")";
    // A 16-byte array is shown whole; one of 20 bytes shows 16 and then " ...".
    if (!b->isEmpty())
        m_out << ": " << b->left(kHexBytes).toHex(' ') << (b->size() > kHexBytes ? " ..." : "");
    m_out << '\n';
}

void Printer::mixed(const QVariant& v, int depth)
{
    // A MixedArray is held by value, with no shared pointer to compare, so the address of the
    // variant's data serves as its identity. vector() and dictionary() do the same.
    if (repeated(v.constData()))
        return;
    const MixedArray array = v.value<MixedArray>();
    m_out << "Array " << label(v.constData()) << " [" << array.dense.size() << " dense, " << array.assoc.size()
          << " named]\n";
    // Named entries come before the dense ones, the order AMF 3 writes them in.
    for (const auto& [name, item] : array.assoc) {
        m_out << pad(depth + 1) << quoted(name) << ": ";
        value(item, depth + 1);
    }
    items(array.dense, depth + 1);
}

void Printer::vector(const QVariant& v, int depth)
{
    if (repeated(v.constData()))
        return;
    const Vector vec = v.value<Vector>();
    // The order must follow the values of vec.kind, which is the index.
    static const char* const kinds[] = {"int", "uint", "Number", "Object"};
    // Clamped so that an unexpected kind can't read past the four names.
    const int kind = qBound(0, int(vec.kind), 3);
    m_out << "Vector.<" << (vec.kind == Vector::Object && !vec.typeName.isEmpty() ? vec.typeName : kinds[kind]) << "> "
          << label(v.constData()) << " [" << vec.items.size() << "]" << (vec.fixed ? " fixed" : "") << '\n';
    items(vec.items, depth + 1);
}

void Printer::dictionary(const QVariant& v, int depth)
{
    if (repeated(v.constData()))
        return;
    const Dictionary dict = v.value<Dictionary>();
    m_out << "Dictionary " << label(v.constData()) << " [" << dict.entries.size() << "]"
          << (dict.weakKeys ? " weak keys" : "") << '\n';
    for (qsizetype i = 0; i < dict.entries.size(); ++i) {
        m_out << pad(depth + 1) << "key " << i << ": ";
        // Keys may be objects themselves, so each key and value gets a line of its own. With depth
        // 0 that line is indented by 2 spaces and the fields of an object on it by 6.
        value(dict.entries.at(i).first, depth + 2);
        m_out << pad(depth + 1) << "value " << i << ": ";
        value(dict.entries.at(i).second, depth + 2);
    }
}

void printPacket(QTextStream& out, const Packet& packet)
{
    out << "AMF packet, version " << packet.version << ", " << packet.headers.size() << " headers, "
        << packet.bodies.size() << " bodies\n";
    for (const PacketHeader& h : packet.headers) {
        out << "header " << quoted(h.name) << (h.mustUnderstand ? " (must understand)" : "") << ": ";
        // A fresh Printer for each header and body restarts the numbering at #1, so an object
        // shared by two bodies is printed in full in both.
        Printer(out).value(h.value, 0);
    }
    for (const PacketBody& b : packet.bodies) {
        out << "body target " << quoted(b.targetUri) << " response " << quoted(b.responseUri) << ": ";
        Printer(out).value(b.value, 0);
    }
}

int dump(const QByteArray& bytes, QTextStream& out, QTextStream& err)
{
    if (looksLikePacket(bytes)) {
        const PacketResult packet = decodePacket(bytes);
        if (!packet.hasError()) {
            printPacket(out, packet.packet);
            return 0;
        }
        // The packet guess was wrong or the packet is damaged, so the same bytes are tried as a
        // single value. If that fails too, both reasons are reported, since either may be the
        // useful one.
        const DecodeResult value = decode(bytes);
        if (value.hasError()) {
            err << "amfdump: not a packet (" << packet.errorString() << ") nor a value (" << value.errorString()
                << ")\n";
            return 3;
        }
        Printer(out).value(value.value, 0);
        return 0;
    }
    const DecodeResult value = decode(bytes);
    if (value.hasError()) {
        err << "amfdump: " << value.errorString() << '\n';
        return 3;
    }
    Printer(out).value(value.value, 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Exit codes: 1 for wrong usage, 2 for an unreadable file, 3 for data that can't be decoded, 0
    // for success.
    if (args.size() != 2) {
        err << "usage: amfdump FILE\n";
        return 1;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "amfdump: cannot read " << args.at(1) << ": " << file.errorString() << '\n';
        return 2;
    }
    // Classes must be registered before dump() decodes anything, as object() looks up their
    // aliases in the registry.
    runtime::remoting::registerMessageClasses();
#ifdef AMFDUMP_HAS_BEANS
    qor::beans::registerClasses();
#endif
    return dump(file.readAll(), out, err);
}
