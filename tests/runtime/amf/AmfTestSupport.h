/*
 * Turns short literals into bytes and values, and turns values back into text, so that a test can
 * state what it sends and what it expects in one line. Bytes come from a small parser. Values are
 * described by a recursive walk that tells types apart as well as content, follows shared pointers
 * and remembers the lists and objects it is inside, so that a cycle ends. The builders at the end
 * wrap newly created shared objects, so two calls with equal content give two identities.
 */
#pragma once

// Helpers of the codec tests: golden bytes written as text, and a canonical description of decoded values.
//
//   QByteArray b = wire("0a 0b 01 'name' 06 01 01");   // hex pairs and quoted ASCII
//   QCOMPARE(describe(decoded), QStringLiteral("{name:\"\"}"));

#include "runtime/amf/Value.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaProperty>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cmath>

namespace amftest {

using namespace runtime::amf;

// Outside quotes two characters make one byte, so hex digits must come in whole pairs, and an
// opening quote needs its closing one. Quoted text is copied as it stands without a length: 'ab'
// gives 61 62, and the 05 in front of it has to be written by hand.
inline QByteArray wire(const char* text)
{
    QByteArray out;
    const QByteArray in(text);
    for (qsizetype i = 0; i < in.size();) {
        const char c = in.at(i);
        if (c == ' ') {
            ++i;
        } else if (c == '\'') {
            const qsizetype end = in.indexOf('\'', i + 1);
            out.append(in.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out.append(char(in.mid(i, 2).toInt(nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

class Describer {
public:
    QString operator()(const QVariant& v) { return value(v); }

private:
    QString value(const QVariant& v);
    QString object(const ObjectPtr& o);
    QString items(const QVariantList& list)
    {
        QStringList parts;
        for (const QVariant& item : list)
            parts.append(value(item));
        return parts.join(QLatin1Char(','));
    }
    // Addresses of the lists and objects whose text is still being built. Each is removed once its
    // text is done, so a value that merely occurs twice is written out twice, and only one met
    // inside itself becomes (cycle).
    QSet<const void*> m_open;
};

inline QString Describer::value(const QVariant& v)
{
    const QMetaType t = v.metaType();
    // Undefined and null are different values in the format (markers 00 and 01), so they get
    // different texts.
    if (!v.isValid())
        return QStringLiteral("undefined");
    if (isNull(v))
        return QStringLiteral("null");
    switch (t.id()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return QStringLiteral("int:%1").arg(v.toInt());
    case QMetaType::UInt:
        return QStringLiteral("uint:%1").arg(v.toUInt());
    case QMetaType::Double: {
        // 17 significant digits tell any two finite doubles apart: -0.1 becomes
        // double:-0.10000000000000001. NaN has one text whatever its payload, since NaN never
        // equals itself.
        const double d = v.toDouble();
        return std::isnan(d) ? QStringLiteral("double:nan") : QStringLiteral("double:%1").arg(d, 0, 'g', 17);
    }
    case QMetaType::QString:
        return v.toString().isNull() ? QStringLiteral("nullstring")
                                     : QLatin1Char('"') + v.toString() + QLatin1Char('"');
    // Milliseconds since the epoch name the instant, so the time zone a date is held in does not
    // affect the comparison.
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? QStringLiteral("date:%1").arg(v.toDateTime().toMSecsSinceEpoch())
                                        : QStringLiteral("date:invalid");
    // A plain variant list is marked varlist to keep it apart from the shared list below, which is
    // written with bare brackets.
    case QMetaType::QVariantList:
        return QStringLiteral("varlist[") + items(v.toList()) + QLatin1Char(']');
    default:
        break;
    }
    if (t == QMetaType::fromType<XmlDocument>())
        return QStringLiteral("xmldoc:") + v.value<XmlDocument>().text;
    if (t == QMetaType::fromType<Xml>())
        return QStringLiteral("xml:") + v.value<Xml>().text;
    if (t == QMetaType::fromType<BytesPtr>()) {
        const BytesPtr b = v.value<BytesPtr>();
        return b ? QStringLiteral("bytes:") + QString::fromLatin1(b->toHex()) : QStringLiteral("bytes:empty-pointer");
    }
    if (t == QMetaType::fromType<ListPtr>()) {
        const ListPtr l = v.value<ListPtr>();
        if (!l)
            return QStringLiteral("list:empty-pointer");
        if (m_open.contains(l.data()))
            return QStringLiteral("(cycle)");
        m_open.insert(l.data());
        const QString text = QLatin1Char('[') + items(l->source()) + QLatin1Char(']');
        m_open.remove(l.data());
        return text;
    }
    if (t == QMetaType::fromType<ObjectPtr>())
        return object(v.value<ObjectPtr>());
    if (t == QMetaType::fromType<MixedArray>()) {
        const MixedArray m = v.value<MixedArray>();
        QStringList assoc;
        for (const auto& [k, x] : m.assoc)
            assoc.append(k + QLatin1Char(':') + value(x));
        return QStringLiteral("mixed{") + assoc.join(QLatin1Char(',')) + QStringLiteral("}[") + items(m.dense) + ']';
    }
    if (t == QMetaType::fromType<Vector>()) {
        const Vector x = v.value<Vector>();
        // Indexed by the kind, so the order must follow the values of Vector::Kind.
        static const char* kinds[] = {"int", "uint", "double", "object"};
        return QStringLiteral("vector<%1%2%3>[")
                   .arg(QLatin1String(kinds[x.kind]), x.fixed ? QStringLiteral(",fixed") : QString(),
                        x.typeName.isEmpty() ? QString() : QLatin1Char(',') + x.typeName) +
               items(x.items) + QLatin1Char(']');
    }
    if (t == QMetaType::fromType<Dictionary>()) {
        const Dictionary d = v.value<Dictionary>();
        QStringList parts;
        for (const auto& [k, x] : d.entries)
            parts.append(value(k) + QStringLiteral("=>") + value(x));
        return QStringLiteral("dict%1{").arg(d.weakKeys ? QStringLiteral("(weak)") : QString()) + parts.join(',') + '}';
    }
    // A type without a text of its own shows its name, so an unexpected type fails a comparison
    // visibly.
    return QStringLiteral("?") + QLatin1String(t.name());
}

// A generic object as alias{name:value,...}; a record as ClassName{property:value,...} over its stored properties.
inline QString Describer::object(const ObjectPtr& o)
{
    if (!o)
        return QStringLiteral("object:empty-pointer");
    if (m_open.contains(o.data()))
        return QStringLiteral("(cycle)");
    m_open.insert(o.data());
    QStringList parts;
    QString head;
    if (const auto* g = qobject_cast<const GenericObject*>(o.data())) {
        head = g->alias();
        for (const auto& [k, x] : g->fields())
            parts.append(k + QLatin1Char(':') + value(x));
    } else {
        const QMetaObject* meta = o->metaObject();
        head = QLatin1String(meta->className());
        // Index 0 is the objectName that every QObject has, which is no part of the record.
        for (int i = 1; i < meta->propertyCount(); ++i) {
            if (meta->property(i).isStored())
                parts.append(QLatin1String(meta->property(i).name()) + QLatin1Char(':') +
                             value(meta->property(i).read(o.data())));
        }
    }
    m_open.remove(o.data());
    return head + QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

inline QString describe(const QVariant& v)
{
    return Describer()(v);
}

inline QVariant generic(const QString& alias, const QList<QPair<QString, QVariant>>& fields)
{
    auto o = ObjectPtr(new GenericObject(alias));
    static_cast<GenericObject*>(o.data())->setFields(fields);
    return wrap(o);
}

inline QVariant list(const QVariantList& items)
{
    return wrap(runtime::collections::ObservableList::create(items));
}

inline QVariant bytes(const QByteArray& b)
{
    return wrap(BytesPtr::create(b));
}

} // namespace amftest
