/*
 * Stores a used vehicle's fields and turns some of them into ready-made label texts. Setters pass
 * through assign, each with its own signal; the constructor also links the signals of the fields
 * used in labels to one shared signal, displayTextsChanged. The label methods keep no state and
 * build their text from the current fields on each call, with a dash standing in for a null
 * mileage, price or colour.
 */
#include "app/beans/UsedVehicleBean.h"

namespace qor::beans {

UsedVehicleBean::UsedVehicleBean(QObject* parent)
    : NotifyingRecord(parent)
{
    // The six signals share one member function type, which lets them sit in one braced list.
    // Together they cover every field the four label methods read; a label that uses a further
    // field needs that field's signal added here.
    for (auto changed :
         {&UsedVehicleBean::carDescChanged, &UsedVehicleBean::yearChanged, &UsedVehicleBean::mileageChanged,
          &UsedVehicleBean::unitChanged, &UsedVehicleBean::priceChanged, &UsedVehicleBean::colorChanged})
        connect(this, changed, this, &UsedVehicleBean::displayTextsChanged);
}

UsedVehicleBean::~UsedVehicleBean() = default;

void UsedVehicleBean::setId(double value)
{
    assign(m_id, value, "id", &UsedVehicleBean::idChanged);
}

void UsedVehicleBean::setCarDesc(const QString& value)
{
    assign(m_carDesc, value, "carDesc", &UsedVehicleBean::carDescChanged);
}

void UsedVehicleBean::setYear(const QString& value)
{
    assign(m_year, value, "year", &UsedVehicleBean::yearChanged);
}

void UsedVehicleBean::setColor(const QString& value)
{
    assign(m_color, value, "color", &UsedVehicleBean::colorChanged);
}

void UsedVehicleBean::setCarOwner(const QString& value)
{
    assign(m_carOwner, value, "carOwner", &UsedVehicleBean::carOwnerChanged);
}

void UsedVehicleBean::setPlateNo(const QString& value)
{
    assign(m_plateNo, value, "plateNo", &UsedVehicleBean::plateNoChanged);
}

void UsedVehicleBean::setMileage(const QString& value)
{
    assign(m_mileage, value, "mileage", &UsedVehicleBean::mileageChanged);
}

void UsedVehicleBean::setUnit(const QString& value)
{
    assign(m_unit, value, "unit", &UsedVehicleBean::unitChanged);
}

void UsedVehicleBean::setPrice(const QString& value)
{
    assign(m_price, value, "price", &UsedVehicleBean::priceChanged);
}

void UsedVehicleBean::setRegWMortage(const QString& value)
{
    assign(m_regWMortage, value, "regWMortage", &UsedVehicleBean::regWMortageChanged);
}

void UsedVehicleBean::setCarLocation(const QString& value)
{
    assign(m_carLocation, value, "carLocation", &UsedVehicleBean::carLocationChanged);
}

void UsedVehicleBean::setNotes(const QString& value)
{
    assign(m_notes, value, "notes", &UsedVehicleBean::notesChanged);
}

void UsedVehicleBean::setReservation(const QString& value)
{
    assign(m_reservation, value, "reservation", &UsedVehicleBean::reservationChanged);
}

void UsedVehicleBean::setOffrNumber(double value)
{
    assign(m_offrNumber, value, "offrNumber", &UsedVehicleBean::offrNumberChanged);
}

void UsedVehicleBean::setPhotos(const runtime::amf::ListPtr& value)
{
    // photosChanged is also the notify signal of the photo property, which returns the same list,
    // so both refresh together.
    assign(m_photos, value, "photos", &UsedVehicleBean::photosChanged);
}

void UsedVehicleBean::setRectColor(const QString& value)
{
    assign(m_rectColor, value, "rectColor", &UsedVehicleBean::rectColorChanged);
}

QString UsedVehicleBean::carDescText() const
{
    // The blank is added whatever the parts hold: "Sedan" with no year gives "Sedan" and a
    // trailing blank.
    return m_carDesc + u' ' + m_year;
}

QString UsedVehicleBean::mileageText() const
{
    // The test is for null, not empty: an empty but non-null mileage skips the dash and gives the
    // bare label.
    if (m_mileage.isNull())
        return QStringLiteral("Mileage: -");
    QString text = QStringLiteral("Mileage: ") + m_mileage;
    // Mileage "45000" with unit "km" gives "Mileage: 45000 km"; with a null unit it stops after
    // the number.
    if (!m_unit.isNull())
        text += u' ' + m_unit;
    return text;
}

QString UsedVehicleBean::priceText() const
{
    // The + binds tighter than ?:, so the price is joined only to the "$" branch: "9500" gives
    // "Price: $9500".
    return m_price.isNull() ? QStringLiteral("Price: -") : QStringLiteral("Price: $") + m_price;
}

QString UsedVehicleBean::colorText() const
{
    // Unlike the mileage and price texts, the null case has no label, just the dash.
    return m_color.isNull() ? QStringLiteral("-") : QStringLiteral("Color : ") + m_color;
}

} // namespace qor::beans
