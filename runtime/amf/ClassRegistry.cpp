/*
 * Keeps the lookups from remote alias to record factory and from class back to alias, with a
 * separate table of body readers and writers for externalizable aliases.
 */
#include "runtime/amf/ClassRegistry.h"

namespace runtime::amf {

ClassRegistry& ClassRegistry::global()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const QString& alias, const QMetaObject* metaObject, Factory factory)
{
    m_factories.insert(alias, std::move(factory));
    // A class added under two aliases can be created from both but is written under the one added
    // last.
    m_aliases.insert(metaObject, alias);
}

ObjectPtr ClassRegistry::create(const QString& alias) const
{
    const auto it = m_factories.constFind(alias);
    return it == m_factories.cend() ? ObjectPtr() : (*it)();
}

const ClassRegistry::Factory* ClassRegistry::factory(const QString& alias) const
{
    const auto it = m_factories.constFind(alias);
    return it == m_factories.cend() ? nullptr : &*it;
}

void ClassRegistry::addExternalizable(const QString& alias, ExternalReader reader, ExternalWriter writer)
{
    m_externals.insert(alias, External{std::move(reader), std::move(writer)});
}

const ClassRegistry::External* ClassRegistry::externalizable(const QString& alias) const
{
    const auto it = m_externals.constFind(alias);
    return it == m_externals.cend() ? nullptr : &*it;
}

QString ClassRegistry::aliasOf(const QObject* object) const
{
    if (!object)
        return {};
    if (const auto* generic = qobject_cast<const GenericObject*>(object))
        return generic->alias();
    // Matches the exact class only: an unregistered subclass of a registered record gets an empty
    // alias.
    return m_aliases.value(object->metaObject());
}

} // namespace runtime::amf
