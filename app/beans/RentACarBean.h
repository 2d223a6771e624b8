/*
 * Holds the six texts of a rental request as readable and writable properties, with inline
 * accessors that do nothing but copy the string.
 */
#pragma once

// A rent-a-car request. Plain fields: it notifies nothing.

#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

// Derives from QObject directly and its properties have no NOTIFY signal, so a QML binding to one
// is not refreshed when the value changes. Read the values when the request is sent rather than
// binding to them.
class RentACarBean : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString carSelected READ carSelected WRITE setCarSelected)
    Q_PROPERTY(QString fromDate READ fromDate WRITE setFromDate)
    Q_PROPERTY(QString toDate READ toDate WRITE setToDate)
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    Q_PROPERTY(QString pickUpLocation READ pickUpLocation WRITE setPickUpLocation)
    Q_PROPERTY(QString dropOffLocation READ dropOffLocation WRITE setDropOffLocation)
public:
    explicit RentACarBean(QObject* parent = nullptr);
    // Six strings in a row: the compiler cannot notice two swapped arguments, so keep to the order
    // car, from, to, comment, pick-up, drop-off.
    RentACarBean(const QString& carSelected, const QString& fromDate, const QString& toDate, const QString& comment,
                 const QString& pickUpLocation, const QString& dropOffLocation, QObject* parent = nullptr);
    ~RentACarBean() override;

    QString carSelected() const { return m_carSelected; }
    void setCarSelected(const QString& value) { m_carSelected = value; }
    // Both dates are free text. Nothing here checks their format or that fromDate comes before
    // toDate.
    QString fromDate() const { return m_fromDate; }
    void setFromDate(const QString& value) { m_fromDate = value; }
    QString toDate() const { return m_toDate; }
    void setToDate(const QString& value) { m_toDate = value; }
    QString comment() const { return m_comment; }
    void setComment(const QString& value) { m_comment = value; }
    QString pickUpLocation() const { return m_pickUpLocation; }
    void setPickUpLocation(const QString& value) { m_pickUpLocation = value; }
    QString dropOffLocation() const { return m_dropOffLocation; }
    void setDropOffLocation(const QString& value) { m_dropOffLocation = value; }

private:
    Q_DISABLE_COPY(RentACarBean)

    QString m_carSelected;
    QString m_fromDate;
    QString m_toDate;
    QString m_comment;
    QString m_pickUpLocation;
    QString m_dropOffLocation;
};

} // namespace qor::beans
