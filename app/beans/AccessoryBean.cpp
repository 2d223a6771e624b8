/*
 * Each setter hands its field, the new value, the property's name and the change signal to
 * assign(), inherited from NotifyingRecord, so the setters hold no logic of their own. The
 * constructor links the signals of the derived names to those of the fields they are built from.
 * copy() works beside this path: it writes the fields of the new object directly.
 */
#include "app/beans/AccessoryBean.h"

namespace qor::beans {

AccessoryBean::AccessoryBean(QObject* parent)
    : NotifyingRecord(parent)
{
    // name() reads itemName and typeName, productName() only typeName, so one typeNameChanged
    // sends nameChanged first and productNameChanged second. Without these links, bindings on the
    // derived names would keep old text.
    connect(this, &AccessoryBean::itemNameChanged, this, &AccessoryBean::nameChanged);
    connect(this, &AccessoryBean::typeNameChanged, this, &AccessoryBean::nameChanged);
    connect(this, &AccessoryBean::typeNameChanged, this, &AccessoryBean::productNameChanged);
}

AccessoryBean::~AccessoryBean() = default;

void AccessoryBean::setId(int value)
{
    assign(m_id, value, "id", &AccessoryBean::idChanged);
}

void AccessoryBean::setTypeId(int value)
{
    assign(m_typeId, value, "typeId", &AccessoryBean::typeIdChanged);
}

void AccessoryBean::setTypeName(const QString& value)
{
    assign(m_typeName, value, "typeName", &AccessoryBean::typeNameChanged);
}

void AccessoryBean::setItemName(const QString& value)
{
    assign(m_itemName, value, "itemName", &AccessoryBean::itemNameChanged);
}

void AccessoryBean::setGroupId(int value)
{
    assign(m_groupId, value, "groupId", &AccessoryBean::groupIdChanged);
}

void AccessoryBean::setPrice(int value)
{
    assign(m_price, value, "price", &AccessoryBean::priceChanged);
}

void AccessoryBean::setIcon(const QString& value)
{
    assign(m_icon, value, "icon", &AccessoryBean::iconChanged);
}

void AccessoryBean::setPriority(int value)
{
    assign(m_priority, value, "priority", &AccessoryBean::priorityChanged);
}

void AccessoryBean::setSelected(bool value)
{
    assign(m_selected, value, "selected", &AccessoryBean::selectedChanged);
}

QString AccessoryBean::name() const
{
    // The separator is added even when a part is empty: "Mat" and "Rubber" give "Mat- Rubber", two
    // empty parts give "- ".
    return m_itemName + QStringLiteral("- ") + m_typeName;
}

QSharedPointer<AccessoryBean> AccessoryBean::copy() const
{
    auto result = QSharedPointer<AccessoryBean>::create();
    // Direct writes send no change signals; nothing can be connected to the new object yet.
    result->m_id = m_id;
    result->m_typeId = m_typeId;
    result->m_typeName = m_typeName;
    result->m_itemName = m_itemName;
    result->m_groupId = m_groupId;
    result->m_price = m_price;
    result->m_icon = m_icon;
    return result;
}

} // namespace qor::beans
