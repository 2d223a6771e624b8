#pragma once

// The table of remote class aliases: which alias builds which record class, and which alias a record is
// written under. The app and the sample server fill the one global table from app/beans at start-up.
//
//   ClassRegistry::global().add<CategoryBean>(QStringLiteral("com.qor.beans.CategoryBean"));
//   ObjectPtr o = ClassRegistry::global().create(alias);   // null when the alias is unknown

#include "runtime/amf/Value.h"

#include <QHash>
#include <QString>

#include <functional>

namespace runtime::amf {

class ClassRegistry {
public:
    using Factory = std::function<ObjectPtr()>;

    static ClassRegistry& global();

    void add(const QString& alias, const QMetaObject* metaObject, Factory factory);
    template <class T> void add(const QString& alias)
    {
        add(alias, &T::staticMetaObject, [] { return ObjectPtr(new T); });
    }

    bool contains(const QString& alias) const { return m_factories.contains(alias); }
    ObjectPtr create(const QString& alias) const; // null for an unknown alias
    // The alias a record is written under: its registered alias, a generic object's own alias, else empty.
    QString aliasOf(const QObject* object) const;
    QStringList aliases() const { return m_factories.keys(); }

private:
    QHash<QString, Factory> m_factories;
    QHash<const QMetaObject*, QString> m_aliases;
};

} // namespace runtime::amf
