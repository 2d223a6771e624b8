/*
 * Groups the lists that offer choices for one lookup, each as a property that can be watched. A
 * list passed to a setter goes to assign(), which swaps the pointer and emits that list's signal
 * and then propertyChange. The record does not look into the entries: it neither checks them nor
 * tracks which of them is selected.
 */
#pragma once

// The choice lists of the inspection-fee lookup; entries are plain records read by name and urlCode.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class MechaniqueDropDownBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(
        runtime::amf::ListPtr vehicleBrands READ vehicleBrands WRITE setVehicleBrands NOTIFY vehicleBrandsChanged)
    Q_PROPERTY(runtime::amf::ListPtr vehicleTypes READ vehicleTypes WRITE setVehicleTypes NOTIFY vehicleTypesChanged)
    Q_PROPERTY(runtime::amf::ListPtr enginePowers READ enginePowers WRITE setEnginePowers NOTIFY enginePowersChanged)
    Q_PROPERTY(runtime::amf::ListPtr codes READ codes WRITE setCodes NOTIFY codesChanged)
public:
    explicit MechaniqueDropDownBean(QObject* parent = nullptr);
    ~MechaniqueDropDownBean() override;

    // Null until a list is set, so check it before calling items().
    runtime::amf::ListPtr vehicleBrands() const { return m_vehicleBrands; }
    void setVehicleBrands(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr vehicleTypes() const { return m_vehicleTypes; }
    void setVehicleTypes(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr enginePowers() const { return m_enginePowers; }
    void setEnginePowers(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr codes() const { return m_codes; }
    void setCodes(const runtime::amf::ListPtr& value);

signals:
    void vehicleBrandsChanged();
    void vehicleTypesChanged();
    void enginePowersChanged();
    void codesChanged();

private:
    // Not copyable; code that needs the same choices shares this one object and its lists.
    Q_DISABLE_COPY(MechaniqueDropDownBean)

    runtime::amf::ListPtr m_vehicleBrands;
    runtime::amf::ListPtr m_vehicleTypes;
    runtime::amf::ListPtr m_enginePowers;
    runtime::amf::ListPtr m_codes;
};

} // namespace qor::beans
