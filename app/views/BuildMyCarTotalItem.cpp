#include "app/views/BuildMyCarTotalItem.h"

#include "app/views/BuildMyCarItem.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"

namespace qor::views {

BuildMyCarTotalItem::BuildMyCarTotalItem(QQuickItem* parent)
    : LayoutItem(parent)
    , m_headingFontSize(BuildMyCarItem::headingFontSizeForDevice())
    , m_priceFontSize(velmora::utils::Utils::incrementFontSize(6))
{
}

BuildMyCarTotalItem::~BuildMyCarTotalItem() = default;

void BuildMyCarTotalItem::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void BuildMyCarTotalItem::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void BuildMyCarTotalItem::setOfferBean(qor::beans::OfferBean* offer)
{
    if (m_offerBean == offer)
        return;
    m_offerBean = offer;
    emit offerBeanChanged();
}

void BuildMyCarTotalItem::setOfferBeanObject(QObject* offer)
{
    setOfferBean(qobject_cast<qor::beans::OfferBean*>(offer));
}

void BuildMyCarTotalItem::setListName(const QString& name)
{
    if (m_listName == name)
        return;
    m_listName = name;
    emit listNameChanged();
}

void BuildMyCarTotalItem::setPaddingTop(qreal padding)
{
    m_paddingTop = padding;
    emit paddingChanged();
}

void BuildMyCarTotalItem::setPaddingLeft(qreal padding)
{
    m_paddingLeft = padding;
    emit paddingChanged();
}

void BuildMyCarTotalItem::refresh()
{
    if (!m_offerBean)
        return;
    ++m_refreshCount;
    // The 64-bit sum: a total beyond 32 bits is shown as it is, never wrapped.
    m_priceText = velmora::utils::CurrencyFormatterUtils::format(double(m_offerBean->totalPriceAmount()));
    emit priceTextChanged();
}

} // namespace qor::views
