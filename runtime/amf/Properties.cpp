#include "runtime/amf/Properties.h"

#include "runtime/amf/Value.h"

#include <QDateTime>

#include <cmath>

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

qint32 toInt32(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Int)
        return v.toInt();
    const double d = toNumber(v);
    if (!std::isfinite(d))
        return 0;
    double wrapped = std::fmod(std::trunc(d), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return qint32(quint32(wrapped));
}

qint64 toInt64(const QVariant& v)
{
    const double d = std::trunc(toNumber(v));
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
    return {};
}

bool toBool(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return v.toBool();
    if (id == QMetaType::QString)
        return !v.toString().isEmpty();
    if (id == QMetaType::Double || id == QMetaType::Float || isIntegralType(id)) {
        const double d = v.toDouble();
        return d != 0.0 && !std::isnan(d);
    }
    return v.isValid() && !isNull(v);
}

QVariant sameTypeOrDefault(QMetaType type, const QVariant& v)
{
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
    return p.isStored() && p.isWritable() && qstrcmp(p.name(), "objectName") != 0 ? index : -1;
}

QVariant convertForProperty(const QMetaProperty& property, const QVariant& value)
{
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::QVariant:
        return value;
    case QMetaType::Int:
        return QVariant(toInt32(value));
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
        if (now.isEmpty() && now.isNull() != converted.toString().isNull())
            property.write(object, QVariant(QStringLiteral(" ")));
    }
    return property.write(object, converted);
}

void releaseAll(const QVariantList& made)
{
    for (const QVariant& value : made) {
        if (const ListPtr list = listOf(value)) {
            list->clear();
            continue;
        }
        const ObjectPtr object = objectOf(value);
        if (!object)
            continue;
        if (auto* generic = qobject_cast<GenericObject*>(object.data())) {
            generic->setFields({});
            continue;
        }
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.isWritable() && qstrcmp(p.name(), "objectName") != 0)
                p.write(object.data(), QVariant(p.metaType()));
        }
    }
}

} // namespace runtime::amf
