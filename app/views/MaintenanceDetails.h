#pragma once

// "SELECT A DATE", the last step of a maintenance booking: the preferred date (no day before today), whether a
// vehicle is requested meanwhile, and a comment. `schedule` writes them into the booking record and sends it whole
// ("saveMaintenanceDetailsMobileApp" on "qorService"). Pushed by MaintenanceServices with the booking as data.
//
//   pushView(ViewClass::named(QStringLiteral("MaintenanceDetails")), runtime::amf::wrap(ObjectPtr(booking)));
//
// The answer "save" shows the thank-you popup, whose OK returns to the first screen; a popup closed otherwise
// leaves the screen open, and schedule sends the booking again. Any other answer shows NotSentMessage and leaves
// the screen as it was. A fault takes the common fault policy.

#include "app/views/Maintenance.h"
#include "framework/views/AbstractView.h"

#include <QDate>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class MaintenanceDetails : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int labelFontSize READ labelFontSize CONSTANT)
    Q_PROPERTY(bool dense READ dense CONSTANT)
    Q_PROPERTY(bool requestAVehicle READ requestAVehicle NOTIFY requestAVehicleChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY selectedDateChanged)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY selectedDateChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY selectedDateChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY selectedDateChanged)
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    Q_PROPERTY(QStringList yearNames READ yearNames CONSTANT)
public:
    static inline const QString Title = QStringLiteral("SELECT A DATE");
    static inline const QString ThanksMessage =
        QStringLiteral("Thank you for your request. We will contact you to confirm your maintenance appointment.");
    static inline const QString NotSentMessage =
        QStringLiteral("Your request could not be sent. Please try again later.");
    // The pattern of the date text sent as the preferred date.
    static inline const QString DatePattern = QStringLiteral("dd/MM/yyyy");
    static constexpr int kYearsShown = 3;

    // The screen's date formatter.
    static QString dateFormatter(const QDate& date);

    explicit MaintenanceDetails(QQuickItem* parent = nullptr);
    ~MaintenanceDetails() override;

    BookingPtr booking() const { return m_booking; }
    int labelFontSize() const;
    bool dense() const { return m_dense; }
    bool requestAVehicle() const { return m_requestAVehicle; }
    // The spinner's earliest date: the day the screen was made.
    QDate minimumDate() const { return m_minimumDate; }
    QDate selectedDate() const { return m_selectedDate; }
    QString dateText() const { return dateFormatter(m_selectedDate); }
    int dayIndex() const { return m_selectedDate.day() - 1; }
    int monthIndex() const { return m_selectedDate.month() - 1; }
    int yearIndex() const { return m_selectedDate.year() - m_minimumDate.year(); }
    QStringList monthNames() const;
    QStringList yearNames() const;

    // Chooses a date; one before the earliest is taken as the earliest, one past the years shown as the last day.
    void setSelectedDate(const QDate& date);

    // ---- the spinner's wheels: the index each one stopped at
    Q_INVOKABLE void day_changeHandler(int index);
    Q_INVOKABLE void month_changeHandler(int index);
    Q_INVOKABLE void year_changeHandler(int index);
    // ---- taps
    Q_INVOKABLE void checkBox_clickHandler();
    Q_INVOKABLE void schedule_clickHandler();

signals:
    void requestAVehicleChanged();
    void selectedDateChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "MaintenanceDetails.ui.qml"); }
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(MaintenanceDetails)

    void chooseDay(int year, int month, int day);
    void saveMaintenanceDetailsResult(const QVariant& result);
    void thanksPopUpClose(bool commit);

    BookingPtr m_booking;
    QDate m_minimumDate;
    QDate m_selectedDate;
    bool m_requestAVehicle = false;
    bool m_dense = false;
};

} // namespace qor::views
