/*
 * Decides which properties of a Qt object take part in the wire format and turns decoded values
 * into the types of those properties. convertForProperty picks a converter by the property's type,
 * and a value that can't be converted becomes a default instead of an error. The general
 * writeField converts on every call; the one taking a FieldSlot, resolved once per class, skips
 * that work when the value already fits and otherwise falls back to the general one.
 */
#include "runtime/amf/Properties.h"

#include "runtime/amf/Value.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace runtime::amf {
namespace {

// The value as a number, the way the script side converts it; null and undefined give NaN here (callers that
// want 0 for null get it from the integer truncation).
double toNumber(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float || isIntegralType(id))
        return v.toDouble();
    if (id == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (id == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? d : std::nan("");
    }
    return std::nan("");
}

// The range of an integer type as doubles (every bound is exact or rounds outward, so a value inside converts).
bool integralRange(int id, double& low, double& high)
{
    // The argument only carries the type; its value is not used.
    auto range = [&](auto type) {
        using T = decltype(type);
        low = double(std::numeric_limits<T>::min());
        high = double(std::numeric_limits<T>::max());
        return true;
    };
    // LongLong and ULongLong are absent on purpose of the callers: convertForProperty sends the
    // first to toInt64 and the second through QVariant conversion.
    switch (id) {
    case QMetaType::Int:
        return range(qint32());
    case QMetaType::UInt:
        return range(quint32());
    case QMetaType::Short:
        return range(qint16());
    case QMetaType::UShort:
        return range(quint16());
    case QMetaType::Long:
        return range(long());
    case QMetaType::ULong:
        return range((unsigned long)0);
    case QMetaType::Char:
        return range(char());
    case QMetaType::SChar:
        return range((signed char)0);
    case QMetaType::UChar:
        return range((unsigned char)0);
    default:
        return false;
    }
}

// A number truncated toward zero for an integer property; a number that does not fit (or NaN, infinities, null,
// undefined, a text that is no number) gives the type's zero.
QVariant toIntegral(QMetaType type, const QVariant& v)
{
    double low = 0;
    double high = 0;
    if (!integralRange(type.id(), low, high))
        return QVariant(type);
    // Cut before the range test, so 255.9 fits an unsigned char as 255 and -0.5 fits an unsigned
    // type as 0.
    const double d = std::trunc(toNumber(v));
    // high + 1 is exact for every width; max() of a 64-bit long rounds up to 2^63 as a double.
    if (!std::isfinite(d) || d < low || d >= high + 1 || d >= 9.2e18)
        return QVariant(type);
    QVariant out = QVariant::fromValue(qint64(d));
    return out.convert(type) ? out : QVariant(type);
}

qint64 toInt64(const QVariant& v)
{
    const double d = std::trunc(toNumber(v));
    // 9.2e18 lies just below 2^63 (about 9.223e18), which keeps the cast below defined.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return 0;
    return qint64(d);
}

QString toText(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == QMetaType::QString)
        return v.toString();
    if (id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Bool || isIntegralType(id))
        return v.toString();
    // A null text, not "": writeField keeps the two apart.
    return {};
}

bool toBool(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool();
    // Only emptiness counts, so "0" and "false" are both true.
    if (id == QMetaType::QString)
        return !v.toString().isEmpty();
    if (id == QMetaType::Double || id == QMetaType::Float || isIntegralType(id)) {
        const double d = v.toDouble();
        // NaN differs from 0, so it needs its own test to come out false.
        return d != 0.0 && !std::isnan(d);
    }
    return v.isValid() && !isNull(v);
}

QVariant sameTypeOrDefault(QMetaType type, const QVariant& v)
{
    // The type must match exactly: a number given to a date property yields an invalid date, not a
    // converted one.
    return v.metaType() == type ? v : QVariant(type);
}

} // namespace

bool isIntegralType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

QList<int> wireProperties(const QMetaObject* meta)
{
    QList<int> result;
    if (!meta)
        return result;
    // Starts at 0 and not at propertyOffset(), so inherited properties are included, those of the
    // base classes first.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isStored() && p.isWritable() && qstrcmp(p.name(), "objectName") != 0)
            result.append(i);
    }
    return result;
}

int wireIndex(const QMetaObject* meta, const QString& name)
{
    if (!meta)
        return -1;
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return -1;
    const QMetaProperty p = meta->property(index);
    // The same three conditions as in wireProperties; the two must change together, or a name
    // could be found here that is not listed there.
    return p.isStored() && p.isWritable() && qstrcmp(p.name(), "objectName") != 0 ? index : -1;
}

