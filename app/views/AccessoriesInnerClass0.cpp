/*
 * Fills one list row from an accessory record. setData keeps the record, derives both texts,
 * announces them with one signal and then starts the picture load. The picture object is made in
 * layoutReady, so a row filled before that shows its texts but loads no picture.
 */
#include "app/views/AccessoriesInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "app/views/Accessories.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

namespace {

using velmora::components::LazyImage;

// A value of any other type, a number for instance, gives an empty string rather than its
// converted text.
QString textField(const QVariant& record, const QString& name)
{
    const QVariant value = runtime::amf::field(record, name);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

} // namespace

AccessoriesInnerClass0::AccessoriesInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
}

AccessoriesInnerClass0::~AccessoriesInnerClass0() = default;

void AccessoriesInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleName, QStringLiteral("rowHeight"));
    // A missing, zero or negative style value falls back to 110, so the row cannot collapse.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
    if (QQuickItem* holder = child(QStringLiteral("imageHolder")))
        m_image = new LazyImage(holder);
}

QString AccessoriesInnerClass0::nameOf(const QVariant& accessory, bool typeNames)
{
    return textField(accessory, typeNames ? QStringLiteral("productName") : QStringLiteral("name"));
}

QString AccessoriesInnerClass0::priceOf(const QVariant& accessory)
{
    const QVariant price = runtime::amf::field(accessory, QStringLiteral("price"));
    // NaN fails this comparison too, so it gives the blank just as 0 or a negative price does.
    if (beans::realOf(price) > 0)
        return velmora::utils::CurrencyFormatterUtils::format(price);
    return QStringLiteral(" ");
}

void AccessoriesInnerClass0::setData(const QVariant& accessory, bool typeNames)
{
    m_accessory = accessory;
    m_name = nameOf(accessory, typeNames);
    m_price = priceOf(accessory);
    // Name and price share this signal, so both must be set before it.
    emit dataChanged();
    if (m_image)
        m_image->loadImage(textField(accessory, QStringLiteral("icon")), Accessories::PictureGroup,
                           Accessories::PictureFolder);
}

void AccessoriesInnerClass0::row_clickHandler()
{
    // A failed picture retries on its own tap; a loading one has nothing to show yet.
    if (!m_image || m_image->state() != LazyImage::Showing || !m_outerDocument)
        return;
    m_outerDocument->buttonClicked(m_image->bitmapImage());
}

} // namespace qor::views
