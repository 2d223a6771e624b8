/*
 * Fills the section by passing the product's accessories and the offer's accessory ids to the
 * base's setListedRows, which matches, names and prices them.
 */
#include "app/views/BuildMyCarAccessoryItem.h"

#include "app/beans/BeanValues.h"

namespace qor::views {

BuildMyCarAccessoryItem::BuildMyCarAccessoryItem(QQuickItem* parent)
    : BuildMyCarItem(parent)
{
}

BuildMyCarAccessoryItem::~BuildMyCarAccessoryItem() = default;

void BuildMyCarAccessoryItem::refresh()
{
    auto* offer = offerBean();
    if (!offer) {
        // Old rows are cleared, yet the group stays shown under the heading.
        setRows({}, true);
        return;
    }
    const auto accessories =
        runtime::amf::listOf(runtime::amf::field(offer->product().data(), QStringLiteral("accessories")));
    setListedRows(accessories, offer->accessoriesIds(), QStringLiteral("productName"));
}

} // namespace qor::views
