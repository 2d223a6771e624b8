/*
 * Offers the service types as a list of plain items and turns the ticked ones into flags on the
 * booking. A row writes `selected` into its item, and Next reads it back from the list, so the
 * items are the state that rows and screen share. Taps come back from a row as signals, which set
 * m_selectedIndex and run the list's own handler. The booking is fetched in
 * creationCompleteHandler before the model gets its list, since makeRow hands it to every row.
 */
#include "app/views/MaintenanceServices.h"

#include "app/views/MaintenanceServicesInnerClass0.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using beans::AllMaintenanceBean;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::views::ApplicationManager;

bool selectedAt(const runtime::collections::ListPtr& list, int index)
{
    return index < list->sourceSize() &&
           runtime::amf::field(list->source().at(index), QStringLiteral("selected")).toBool();
}

} // namespace

// The order is part of the contract: the constructor numbers the ids from it, next_clickHandler
// reads the flags by position, and "Body Repair" at index 3 must get id 4 to equal kBodyRepairId.
const QStringList& MaintenanceServices::serviceNames()
{
    static const QStringList names = {QStringLiteral("Regular Maintenance"), QStringLiteral("Mechanical Maintenance"),
                                      QStringLiteral("Electrical Maintenance"), QStringLiteral("Body Repair")};
    return names;
}

MaintenanceServices::MaintenanceServices(QQuickItem* parent)
    : AbstractView(parent)
    , m_services(ObservableList::create())
{
    setTitle(Title);
    m_dense = ApplicationManager::isDenseScreen();
    for (int i = 0; i < serviceNames().size(); ++i) {
        auto item = QSharedPointer<runtime::amf::GenericObject>::create(QString());
        // The id is stored as a double, and readers convert it back to int before comparing.
        item->set(QStringLiteral("id"), double(i + 1));
        item->set(QStringLiteral("name"), serviceNames().at(i));
        item->set(QStringLiteral("selected"), false);
        m_services->append(runtime::amf::wrap(runtime::amf::ObjectPtr(item)));
    }
    // The screen is the model's QObject parent and deletes it. The model gets its list later, in
    // creationCompleteHandler.
    m_model = new runtime::collections::ObservableListModel(this);
}

MaintenanceServices::~MaintenanceServices() = default;

QObject* MaintenanceServices::servicesModel() const
{
    return m_model;
}

void MaintenanceServices::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_booking = runtime::amf::recordOf<AllMaintenanceBean>(viewData());
    if (!m_booking)
        m_booking = BookingPtr::create(); // no booking: the screen fills a record of its own
    m_model->setList(m_services);
}

// Coming back from BodyRepairView leads here, where the Body Repair row checks the booking's
// photos anew.
void MaintenanceServices::onActivated()
{
    AbstractView::onActivated();
    refreshRows();
}

void MaintenanceServices::refreshRows()
{
    // Rows are held by QPointer, so one that has been destroyed reads as null and is skipped.
    for (const auto& shown : std::as_const(m_rows)) {
        if (shown)
            shown->refresh();
    }
}

// Null stands both for an index out of range and for a row not made yet or already destroyed.
MaintenanceServicesInnerClass0* MaintenanceServices::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).data() : nullptr;
}

QQuickItem* MaintenanceServices::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // The item is taken from m_services by index, not from the argument, so the index must lie
    // within the list.
    if (!cell || index < 0 || index >= m_services->size())
        return nullptr;
    return replaceCellRow(cell, [&] {
        auto* made = new MaintenanceServicesInnerClass0(cell);
        made->setObjectName(QStringLiteral("serviceRow%1").arg(index));
        made->ensureLayout();
        made->setItem(m_services->at(index), m_booking);
        // The index is captured by value and stays with the row for as long as it lives.
        connect(made, &MaintenanceServicesInnerClass0::listTapped, this, [this, index] { rowTapped(index); });
        connect(made, &MaintenanceServicesInnerClass0::editTapped, this, [this, index] {
            m_selectedIndex = index;
            listCheck_clickHandler();
        });
        // Rows may be made in any order: if index 3 comes first, the list grows to four entries
        // and 0 to 2 stay null until their rows are made.
        if (m_rows.size() <= index)
            m_rows.resize(index + 1);
        m_rows[index] = made;
        return made;
    });
}

void MaintenanceServices::rowTapped(int index)
{
    m_selectedIndex = index;
    listCheck_clickHandler();
}

void MaintenanceServices::listCheck_clickHandler()
{
    // m_selectedIndex starts at -1, so a list tap before any row tap ends here.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_services->size())
        return;
    const QVariant item = m_services->at(m_selectedIndex);
    // The other services need no screen of their own: index 0 has id 1, which is not 4, and
    // returns.
    if (int(runtime::amf::field(item, QStringLiteral("id")).toDouble()) !=
        MaintenanceServicesInnerClass0::kBodyRepairId)
        return;
    pushView(ViewClass::named(QStringLiteral("BodyRepairView")),
             runtime::amf::wrap(runtime::amf::ObjectPtr(m_booking)));
}

void MaintenanceServices::next_clickHandler()
{
    // All four flags are written on each Next, so a service unticked after an earlier visit to the
    // next screen is cleared from the booking.
    m_booking->setRegularMaintenance(selectedAt(m_services, 0));
    m_booking->setMechanicalMaintenance(selectedAt(m_services, 1));
    m_booking->setElectricalMaintenance(selectedAt(m_services, 2));
    m_booking->setBodyRepair(selectedAt(m_services, 3));
    // The flags are read back from the booking; with none set the popup is shown and nothing is
    // pushed.
    if (!m_booking->regularMaintenance() && !m_booking->mechanicalMaintenance() &&
        !m_booking->electricalMaintenance() && !m_booking->bodyRepair()) {
        ApplicationManager::ShowPopUp(this, {}, NoServiceMessage, false);
        return;
    }
    pushView(ViewClass::named(QStringLiteral("MaintenanceDetails")),
             runtime::amf::wrap(runtime::amf::ObjectPtr(m_booking)));
}

} // namespace qor::views
