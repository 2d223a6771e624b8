/*
 * Fills the section by passing the product's charges and the offer's charge ids to the base's
 * setListedRows, which does the matching and pricing.
 */
#include "app/views/BuildMyCarChargersItem.h"

#include "app/beans/BeanValues.h"

namespace qor::views {

BuildMyCarChargersItem::BuildMyCarChargersItem(QQuickItem* parent)
    : BuildMyCarItem(parent)
{
}

BuildMyCarChargersItem::~BuildMyCarChargersItem() = default;

void BuildMyCarChargersItem::refresh()
{
    auto* offer = offerBean();
    if (!offer) {
        // No offer means no rows, but the group still counts as shown.
        setRows({}, true);
        return;
    }
    const auto charges = runtime::amf::listOf(runtime::amf::field(offer->product().data(), QStringLiteral("charges")));
    setListedRows(charges, offer->chargesIds(), QStringLiteral("chargeName"));
}

} // namespace qor::views
