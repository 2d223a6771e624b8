/*
 * Stores the lists of choices through assign(), each on its own: replacing one neither clears nor
 * reloads the others.
 */
#include "app/beans/MechaniqueDropDownBean.h"

namespace qor::beans {

MechaniqueDropDownBean::MechaniqueDropDownBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

MechaniqueDropDownBean::~MechaniqueDropDownBean() = default;

void MechaniqueDropDownBean::setVehicleBrands(const runtime::amf::ListPtr& value)
{
    // Lists are compared by identity, so a freshly loaded list notifies even when its entries
    // equal the old ones; passing null drops the list, with signals only if one was set.
    assign(m_vehicleBrands, value, "vehicleBrands", &MechaniqueDropDownBean::vehicleBrandsChanged);
}

void MechaniqueDropDownBean::setVehicleTypes(const runtime::amf::ListPtr& value)
{
    assign(m_vehicleTypes, value, "vehicleTypes", &MechaniqueDropDownBean::vehicleTypesChanged);
}

void MechaniqueDropDownBean::setEnginePowers(const runtime::amf::ListPtr& value)
{
    assign(m_enginePowers, value, "enginePowers", &MechaniqueDropDownBean::enginePowersChanged);
}

void MechaniqueDropDownBean::setCodes(const runtime::amf::ListPtr& value)
{
    assign(m_codes, value, "codes", &MechaniqueDropDownBean::codesChanged);
}

} // namespace qor::beans
