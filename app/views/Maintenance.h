#pragma once

// "MAINTENANCE", the first step of a maintenance booking: the customer's name, telephone number, mileage with
// its unit and the vehicle. The screen makes the booking record (an AllMaintenanceBean) and hands that same
// record to every later step as their data; Next fills its customer fields and pushes the service types.
//
//   pushView(ViewClass::named(QStringLiteral("Maintenance")));   // Home, with a logged-in customer
//
// The vehicle button pushes SelectVehicleView with the booking; the vehicle chosen there shows on the button when
// the screen is shown again. While the screen is active the hardware back key returns to the first screen, and so
// does its own back button `backImage` in the action bar, also when the login screen lies beneath. Leaving the
// mileage field groups its thousands with ",".

#include "app/beans/AllMaintenanceBean.h"
#include "framework/views/AbstractView.h"

#include <QSharedPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class ToggleSwitch;
class VLTextInput;
} // namespace velmora::components

namespace qor::views {

using BookingPtr = QSharedPointer<qor::beans::AllMaintenanceBean>;

class Maintenance : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QUrl backIconSource READ backIconSource CONSTANT)
    Q_PROPERTY(QString customerFullName READ customerFullName CONSTANT)
    Q_PROPERTY(QString vehicleText READ vehicleText NOTIFY vehicleTextChanged)
    Q_PROPERTY(int vehicleFontSize READ vehicleFontSize NOTIFY vehicleTextChanged)
    Q_PROPERTY(bool dense READ dense CONSTANT)
public:
    static inline const QString Title = QStringLiteral("MAINTENANCE");
    static inline const QString PhoneLengthMessage = QStringLiteral("Please enter 8 digits number in phone number.");
    static inline const QString VehiclePrompt = QStringLiteral("Select Your Vehicle");
    static inline const QString KilometresLabel = QStringLiteral("KM");
    static inline const QString MilesLabel = QStringLiteral("Miles");

    // The mileage as the field shows it once left: "," removed, then the thousands grouped with ","; a text that is
    // no number stays as it was typed.
    static QString formatMileage(const QString& text);

    explicit Maintenance(QQuickItem* parent = nullptr);
    ~Maintenance() override;

    BookingPtr booking() const { return m_booking; }
    QUrl backIconSource() const;
    QString backPictureName() const { return m_backName; }
    // The customer's givenName + " " + familyName, the name field's first text.
    QString customerFullName() const { return m_customerFullName; }
    // What the vehicle button shows: the booking's vehicle once one is chosen, else the prompt.
    QString vehicleText() const;
    // Base font size + 1 once a vehicle is chosen, else the base.
    int vehicleFontSize() const;
    // Fixed when the screen is made: 400 dpi or more (the Next button is then 500 wide).
    bool dense() const { return m_dense; }

    QString inputText(const QString& objectName) const;
    velmora::components::ToggleSwitch* toggleSwitch() const;

    // ---- taps
    Q_INVOKABLE void selectVehicle_clickHandler();
    Q_INVOKABLE void next_clickHandler();
    Q_INVOKABLE void backImage_clickHandler();

signals:
    void vehicleTextChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Maintenance.ui.qml"); }
    void layoutReady() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Maintenance)

    void mileageFocusChanged();
    static void setBackKeyFlag(bool set);

    BookingPtr m_booking;
    QString m_backName;
    QString m_customerFullName;
    bool m_dense = false;
};

} // namespace qor::views
