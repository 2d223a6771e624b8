#include "app/views/ColorView.h"

#include "app/Component/ColorButton.h"
#include "app/beans/ModelTypeBean.h"
#include "app/views/ColorViewInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/StyleRegistry.h"

#include <cmath>

namespace qor::views {

namespace {

using runtime::device::Stage;
using velmora::utils::CacheManager;

} // namespace

ColorView::ColorView(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_titleFontSize = velmora::utils::Utils::incrementFontSize(6);
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString&) {
                if (selector == Component::ColorButton::StyleSelector)
                    updateColumns();
            });
}

ColorView::~ColorView() = default;

QList<ColorViewInnerClass0*> ColorView::swatches() const
{
    QList<ColorViewInnerClass0*> out;
    for (const auto& swatch : m_swatches) {
        if (swatch)
            out.append(swatch);
    }
    return out;
}

int ColorView::columnsFor(qreal screenWidth, const QVariant& buttonWidth, int colourCount, int current)
{
    bool ok = false;
    const qreal width = buttonWidth.toDouble(&ok);
    // No usable width (unset, 0, not a number) or no colours: nothing to divide by, nothing to lay out.
    if (!ok || !std::isfinite(width) || width <= 0 || colourCount <= 0 || screenWidth <= width)
        return current;
    return qMin(colourCount, int(std::floor(screenWidth / width)));
}

void ColorView::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const auto record = runtime::amf::recordOf<beans::ModelTypeBean>(viewData());
    m_exteriorColors = record ? record->modelHasColors() : runtime::amf::ListPtr();
    const double category = record ? record->categoryId() : std::nan("");
    m_availableVisible = category == 2 || category == 3;
    emit availableVisibleChanged();
    makeSwatches();
    updateColumns();
}

void ColorView::makeSwatches()
{
    auto* holder = child(QStringLiteral("tileLayout"));
    if (!holder || !m_exteriorColors)
        return;
    const QVariantList colours = m_exteriorColors->items();
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new ColorViewInnerClass0(holder);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
        swatch->setOuterDocument(this);
        swatch->setData(i, colours.at(i));
        m_swatches.append(swatch);
    }
}

void ColorView::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    Stage::instance().setTouchMode(Stage::TouchMode::TouchPoint);
    QString name;
    if (m_exteriorColors && m_selectedColorIndex >= 0 && m_selectedColorIndex < m_exteriorColors->items().size()) {
        const QVariant value =
            runtime::amf::field(m_exteriorColors->items().at(m_selectedColorIndex), QStringLiteral("name"));
        name = runtime::amf::isNull(value) ? QString() : value.toString();
    }
    changeColor(m_selectedColorIndex, name);
}

void ColorView::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void ColorView::changeColor(int index, const QString& name)
{
    m_selectedColorIndex = index;
    m_colorName = name;
    emit colorChanged();
    QQuickItem* image = child(QStringLiteral("carImage"));
    if (!image)
        return;
    auto& cache = CacheManager::instance();
    cache.clearPicture(image);
    m_pictureSize = {};
    fitCarImage();
    const QVariantList colours = m_exteriorColors ? m_exteriorColors->items() : QVariantList();
    if (index < 0 || index >= colours.size())
        return;
    if (const auto bytes = runtime::amf::bytesOf(runtime::amf::field(colours.at(index), QStringLiteral("image"))))
        cache.loadFromCache(bytes, image, PictureGroup);
}

void ColorView::carImage_completeHandler(qreal pictureWidth, qreal pictureHeight)
{
    m_pictureSize = QSizeF(pictureWidth, pictureHeight);
    fitCarImage();
}

QSizeF ColorView::fittedPictureSize(QSizeF picture, QSizeF screen)
{
    const qreal pw = picture.width();
    const qreal ph = picture.height();
    if (!(pw > 0 && ph > 0))
        return {0, 0};
    if (pw > ph) {
        const qreal w = qMin(pw, screen.width());
        return {w, w * ph / pw};
    }
    const qreal h = qMin(ph, screen.height());
    return {h * pw / ph, h};
}

void ColorView::fitCarImage()
{
    const QSizeF fitted = fittedPictureSize(m_pictureSize, size());
    const qreal w = fitted.width();
    const qreal h = fitted.height();
    if (w == m_carImageWidth && h == m_carImageHeight)
        return;
    m_carImageWidth = w;
    m_carImageHeight = h;
    emit carImageFitChanged();
}

void ColorView::updateColumns()
{
    const QVariant buttonWidth = runtime::ui::StyleRegistry::instance().value(Component::ColorButton::StyleSelector,
                                                                              QStringLiteral("buttonWidth"));
    const int count = m_exteriorColors ? int(m_exteriorColors->items().size()) : -1;
    const int columns = columnsFor(width(), buttonWidth, count, m_columnCount);
    if (columns == m_columnCount)
        return;
    m_columnCount = columns;
    emit columnCountChanged();
}

void ColorView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    updateColumns();
    fitCarImage();
}

void ColorView::onDeactivated()
{
    AbstractView::onDeactivated();
    CacheManager::instance().clearCache(PictureGroup);
}

} // namespace qor::views
