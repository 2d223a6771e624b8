/*
 * Holds a vehicle as references to other records (type, brand, year and code) beside two texts,
 * the model and the plate. It derives from QObject directly, not from the notifying base, so its
 * setters are plain stores without a comparison or a signal. A bound control does not learn of
 * later changes by itself; whoever writes a field has to refresh what shows it. The properties
 * still let the values be read and written by name.
 */
#pragma once

// One vehicle of the customer, kept only on the device. Plain fields: it notifies nothing.

#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class CustomerVehiclesBean : public QObject {
    Q_OBJECT
    Q_PROPERTY(runtime::amf::ObjectPtr vehicleType READ vehicleType WRITE setVehicleType)
    Q_PROPERTY(runtime::amf::ObjectPtr vehicleBrand READ vehicleBrand WRITE setVehicleBrand)
    Q_PROPERTY(QString vehicleModel READ vehicleModel WRITE setVehicleModel)
    Q_PROPERTY(runtime::amf::ObjectPtr modelYear READ modelYear WRITE setModelYear)
    Q_PROPERTY(QString plateNumberTextInput READ plateNumberTextInput WRITE setPlateNumberTextInput)
    Q_PROPERTY(runtime::amf::ObjectPtr code READ code WRITE setCode)
public:
    // Leaves the references and texts null, so readers have to check the pointers before use.
    explicit CustomerVehiclesBean(QObject* parent = nullptr);
    CustomerVehiclesBean(const runtime::amf::ObjectPtr& vehicleType, const runtime::amf::ObjectPtr& vehicleBrand,
                         const QString& vehicleModel, const runtime::amf::ObjectPtr& modelYear,
                         const QString& plateNumberTextInput, const runtime::amf::ObjectPtr& code,
                         QObject* parent = nullptr);
    ~CustomerVehiclesBean() override;

    runtime::amf::ObjectPtr vehicleType() const { return m_vehicleType; }
    // Replaces the reference only; the record held before is not edited.
    void setVehicleType(const runtime::amf::ObjectPtr& value) { m_vehicleType = value; }
    runtime::amf::ObjectPtr vehicleBrand() const { return m_vehicleBrand; }
    void setVehicleBrand(const runtime::amf::ObjectPtr& value) { m_vehicleBrand = value; }
    QString vehicleModel() const { return m_vehicleModel; }
    void setVehicleModel(const QString& value) { m_vehicleModel = value; }
    runtime::amf::ObjectPtr modelYear() const { return m_modelYear; }
    void setModelYear(const runtime::amf::ObjectPtr& value) { m_modelYear = value; }
    QString plateNumberTextInput() const { return m_plateNumberTextInput; }
    void setPlateNumberTextInput(const QString& value) { m_plateNumberTextInput = value; }
    runtime::amf::ObjectPtr code() const { return m_code; }
    void setCode(const runtime::amf::ObjectPtr& value) { m_code = value; }

private:
    // Copying is deleted; a second vehicle with the same values is made through the filling
    // constructor and then shares the referenced records.
    Q_DISABLE_COPY(CustomerVehiclesBean)

    runtime::amf::ObjectPtr m_vehicleType;
    runtime::amf::ObjectPtr m_vehicleBrand;
    QString m_vehicleModel;
    runtime::amf::ObjectPtr m_modelYear;
    QString m_plateNumberTextInput;
    runtime::amf::ObjectPtr m_code;
};

} // namespace qor::beans
