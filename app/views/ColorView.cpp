/*
 * Feeds ColorScreen with the exterior colours of the model type record it was pushed with.
 * creationCompleteHandler() takes the list and builds the swatches, and viewActivateHandler()
 * shows the selected colour.
 */
#include "app/views/ColorView.h"

#include "app/beans/ModelTypeBean.h"
#include "app/views/ColorViewInnerClass0.h"
#include "runtime/device/Stage.h"

namespace qor::views {

namespace {

using runtime::device::Stage;

} // namespace

ColorView::ColorView(QQuickItem* parent)
    : ColorScreen(PictureGroup, parent)
{
    setTitle(Title);
}

ColorView::~ColorView() = default;

QList<ColorViewInnerClass0*> ColorView::swatches() const
{
    return live(m_swatches);
}

QVariantList ColorView::colours() const
{
    return m_exteriorColors ? m_exteriorColors->items() : QVariantList();
}

void ColorView::creationCompleteHandler()
{
    ColorScreen::creationCompleteHandler();
    const auto record = runtime::amf::recordOf<beans::ModelTypeBean>(viewData());
    m_exteriorColors = record ? record->modelHasColors() : runtime::amf::ListPtr();
    // NaN equals nothing, so without a record the availability note stays hidden.
    const double category = record ? record->categoryId() : std::nan("");
    m_availableVisible = category == 2 || category == 3;
    emit availableVisibleChanged();
    // Swatches and column count both read m_exteriorColors, so they come after it is set.
    makeSwatches(m_swatches, this);
    updateColumns();
}

void ColorView::viewActivateHandler()
{
    ColorScreen::viewActivateHandler();
    Stage::instance().setTouchMode(Stage::TouchMode::TouchPoint);
    QString name;
    const QVariantList all = colours();
    // Deactivation clears the picture group, so each activation shows the current colour again;
    // the selected index is kept and starts at 0.
    const int index = selectedColorIndex();
    if (index >= 0 && index < all.size()) {
        const QVariant value = runtime::amf::field(all.at(index), QStringLiteral("name"));
        name = runtime::amf::isNull(value) ? QString() : value.toString();
    }
    changeColor(index, name);
}

void ColorView::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

} // namespace qor::views
