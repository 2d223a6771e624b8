/*
 * Builds the single product row straight from the fields of the offer's product record.
 */
#include "app/views/BuildMyCarModelYearItem.h"

#include "app/beans/BeanValues.h"
#include "framework/utils/CurrencyFormatterUtils.h"

namespace qor::views {

BuildMyCarModelYearItem::BuildMyCarModelYearItem(QQuickItem* parent)
    : BuildMyCarItem(parent)
{
}

BuildMyCarModelYearItem::~BuildMyCarModelYearItem() = default;

void BuildMyCarModelYearItem::refresh()
{
    // A missing offer and a missing product both end as null, so one branch clears the row and
    // hides the group.
    const auto product = offerBean() ? offerBean()->product() : runtime::amf::ObjectPtr();
    if (!product) {
        setRows({}, false);
        return;
    }
    const auto* record = product.data();
    // A name "Roadster" with makeYear 2015 becomes "Roadster 2015".
    const QString name = beans::textOf(runtime::amf::field(record, QStringLiteral("name"))) + QLatin1Char(' ') +
                         QString::number(beans::toInteger(runtime::amf::field(record, QStringLiteral("makeYear"))));
    const int price = beans::toInteger(runtime::amf::field(record, QStringLiteral("startingPriceAmount")));
    setRows({row(name, velmora::utils::CurrencyFormatterUtils::format(price))}, true);
}

} // namespace qor::views
