/*
 * Implements the booking's setters, which share one pattern: the member, the new value, the
 * property's name and its change signal go to NotifyingRecord::assign(). No setter checks its
 * value or touches another field, so the booking steps may fill the fields in whatever order suits
 * them, and checks for a complete booking belong to the caller. The constructor adds nothing to
 * the defaults in the header.
 */
#include "app/beans/AllMaintenanceBean.h"

namespace qor::beans {

AllMaintenanceBean::AllMaintenanceBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

AllMaintenanceBean::~AllMaintenanceBean() = default;

void AllMaintenanceBean::setCustomerId(double value)
{
    // The text repeats the name in the Q_PROPERTY line, here and in the other setters. The
    // compiler does not compare the two, so rename them together.
    assign(m_customerId, value, "customerId", &AllMaintenanceBean::customerIdChanged);
}

void AllMaintenanceBean::setCustomerName(const QString& value)
{
    assign(m_customerName, value, "customerName", &AllMaintenanceBean::customerNameChanged);
}

void AllMaintenanceBean::setCustomerNumber(const QString& value)
{
    assign(m_customerNumber, value, "customerNumber", &AllMaintenanceBean::customerNumberChanged);
}

void AllMaintenanceBean::setCustomerVehicleName(const QString& value)
{
    assign(m_customerVehicleName, value, "customerVehicleName", &AllMaintenanceBean::customerVehicleNameChanged);
}

void AllMaintenanceBean::setMileage(const QString& value)
{
    assign(m_mileage, value, "mileage", &AllMaintenanceBean::mileageChanged);
}

void AllMaintenanceBean::setApproval(bool value)
{
    assign(m_approval, value, "approval", &AllMaintenanceBean::approvalChanged);
}

// Sets the text only. insuranceObject is a separate field, so a caller that changes the chosen
// insurance has to update both.
void AllMaintenanceBean::setInsurance(const QString& value)
{
    assign(m_insurance, value, "insurance", &AllMaintenanceBean::insuranceChanged);
}

void AllMaintenanceBean::setInsuranceObject(const runtime::amf::ObjectPtr& value)
{
    assign(m_insuranceObject, value, "insuranceObject", &AllMaintenanceBean::insuranceObjectChanged);
}

// The kinds of work are independent flags, not a choice of one: setting this leaves
// mechanicalMaintenance, electricalMaintenance and bodyRepair as they were.
void AllMaintenanceBean::setRegularMaintenance(bool value)
{
    assign(m_regularMaintenance, value, "regularMaintenance", &AllMaintenanceBean::regularMaintenanceChanged);
}

void AllMaintenanceBean::setMechanicalMaintenance(bool value)
{
    assign(m_mechanicalMaintenance, value, "mechanicalMaintenance", &AllMaintenanceBean::mechanicalMaintenanceChanged);
}

void AllMaintenanceBean::setElectricalMaintenance(bool value)
{
    assign(m_electricalMaintenance, value, "electricalMaintenance", &AllMaintenanceBean::electricalMaintenanceChanged);
}

void AllMaintenanceBean::setBodyRepair(bool value)
{
    assign(m_bodyRepair, value, "bodyRepair", &AllMaintenanceBean::bodyRepairChanged);
}

// The date is kept as text and not parsed, so its format is up to the caller, and an empty string
// is accepted.
void AllMaintenanceBean::setPreferredDate(const QString& value)
{
    assign(m_preferredDate, value, "preferredDate", &AllMaintenanceBean::preferredDateChanged);
}

void AllMaintenanceBean::setRequestAVehicle(bool value)
{
    assign(m_requestAVehicle, value, "requestAVehicle", &AllMaintenanceBean::requestAVehicleChanged);
}

void AllMaintenanceBean::setComment(const QString& value)
{
    assign(m_comment, value, "comment", &AllMaintenanceBean::commentChanged);
}

// Swaps the list itself. Adding a picture to the present list does not pass through here, and code
// still holding the former list would add to one the booking no longer has.
void AllMaintenanceBean::setCarPictures(const runtime::amf::ListPtr& value)
{
    assign(m_carPictures, value, "carPictures", &AllMaintenanceBean::carPicturesChanged);
}

void AllMaintenanceBean::setIdPictures(const runtime::amf::ListPtr& value)
{
    assign(m_idPictures, value, "idPictures", &AllMaintenanceBean::idPicturesChanged);
}

void AllMaintenanceBean::setInsurancePictures(const runtime::amf::ListPtr& value)
{
    assign(m_insurancePictures, value, "insurancePictures", &AllMaintenanceBean::insurancePicturesChanged);
}

void AllMaintenanceBean::setDrivingLicensePictures(const runtime::amf::ListPtr& value)
{
    assign(m_drivingLicensePictures, value, "drivingLicensePictures",
           &AllMaintenanceBean::drivingLicensePicturesChanged);
}

} // namespace qor::beans
