#pragma once

// "ADD VEHICLE": the form for one vehicle of the customer's own list: type, brand, model, year, plate number and
// plate code. Pushed by SelectVehicleView without data for a new vehicle, or with the CustomerVehiclesBean to edit.
//
//   pushView(ViewClass::named(QStringLiteral("AddNewVehicle")));                        // a new vehicle
//   pushView(ViewClass::named(QStringLiteral("AddNewVehicle")), runtime::amf::wrap(vehicle));   // edit it
//
// The brand drop-down opens once a type is picked: the inspection brands for "CARS", else the type's own brands.
// A brand picked earlier stays chosen when the type changes. Save stores a new record made of the form at the end
// of DataModel::customerVehicles() (an edited vehicle leaves its old place), writes the whole list to
// "customerListVehicles" and returns. When the write fails the stored list stays as it was, the form stays open
// with what was entered, and a message says so.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class DropDownButton;
}

namespace qor::views {

class AddNewVehicle : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QVariant typeChoices READ typeChoices CONSTANT)
    Q_PROPERTY(QVariant brandChoices READ brandChoices NOTIFY brandChoicesChanged)
    Q_PROPERTY(bool brandEnabled READ brandEnabled NOTIFY brandChoicesChanged)
    Q_PROPERTY(QVariant yearChoices READ yearChoices CONSTANT)
    Q_PROPERTY(QVariant codeChoices READ codeChoices CONSTANT)
    Q_PROPERTY(QString modelText READ modelText NOTIFY editedVehicleChanged)
    Q_PROPERTY(QString plateText READ plateText NOTIFY editedVehicleChanged)
    Q_PROPERTY(bool dense READ dense CONSTANT)
public:
    static inline const QString Title = QStringLiteral("ADD VEHICLE");
    static inline const QString BrandPrompt = QStringLiteral("Please Select");
    static inline const QString CarsCategory = QStringLiteral("CARS");
    static inline const QString NotSavedMessage =
        QStringLiteral("Your vehicle could not be saved on this device. Please try again.");
    static constexpr int kFirstModelYear = 1950;

    // Plain items {name: year}, from the year after `currentYear` down to 1950.
    static runtime::collections::ListPtr makeModelYearList(int currentYear);

    explicit AddNewVehicle(QQuickItem* parent = nullptr);
    ~AddNewVehicle() override;

    // The vehicle being edited, or null for a new one.
    runtime::amf::ObjectPtr editedVehicle() const { return m_edited; }
    runtime::collections::ListPtr modelYearList() const { return m_modelYearList; }
    QVariant typeChoices() const;
    QVariant brandChoices() const { return runtime::amf::wrap(m_brandChoices); }
    bool brandEnabled() const { return m_brandEnabled; }
    QVariant yearChoices() const { return runtime::amf::wrap(m_modelYearList); }
    QVariant codeChoices() const;
    QString modelText() const { return m_modelText; }
    QString plateText() const { return m_plateText; }
    bool dense() const { return m_dense; }
    velmora::components::DropDownButton* dropDown(const QString& objectName) const;

    // The type drop-down's update handler: opens the brand drop-down with the type's brands.
    Q_INVOKABLE void updateSelectedItem();
    Q_INVOKABLE void save_clickHandler();

signals:
    void brandChoicesChanged();
    void editedVehicleChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "AddNewVehicle.ui.qml"); }
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(AddNewVehicle)

    runtime::amf::ObjectPtr chosen(const QString& objectName) const;
    QString inputText(const QString& objectName) const;

    runtime::amf::ObjectPtr m_edited;
    runtime::collections::ListPtr m_modelYearList;
    runtime::collections::ListPtr m_brandChoices;
    bool m_brandEnabled = false;
    QString m_modelText;
    QString m_plateText;
    bool m_dense = false;
};

} // namespace qor::views
