/*
 * Stores the fields of a GenericObject in order and looks up one field by name on any QObject.
 * Names and values sit in two parallel lists: index i in one belongs to index i in the other, and
 * names do not repeat. Bulk input ends in the two-list setFields(), which restores both rules
 * before storing.
 */
#include "runtime/amf/Value.h"

#include <QHash>
#include <QSet>
#include <QMetaProperty>

namespace runtime::amf {

GenericObject::GenericObject(QString alias, QObject* parent)
    : QObject(parent)
    , m_alias(std::move(alias))
{
}

GenericObject::~GenericObject() = default;

QList<QPair<QString, QVariant>> GenericObject::fields() const
{
    QList<QPair<QString, QVariant>> result;
    result.reserve(m_names.size());
    for (qsizetype i = 0; i < m_names.size(); ++i)
        result.append({m_names.at(i), m_values.at(i)});
    return result;
}

bool GenericObject::contains(const QString& name) const
{
    return m_names.contains(name);
}

QVariant GenericObject::get(const QString& name) const
{
    const qsizetype i = m_names.indexOf(name);
    return i < 0 ? QVariant() : m_values.at(i);
}

void GenericObject::set(const QString& name, const QVariant& value)
{
    const qsizetype i = m_names.indexOf(name);
    if (i >= 0) {
        m_values[i] = value;
        return;
    }
    // Both appends belong together, since get() uses the index found in m_names to read m_values.
    m_names.append(name);
    m_values.append(value);
}

void GenericObject::setFields(QList<QPair<QString, QVariant>> fields)
{
    QStringList names;
    QVariantList values;
    names.reserve(fields.size());
    values.reserve(fields.size());
    for (auto& f : fields) {
        names.append(std::move(f.first));
        values.append(std::move(f.second));
    }
    setFields(std::move(names), std::move(values));
}

bool GenericObject::hasRepeatedNames(const QStringList& names)
{
    const qsizetype count = names.size();
    // Below this, looking for repeated names is cheaper without a hash.
    constexpr qsizetype smallObject = 16;
    // At 16 names the nested loops make at most 120 comparisons and allocate nothing.
    if (count <= smallObject) {
        for (qsizetype i = 1; i < count; ++i) {
            for (qsizetype j = 0; j < i; ++j) {
                if (names.at(i) == names.at(j))
                    return true;
            }
        }
        return false;
    }
    QSet<QString> seen;
    seen.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (seen.contains(names.at(i)))
            return true;
        seen.insert(names.at(i));
    }
    return false;
}

void GenericObject::setFields(QStringList names, QVariantList values)
{
    const qsizetype count = qMin(names.size(), values.size());
    if (names.size() > count)
        names.resize(count); // (a resize detaches a shared list even when it keeps the size)
    if (values.size() > count)
        values.resize(count);
    // Without repeats the lists move in whole, so names shared with other objects stay shared;
    // Writer::writeGeneric() finds known traits by the address of that data.
    if (!hasRepeatedNames(names)) {
        m_names = std::move(names);
        m_values = std::move(values);
        return;
    }
    // Maps each name to its index in the unique lists. Names a, b, a with values 1, 2, 3 become a,
    // b with 3, 2: the third finds a at 0 and overwrites its value.
    QHash<QString, qsizetype> places;
    places.reserve(count);
    QStringList uniqueNames;
    QVariantList uniqueValues;
    for (qsizetype i = 0; i < count; ++i) {
        const auto it = places.constFind(names.at(i));
        if (it != places.cend()) {
            uniqueValues[*it] = std::move(values[i]);
            continue;
        }
        // Must precede the append: the size is still the index this name will take.
        places.insert(names.at(i), uniqueNames.size());
        uniqueNames.append(names.at(i));
        uniqueValues.append(std::move(values[i]));
    }
    m_names = std::move(uniqueNames);
    m_values = std::move(uniqueValues);
}

QVariant field(const QObject* object, const QString& name)
{
    if (!object)
        return {};
    // A generic object answers from its stored fields alone, so its Qt properties, such as
    // objectName, are not consulted.
    if (const auto* generic = qobject_cast<const GenericObject*>(object))
        return generic->get(name);
    const int index = object->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return {};
    return object->metaObject()->property(index).read(object);
}

QVariant field(const QVariant& value, const QString& name)
{
    // The temporary pointer lives until the full expression ends, keeping the object alive during
    // the read.
    return field(objectOf(value).data(), name);
}

} // namespace runtime::amf
