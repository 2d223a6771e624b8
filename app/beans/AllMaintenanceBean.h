/*
 * Collects one maintenance booking as an observable record: who the customer is, the vehicle, the
 * work wanted, the insurance, a preferred date and four lists of pictures. Values come in through
 * setters that pass them to NotifyingRecord::assign() with the matching signal, so a form can bind
 * to the fields while they are being filled. The fields do not depend on each other and there is
 * no order of calls. The picture lists exist from construction, so pictures can be added without
 * setting a list first.
 */
#pragma once

// A maintenance booking, filled over the booking steps and sent whole.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QtNumeric>

namespace qor::beans {

// No property is marked STORED false, unlike the selection and derived names of AccessoryBean, so
// code that picks the stored properties finds every field, the empty ones too. A field meant for
// the screen only would need that mark. The names come from this list by way of the metaobject, so
// renaming a property changes what such code sees.
class AllMaintenanceBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(double customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName NOTIFY customerNameChanged)
    Q_PROPERTY(QString customerNumber READ customerNumber WRITE setCustomerNumber NOTIFY customerNumberChanged)
    Q_PROPERTY(QString customerVehicleName READ customerVehicleName WRITE setCustomerVehicleName NOTIFY
                   customerVehicleNameChanged)
    Q_PROPERTY(QString mileage READ mileage WRITE setMileage NOTIFY mileageChanged)
    Q_PROPERTY(bool approval READ approval WRITE setApproval NOTIFY approvalChanged)
    Q_PROPERTY(QString insurance READ insurance WRITE setInsurance NOTIFY insuranceChanged)
    Q_PROPERTY(runtime::amf::ObjectPtr insuranceObject READ insuranceObject WRITE setInsuranceObject NOTIFY
                   insuranceObjectChanged)
    Q_PROPERTY(
        bool regularMaintenance READ regularMaintenance WRITE setRegularMaintenance NOTIFY regularMaintenanceChanged)
    Q_PROPERTY(bool mechanicalMaintenance READ mechanicalMaintenance WRITE setMechanicalMaintenance NOTIFY
                   mechanicalMaintenanceChanged)
    Q_PROPERTY(bool electricalMaintenance READ electricalMaintenance WRITE setElectricalMaintenance NOTIFY
                   electricalMaintenanceChanged)
    Q_PROPERTY(bool bodyRepair READ bodyRepair WRITE setBodyRepair NOTIFY bodyRepairChanged)
    Q_PROPERTY(QString preferredDate READ preferredDate WRITE setPreferredDate NOTIFY preferredDateChanged)
    Q_PROPERTY(bool requestAVehicle READ requestAVehicle WRITE setRequestAVehicle NOTIFY requestAVehicleChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(runtime::amf::ListPtr carPictures READ carPictures WRITE setCarPictures NOTIFY carPicturesChanged)
    Q_PROPERTY(runtime::amf::ListPtr idPictures READ idPictures WRITE setIdPictures NOTIFY idPicturesChanged)
    Q_PROPERTY(runtime::amf::ListPtr insurancePictures READ insurancePictures WRITE setInsurancePictures NOTIFY
                   insurancePicturesChanged)
    Q_PROPERTY(runtime::amf::ListPtr drivingLicensePictures READ drivingLicensePictures WRITE setDrivingLicensePictures
                   NOTIFY drivingLicensePicturesChanged)
public:
    // A new booking has no customer id, empty texts, all flags false and four new picture lists.
    explicit AllMaintenanceBean(QObject* parent = nullptr);
    ~AllMaintenanceBean() override;

    // NaN until an id is set, which keeps "no customer" apart from an id of 0. NaN is unequal to
    // everything, itself included, so test for it with qIsNaN(); a comparison with == is false
    // even when no id is set.
    double customerId() const { return m_customerId; }
    void setCustomerId(double value);
    QString customerName() const { return m_customerName; }
    void setCustomerName(const QString& value);
    QString customerNumber() const { return m_customerNumber; }
    void setCustomerNumber(const QString& value);
    QString customerVehicleName() const { return m_customerVehicleName; }
    void setCustomerVehicleName(const QString& value);
    // Text, not a number: it may be empty or hold separators and units, so convert and check it
    // before calculating with it.
    QString mileage() const { return m_mileage; }
    void setMileage(const QString& value);
    // False both when approval was refused and when it was never set; the field cannot tell the
    // two apart.
    bool approval() const { return m_approval; }
    void setApproval(bool value);
    QString insurance() const { return m_insurance; }
    void setInsurance(const QString& value);
    // Default-constructed until set, while the picture lists are created at once, so check it
    // before use. The insurance text can be filled while this is not.
    runtime::amf::ObjectPtr insuranceObject() const { return m_insuranceObject; }
    void setInsuranceObject(const runtime::amf::ObjectPtr& value);
    // This and the next three flags can be true together, for instance regular maintenance with a
    // body repair, or all false when no work has been chosen.
    bool regularMaintenance() const { return m_regularMaintenance; }
    void setRegularMaintenance(bool value);
    bool mechanicalMaintenance() const { return m_mechanicalMaintenance; }
    void setMechanicalMaintenance(bool value);
    bool electricalMaintenance() const { return m_electricalMaintenance; }
    void setElectricalMaintenance(bool value);
    bool bodyRepair() const { return m_bodyRepair; }
    void setBodyRepair(bool value);
    // Returned exactly as it was set; this class gives it no fixed format, so code that needs a
    // date must parse it and handle failure.
    QString preferredDate() const { return m_preferredDate; }
    void setPreferredDate(const QString& value);
    bool requestAVehicle() const { return m_requestAVehicle; }
    void setRequestAVehicle(bool value);
    QString comment() const { return m_comment; }
    void setComment(const QString& value);
    // Gives access to the booking's own list, so pictures added through it belong to the booking.
    // To learn of such additions, watch the list: carPicturesChanged is the signal of the property
    // and goes with setCarPictures(). The other three picture lists work the same way.
    runtime::amf::ListPtr carPictures() const { return m_carPictures; }
    void setCarPictures(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr idPictures() const { return m_idPictures; }
    void setIdPictures(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr insurancePictures() const { return m_insurancePictures; }
    void setInsurancePictures(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr drivingLicensePictures() const { return m_drivingLicensePictures; }
    void setDrivingLicensePictures(const runtime::amf::ListPtr& value);

signals:
    void customerIdChanged();
    void customerNameChanged();
    void customerNumberChanged();
    void customerVehicleNameChanged();
    void mileageChanged();
    void approvalChanged();
    void insuranceChanged();
    void insuranceObjectChanged();
    void regularMaintenanceChanged();
    void mechanicalMaintenanceChanged();
    void electricalMaintenanceChanged();
    void bodyRepairChanged();
    void preferredDateChanged();
    void requestAVehicleChanged();
    void commentChanged();
    // Tells that the property has been given another list; a reader connected to the former list
    // must fetch the new one and connect again.
    void carPicturesChanged();
    void idPicturesChanged();
    void insurancePicturesChanged();
    void drivingLicensePicturesChanged();

private:
    // A booking is passed on by pointer; there is no copy() here as in AccessoryBean.
    Q_DISABLE_COPY(AllMaintenanceBean)

    double m_customerId = qQNaN();
    QString m_customerName;
    QString m_customerNumber;
    QString m_customerVehicleName;
    QString m_mileage;
    bool m_approval = false;
    QString m_insurance;
    runtime::amf::ObjectPtr m_insuranceObject;
    bool m_regularMaintenance = false;
    bool m_mechanicalMaintenance = false;
    bool m_electricalMaintenance = false;
    bool m_bodyRepair = false;
    QString m_preferredDate;
    bool m_requestAVehicle = false;
    QString m_comment;
    // The initialisers run for every new object, so two bookings never start with a shared list,
    // and the four lists of one booking are separate from each other.
    runtime::amf::ListPtr m_carPictures = runtime::collections::ObservableList::create();
    runtime::amf::ListPtr m_idPictures = runtime::collections::ObservableList::create();
    runtime::amf::ListPtr m_insurancePictures = runtime::collections::ObservableList::create();
    runtime::amf::ListPtr m_drivingLicensePictures = runtime::collections::ObservableList::create();
};

} // namespace qor::beans
