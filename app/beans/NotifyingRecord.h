#pragma once

// Base of the records that tell bound controls about every change of a field.
//
//   void ChargeBean::setPrice(int value) { assign(m_price, value, "price", &ChargeBean::priceChanged); }
//
// An assignment that changes the field emits the field's own change signal, then
// propertyChange(name, oldValue, newValue). Assigning the value the field already holds emits nothing.
// "Same value" is strict: records, lists and picture bytes by identity, texts with null and "" distinct,
// reals by value with NaN the same as NaN.

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <cmath>

namespace qor::beans {

namespace detail {
template <class T> bool sameValue(const T& a, const T& b)
{
    return a == b;
}
inline bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool sameValue(const QString& a, const QString& b)
{
    return a.isNull() == b.isNull() && a == b;
}
inline bool sameValue(const QDateTime& a, const QDateTime& b)
{
    return a.isValid() == b.isValid() && a == b;
}
} // namespace detail

class NotifyingRecord : public QObject {
    Q_OBJECT
public:
    explicit NotifyingRecord(QObject* parent = nullptr);
    ~NotifyingRecord() override;

signals:
    void propertyChange(const QString& name, const QVariant& oldValue, const QVariant& newValue);

protected:
    // Stores value in field and notifies when it differs; answers whether it did.
    template <class T, class Record> bool assign(T& field, const T& value, const char* name, void (Record::*changed)())
    {
        if (detail::sameValue(field, value))
            return false;
        const QVariant oldValue = QVariant::fromValue(field);
        field = value;
        emit(static_cast<Record*>(this)->*changed)();
        emit propertyChange(QString::fromLatin1(name), oldValue, QVariant::fromValue(field));
        return true;
    }

private:
    Q_DISABLE_COPY(NotifyingRecord)
};

} // namespace qor::beans
