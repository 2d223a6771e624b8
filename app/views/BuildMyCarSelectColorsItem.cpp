/*
 * Shows the offer's selected colour as one row with a name and an empty price.
 */
#include "app/views/BuildMyCarSelectColorsItem.h"

#include "app/beans/BeanValues.h"

namespace qor::views {

BuildMyCarSelectColorsItem::BuildMyCarSelectColorsItem(QQuickItem* parent)
    : BuildMyCarItem(parent)
{
}

BuildMyCarSelectColorsItem::~BuildMyCarSelectColorsItem() = default;

void BuildMyCarSelectColorsItem::refresh()
{
    // No offer and no colour picked are treated alike: no rows, and the group is hidden.
    const auto colour = offerBean() ? offerBean()->selectedColor() : runtime::amf::ObjectPtr();
    if (!colour) {
        setRows({}, false);
        return;
    }
    setRows({row(beans::textOf(runtime::amf::field(colour.data(), QStringLiteral("name"))))}, true);
}

} // namespace qor::views
