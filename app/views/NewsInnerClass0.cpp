/*
 * Shows one news item as a list row whose geometry depends on the device. The constructor settles
 * font size, places and arrow picture once; layoutReady then sets the height and makes the picture
 * loader. setData keeps the whole item, derives the texts from it and starts the picture load,
 * which needs the loader and so a finished layout. A tap hands the kept item to the outer screen.
 */
#include "app/views/NewsInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/News.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

#include <QDateTime>

namespace qor::views {

namespace {

using model::AssetsModel;
using velmora::components::LazyImage;
using velmora::views::ApplicationManager;

QString textField(const QVariant& record, const QString& name)
{
    return beans::textOf(runtime::amf::field(record, name));
}

} // namespace

NewsInnerClass0::Places NewsInnerClass0::placesForDevice()
{
    Places places;
    if (!ApplicationManager::isAndroid())
        return places;
    // A dense large screen takes the dense places.
    if (ApplicationManager::isDenseScreen())
        return {20, 320, 100, 80, 150};
    if (ApplicationManager::isSmallScreen())
        return {5, 120, 20, 40, 60};
    // The horizontal places keep their defaults, so a large screen that is not dense gets {10,
    // 190, 44, 60, 100}.
    if (ApplicationManager::isLargeScreen()) {
        places.dateTop = 60;
        places.descriptionTop = 100;
    }
    return places;
}

NewsInnerClass0::NewsInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
    , m_descriptionFontSize(velmora::utils::Utils::decrementFontSize(3))
    , m_places(placesForDevice())
{
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::RowArrow);
    m_arrowSource = AssetsModel::picture(m_arrowName).url();
}

NewsInnerClass0::~NewsInnerClass0() = default;

void NewsInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleName, QStringLiteral("rowHeight"));
    // A missing, zero or negative style value falls back to 150.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
    if (QQuickItem* holder = child(QStringLiteral("imageHolder")))
        m_image = new LazyImage(holder);
}

void NewsInnerClass0::setData(const QVariant& item)
{
    m_item = item;
    m_name = textField(item, QStringLiteral("name"));
    m_description = textField(item, QStringLiteral("description"));
    const QVariant date = runtime::amf::field(item, QStringLiteral("date"));
    // A field of another type gives an empty text; a real date is turned to local time before it
    // is formatted.
    m_dateText = date.metaType() == QMetaType::fromType<QDateTime>()
                     ? date.toDateTime().toLocalTime().toString(News::DateFormatter)
                     : QString();
    // Emitted before the loader check, so the texts update even in a row without a picture holder.
    emit dataChanged();
    if (!m_image)
        return;
    const QString picture = textField(item, QStringLiteral("picture"));
    if (!picture.isEmpty())
        m_image->loadImage(picture, News::PictureGroup, News::PictureFolder);
}

void NewsInnerClass0::row_clickHandler()
{
    // The QPointer turns null when the screen is destroyed; a tap then does nothing.
    if (m_outerDocument)
        m_outerDocument->listNews_changeHandler(m_item);
}

} // namespace qor::views
