/*
 * Builds one row of the used-vehicle list: it keeps the record with its display texts, shows the
 * first photo or a placeholder, and passes taps on to the screen. Layout and data may arrive in
 * either order, because layoutReady() and setData() both end in showPicture(), which does nothing
 * until the image and a valid record are there.
 */
#include "app/views/UsedViewInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/UsedView.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

#include <cmath>

namespace qor::views {

namespace {

using velmora::components::LazyImage;

constexpr int kTextLines = 4;
constexpr qreal kLineFactor = 1.4;
constexpr qreal kPadding = 24;
constexpr qreal kMinimumHeight = 120;

QString textField(const QVariant& record, const QString& name)
{
    return beans::textOf(runtime::amf::field(record, name));
}

runtime::amf::ListPtr photosOf(const QVariant& vehicle)
{
    return runtime::amf::listOf(runtime::amf::field(vehicle, QStringLiteral("photos")));
}

} // namespace

UsedViewInnerClass0::UsedViewInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    // The signal reports other styles too, so it is filtered down to the global font size. With
    // the row as context object the connection ends when the row is destroyed.
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString& name) {
                if (selector == QLatin1String("global") && name == QLatin1String("fontSize"))
                    fitHeight();
            });
}

UsedViewInnerClass0::~UsedViewInnerClass0() = default;

void UsedViewInnerClass0::layoutReady()
{
    fitHeight();
    // Without the holder m_image stays null, and showPicture() and the photo tap then do nothing.
    if (QQuickItem* holder = child(QStringLiteral("imageHolder")))
        m_image = new LazyImage(holder);
    showPicture();
}

// Four lines at 1.4 times the font size plus 24, rounded up, and at least 120. Size 16 gives
// 113.6, so 114, which is raised to 120; size 24 gives 158.4, so 159.
void UsedViewInnerClass0::fitHeight()
{
    const qreal font = velmora::utils::Utils::baseFontSize();
    const qreal height = std::max(kMinimumHeight, std::ceil(kTextLines * font * kLineFactor + kPadding));
    setHeight(height);
    setImplicitHeight(height);
}

void UsedViewInnerClass0::setData(const QVariant& vehicle, const QString& listTitle)
{
    m_vehicle = vehicle;
    m_listTitle = listTitle;
    m_carDesc = textField(vehicle, QStringLiteral("CarDesc"));
    m_color = textField(vehicle, QStringLiteral("Color"));
    m_mileage = textField(vehicle, QStringLiteral("Mileage"));
    m_price = textField(vehicle, QStringLiteral("Price"));
    // Sent after the four texts are set, since bindings read them again on this signal.
    emit dataChanged();
    showPicture();
}

// A missing list and an empty one both count as no photo; showPicture() relies on this before it
// takes the photo at position 0.
bool UsedViewInnerClass0::hasPhoto() const
{
    const auto photos = photosOf(m_vehicle);
    return photos && photos->size() > 0;
}

void UsedViewInnerClass0::showPicture()
{
    if (!m_image || !m_vehicle.isValid())
        return;
    if (hasPhoto()) {
        const QString url = textField(photosOf(m_vehicle)->at(0), QStringLiteral("iconUrl"));
        m_image->loadImage(url, UsedView::PictureGroup, UsedView::PictureFolder);
        return;
    }
    // The kind's placeholder; a "Tap To Refresh" left from an earlier vehicle goes with it.
    m_image->loadPicture(model::AssetsModel::usedPlaceholder(m_listTitle), UsedView::PictureGroup);
}

void UsedViewInnerClass0::photoArea_clickHandler()
{
    // A failed photo retries on its own tap; a loading one and a placeholder open nothing.
    if (!m_image || m_image->isFailed() || m_image->isLoading() || !hasPhoto() || !m_outerDocument)
        return;
    m_outerDocument->showPhotos(m_vehicle);
}

void UsedViewInnerClass0::row_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->list_changeHandler(m_vehicle);
}

} // namespace qor::views
