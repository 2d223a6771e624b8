/*
 * Holds the last choices of a booking, keeps the date within a fixed range and sends the completed
 * record to the service. The three wheel handlers turn an index into a year, month or day and meet
 * in chooseDay, which passes a real calendar date to setSelectedDate. The date's texts and indexes
 * are derived from m_selectedDate, so one signal updates them together. The booking is taken from
 * the view data in creationCompleteHandler, which has to run before schedule_clickHandler uses it.
 */
#include "app/views/MaintenanceDetails.h"

#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "framework/components/VLTextArea.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

#include <QLocale>

namespace qor::views {

namespace {

using beans::AllMaintenanceBean;
using model::DataModel;
using velmora::components::VLTextArea;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kSaved = QStringLiteral("save");

} // namespace

// Day and month are padded to two digits: 5 March 2025 gives "05/03/2025".
QString MaintenanceDetails::dateFormatter(const QDate& date)
{
    return date.toString(DatePattern);
}

// m_selectedDate is initialised from m_minimumDate, which relies on m_minimumDate being declared
// first in the class. The minimum is not moved on if the screen stays open past midnight.
MaintenanceDetails::MaintenanceDetails(QQuickItem* parent)
    : AbstractView(parent)
    , m_minimumDate(QDate::currentDate())
    , m_selectedDate(m_minimumDate)
{
    setTitle(Title);
    m_dense = ApplicationManager::isDenseScreen();
}

MaintenanceDetails::~MaintenanceDetails() = default;

void MaintenanceDetails::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_booking = runtime::amf::recordOf<AllMaintenanceBean>(viewData());
    if (!m_booking)
        m_booking = BookingPtr::create(); // no booking: the screen sends a record of its own
}

int MaintenanceDetails::labelFontSize() const
{
    return velmora::utils::Utils::incrementFontSize(3);
}

// The names are English whatever the device's language, and their order matches monthIndex, with
// January at 0.
QStringList MaintenanceDetails::monthNames() const
{
    const QLocale english(QLocale::English);
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(english.monthName(month, QLocale::ShortFormat));
    return names;
}

// Entry i stands for the minimum year plus i, the same offset that yearIndex and
// year_changeHandler use. A screen made in 2025 lists 2025, 2026 and 2027.
QStringList MaintenanceDetails::yearNames() const
{
    QStringList names;
    for (int i = 0; i < kYearsShown; ++i)
        names.append(QString::number(m_minimumDate.year() + i));
    return names;
}

void MaintenanceDetails::setSelectedDate(const QDate& date)
{
    // An invalid date counts as the minimum. With a minimum in 2025 the last date is 31 December
    // 2027, so 1 January 2028 is pulled back to that day.
    QDate chosen = date.isValid() ? date : m_minimumDate;
    const QDate last(m_minimumDate.year() + kYearsShown - 1, 12, 31);
    chosen = qBound(m_minimumDate, chosen, last);
    // An unchanged date emits nothing, which spares the bound properties a needless update.
    if (chosen == m_selectedDate)
        return;
    m_selectedDate = chosen;
    emit selectedDateChanged();
}

// The day is cut to the month's length, as a QDate for 31 February would be invalid and
// setSelectedDate would fall back to the minimum. Moving from 31 January to February gives 28 or
// 29; a later move to March keeps that day, because the 31 is not remembered. Callers pass a month
// from 1 to 12.
void MaintenanceDetails::chooseDay(int year, int month, int day)
{
    const int days = QDate(year, month, 1).daysInMonth();
    setSelectedDate(QDate(year, month, qBound(1, day, days)));
}

void MaintenanceDetails::day_changeHandler(int index)
{
    // Only a negative index is refused here; one past the month's end is cut by chooseDay, so
    // index 30 in April gives the 30th.
    if (index >= 0)
        chooseDay(m_selectedDate.year(), m_selectedDate.month(), index + 1);
}

void MaintenanceDetails::month_changeHandler(int index)
{
    if (index >= 0 && index < 12)
        chooseDay(m_selectedDate.year(), index + 1, m_selectedDate.day());
}

void MaintenanceDetails::year_changeHandler(int index)
{
    if (index >= 0 && index < kYearsShown)
        chooseDay(m_minimumDate.year() + index, m_selectedDate.month(), m_selectedDate.day());
}

void MaintenanceDetails::checkBox_clickHandler()
{
    m_requestAVehicle = !m_requestAVehicle;
    emit requestAVehicleChanged();
}

void MaintenanceDetails::schedule_clickHandler()
{
    if (auto* schedule = child(QStringLiteral("schedule")))
        schedule->forceActiveFocus(Qt::MouseFocusReason);
    ApplicationManager::showBusyIndicator();
    // The three choices reach the booking only at this point; until then they live in the screen.
    m_booking->setPreferredDate(dateText());
    m_booking->setRequestAVehicle(m_requestAVehicle);
    const auto* comment = childAs<VLTextArea>(QStringLiteral("comment"));
    m_booking->setComment(comment ? comment->text() : QString());
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), beans::services::kQorService,
        beans::services::kSaveMaintenanceDetailsMobileApp, {},
        ResultHandler(this, [this](const QVariant& result) { saveMaintenanceDetailsResult(result); }),
        {runtime::amf::wrap(runtime::amf::ObjectPtr(m_booking))});
}

void MaintenanceDetails::saveMaintenanceDetailsResult(const QVariant& result)
{
    // The indicator shown by schedule_clickHandler is hidden before the answer is judged, so both
    // outcomes below end it.
    ApplicationManager::hideBusyIndicator();
    // The type is tested as well as the text, because toString would also turn a byte array
    // holding "save" into a match.
    if (result.metaType() != QMetaType::fromType<QString>() || result.toString() != kSaved) {
        ApplicationManager::ShowPopUp(this, {}, NotSentMessage, false);
        return;
    }
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { thanksPopUpClose(commit); }, ThanksMessage, false);
}

void MaintenanceDetails::thanksPopUpClose(bool commit)
{
    if (commit)
        popToFirstView();
}

} // namespace qor::views
