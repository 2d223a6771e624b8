/*
 * Routes the customer setters through assign(), so an unchanged value stays silent and a changed
 * one is stored before its two signals go out.
 */
#include "app/beans/CustomerDataBean.h"

namespace qor::beans {

CustomerDataBean::CustomerDataBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

CustomerDataBean::~CustomerDataBean() = default;

void CustomerDataBean::setId(double value)
{
    // assign() treats NaN as equal to NaN, so setting an unset id to NaN again is silent; a plain
    // == would notify every time.
    assign(m_id, value, "id", &CustomerDataBean::idChanged);
}

void CustomerDataBean::setGivenName(const QString& value)
{
    // A null text replaced by "" counts as a change and listeners are told, although QString's ==
    // calls the two equal.
    assign(m_givenName, value, "givenName", &CustomerDataBean::givenNameChanged);
}

void CustomerDataBean::setFamilyName(const QString& value)
{
    assign(m_familyName, value, "familyName", &CustomerDataBean::familyNameChanged);
}

void CustomerDataBean::setPhone(const QString& value)
{
    assign(m_phone, value, "phone", &CustomerDataBean::phoneChanged);
}

void CustomerDataBean::setEmail(const QString& value)
{
    assign(m_email, value, "email", &CustomerDataBean::emailChanged);
}

void CustomerDataBean::setCellPhone(const QString& value)
{
    assign(m_cellPhone, value, "cellPhone", &CustomerDataBean::cellPhoneChanged);
}

void CustomerDataBean::setWorkPhoneExt(const QString& value)
{
    assign(m_workPhoneExt, value, "workPhoneExt", &CustomerDataBean::workPhoneExtChanged);
}

void CustomerDataBean::setWorkPhone(const QString& value)
{
    assign(m_workPhone, value, "workPhone", &CustomerDataBean::workPhoneChanged);
}

void CustomerDataBean::setAddress(const QString& value)
{
    assign(m_address, value, "address", &CustomerDataBean::addressChanged);
}

void CustomerDataBean::setFullName(const QString& value)
{
    // Not rebuilt from givenName and familyName: changing either leaves this text as it was.
    assign(m_fullName, value, "fullName", &CustomerDataBean::fullNameChanged);
}

void CustomerDataBean::setOffersCount(double value)
{
    assign(m_offersCount, value, "offersCount", &CustomerDataBean::offersCountChanged);
}

} // namespace qor::beans
