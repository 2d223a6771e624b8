#include "app/views/SelectionColors.h"

#include "app/Component/ColorButton.h"
#include "app/beans/OfferBean.h"
#include "app/views/ColorView.h"
#include "app/views/SelectionColorsInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

namespace {

using runtime::device::Stage;
using velmora::utils::CacheManager;

QString nameOf(const QVariant& colour)
{
    const QVariant value = runtime::amf::field(colour, QStringLiteral("name"));
    return runtime::amf::isNull(value) || !value.isValid() ? QString() : value.toString();
}

} // namespace

SelectionColors::SelectionColors(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_titleFontSize = velmora::utils::Utils::incrementFontSize(6);
    m_doneButtonWidth = velmora::views::ApplicationManager::isDenseScreen() ? kDenseDoneWidth : kDoneWidth;
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString&) {
                if (selector == Component::ColorButton::StyleSelector)
                    updateColumns();
            });
}

SelectionColors::~SelectionColors() = default;

QList<SelectionColorsInnerClass0*> SelectionColors::swatches() const
{
    QList<SelectionColorsInnerClass0*> out;
    for (const auto& swatch : m_swatches) {
        if (swatch)
            out.append(swatch);
    }
    return out;
}

void SelectionColors::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_offer = runtime::amf::recordOf<beans::OfferBean>(viewData());
    const QObject* product = m_offer ? m_offer->product().data() : nullptr;
    m_colors = runtime::amf::listOf(runtime::amf::field(product, QStringLiteral("modelTypeHasColors")));
    makeSwatches();
    updateColumns();
    // Always the first colour, whatever the offer holds.
    if (m_colors && !m_colors->source().isEmpty())
        changeColor(0, nameOf(m_colors->source().constFirst()));
}

void SelectionColors::makeSwatches()
{
    auto* holder = child(QStringLiteral("tileLayout"));
    if (!holder || !m_colors)
        return;
    const QVariantList colours = m_colors->source();
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new SelectionColorsInnerClass0(holder);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
        swatch->setOuterDocument(this);
        swatch->setData(i, colours.at(i));
        m_swatches.append(swatch);
    }
}

void SelectionColors::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void SelectionColors::changeColor(int index, const QString& name)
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
    const QVariantList colours = m_colors ? m_colors->source() : QVariantList();
    if (index < 0 || index >= colours.size())
        return;
    if (const auto bytes = runtime::amf::bytesOf(runtime::amf::field(colours.at(index), QStringLiteral("image"))))
        cache.loadFromCache(bytes, image, PictureGroup);
}

void SelectionColors::doneClick()
{
    const QVariantList colours = m_colors ? m_colors->source() : QVariantList();
    if (m_offer && m_selectedColorIndex >= 0 && m_selectedColorIndex < colours.size())
        m_offer->setSelectedColor(runtime::amf::objectOf(colours.at(m_selectedColorIndex)));
    popView();
}

void SelectionColors::carImage_completeHandler(qreal pictureWidth, qreal pictureHeight)
{
    m_pictureSize = QSizeF(pictureWidth, pictureHeight);
    fitCarImage();
}

void SelectionColors::fitCarImage()
{
    const QSizeF fitted = ColorView::fittedPictureSize(m_pictureSize, size());
    if (fitted.width() == m_carImageWidth && fitted.height() == m_carImageHeight)
        return;
    m_carImageWidth = fitted.width();
    m_carImageHeight = fitted.height();
    emit carImageFitChanged();
}

void SelectionColors::updateColumns()
{
    const QVariant buttonWidth = runtime::ui::StyleRegistry::instance().value(Component::ColorButton::StyleSelector,
                                                                              QStringLiteral("buttonWidth"));
    const int count = m_colors ? int(m_colors->source().size()) : -1;
    const int columns = ColorView::columnsFor(width(), buttonWidth, count, m_columnCount);
    if (columns == m_columnCount)
        return;
    m_columnCount = columns;
    emit columnCountChanged();
}

void SelectionColors::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    updateColumns();
    fitCarImage();
}

void SelectionColors::onDeactivated()
{
    AbstractView::onDeactivated();
    CacheManager::instance().clearCache(PictureGroup);
}

} // namespace qor::views
