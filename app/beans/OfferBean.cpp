/*
 * Keeps an offer's fields and works out its total price from the chosen product. Plain setters
 * hand their field, the new value, the property name and the change signal to assign, while
 * setProduct and setSelectedColor also copy ids and names out of the object they receive. The
 * total is summed afresh on each call from the product and the two id lists, in 64 bits, and is
 * checked against the int range before it is narrowed. The price field is separate from that
 * total: in this class only applyTotalPrice copies one into the other.
 */
#include "app/beans/OfferBean.h"

#include "app/beans/BeanValues.h"

#include <cmath>
#include <limits>

namespace {

// Scans the whole list for each lookup; a null list holds nothing.
bool listHolds(const runtime::amf::ListPtr& ids, int id)
{
    if (!ids)
        return false;
    for (const QVariant& item : ids->source()) {
        const double value = qor::beans::realOf(item);
        // NaN is ruled out before the conversion, so an entry without a number cannot match an id
        // by way of whatever integer NaN turns into.
        if (!std::isnan(value) && qor::beans::toInteger(value) == id)
            return true;
    }
    return false;
}

// Adds the price of every item of items whose id is listed in ids.
qint64 sumOfListed(const runtime::amf::ListPtr& items, const runtime::amf::ListPtr& ids)
{
    // Summed in 64 bits because int prices can overflow together: two of 2,000,000,000 make
    // 4,000,000,000.
    qint64 sum = 0;
    if (!items || !ids)
        return sum;
    for (const QVariant& item : items->source()) {
        // The loop runs over items, not ids, so an id listed twice adds its item once. With ids 3,
        // 3, 7 and items 3 at 100, 5 at 40 and 7 at 20, the sum is 120.
        if (listHolds(ids, qor::beans::toInteger(runtime::amf::field(item, QStringLiteral("id")))))
            sum += qor::beans::toInteger(runtime::amf::field(item, QStringLiteral("price")));
    }
    return sum;
}

} // namespace

namespace qor::beans {

// Fills the members directly, so construction raises no change signals.
OfferBean::OfferBean(int customerId, int productId, int unused, QObject* parent)
    : NotifyingRecord(parent)
    , m_customerId(customerId)
    , m_productId(productId)
{
    Q_UNUSED(unused)
}

OfferBean::~OfferBean() = default;

void OfferBean::setId(int value)
{
    assign(m_id, value, "id", &OfferBean::idChanged);
}

void OfferBean::setPrice(int value)
{
    assign(m_price, value, "price", &OfferBean::priceChanged);
}

void OfferBean::setCustomerId(int value)
{
    assign(m_customerId, value, "customerId", &OfferBean::customerIdChanged);
}

void OfferBean::setProductId(int value)
{
    assign(m_productId, value, "productId", &OfferBean::productIdChanged);
}

void OfferBean::setColorId(int value)
{
    assign(m_colorId, value, "colorId", &OfferBean::colorIdChanged);
}

void OfferBean::setOfferNum(const QString& value)
{
    assign(m_offerNum, value, "offerNum", &OfferBean::offerNumChanged);
}

void OfferBean::setOfferDate(const QDateTime& value)
{
    assign(m_offerDate, value, "offerDate", &OfferBean::offerDateChanged);
}

void OfferBean::setProductName(const QString& value)
{
    assign(m_productName, value, "productName", &OfferBean::productNameChanged);
}

void OfferBean::setComment(const QString& value)
{
    assign(m_comment, value, "comment", &OfferBean::commentChanged);
}

void OfferBean::setAccessoriesIds(const runtime::amf::ListPtr& value)
{
    assign(m_accessoriesIds, value, "accessoriesIds", &OfferBean::accessoriesIdsChanged);
}

void OfferBean::setChargesIds(const runtime::amf::ListPtr& value)
{
    assign(m_chargesIds, value, "chargesIds", &OfferBean::chargesIdsChanged);
}

void OfferBean::setModelName(const QString& value)
{
    assign(m_modelName, value, "modelName", &OfferBean::modelNameChanged);
}

void OfferBean::setModelTypeName(const QString& value)
{
    assign(m_modelTypeName, value, "modelTypeName", &OfferBean::modelTypeNameChanged);
}

void OfferBean::setProduct(const runtime::amf::ObjectPtr& value)
{
    // The product goes in before the values taken from it, so code that runs during this assign
    // still sees the previous productId and model names.
    assign(m_product, value, "product", &OfferBean::productChanged);
    setProductId(toInteger(runtime::amf::field(value.data(), QStringLiteral("id"))));
    setModelTypeName(textOf(runtime::amf::field(value.data(), QStringLiteral("parentName"))));
    setModelName(textOf(runtime::amf::field(value.data(), QStringLiteral("modelName"))));
}

void OfferBean::setSelectedColor(const runtime::amf::ObjectPtr& value)
{
    // Here the id goes first, the reverse of setProduct: colorId is already new when selectedColor
    // is assigned.
    setColorId(toInteger(runtime::amf::field(value.data(), QStringLiteral("id"))));
    assign(m_selectedColor, value, "selectedColor", &OfferBean::selectedColorChanged);
}

qint64 OfferBean::totalPriceAmount() const
{
    // Without a product the total is 0, which counts as fitting, so applyTotalPrice then sets
    // price to 0 and answers true.
    if (!m_product)
        return 0;
    const auto* product = m_product.data();
    qint64 total = toInteger(runtime::amf::field(product, QStringLiteral("startingPriceAmount")));
    total += sumOfListed(runtime::amf::listOf(runtime::amf::field(product, QStringLiteral("accessories"))),
                         m_accessoriesIds);
    total += sumOfListed(runtime::amf::listOf(runtime::amf::field(product, QStringLiteral("charges"))), m_chargesIds);
    return total;
}

bool OfferBean::totalPriceFits() const
{
    const qint64 total = totalPriceAmount();
    // Both limits are included: 2,147,483,647 fits and 2,147,483,648 does not.
    return total >= std::numeric_limits<int>::min() && total <= std::numeric_limits<int>::max();
}

int OfferBean::totalPrice() const
{
    return totalPriceFits() ? int(totalPriceAmount()) : 0;
}

bool OfferBean::applyTotalPrice()
{
    if (!totalPriceFits())
        return false;
    setPrice(int(totalPriceAmount()));
    return true;
}

} // namespace qor::beans
