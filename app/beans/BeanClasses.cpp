/*
 * Keeps the one table that ties each bean class to its alias, its metaobject and a function that
 * creates it. registerClasses() feeds the table to a class registry, and aliasOf() searches it the
 * other way, from metaobject to alias, so both directions agree. A new bean needs its header and
 * one entry here.
 */
#include "app/beans/BeanClasses.h"

#include "app/beans/AccessoryBean.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/CategoryBean.h"
#include "app/beans/ChargeBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/beans/ItemBean.h"
#include "app/beans/MechaniqueDropDownBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/ProductBean.h"
#include "app/beans/QuestionnaireBean.h"
#include "app/beans/RentACarBean.h"
#include "app/beans/UsedVehicleBean.h"

namespace {

const QString serverPackage = QStringLiteral("com.qor.server.beans.");

template <class T> qor::beans::BeanClass entry(const QString& package = serverPackage)
{
    // className() includes the namespaces; the last section is kept, so "qor::beans::ItemBean"
    // becomes "com.qor.server.beans.ItemBean". Renaming a C++ class therefore changes its alias.
    const QString className = QString::fromLatin1(T::staticMetaObject.className()).section(QStringLiteral("::"), -1);
    // T needs Q_OBJECT, or this would be its base's metaobject, and a constructor that works
    // without arguments. The new object has no parent; the ObjectPtr owns it.
    return {package + className, &T::staticMetaObject, [] { return runtime::amf::ObjectPtr(new T); }};
}

} // namespace

namespace qor::beans {

const QList<BeanClass>& beanClasses()
{
    // Built on the first call and kept until the program ends, so the metaobject pointers and the
    // returned reference stay valid.
    static const QList<BeanClass> table = {
        entry<ItemBean>(),
        entry<CategoryBean>(),
        entry<ProductBean>(),
        entry<ModelTypeBean>(),
        entry<AccessoryBean>(),
        entry<ChargeBean>(),
        entry<AllDataBean>(),
        entry<MechaniqueDropDownBean>(),
        entry<CustomerDataBean>(),
        entry<OfferBean>(),
        entry<UsedVehicleBean>(),
        entry<PhotoBean>(),
        entry<AllMaintenanceBean>(),
        entry<RentACarBean>(),
        entry<QuestionnaireBean>(),
        // Kept only on the device, in the customer's vehicle file; never sent.
        entry<CustomerVehiclesBean>(QStringLiteral("com.qor.app.beans.")),
    };
    return table;
}

void registerClasses(runtime::amf::ClassRegistry& registry)
{
    for (const BeanClass& beanClass : beanClasses())
        registry.add(beanClass.alias, beanClass.metaObject, beanClass.factory);
}

QString aliasOf(const QMetaObject* metaObject)
{
    for (const BeanClass& beanClass : beanClasses()) {
        // Compares addresses, so only the exact class matches; a subclass that is not listed gets
        // the empty string, like a null pointer.
        if (beanClass.metaObject == metaObject)
            return beanClass.alias;
    }
    return {};
}

} // namespace qor::beans
