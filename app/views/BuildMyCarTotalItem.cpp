#include "app/views/BuildMyCarTotalItem.h"

#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"

namespace qor::views {

BuildMyCarTotalItem::BuildMyCarTotalItem(QQuickItem* parent)
    : BuildMyCarItem(parent)
    , m_priceFontSize(velmora::utils::Utils::incrementFontSize(6))
{
}

BuildMyCarTotalItem::~BuildMyCarTotalItem() = default;

void BuildMyCarTotalItem::refresh()
{
    if (!offerBean())
        return;
    countRefresh();
    // The 64-bit sum: a total beyond 32 bits is shown as it is, never wrapped.
    m_priceText = velmora::utils::CurrencyFormatterUtils::format(double(offerBean()->totalPriceAmount()));
    emit priceTextChanged();
}

} // namespace qor::views
