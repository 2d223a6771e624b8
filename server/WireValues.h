#pragma once

// Small builders of the values the sample server answers with.

#include "runtime/amf/Value.h"

#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace qor::server {

// An anonymous object with the given fields, in order.
inline QVariant plain(std::initializer_list<QPair<QString, QVariant>> fields)
{
    runtime::amf::ObjectPtr object(new runtime::amf::GenericObject);
    auto* generic = static_cast<runtime::amf::GenericObject*>(object.data());
    for (const auto& f : fields)
        generic->set(f.first, f.second);
    return runtime::amf::wrap(object);
}

// A record as a value; null for an empty pointer.
template <class T> QVariant wrapRecord(const QSharedPointer<T>& record)
{
    return runtime::amf::wrap(qSharedPointerCast<QObject>(record));
}

} // namespace qor::server
