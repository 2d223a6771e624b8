#pragma once

// A date picker of three spinning columns (day, month, year), each stepped up and down by its arrows. The date
// never goes below the earliest date, when one is set.
//
//   DateSpinner {                                  // in a layout (import com.velmora.components)
//       objectName: "spinnerDate"
//   }
//
//   auto* spinner = childAs<velmora::components::DateSpinner>("spinnerDate");   // from the screen's C++
//   spinner->setMinDate(QDate::currentDate());     // no day before today; an invalid date: no limit
//   spinner->setSelectedDate(chosen);              // a date before the earliest one takes the earliest one
//   spinner->selectedDate();
//
// Stepping the month or the year keeps the day where the new month has it, else takes the month's last day.
// The date starts as today.

#include "runtime/ui/LayoutItem.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class DateSpinner : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QDate minDate READ minDate WRITE setMinDate NOTIFY minDateChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY selectedDateChanged)
    Q_PROPERTY(QString monthText READ monthText NOTIFY selectedDateChanged)
    Q_PROPERTY(QString yearText READ yearText NOTIFY selectedDateChanged)

public:
    explicit DateSpinner(QQuickItem* parent = nullptr);
    ~DateSpinner() override;

    QDate selectedDate() const { return m_selectedDate; }
    // An invalid date changes nothing.
    void setSelectedDate(const QDate& date);
    QDate minDate() const { return m_minDate; }
    // The earliest date that can be shown; the shown date moves up to it when earlier. Invalid: no limit.
    void setMinDate(const QDate& date);

    QString dayText() const;
    QString monthText() const; // the month's English name
    QString yearText() const;

    // One arrow tap: `steps` up (positive) or down (negative).
    Q_INVOKABLE void stepDay(int steps);
    Q_INVOKABLE void stepMonth(int steps);
    Q_INVOKABLE void stepYear(int steps);

signals:
    void selectedDateChanged();
    void minDateChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.components", "DateSpinner.ui.qml");
    }
    void layoutReady() override;
    void componentComplete() override;

private:
    QDate clamped(const QDate& date) const;
    // The same day in another month (its last day when it has fewer).
    static QDate inMonth(int year, int month, int day);

    QDate m_selectedDate = QDate::currentDate();
    QDate m_minDate;

    Q_DISABLE_COPY(DateSpinner)
};

} // namespace velmora::components
