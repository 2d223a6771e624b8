#include "runtime/amf/Value.h"

#include <QHash>
#include <QMetaProperty>

namespace runtime::amf {

GenericObject::GenericObject(QString alias, QObject* parent) : QObject(parent), m_alias(std::move(alias)) {}

GenericObject::~GenericObject() = default;

bool GenericObject::contains(const QString& name) const
{
    for (const auto& f : m_fields) {
        if (f.first == name)
            return true;
    }
    return false;
}

QVariant GenericObject::get(const QString& name) const
{
    for (const auto& f : m_fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

void GenericObject::set(const QString& name, const QVariant& value)
{
    for (auto& f : m_fields) {
        if (f.first == name) {
            f.second = value;
            return;
        }
    }
    m_fields.append({name, value});
}

void GenericObject::setFields(QList<QPair<QString, QVariant>> fields)
{
    constexpr qsizetype smallObject = 16; // below this, looking for repeated names is cheaper without a hash
    if (fields.size() <= smallObject) {
        m_fields.clear();
        for (auto& f : fields)
            set(f.first, std::move(f.second));
        return;
    }
    QHash<QString, qsizetype> places;
    places.reserve(fields.size());
    QList<QPair<QString, QVariant>> unique;
    unique.reserve(fields.size());
    for (auto& f : fields) {
        const auto it = places.constFind(f.first);
        if (it != places.cend()) {
            unique[*it].second = std::move(f.second);
            continue;
        }
        places.insert(f.first, unique.size());
        unique.append(std::move(f));
    }
    m_fields = std::move(unique);
}

QVariant field(const QObject* object, const QString& name)
{
    if (!object)
        return {};
    if (const auto* generic = qobject_cast<const GenericObject*>(object))
        return generic->get(name);
    const int index = object->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return {};
    return object->metaObject()->property(index).read(object);
}

QVariant field(const QVariant& value, const QString& name)
{
    return field(objectOf(value).data(), name);
}

} // namespace runtime::amf
