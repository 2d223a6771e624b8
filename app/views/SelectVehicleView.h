#pragma once

// "SELECT VEHICLE": the customer's own vehicles, kept only on this device in the cache file
// "customerListVehicles" (DataModel::customerVehicles()). A tap on a row names that vehicle in the booking and
// returns to Maintenance; each row can be edited (AddNewVehicle with the vehicle) or deleted after a question; the
// add button `button` opens an empty AddNewVehicle.
//
//   pushView(ViewClass::named(QStringLiteral("SelectVehicleView")), runtime::amf::wrap(ObjectPtr(booking)));
//
// Each time the screen is shown the list is read again from the file, so it always shows what is stored; a file
// that does not decode shows an empty list. A deletion is written at once; when the write fails the file keeps
// its vehicles, the screen says so and shows them again.

#include "app/views/Maintenance.h"
#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class SelectVehicleView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* vehiclesModel READ vehiclesModel CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY listChanged)
public:
    static inline const QString Title = QStringLiteral("SELECT VEHICLE");
    static inline const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete?");
    static inline const QString NotSavedMessage =
        QStringLiteral("Your vehicles could not be saved on this device. Please try again.");
    // Shown in place of a vehicle's name when it has no brand, model or year.
    static inline const QString UnnamedVehicle = QStringLiteral("Unnamed vehicle");

    // A row's text: brand name, model and year name, blanks between those present.
    static QString rowText(const runtime::amf::ObjectPtr& vehicle);
    // The booking's name of the vehicle: brand name and model, blanks between those present.
    static QString bookingName(const runtime::amf::ObjectPtr& vehicle);

    explicit SelectVehicleView(QQuickItem* parent = nullptr);
    ~SelectVehicleView() override;

    BookingPtr booking() const { return m_booking; }
    // The list shown: DataModel's list, or an empty one while it has none.
    runtime::collections::ListPtr vehicles() const { return m_vehicles; }
    QObject* vehiclesModel() const;
    bool isEmpty() const;

    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // ---- taps
    Q_INVOKABLE void button_clickHandler();
    void row_clickHandler(const runtime::amf::ObjectPtr& vehicle);
    void editButton_clickHandler(const runtime::amf::ObjectPtr& vehicle);
    void deleteButton_clickHandler(const runtime::amf::ObjectPtr& vehicle);

signals:
    void listChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "SelectVehicleView.ui.qml"); }
    void creationCompleteHandler() override;
    void onActivated() override;

private:
    Q_DISABLE_COPY(SelectVehicleView)

    void showList();
    void deletePopUpClose(const runtime::amf::ObjectPtr& vehicle, bool commit);

    BookingPtr m_booking;
    runtime::collections::ListPtr m_vehicles;
    runtime::collections::ObservableListModel* m_model = nullptr;
};

} // namespace qor::views
