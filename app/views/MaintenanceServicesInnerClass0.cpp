/*
 * Draws one service row and keeps the rule that ties Body Repair to the booking's photos. The tick
 * is not a member of the row: isSelected and setSelected go to the item itself, which the list's
 * owner can read too. setItem supplies item and booking and then calls refresh, which applies the
 * photo rule and must be called again after the photos change. Taps are settled in the row first
 * and then reported by signal.
 */
#include "app/views/MaintenanceServicesInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

namespace {

using velmora::views::ApplicationManager;

// A null list counts as one without photos.
bool holdsPhoto(const runtime::amf::ListPtr& list)
{
    return list && list->sourceSize() > 0;
}

} // namespace

bool MaintenanceServicesInnerClass0::hasPhotos(const qor::beans::AllMaintenanceBean* booking)
{
    return booking && (holdsPhoto(booking->carPictures()) || holdsPhoto(booking->idPictures()) ||
                       holdsPhoto(booking->insurancePictures()) || holdsPhoto(booking->drivingLicensePictures()));
}

MaintenanceServicesInnerClass0::MaintenanceServicesInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
}

MaintenanceServicesInnerClass0::~MaintenanceServicesInnerClass0() = default;

void MaintenanceServicesInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleName, QStringLiteral("rowHeight"));
    // A style value that is missing, zero or negative gives way to kDefaultRowHeight, so the row
    // cannot collapse.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
}

void MaintenanceServicesInnerClass0::setItem(const QVariant& item,
                                             const QSharedPointer<qor::beans::AllMaintenanceBean>& booking)
{
    m_item = item;
    m_booking = booking;
    // Item and booking are both stored by now, because listeners read the name from the item and
    // refresh looks into the booking.
    emit itemChanged();
    refresh();
}

int MaintenanceServicesInnerClass0::itemId() const
{
    return int(beans::realOf(runtime::amf::field(m_item, QStringLiteral("id"))));
}

QString MaintenanceServicesInnerClass0::itemName() const
{
    return beans::textOf(runtime::amf::field(m_item, QStringLiteral("name")));
}

bool MaintenanceServicesInnerClass0::isSelected() const
{
    return runtime::amf::field(m_item, QStringLiteral("selected")).toBool();
}

int MaintenanceServicesInnerClass0::fontSize() const
{
    return velmora::utils::Utils::incrementFontSize(3);
}

qreal MaintenanceServicesInnerClass0::editWidth() const
{
    // The narrow width needs both conditions; a small screen on another platform still gets 100.
    return ApplicationManager::isAndroid() && ApplicationManager::isSmallScreen() ? 50 : 100;
}

void MaintenanceServicesInnerClass0::setSelected(bool selected)
{
    // An item that is not a GenericObject is left alone. No signal is sent from here, so callers
    // emit stateChanged themselves.
    if (auto* plain = qobject_cast<runtime::amf::GenericObject*>(runtime::amf::objectOf(m_item).data()))
        plain->set(QStringLiteral("selected"), selected);
}

void MaintenanceServicesInnerClass0::refresh()
{
    bool edit = false;
    if (itemId() == kBodyRepairId) {
        // Ticked with one photo shows the edit button; ticked with no photos clears the tick.
        // Photos without a tick do not bring it back.
        if (isSelected() && hasPhotos(m_booking.data()))
            edit = true;
        else
            setSelected(false);
    }
    m_editVisible = edit;
    emit stateChanged();
}

void MaintenanceServicesInnerClass0::row_clickHandler()
{
    // Unticking Body Repair stops here, as passing the tap on would open its screen. The photos
    // stay in the booking.
    if (itemId() == kBodyRepairId && isSelected()) {
        setSelected(false);
        m_editVisible = false;
        emit stateChanged();
        return;
    }
    setSelected(!isSelected());
    emit stateChanged();
    // Sent last, so the list's handler finds the item already flipped.
    emit listTapped();
}

void MaintenanceServicesInnerClass0::editButton_clickHandler()
{
    if (m_editVisible)
        emit editTapped();
}

} // namespace qor::views