QVariant convertForProperty(const QMetaProperty& property, const QVariant& value)
{
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::QVariant:
        return value;
    case QMetaType::Int:
        return value.metaType().id() == QMetaType::Int ? value : toIntegral(type, value);
    case QMetaType::LongLong:
        return QVariant(toInt64(value));
    case QMetaType::Double:
        return QVariant(toNumber(value));
    case QMetaType::Float:
        return QVariant(float(toNumber(value)));
    case QMetaType::QString:
        return QVariant(toText(value));
    case QMetaType::Bool:
        return QVariant(toBool(value));
    case QMetaType::QDateTime:
        return sameTypeOrDefault(type, value);
    default:
        break;
    }
    if (type == QMetaType::fromType<ObjectPtr>() || type == QMetaType::fromType<ListPtr>() ||
        type == QMetaType::fromType<BytesPtr>())
        return sameTypeOrDefault(type, value);
    if (value.metaType() == type)
        return value;
    // qulonglong is kept out because integralRange has no range for it, and toIntegral would turn
    // every value into 0.
    if (isIntegralType(type.id()) && type.id() != QMetaType::ULongLong)
        return toIntegral(type, value);
    // convert() works in place, hence the copy. Invalid and null values are not tried and give the
    // type's default.
    QVariant converted = value;
    if (value.isValid() && !isNull(value) && converted.convert(type))
        return converted;
    return QVariant(type);
}

bool writeField(QObject* object, const QMetaProperty& property, const QVariant& value)
{
    if (!object || !property.isWritable())
        return false;
    const QVariant converted = convertForProperty(property, value);
    if (property.metaType().id() == QMetaType::QString && converted.toString().isEmpty()) {
        // QString compares null and "" equal, so a MEMBER property (or a setter that skips equal values) would keep
        // a null text when given "" (and the other way round); a different text first makes the change stick.
        const QString now = property.read(object).toString();
        // Applies when a null text is to become "" or the reverse. The setter then runs twice,
        // first with a single space.
        if (now.isEmpty() && now.isNull() != converted.toString().isNull())
            property.write(object, QVariant(QStringLiteral(" ")));
    }
    return property.write(object, converted);
}

FieldSlot fieldSlot(const QMetaObject* meta, int index)
{
    if (!meta || index < 0 || index >= meta->propertyCount())
        return {};
    const QMetaObject* owner = meta;
    // Climbs to the class whose own range holds the index. If the base declares properties 1 to 3
    // and the derived class starts at 4, index 2 moves up to the base and becomes its own index 1.
    while (owner->superClass() && index < owner->propertyOffset())
        owner = owner->superClass();
    const QMetaType type = meta->property(index).metaType();
    return FieldSlot{index,
                     type,
                     owner,
                     index - owner->propertyOffset(),
                     type == QMetaType::fromType<QVariant>(),
                     type.id() == QMetaType::QString};
}

bool writeField(QObject* object, const FieldSlot& slot, const QVariant& value)
{
    if (!object || slot.index < 0)
        return false;
    // An empty text is sent the long way even when its type matches, since only the general
    // writeField handles the change between null and "".
    const bool direct =
        slot.asVariant ||
        (value.metaType() == slot.type && (!slot.isText || !static_cast<const QString*>(value.constData())->isEmpty()));
    if (!direct)
        return writeField(object, object->metaObject()->property(slot.index), value);
    // What QMetaProperty::write hands the meta-call, for a value that needs no conversion.
    int status = -1;
    int flags = 0;
    // The first entry points to the data in the property's own type: for a QVariant property that
    // is the variant itself, otherwise what the variant holds.
    void* argv[] = {slot.asVariant ? const_cast<QVariant*>(&value) : const_cast<void*>(value.constData()),
                    const_cast<QVariant*>(&value), &status, &flags};
    // static_metacall counts from the first property of its own class and metacall from that of
    // the root class, so the two indices are not interchangeable.
    if (slot.owner && slot.owner->d.static_metacall)
        slot.owner->d.static_metacall(object, QMetaObject::WriteProperty, slot.ownIndex, argv);
    else
        QMetaObject::metacall(object, QMetaObject::WriteProperty, slot.index, argv);
    return true;
}

} // namespace runtime::amf
