/*
 * Declares a product record on top of ItemBean, which supplies the name used in the display text.
 * Stored properties each have a setter and a change signal, and fullName is computed from the
 * name, the make year and the total starting price. It has no setter and is marked STORED false,
 * so a change to it must come through one of those inputs.
 */
#pragma once

// A sellable product of a model type. Prices are whole hundredths of the dollar.

#include "app/beans/ItemBean.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class ProductBean : public ItemBean {
    Q_OBJECT
    Q_PROPERTY(runtime::amf::ListPtr productItems READ productItems WRITE setProductItems NOTIFY productItemsChanged)
    Q_PROPERTY(
        int startingPriceAmount READ startingPriceAmount WRITE setStartingPriceAmount NOTIFY startingPriceAmountChanged)
    Q_PROPERTY(int totalStartingPriceAmount READ totalStartingPriceAmount WRITE setTotalStartingPriceAmount NOTIFY
                   totalStartingPriceAmountChanged)
    Q_PROPERTY(int makeYear READ makeYear WRITE setMakeYear NOTIFY makeYearChanged)
    Q_PROPERTY(runtime::amf::ObjectPtr specificationMap READ specificationMap WRITE setSpecificationMap NOTIFY
                   specificationMapChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY modelNameChanged)
    Q_PROPERTY(runtime::amf::ListPtr modelTypeHasColors READ modelTypeHasColors WRITE setModelTypeHasColors NOTIFY
                   modelTypeHasColorsChanged)
    // Derived, stays on the device.
    Q_PROPERTY(QString fullName READ fullName NOTIFY fullNameChanged STORED false)
public:
    explicit ProductBean(QObject* parent = nullptr);
    ~ProductBean() override;

    runtime::amf::ListPtr productItems() const { return m_productItems; }
    void setProductItems(const runtime::amf::ListPtr& value);
    // OfferBean looks up a product field of this name, as text, when it adds up an offer, so
    // renaming the property here would not be caught by the compiler.
    int startingPriceAmount() const { return m_startingPriceAmount; }
    void setStartingPriceAmount(int value);
    // A separate value from startingPriceAmount: neither setter updates the other. This is the one
    // shown in fullName.
    int totalStartingPriceAmount() const { return m_totalStartingPriceAmount; }
    void setTotalStartingPriceAmount(int value);
    int makeYear() const { return m_makeYear; }
    void setMakeYear(int value);
    runtime::amf::ObjectPtr specificationMap() const { return m_specificationMap; }
    void setSpecificationMap(const runtime::amf::ObjectPtr& value);
    QString note() const { return m_note; }
    void setNote(const QString& value);
    // OfferBean::setProduct also reads a field called modelName from its product and copies it
    // into the offer.
    QString modelName() const { return m_modelName; }
    void setModelName(const QString& value);
    runtime::amf::ListPtr modelTypeHasColors() const { return m_modelTypeHasColors; }
    void setModelTypeHasColors(const runtime::amf::ListPtr& value);

    // The name, a blank and the make year; then a blank and the price text when totalStartingPriceAmount is not 0.
    QString fullName() const;

signals:
    void productItemsChanged();
    void startingPriceAmountChanged();
    void totalStartingPriceAmountChanged();
    void makeYearChanged();
    void specificationMapChanged();
    void noteChanged();
    void modelNameChanged();
    void modelTypeHasColorsChanged();
    // Raised through the links made in the constructor, so the setters do not emit it themselves.
    void fullNameChanged();

private:
    Q_DISABLE_COPY(ProductBean)

    runtime::amf::ListPtr m_productItems;
    int m_startingPriceAmount = 0;
    // 0 doubles as "no price to show" and leaves the price out of fullName.
    int m_totalStartingPriceAmount = 0;
    // Starts at 0, which fullName prints like any other year.
    int m_makeYear = 0;
    runtime::amf::ObjectPtr m_specificationMap;
    QString m_note;
    QString m_modelName;
    runtime::amf::ListPtr m_modelTypeHasColors;
};

} // namespace qor::beans
