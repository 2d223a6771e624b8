/*
 * Keeps two layout results current for a colour screen: how many swatch columns fit, and how large
 * the car picture is drawn. Columns are worked out again on a resize, on a ColorButton style
 * change and when a subclass calls updateColumns(). changeColor() drops the old picture and starts
 * loading the new one; carImage_completeHandler() later supplies the size that fitCarImage()
 * needs. Both results signal only when they change.
 */
#include "app/views/ColorScreen.h"

#include "app/Component/ColorButton.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

#include <cmath>

namespace qor::views {

using velmora::utils::CacheManager;

ColorScreen::ColorScreen(QString pictureGroup, QQuickItem* parent)
    : AbstractView(parent)
    , m_pictureGroup(std::move(pictureGroup))
{
    m_titleFontSize = velmora::utils::Utils::incrementFontSize(6);
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString&) {
                if (selector == Component::ColorButton::StyleSelector)
                    updateColumns();
            });
}

ColorScreen::~ColorScreen() = default;

// A screen 1000 wide with buttons 300 wide gives floor(3.33) = 3 columns, or 2 if there are only
// two colours. A screen no wider than one button keeps `current`, so the division never yields 0
// columns.
int ColorScreen::columnsFor(qreal screenWidth, const QVariant& buttonWidth, int colourCount, int current)
{
    bool ok = false;
    const qreal width = buttonWidth.toDouble(&ok);
    // No usable width (unset, 0, not a number) or no colours: nothing to divide by, nothing to lay out.
    if (!ok || !std::isfinite(width) || width <= 0 || colourCount <= 0 || screenWidth <= width)
        return current;
    return qMin(colourCount, int(std::floor(screenWidth / width)));
}

QSizeF ColorScreen::fittedPictureSize(QSizeF picture, QSizeF screen)
{
    const qreal pw = picture.width();
    const qreal ph = picture.height();
    // Written as a negated test so that NaN sides are refused along with zero and negative ones.
    if (!(pw > 0 && ph > 0))
        return {0, 0};
    // An 800 by 400 picture on a screen 600 wide becomes 600 by 300; the screen's height plays no
    // part for a wide picture.
    if (pw > ph) {
        const qreal w = qMin(pw, screen.width());
        return {w, w * ph / pw};
    }
    const qreal h = qMin(ph, screen.height());
    return {h * pw / ph, h};
}

void ColorScreen::changeColor(int index, const QString& name)
{
    m_selectedColorIndex = index;
    m_colorName = name;
    emit colorChanged();
    QQuickItem* image = child(QStringLiteral("carImage"));
    if (!image)
        return;
    auto& cache = CacheManager::instance();
    cache.clearPicture(image);
    // The default QSizeF is invalid, so the fit drops to 0 by 0 until the new picture reports its
    // size.
    m_pictureSize = {};
    fitCarImage();
    const QVariantList all = colours();
    if (index < 0 || index >= all.size())
        return;
    if (const auto bytes = runtime::amf::bytesOf(runtime::amf::field(all.at(index), QStringLiteral("image"))))
        cache.loadFromCache(bytes, image, m_pictureGroup);
}

void ColorScreen::carImage_completeHandler(qreal pictureWidth, qreal pictureHeight)
{
    m_pictureSize = QSizeF(pictureWidth, pictureHeight);
    fitCarImage();
}

void ColorScreen::fitCarImage()
{
    const QSizeF fitted = fittedPictureSize(m_pictureSize, size());
    if (fitted.width() == m_carImageWidth && fitted.height() == m_carImageHeight)
        return;
    m_carImageWidth = fitted.width();
    m_carImageHeight = fitted.height();
    emit carImageFitChanged();
}

// hasColours() and colours() are pure virtual in this class, so this must not be called from the
// ColorScreen constructor.
void ColorScreen::updateColumns()
{
    const QVariant buttonWidth = runtime::ui::StyleRegistry::instance().value(Component::ColorButton::StyleSelector,
                                                                              QStringLiteral("buttonWidth"));
    const int count = hasColours() ? int(colours().size()) : -1;
    const int columns = columnsFor(width(), buttonWidth, count, m_columnCount);
    if (columns == m_columnCount)
        return;
    m_columnCount = columns;
    emit columnCountChanged();
}

void ColorScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    updateColumns();
    fitCarImage();
}

void ColorScreen::onDeactivated()
{
    AbstractView::onDeactivated();
    CacheManager::instance().clearCache(m_pictureGroup);
}

} // namespace qor::views
