/*
 * Models a customer as independent texts and reals, each exposed as a Qt property with its own
 * change signal. A write goes from the property to the setter and on to the inherited assign(),
 * which stores the value, emits the field's signal and then the general propertyChange. Directly
 * connected slots of either signal therefore already read the new value from the getter. A new
 * record has null texts and NaN numbers, which stand apart from "" and 0.
 */
#pragma once

// The customer.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QtNumeric>

namespace qor::beans {

class CustomerDataBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(double id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString givenName READ givenName WRITE setGivenName NOTIFY givenNameChanged)
    Q_PROPERTY(QString familyName READ familyName WRITE setFamilyName NOTIFY familyNameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString cellPhone READ cellPhone WRITE setCellPhone NOTIFY cellPhoneChanged)
    Q_PROPERTY(QString workPhoneExt READ workPhoneExt WRITE setWorkPhoneExt NOTIFY workPhoneExtChanged)
    Q_PROPERTY(QString workPhone READ workPhone WRITE setWorkPhone NOTIFY workPhoneChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY fullNameChanged)
    Q_PROPERTY(double offersCount READ offersCount WRITE setOffersCount NOTIFY offersCountChanged)
public:
    explicit CustomerDataBean(QObject* parent = nullptr);
    ~CustomerDataBean() override;

    // NaN until set; test it with qIsNaN, as NaN compares unequal even to itself.
    double id() const { return m_id; }
    void setId(double value);
    QString givenName() const { return m_givenName; }
    void setGivenName(const QString& value);
    QString familyName() const { return m_familyName; }
    void setFamilyName(const QString& value);
    QString phone() const { return m_phone; }
    void setPhone(const QString& value);
    QString email() const { return m_email; }
    void setEmail(const QString& value);
    QString cellPhone() const { return m_cellPhone; }
    void setCellPhone(const QString& value);
    QString workPhoneExt() const { return m_workPhoneExt; }
    void setWorkPhoneExt(const QString& value);
    QString workPhone() const { return m_workPhone; }
    void setWorkPhone(const QString& value);
    QString address() const { return m_address; }
    void setAddress(const QString& value);
    QString fullName() const { return m_fullName; }
    void setFullName(const QString& value);
    // A real, so a count of 0 stays distinct from NaN, the unset state. Casting NaN straight to
    // int is undefined, while toInteger() gives 0.
    double offersCount() const { return m_offersCount; }
    void setOffersCount(double value);

signals:
    void idChanged();
    void givenNameChanged();
    void familyNameChanged();
    void phoneChanged();
    void emailChanged();
    void cellPhoneChanged();
    void workPhoneExtChanged();
    void workPhoneChanged();
    void addressChanged();
    void fullNameChanged();
    void offersCountChanged();

private:
    // Copying is deleted; pass the record by pointer, so that listeners stay connected to the same
    // object.
    Q_DISABLE_COPY(CustomerDataBean)

    double m_id = qQNaN();
    // Starts null rather than empty: a first setGivenName("") therefore emits, while a first null
    // text does not.
    QString m_givenName;
    QString m_familyName;
    QString m_phone;
    QString m_email;
    QString m_cellPhone;
    QString m_workPhoneExt;
    QString m_workPhone;
    QString m_address;
    QString m_fullName;
    double m_offersCount = qQNaN();
};

} // namespace qor::beans
