/*
 * Draws one vehicle row and passes its taps on, together with the vehicle, as signals that
 * SelectVehicleView handles. The arrow's picture name is settled in the constructor, but the
 * picture is loaded and the height set only in layoutReady(), when the child items exist.
 */
#include "app/views/SelectVehicleViewInnerClass0.h"

#include "app/model/AssetsModel.h"
#include "app/views/SelectVehicleView.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

namespace {

using model::AssetsModel;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

} // namespace

SelectVehicleViewInnerClass0::SelectVehicleViewInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::RowArrow);
}

SelectVehicleViewInnerClass0::~SelectVehicleViewInnerClass0() = default;

void SelectVehicleViewInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleName, QStringLiteral("rowHeight"));
    // A missing, zero or negative style value falls back to kDefaultRowHeight, so a row cannot
    // collapse: a style of 0 gives 110.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
    CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_arrowName), child(QStringLiteral("arrow")),
                                                CacheManager::GlobalGroup);
}

void SelectVehicleViewInnerClass0::setVehicle(const runtime::amf::ObjectPtr& vehicle)
{
    m_vehicle = vehicle;
    // Makes the rowText binding read the new vehicle's text.
    emit vehicleChanged();
}

QString SelectVehicleViewInnerClass0::rowText() const
{
    return SelectVehicleView::rowText(m_vehicle);
}

int SelectVehicleViewInnerClass0::fontSize() const
{
    return velmora::utils::Utils::incrementFontSize(2);
}

qreal SelectVehicleViewInnerClass0::buttonWidth() const
{
    // The screen size counts only on Android: 150 if large, 60 if small, 90 otherwise. Other
    // platforms get 90.
    if (ApplicationManager::isAndroid()) {
        if (ApplicationManager::isLargeScreen())
            return 150;
        if (ApplicationManager::isSmallScreen())
            return 60;
    }
    return 90;
}

qreal SelectVehicleViewInnerClass0::editRightMargin() const
{
    // Small wins over dense: a small dense screen gets 56, and only a dense one that is not small
    // gets 100.
    return !ApplicationManager::isSmallScreen() && ApplicationManager::isDenseScreen() ? 100 : 56;
}

void SelectVehicleViewInnerClass0::row_clickHandler()
{
    // The vehicle is null if setVehicle() has not run yet; the handlers in SelectVehicleView
    // ignore a null one.
    emit rowTapped(m_vehicle);
}

void SelectVehicleViewInnerClass0::editButton_clickHandler()
{
    emit editTapped(m_vehicle);
}

void SelectVehicleViewInnerClass0::deleteButton_clickHandler()
{
    emit deleteTapped(m_vehicle);
}

} // namespace qor::views
