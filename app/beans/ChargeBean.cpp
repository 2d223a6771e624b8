/*
 * Stores charge fields through the base class assign(), which compares, stores and signals, while
 * copy() writes the fields directly.
 */
#include "app/beans/ChargeBean.h"

namespace qor::beans {

ChargeBean::ChargeBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

ChargeBean::~ChargeBean() = default;

void ChargeBean::setId(int value)
{
    assign(m_id, value, "id", &ChargeBean::idChanged);
}

void ChargeBean::setChargeTypeId(int value)
{
    assign(m_chargeTypeId, value, "chargeTypeId", &ChargeBean::chargeTypeIdChanged);
}

void ChargeBean::setChargeName(const QString& value)
{
    assign(m_chargeName, value, "chargeName", &ChargeBean::chargeNameChanged);
}

void ChargeBean::setPrice(int value)
{
    // From 100 to 250 this emits priceChanged, then propertyChange with "price", 100 and 250; a
    // second 250 emits nothing.
    assign(m_price, value, "price", &ChargeBean::priceChanged);
}

void ChargeBean::setPriority(int value)
{
    assign(m_priority, value, "priority", &ChargeBean::priorityChanged);
}

QSharedPointer<ChargeBean> ChargeBean::copy() const
{
    // The new charge has no parent and is owned by the shared pointer alone, which deletes it with
    // its last reference.
    auto result = QSharedPointer<ChargeBean>::create();
    result->m_id = m_id;
    result->m_chargeName = m_chargeName;
    result->m_chargeTypeId = m_chargeTypeId;
    result->m_price = m_price;
    return result;
}

} // namespace qor::beans
