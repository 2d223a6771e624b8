/*
 * Declares a used vehicle with two layers of properties: the stored fields, which can be written
 * and notify one by one, and read-only display values worked out from them. Writing a field such
 * as mileage raises its own signal and, through a link made in the constructor,
 * displayTextsChanged, after which a view reads the label again. Fields that feed no label, such
 * as notes or plateNo, raise only their own signal.
 */
#pragma once

// A used vehicle for sale.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QtNumeric>

namespace qor::beans {

// Some property names differ only in the case of the first letter: carDesc, mileage, price and
// color are the stored values, while CarDesc, Mileage, Price and Color are the label texts. Qt
// looks names up case-sensitively, so a binding with the wrong case still works but shows the
// other value.
class UsedVehicleBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(double id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString carDesc READ carDesc WRITE setCarDesc NOTIFY carDescChanged)
    Q_PROPERTY(QString year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString carOwner READ carOwner WRITE setCarOwner NOTIFY carOwnerChanged)
    Q_PROPERTY(QString plateNo READ plateNo WRITE setPlateNo NOTIFY plateNoChanged)
    Q_PROPERTY(QString mileage READ mileage WRITE setMileage NOTIFY mileageChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(QString regWMortage READ regWMortage WRITE setRegWMortage NOTIFY regWMortageChanged)
    Q_PROPERTY(QString carLocation READ carLocation WRITE setCarLocation NOTIFY carLocationChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QString reservation READ reservation WRITE setReservation NOTIFY reservationChanged)
    Q_PROPERTY(double offrNumber READ offrNumber WRITE setOffrNumber NOTIFY offrNumberChanged)
    Q_PROPERTY(runtime::amf::ListPtr photos READ photos WRITE setPhotos NOTIFY photosChanged)
    Q_PROPERTY(QString rectColor READ rectColor WRITE setRectColor NOTIFY rectColorChanged)
    // Derived display values, stay on the device.
    Q_PROPERTY(runtime::amf::ListPtr photo READ photo NOTIFY photosChanged STORED false)
    Q_PROPERTY(QString CarDesc READ carDescText NOTIFY displayTextsChanged STORED false)
    Q_PROPERTY(QString Mileage READ mileageText NOTIFY displayTextsChanged STORED false)
    Q_PROPERTY(QString Price READ priceText NOTIFY displayTextsChanged STORED false)
    Q_PROPERTY(QString Color READ colorText NOTIFY displayTextsChanged STORED false)
public:
    explicit UsedVehicleBean(QObject* parent = nullptr);
    ~UsedVehicleBean() override;

    double id() const { return m_id; }
    void setId(double value);
    QString carDesc() const { return m_carDesc; }
    void setCarDesc(const QString& value);
    // Year, mileage and price are kept as text, so comparing two of them compares characters, not
    // amounts: "9500" sorts after "12000".
    QString year() const { return m_year; }
    void setYear(const QString& value);
    QString color() const { return m_color; }
    void setColor(const QString& value);
    QString carOwner() const { return m_carOwner; }
    void setCarOwner(const QString& value);
    QString plateNo() const { return m_plateNo; }
    void setPlateNo(const QString& value);
    // The bare value without label or unit; mileageText adds both.
    QString mileage() const { return m_mileage; }
    void setMileage(const QString& value);
    QString unit() const { return m_unit; }
    void setUnit(const QString& value);
    QString price() const { return m_price; }
    void setPrice(const QString& value);
    QString regWMortage() const { return m_regWMortage; }
    void setRegWMortage(const QString& value);
    QString carLocation() const { return m_carLocation; }
    void setCarLocation(const QString& value);
    QString notes() const { return m_notes; }
    void setNotes(const QString& value);
    QString reservation() const { return m_reservation; }
    void setReservation(const QString& value);
    // NaN until set, like id, so check it with qIsNaN before showing or converting it.
    double offrNumber() const { return m_offrNumber; }
    void setOffrNumber(double value);
    runtime::amf::ListPtr photos() const { return m_photos; }
    void setPhotos(const runtime::amf::ListPtr& value);
    // Stored on its own: color does not set it, and it plays no part in colorText.
    QString rectColor() const { return m_rectColor; }
    void setRectColor(const QString& value);

    // The photos list itself.
    runtime::amf::ListPtr photo() const { return m_photos; }
    // carDesc, a blank, year (a missing part counts as empty).
    QString carDescText() const;
    // "Mileage: ", mileage, a blank, unit; "Mileage: -" when mileage is null.
    QString mileageText() const;
    // "Price: $" and price as received; "Price: -" when price is null.
    QString priceText() const;
    // "Color : " and color; "-" when color is null.
    QString colorText() const;

signals:
    void idChanged();
    // Shares displayTextsChanged with yearChanged and four others, so code that needs only the raw
    // description should connect here to avoid unrelated wake-ups.
    void carDescChanged();
    void yearChanged();
    void colorChanged();
    void carOwnerChanged();
    void plateNoChanged();
    void mileageChanged();
    void unitChanged();
    void priceChanged();
    void regWMortageChanged();
    void carLocationChanged();
    void notesChanged();
    void reservationChanged();
    void offrNumberChanged();
    // Announces a new list through setPhotos. The setter is not involved when the contents of the
    // present list are altered in place.
    void photosChanged();
    void rectColorChanged();
    // One signal for all four labels: a new price makes a view read the description, mileage and
    // colour texts again as well, which costs little as each is a short string join.
    void displayTextsChanged();

private:
    // A bean is a QObject with its own identity and connections, so pass it by pointer; copying it
    // does not compile.
    Q_DISABLE_COPY(UsedVehicleBean)

    double m_id = qQNaN();
    QString m_carDesc;
    QString m_year;
    // Null at the start, as a default QString is, and colorText shows that as a dash. Setting it
    // to "" is not the same: the label then appears with nothing after it.
    QString m_color;
    QString m_carOwner;
    QString m_plateNo;
    QString m_mileage;
    // Used only when mileage is not null; a unit alone does not show up in mileageText.
    QString m_unit;
    // Holds no currency sign, since priceText puts "$" in front; a value that already had one
    // would show it twice.
    QString m_price;
    QString m_regWMortage;
    QString m_carLocation;
    QString m_notes;
    QString m_reservation;
    double m_offrNumber = qQNaN();
    // Returned by both photos() and photo(), so there is no second list to keep in step.
    runtime::amf::ListPtr m_photos;
    QString m_rectColor;
};

} // namespace qor::beans
