/*
 * Lists the customer's stored vehicles, lets one be picked for a booking, and edits or deletes
 * them. DataModel owns the list; showList() takes it over into m_vehicles and the list model, and
 * has to run after whatever reloads or changes it. The rows report taps through signals that carry
 * their vehicle, so the handlers work with the object and not with a row number. A deletion
 * changes the list in memory first, then saves it, and falls back to the file if saving fails.
 */
#include "app/views/SelectVehicleView.h"

#include "app/beans/BeanValues.h"
#include "app/model/DataModel.h"
#include "app/views/SelectVehicleViewInnerClass0.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using beans::AllMaintenanceBean;
using model::DataModel;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::views::ApplicationManager;

// Goes two levels down: the named field of the vehicle is itself a record, and its "name" is the
// text wanted.
QString nameOf(const ObjectPtr& vehicle, const char* field)
{
    return beans::textOf(
        runtime::amf::field(runtime::amf::field(vehicle.data(), QString::fromLatin1(field)), QStringLiteral("name")));
}

QString yearOf(const ObjectPtr& vehicle)
{
    const QVariant year =
        runtime::amf::field(runtime::amf::field(vehicle.data(), QStringLiteral("modelYear")), QStringLiteral("name"));
    // A numeric year is printed without decimals, so 2015.0 becomes "2015"; a year of another type
    // goes through textOf().
    if (year.metaType() == QMetaType::fromType<double>() || year.metaType() == QMetaType::fromType<int>())
        return QString::number(year.toDouble(), 'f', 0);
    return beans::textOf(year);
}

// Trims each part and drops the blank ones, so no double blanks appear: "Brand ", "" and "2015"
// give "Brand 2015". If nothing is left, the placeholder name is returned.
QString joined(const QStringList& parts)
{
    QStringList present;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            present.append(part.trimmed());
    }
    return present.isEmpty() ? SelectVehicleView::UnnamedVehicle : present.join(QLatin1Char(' '));
}

// Finds the very same object, not one with equal fields. A null list, a null vehicle or one no
// longer in the list gives -1.
int indexOfVehicle(const runtime::collections::ListPtr& list, const ObjectPtr& vehicle)
{
    for (int i = 0; list && vehicle && i < list->sourceSize(); ++i) {
        if (runtime::amf::objectOf(list->source().at(i)) == vehicle)
            return i;
    }
    return -1;
}

} // namespace

QString SelectVehicleView::rowText(const ObjectPtr& vehicle)
{
    return joined({nameOf(vehicle, "vehicleBrand"),
                   beans::textOf(runtime::amf::field(vehicle.data(), QStringLiteral("vehicleModel"))),
                   yearOf(vehicle)});
}

QString SelectVehicleView::bookingName(const ObjectPtr& vehicle)
{
    return joined({nameOf(vehicle, "vehicleBrand"),
                   beans::textOf(runtime::amf::field(vehicle.data(), QStringLiteral("vehicleModel")))});
}

SelectVehicleView::SelectVehicleView(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_model = new runtime::collections::ObservableListModel(this);
}

SelectVehicleView::~SelectVehicleView() = default;

QObject* SelectVehicleView::vehiclesModel() const
{
    return m_model;
}

bool SelectVehicleView::isEmpty() const
{
    // Also true before the first showList(), while m_vehicles is still null.
    return !m_vehicles || m_vehicles->sourceSize() == 0;
}

void SelectVehicleView::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // From here on m_booking is never null, which row_clickHandler() relies on when it writes the
    // name without a check.
    m_booking = runtime::amf::recordOf<AllMaintenanceBean>(viewData());
    if (!m_booking)
        m_booking = BookingPtr::create(); // no booking: a choice names the vehicle in a record of its own
}

void SelectVehicleView::onActivated()
{
    AbstractView::onActivated();
    DataModel::instance().reloadCustomerVehicles(); // the file is the store: show what it holds
    showList();
}

void SelectVehicleView::showList()
{
    const auto shared = DataModel::instance().customerVehicles();
    m_vehicles = shared ? shared : ObservableList::create();
    // When DataModel still hands out the same list object, setting it again would be no change, so
    // the list is refreshed instead; a different object replaces the model's list.
    if (m_model->list() == m_vehicles)
        m_vehicles->refresh();
    else
        m_model->setList(m_vehicles);
    emit listChanged();
}

QQuickItem* SelectVehicleView::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // The index comes from QML, so it is checked against the current list. The row takes its
    // vehicle from that list, and the item passed in is ignored.
    if (!cell || !m_vehicles || index < 0 || index >= m_vehicles->size())
        return nullptr;
    const ObjectPtr vehicle = runtime::amf::objectOf(m_vehicles->at(index));
    return replaceCellRow(cell, [&] {
        auto* row = new SelectVehicleViewInnerClass0(cell);
        row->setObjectName(QStringLiteral("vehicleRow%1").arg(index));
        row->ensureLayout();
        row->setVehicle(vehicle);
        connect(row, &SelectVehicleViewInnerClass0::rowTapped, this, &SelectVehicleView::row_clickHandler);
        connect(row, &SelectVehicleViewInnerClass0::editTapped, this, &SelectVehicleView::editButton_clickHandler);
        connect(row, &SelectVehicleViewInnerClass0::deleteTapped, this, &SelectVehicleView::deleteButton_clickHandler);
        return row;
    });
}

void SelectVehicleView::button_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("AddNewVehicle")));
}

void SelectVehicleView::row_clickHandler(const ObjectPtr& vehicle)
{
    if (!vehicle)
        return;
    m_booking->setCustomerVehicleName(bookingName(vehicle));
    popView();
}

void SelectVehicleView::editButton_clickHandler(const ObjectPtr& vehicle)
{
    if (vehicle)
        pushView(ViewClass::named(QStringLiteral("AddNewVehicle")), runtime::amf::wrap(vehicle));
}

void SelectVehicleView::deleteButton_clickHandler(const ObjectPtr& vehicle)
{
    if (!vehicle)
        return;
    // The callback holds its own pointer to the vehicle, so the answer applies to the one asked
    // about even if the rows have changed meanwhile.
    ApplicationManager::ShowPopUp(
        this, [this, vehicle](bool commit) { deletePopUpClose(vehicle, commit); }, DeleteQuestion, true);
}

void SelectVehicleView::deletePopUpClose(const ObjectPtr& vehicle, bool commit)
{
    if (!commit)
        return;
    auto& model = DataModel::instance();
    const auto list = model.customerVehicles();
    // Searched only now, as the list may have changed while the question was open; a vehicle that
    // is gone ends the deletion without a write.
    const int index = indexOfVehicle(list, vehicle);
    if (index < 0)
        return;
    list->removeAt(index);
    if (model.saveCustomerVehicles().hasError()) {
        model.reloadCustomerVehicles(); // the file kept the vehicle: show it again
        ApplicationManager::ShowPopUp(this, {}, NotSavedMessage, false);
    }
    // Needed in both cases: after a success the row has to go, and after a failed write the
    // reloaded list has to be picked up.
    showList();
}

} // namespace qor::views
