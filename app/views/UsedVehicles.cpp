/*
 * Turns a tap on one of two picture buttons into a server request and then into a pushed list
 * screen. layoutReady makes the buttons, and each click carries its kind to
 * usedVehicles_clickHandler, which stores it, shows the busy indicator and calls the service.
 * getUsedVehiclesResult hides the indicator and combines the stored kind with the returned list
 * for UsedView. Apart from that, width changes of the screen or of the cars button decide between
 * one and two columns.
 */
#include "app/views/UsedVehicles.h"

#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "framework/components/ImageButton.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/EmbeddedPicture.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using velmora::components::ImageButton;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::EmbeddedPicture;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

EmbeddedPicture buttonPicture(const QString& folder, const QString& name)
{
    // Builds a Qt resource path: folder "icons" and name "UsedCars" give
    // ":/assets/icons/UsedCars.png".
    return EmbeddedPicture(QStringLiteral(":/assets/%1/%2.png").arg(folder, name));
}

} // namespace

UsedVehicles::UsedVehicles(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    // Before the buttons are made: on a tablet every picture button of the app takes this size from now on.
    if (ApplicationManager::isTablet()) {
        Utils::setStyleManager(ImageButton::StyleSelector, QStringLiteral("width"), TabletButtonSize);
        Utils::setStyleManager(ImageButton::StyleSelector, QStringLiteral("height"), TabletButtonSize);
    }
}

UsedVehicles::~UsedVehicles() = default;

void UsedVehicles::layoutReady()
{
    AbstractView::layoutReady();
    // Without the group no buttons are made, both pointers stay null and the column count keeps
    // its initial 2.
    QQuickItem* group = child(QStringLiteral("buttonGroup"));
    if (!group)
        return;
    m_carsButton = addButton(group, QStringLiteral("usedCar"), QStringLiteral("Used Cars"), QStringLiteral("UsedCars"),
                             QStringLiteral("usedCarsSelected"), CarsKind);
    m_bikesButton = addButton(group, QStringLiteral("usedBikes"), QStringLiteral("Used Bikes"),
                              QStringLiteral("UsedBikes"), QStringLiteral("usedBikesSelected"), BikesKind);
    // The cars button stands for both: updateButtonColumns doubles its width and does not measure
    // the bikes button.
    connect(m_carsButton, &QQuickItem::widthChanged, this, &UsedVehicles::updateButtonColumns);
    updateButtonColumns();
}

void UsedVehicles::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        updateButtonColumns();
}

void UsedVehicles::updateButtonColumns()
{
    const qreal buttonWidth = m_carsButton ? m_carsButton->width() : 0;
    // Two buttons of 288 need 2 * 288 + 24 = 600, so a width of 600 gives two columns and 599
    // gives one. While the button or the screen has no width, as when geometryChange runs before
    // layoutReady, the result is 2.
    const int columns = buttonWidth > 0 && width() > 0 && 2 * buttonWidth + kButtonSpacing > width() ? 1 : 2;
    // Stopping here when nothing changed keeps a resize that follows from the new arrangement from
    // sending the signal again for the same count.
    if (columns == m_buttonColumns)
        return;
    m_buttonColumns = columns;
    emit buttonColumnsChanged();
}

ImageButton* UsedVehicles::addButton(QQuickItem* group, const QString& objectName, const QString& label,
                                     const QString& picture, const QString& pressed, const QString& kind)
{
    auto* button = new ImageButton(group);
    button->setObjectName(objectName);
    button->setLabel(label);
    if (!ApplicationManager::isTablet()) {
        button->setUseMaxDisplayLine(2);
        button->setFontSize(ApplicationManager::isDenseScreen() ? Utils::decrementFontSize(12)
                                                                : Utils::decrementFontSize(2));
    }
    button->setStyle(QStringLiteral("upImage"), QVariant::fromValue(buttonPicture(QStringLiteral("icons"), picture)));
    button->setStyle(QStringLiteral("downImage"),
                     QVariant::fromValue(buttonPicture(QStringLiteral("selectedicon"), pressed)));
    // The kind is captured by copy, since the reference parameter is not valid after this method
    // returns.
    connect(button, &ImageButton::clicked, this, [this, kind] { usedVehicles_clickHandler(kind); });
    return button;
}

void UsedVehicles::usedVehicles_clickHandler(const QString& kind)
{
    // Kept for getUsedVehiclesResult, which receives only the answer and takes the title of the
    // next screen from here.
    m_kind = kind;
    ApplicationManager::showBusyIndicator();
    ServicesModel::instance().callService(
        model::DataModel::instance().endpoint(), beans::services::kQorService, beans::services::kGetUsedVehicles, {},
        ResultHandler(this, [this](const QVariant& result) { getUsedVehiclesResult(result); }),
        {kind, runtime::amf::null()});
}

void UsedVehicles::getUsedVehiclesResult(const QVariant& result)
{
    // Comes before the list check, so that an answer that pushes nothing still takes the indicator
    // down.
    ApplicationManager::hideBusyIndicator();
    const auto items = runtime::amf::listOf(result);
    if (!items)
        return; // null, or no list: nothing to show
    pushView(runtime::ui::ViewClass::named(QStringLiteral("UsedView")), usedViewData(m_kind, items));
}

QVariant UsedVehicles::usedViewData(const QString& kind, const runtime::amf::ListPtr& items)
{
    ObjectPtr object(new GenericObject);
    // setFields is called through GenericObject, not the ObjectPtr's own type; the cast holds
    // because the object was created as a GenericObject just above.
    static_cast<GenericObject*>(object.data())
        ->setFields({{QStringLiteral("title"), kind}, {QStringLiteral("items"), runtime::amf::wrap(items)}});
    return runtime::amf::wrap(object);
}

} // namespace qor::views
