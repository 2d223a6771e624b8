/*
 * Keeps one date and steps it by day, month or year. Every step ends in setSelectedDate, which
 * applies the earliest date and emits selectedDateChanged only on a real change. The day, month
 * and year texts are computed from that date on each read, so the one signal refreshes all three.
 */
#include "framework/components/DateSpinner.h"

#include <QLocale>

namespace velmora::components {

DateSpinner::DateSpinner(QQuickItem* parent)
    : LayoutItem(parent)
{
}

DateSpinner::~DateSpinner() = default;

void DateSpinner::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void DateSpinner::layoutReady()
{
    followLayoutImplicitSize(Qt::Horizontal | Qt::Vertical);
}

QDate DateSpinner::clamped(const QDate& date) const
{
    return m_minDate.isValid() && date < m_minDate ? m_minDate : date;
}

QDate DateSpinner::inMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, qMin(day, first.daysInMonth()));
}

void DateSpinner::setSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate shown = clamped(date);
    if (shown == m_selectedDate)
        return;
    m_selectedDate = shown;
    emit selectedDateChanged();
}

void DateSpinner::setMinDate(const QDate& date)
{
    if (date != m_minDate) {
        m_minDate = date;
        emit minDateChanged();
    }
    // Runs the shown date through the new limit: with 10 May as the earliest date, 3 May moves up
    // to 10 May.
    setSelectedDate(m_selectedDate);
}

QString DateSpinner::dayText() const
{
    return QString::number(m_selectedDate.day());
}

QString DateSpinner::monthText() const
{
    return QLocale::c().monthName(m_selectedDate.month());
}

QString DateSpinner::yearText() const
{
    return QString::number(m_selectedDate.year());
}

void DateSpinner::stepDay(int steps)
{
    setSelectedDate(m_selectedDate.addDays(steps));
}

void DateSpinner::stepMonth(int steps)
{
    // 31 January 2023 plus one month gives 28 February, as min(31, 28) is 28; the next step starts
    // from 28 and gives 28 March.
    const QDate moved = m_selectedDate.addMonths(steps);
    setSelectedDate(inMonth(moved.year(), moved.month(), m_selectedDate.day()));
}

void DateSpinner::stepYear(int steps)
{
    const QDate moved = m_selectedDate.addYears(steps);
    setSelectedDate(inMonth(moved.year(), moved.month(), m_selectedDate.day()));
}

} // namespace velmora::components
