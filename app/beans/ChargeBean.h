/*
 * Describes a record of whole numbers and one text whose changes can be watched by property name
 * or by a signal for each field. Writes through the property system and direct setter calls take
 * the same path into the base class assign(). copy() gives a separate record, so later edits to
 * either leave the other as it was.
 */
#pragma once

// An extra charge of a product.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace qor::beans {

class ChargeBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int chargeTypeId READ chargeTypeId WRITE setChargeTypeId NOTIFY chargeTypeIdChanged)
    Q_PROPERTY(QString chargeName READ chargeName WRITE setChargeName NOTIFY chargeNameChanged)
    Q_PROPERTY(int price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)
public:
    explicit ChargeBean(QObject* parent = nullptr);
    ~ChargeBean() override;

    int id() const { return m_id; }
    void setId(int value);
    int chargeTypeId() const { return m_chargeTypeId; }
    void setChargeTypeId(int value);
    QString chargeName() const { return m_chargeName; }
    void setChargeName(const QString& value);
    int price() const { return m_price; }
    void setPrice(int value);
    int priority() const { return m_priority; }
    void setPriority(int value);

    // A new charge with the same id, chargeName, chargeTypeId and price; priority 0.
    QSharedPointer<ChargeBean> copy() const;

signals:
    void idChanged();
    void chargeTypeIdChanged();
    void chargeNameChanged();
    void priceChanged();
    void priorityChanged();

private:
    // Copy construction and assignment are deleted, as a QObject has its own identity and
    // connections; copy() is the way to duplicate.
    Q_DISABLE_COPY(ChargeBean)

    int m_id = 0;
    // Zero is the starting value, so setting 0 on a new charge emits nothing.
    int m_chargeTypeId = 0;
    QString m_chargeName;
    int m_price = 0;
    int m_priority = 0;
};

} // namespace qor::beans
