#pragma once

// An offer configured in the configurator, or one of the customer's saved offers.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace qor::beans {

class OfferBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(int customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(int productId READ productId WRITE setProductId NOTIFY productIdChanged)
    Q_PROPERTY(int colorId READ colorId WRITE setColorId NOTIFY colorIdChanged)
    Q_PROPERTY(QString offerNum READ offerNum WRITE setOfferNum NOTIFY offerNumChanged)
    Q_PROPERTY(QDateTime offerDate READ offerDate WRITE setOfferDate NOTIFY offerDateChanged)
    Q_PROPERTY(QString productName READ productName WRITE setProductName NOTIFY productNameChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(
        runtime::amf::ListPtr accessoriesIds READ accessoriesIds WRITE setAccessoriesIds NOTIFY accessoriesIdsChanged)
    Q_PROPERTY(runtime::amf::ListPtr chargesIds READ chargesIds WRITE setChargesIds NOTIFY chargesIdsChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY modelNameChanged)
    Q_PROPERTY(QString modelTypeName READ modelTypeName WRITE setModelTypeName NOTIFY modelTypeNameChanged)
    Q_PROPERTY(runtime::amf::ObjectPtr product READ product WRITE setProduct NOTIFY productChanged STORED false)
    Q_PROPERTY(runtime::amf::ObjectPtr selectedColor READ selectedColor WRITE setSelectedColor NOTIFY
                   selectedColorChanged STORED false)
    // Derived, stays on the device.
    Q_PROPERTY(int totalPrice READ totalPrice STORED false)
    Q_PROPERTY(bool totalPriceFits READ totalPriceFits STORED false)
public:
    // The third value is accepted and not used.
    explicit OfferBean(int customerId = 0, int productId = 0, int unused = 0, QObject* parent = nullptr);
    ~OfferBean() override;

    int id() const { return m_id; }
    void setId(int value);
    int price() const { return m_price; }
    void setPrice(int value);
    int customerId() const { return m_customerId; }
    void setCustomerId(int value);
    int productId() const { return m_productId; }
    void setProductId(int value);
    int colorId() const { return m_colorId; }
    void setColorId(int value);
    QString offerNum() const { return m_offerNum; }
    void setOfferNum(const QString& value);
    QDateTime offerDate() const { return m_offerDate; }
    void setOfferDate(const QDateTime& value);
    QString productName() const { return m_productName; }
    void setProductName(const QString& value);
    QString comment() const { return m_comment; }
    void setComment(const QString& value);
    runtime::amf::ListPtr accessoriesIds() const { return m_accessoriesIds; }
    void setAccessoriesIds(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr chargesIds() const { return m_chargesIds; }
    void setChargesIds(const runtime::amf::ListPtr& value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString& value);
    QString modelTypeName() const { return m_modelTypeName; }
    void setModelTypeName(const QString& value);
    runtime::amf::ObjectPtr product() const { return m_product; }
    void setProduct(const runtime::amf::ObjectPtr& value);
    runtime::amf::ObjectPtr selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const runtime::amf::ObjectPtr& value);

    // The product's starting price plus the price of each of its accessories and charges whose id is listed in
    // accessoriesIds and chargesIds (the product's unfiltered lists; an item counts once), in hundredths.
    qint64 totalPriceAmount() const;
    // Whether that sum fits in a 32-bit integer. A sum that does not is refused, never wrapped.
    bool totalPriceFits() const;
    // The sum as an integer; 0 when it does not fit (see totalPriceFits) or no product is set.
    int totalPrice() const;
    // Sets price to the total when it fits and answers true; otherwise leaves price unchanged and answers false.
    bool applyTotalPrice();

signals:
    void idChanged();
    void priceChanged();
    void customerIdChanged();
    void productIdChanged();
    void colorIdChanged();
    void offerNumChanged();
    void offerDateChanged();
    void productNameChanged();
    void commentChanged();
    void accessoriesIdsChanged();
    void chargesIdsChanged();
    void modelNameChanged();
    void modelTypeNameChanged();
    void productChanged();
    void selectedColorChanged();

private:
    Q_DISABLE_COPY(OfferBean)

    int m_id = 0;
    int m_price = 0;
    int m_customerId = 0;
    int m_productId = 0;
    int m_colorId = 0;
    QString m_offerNum;
    QDateTime m_offerDate;
    QString m_productName;
    QString m_comment = QStringLiteral("");
    runtime::amf::ListPtr m_accessoriesIds;
    runtime::amf::ListPtr m_chargesIds;
    QString m_modelName;
    QString m_modelTypeName;
    runtime::amf::ObjectPtr m_product;
    runtime::amf::ObjectPtr m_selectedColor;
};

} // namespace qor::beans
