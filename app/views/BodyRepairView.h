#pragma once

// "BODY REPAIR": the body-repair part of a maintenance booking. The customer picks the insurance company
// (`selectInsuranceButton`), sets the approval switch (`toggleSwitch`) and opens one of four photo categories
// (`list`); `save` writes the choices into the booking and goes back. Pushed with the booking record:
//
//   pushView(ViewClass::named(QStringLiteral("BodyRepairView")), runtime::amf::wrap(booking));  // AllMaintenanceBean
//
// The screen is built anew each time it is shown (destruction policy Auto): everything it shows comes from the
// booking. Each category is a plain item { name, photos } whose `photos` is the booking's own list, so the photo
// screen changes the booking in place. A category's button writes the choices into the booking first; the action
// bar's back leaves without writing them.

#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace velmora::components {
class DropDownButton;
class ToggleSwitch;
} // namespace velmora::components

namespace qor::beans {
class AllMaintenanceBean;
}

namespace qor::views {

class BodyRepairView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* categoriesModel READ categoriesModel CONSTANT)
    Q_PROPERTY(QVariant insurances READ insurancesValue CONSTANT)
    Q_PROPERTY(qreal saveButtonWidth READ saveButtonWidth CONSTANT)
    Q_PROPERTY(int formGap READ formGap CONSTANT)
public:
    static inline const QString Title = QStringLiteral("BODY REPAIR");
    static inline const QString CarPictures = QStringLiteral("Take Car Pictures");
    static inline const QString IdPictures = QStringLiteral("Take ID Pictures");
    static inline const QString InsurancePictures = QStringLiteral("Take Insurance Declaration Pictures");
    static inline const QString DrivingLicensePictures = QStringLiteral("Take Driving License Pictures");
    static constexpr int kDenseSaveWidth = 500;
    static constexpr int kDenseGap = 20;
    static constexpr int kGap = 10;

    explicit BodyRepairView(QQuickItem* parent = nullptr);
    ~BodyRepairView() override;

    // The booking this screen fills (null without one).
    QSharedPointer<beans::AllMaintenanceBean> booking() const { return m_booking; }
    // The four category items, in display order.
    runtime::collections::ListPtr categories() const { return m_categories; }
    QObject* categoriesModel() const;
    // The insurance companies offered (DataModel's insurancesList; an empty list when there is none).
    runtime::collections::ListPtr insurances() const { return m_insurances; }
    QVariant insurancesValue() const;
    // The width of `save` where the screen is wide enough: 500 on a dense screen, else 300.
    qreal saveButtonWidth() const;
    int formGap() const { return m_dense ? kDenseGap : kGap; }

    velmora::components::DropDownButton* selectInsuranceButton() const;
    velmora::components::ToggleSwitch* toggleSwitch() const;

    // A category row's button: writes the choices into the booking, then opens the category's photos.
    void categoryButton_clickHandler(const QVariant& category);
    // A tap on the approval row beside the switch: flips the switch.
    Q_INVOKABLE void approvalRow_clickHandler();
    Q_INVOKABLE void save_clickHandler();
    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "BodyRepairView.ui.qml"); }
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(BodyRepairView)

    void buildCategories();
    void showBooking();
    void writeChoices();

    QSharedPointer<beans::AllMaintenanceBean> m_booking;
    runtime::collections::ListPtr m_categories;
    runtime::collections::ListPtr m_insurances;
    runtime::collections::ObservableListModel* m_model = nullptr;
    bool m_dense = false;
};

} // namespace qor::views
