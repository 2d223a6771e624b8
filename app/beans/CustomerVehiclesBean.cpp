/*
 * Builds a vehicle record either blank or filled in one call; neither way emits a change signal.
 */
#include "app/beans/CustomerVehiclesBean.h"

namespace qor::beans {

CustomerVehiclesBean::CustomerVehiclesBean(QObject* parent)
    : QObject(parent)
{
}

// The pointers are stored as given, so the new record refers to the same type, brand, year and
// code objects as the caller; a null pointer stays null.
CustomerVehiclesBean::CustomerVehiclesBean(const runtime::amf::ObjectPtr& vehicleType,
                                           const runtime::amf::ObjectPtr& vehicleBrand, const QString& vehicleModel,
                                           const runtime::amf::ObjectPtr& modelYear,
                                           const QString& plateNumberTextInput, const runtime::amf::ObjectPtr& code,
                                           QObject* parent)
    : QObject(parent)
    , m_vehicleType(vehicleType)
    , m_vehicleBrand(vehicleBrand)
    , m_vehicleModel(vehicleModel)
    , m_modelYear(modelYear)
    , m_plateNumberTextInput(plateNumberTextInput)
    , m_code(code)
{
}

CustomerVehiclesBean::~CustomerVehiclesBean() = default;

} // namespace qor::beans
