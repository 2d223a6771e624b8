/*
 * Stores a product's values through assign and builds its display name on demand. The name is not
 * cached; instead the constructor links the signals of its three inputs to fullNameChanged, so
 * that readers know when to ask again.
 */
#include "app/beans/ProductBean.h"

#include "framework/utils/CurrencyFormatterUtils.h"

namespace qor::beans {

ProductBean::ProductBean(QObject* parent)
    : ItemBean(parent)
{
    // These signal-to-signal links cover every value that fullName reads. If fullName starts to
    // use another field, its signal needs a link here too, or bound views keep showing the old
    // text.
    connect(this, &ItemBean::nameChanged, this, &ProductBean::fullNameChanged);
    connect(this, &ProductBean::makeYearChanged, this, &ProductBean::fullNameChanged);
    connect(this, &ProductBean::totalStartingPriceAmountChanged, this, &ProductBean::fullNameChanged);
}

ProductBean::~ProductBean() = default;

void ProductBean::setProductItems(const runtime::amf::ListPtr& value)
{
    assign(m_productItems, value, "productItems", &ProductBean::productItemsChanged);
}

void ProductBean::setStartingPriceAmount(int value)
{
    assign(m_startingPriceAmount, value, "startingPriceAmount", &ProductBean::startingPriceAmountChanged);
}

void ProductBean::setTotalStartingPriceAmount(int value)
{
    assign(m_totalStartingPriceAmount, value, "totalStartingPriceAmount",
           &ProductBean::totalStartingPriceAmountChanged);
}

void ProductBean::setMakeYear(int value)
{
    assign(m_makeYear, value, "makeYear", &ProductBean::makeYearChanged);
}

void ProductBean::setSpecificationMap(const runtime::amf::ObjectPtr& value)
{
    assign(m_specificationMap, value, "specificationMap", &ProductBean::specificationMapChanged);
}

void ProductBean::setNote(const QString& value)
{
    assign(m_note, value, "note", &ProductBean::noteChanged);
}

void ProductBean::setModelName(const QString& value)
{
    assign(m_modelName, value, "modelName", &ProductBean::modelNameChanged);
}

void ProductBean::setModelTypeHasColors(const runtime::amf::ListPtr& value)
{
    assign(m_modelTypeHasColors, value, "modelTypeHasColors", &ProductBean::modelTypeHasColorsChanged);
}

QString ProductBean::fullName() const
{
    // The year is always appended, even when unset: the name "Sedan" with year 0 gives "Sedan 0",
    // and with 2015 gives "Sedan 2015".
    QString text = name() + u' ' + QString::number(m_makeYear);
    // Only exactly 0 hides the price; a negative amount would still be formatted.
    if (m_totalStartingPriceAmount != 0)
        text += u' ' + velmora::utils::CurrencyFormatterUtils::format(m_totalStartingPriceAmount);
    return text;
}

} // namespace qor::beans
