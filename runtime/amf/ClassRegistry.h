#pragma once

// The table of remote class aliases: which alias builds which record class, and which alias a record is
// written under. The app and the sample server fill the one global table from app/beans at start-up.
//
//   ClassRegistry::global().add<CategoryBean>(QStringLiteral("com.qor.beans.CategoryBean"));
//   ObjectPtr o = ClassRegistry::global().create(alias);   // null when the alias is unknown
//
// Externalizable classes (a class that writes its own body instead of traits and members) are added with a reader
// and a writer of that body; see Reader.h and Writer.h for what they may call:
//
//   registry.addExternalizable(QStringLiteral("DSK"),
//       [](Reader& r, QVariant& out) { ... r.readU8(flags) ... r.readValue(v) ...; out = amf::wrap(msg); return true;
//       },
//       [](Writer& w, const QObject& msg) { w.writeU8(flags); w.writeValue(...); });
//   registry.add<AckMessage>(QStringLiteral("DSK"));   // so that the writer knows the alias of an AckMessage
//
// The writer uses the external writer for every object whose alias (aliasOf) has one. The reader uses the external
// reader for every externalizable object of that alias; an externalizable object of an alias without a reader is an
// error, since its body cannot be skipped. "flex.messaging.io.ArrayCollection" and "flex.messaging.io.ObjectProxy"
// are built into the reader and writer and need no entry.

#include "runtime/amf/Value.h"

#include <QHash>
#include <QString>

#include <functional>

namespace runtime::amf {

class Reader;
class Writer;

class ClassRegistry {
public:
    using Factory = std::function<ObjectPtr()>;
    // Reads the body of one externalizable object into `out`. Return false after reader.fail(...) (or after a failed
    // read, which has already recorded its error). Call reader.bindObject(value) as soon as the object exists when
    // its body may refer back to it.
    using ExternalReader = std::function<bool(Reader& reader, QVariant& out)>;
    // Writes the body of one externalizable object (after the marker and traits, which the writer has written).
    using ExternalWriter = std::function<void(Writer& writer, const QObject& object)>;
    struct External {
        ExternalReader reader;
        ExternalWriter writer;
    };

    static ClassRegistry& global();

    void add(const QString& alias, const QMetaObject* metaObject, Factory factory);
    template <class T> void add(const QString& alias)
    {
        add(alias, &T::staticMetaObject, [] { return ObjectPtr(QSharedPointer<T>::create()); });
    }

    bool contains(const QString& alias) const { return m_factories.contains(alias); }
    ObjectPtr create(const QString& alias) const; // null for an unknown alias
    // The factory of an alias, null when unknown; valid while the table is not changed (for callers that create many).
    const Factory* factory(const QString& alias) const;
    // The alias a record is written under: its registered alias, a generic object's own alias, else empty.
    QString aliasOf(const QObject* object) const;
    QString aliasOfClass(const QMetaObject* meta) const { return m_aliases.value(meta); } // empty when not registered
    QStringList aliases() const { return m_factories.keys(); }

    // Either function may be empty (read-only or write-only forms). A later call for the same alias replaces it.
    void addExternalizable(const QString& alias, ExternalReader reader, ExternalWriter writer = {});
    const External* externalizable(const QString& alias) const; // null when the alias has none

private:
    QHash<QString, Factory> m_factories;
    QHash<const QMetaObject*, QString> m_aliases;
    QHash<QString, External> m_externals;
};

} // namespace runtime::amf
