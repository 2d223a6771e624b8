/*
 * Builds a rent-a-car request, either empty or with all six texts copied straight into the
 * members; no value is checked, trimmed or parsed on the way in.
 */
#include "app/beans/RentACarBean.h"

namespace qor::beans {

RentACarBean::RentACarBean(QObject* parent)
    : QObject(parent)
{
}

RentACarBean::RentACarBean(const QString& carSelected, const QString& fromDate, const QString& toDate,
                           const QString& comment, const QString& pickUpLocation, const QString& dropOffLocation,
                           QObject* parent)
    : QObject(parent)
    , m_carSelected(carSelected)
    , m_fromDate(fromDate)
    , m_toDate(toDate)
    , m_comment(comment)
    , m_pickUpLocation(pickUpLocation)
    , m_dropOffLocation(dropOffLocation)
{
}

RentACarBean::~RentACarBean() = default;

} // namespace qor::beans
