#pragma once

// The one table of record classes and the remote class names they travel under, on the wire and in the cache
// files. The app, the sample server and the AMF dump tool all register it before the first value is decoded:
//
//   qor::beans::registerClasses();                         // fills runtime::amf::ClassRegistry::global()
//   qor::beans::aliasOf<qor::beans::CategoryBean>();       // "com.qor.server.beans.CategoryBean"
//
// Records travel as runtime::amf::ObjectPtr inside QVariants; lists are runtime::amf::ListPtr of such items:
//
//   for (const QVariant& item : catalogue->categories()->items())                // the visible ones
//       if (auto category = runtime::amf::recordOf<CategoryBean>(item)) ...      // shared, edited in place
//   runtime::amf::field(item, "name");                                          // records and plain records alike
//
// Plain records (news, dealers, colours, questions ...) have no class: they are runtime::amf::GenericObject,
// read by name with runtime::amf::field(). Copies: AccessoryBean::copy(), ChargeBean::copy().

#include "runtime/amf/ClassRegistry.h"

#include <QList>
#include <QMetaObject>
#include <QString>

namespace qor::beans {

struct BeanClass {
    QString alias;
    const QMetaObject* metaObject = nullptr;
    runtime::amf::ClassRegistry::Factory factory;
};

// Every record class with its alias, in a fixed order.
const QList<BeanClass>& beanClasses();

// Adds every record class to the registry (adding twice changes nothing).
void registerClasses(runtime::amf::ClassRegistry& registry = runtime::amf::ClassRegistry::global());

// The alias of a record class; empty for a class that is not in the table.
QString aliasOf(const QMetaObject* metaObject);
template <class T> QString aliasOf()
{
    return aliasOf(&T::staticMetaObject);
}

} // namespace qor::beans
