#pragma once

// "SERVICE TYPE", the third step of a maintenance booking: four service types to choose from, each a row with a
// check box. Pushed by Maintenance's Next with the booking record (an AllMaintenanceBean) as data.
//
//   pushView(ViewClass::named(QStringLiteral("MaintenanceServices")), runtime::amf::wrap(ObjectPtr(booking)));
//
// The list is the screen's own: plain items {id, name, selected} made when the screen is made, all unselected.
// Choosing "Body Repair" pushes BodyRepairView with the booking; each time the screen is shown its rows are drawn
// again, so Body Repair stays chosen only while the booking holds photos. Next sets the booking's four service
// flags by position and pushes MaintenanceDetails, or asks for a choice when none is made.

#include "app/views/Maintenance.h"
#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class MaintenanceServicesInnerClass0;

class MaintenanceServices : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* servicesModel READ servicesModel CONSTANT)
    Q_PROPERTY(bool dense READ dense CONSTANT)
public:
    static inline const QString Title = QStringLiteral("SERVICE TYPE");
    static inline const QString NoServiceMessage = QStringLiteral("Please select service type.");

    // The service names in list order (ids 1 to 4).
    static const QStringList& serviceNames();

    explicit MaintenanceServices(QQuickItem* parent = nullptr);
    ~MaintenanceServices() override;

    BookingPtr booking() const { return m_booking; }
    runtime::collections::ListPtr services() const { return m_services; }
    QObject* servicesModel() const;
    bool dense() const { return m_dense; }
    // The row drawn for the item at `index`, or null.
    MaintenanceServicesInnerClass0* row(int index) const;

    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // The list's tap: pushes BodyRepairView with the booking when the list's selected row is Body Repair.
    Q_INVOKABLE void listCheck_clickHandler();
    Q_INVOKABLE void next_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "MaintenanceServices.ui.qml"); }
    void creationCompleteHandler() override;
    void onActivated() override;

private:
    Q_DISABLE_COPY(MaintenanceServices)

    void rowTapped(int index);
    void refreshRows();

    BookingPtr m_booking;
    runtime::collections::ListPtr m_services;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<MaintenanceServicesInnerClass0>> m_rows;
    int m_selectedIndex = -1;
    bool m_dense = false;
};

} // namespace qor::views
