/*
 * Collects a car rental request from the controls of the screen and sends it to the service once
 * the customer has confirmed. Both date buttons share one spinner panel: m_buttonLabelSelected
 * remembers which of them opened it, and confirming stores the date and its text for that button.
 * Submit runs a chain of callbacks: an optional login, the question, the service call, then a
 * popup for the answer. The bean is built from the controls only when the question is answered, so
 * the form itself holds the state between these steps.
 */
#include "app/views/RentACar.h"

#include "app/beans/CustomerDataBean.h"
#include "app/beans/RentACarBean.h"
#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "framework/components/DateSpinner.h"
#include "framework/components/ApplicationMenu.h" // before DropDownButton.h, which holds a QPointer to one
#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <QLocale>

namespace qor::views {

namespace {

namespace services = qor::beans::services;
using qor::beans::RentACarBean;
using qor::model::DataModel;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::components::DateSpinner;
using velmora::components::DropDownButton;
using velmora::components::VLTextArea;
using velmora::components::VLTextInput;
using velmora::events::Broadcaster;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

constexpr int kDenseSubmitWidth = 500;
constexpr int kSubmitWidth = 300;
constexpr int kTabletDateIncrement = 5;

// Text must be exactly "1", so "1.0" or " 1" is refused, while a number is compared by value, so
// int 1 and double 1.0 both pass. Other types, a bool true or an invalid answer among them, count
// as not accepted.
bool isAccepted(const QVariant& answer)
{
    if (answer.metaType() == QMetaType::fromType<QString>())
        return answer.toString() == QLatin1String("1");
    switch (answer.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return answer.toDouble() == 1.0;
    default:
        return false;
    }
}

// "Nothing chosen" comes in three forms: an invalid QVariant, an AMF null, and a valid QVariant
// that holds a null ObjectPtr. The last needs its own test, because the variant itself is valid.
bool isChosen(const QVariant& item)
{
    if (!item.isValid() || runtime::amf::isNull(item))
        return false;
    if (item.metaType() == QMetaType::fromType<runtime::amf::ObjectPtr>())
        return !item.value<runtime::amf::ObjectPtr>().isNull();
    return true;
}

} // namespace

RentACar::RentACar(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
}

RentACar::~RentACar() = default;

QString RentACar::dateFormatter(const QDate& date)
{
    // The C locale keeps the text the same whatever the language of the device, which matters
    // because this text is also what goes into the request: 5 March 2024 gives "05/03/2024".
    return QLocale::c().toString(date, DatePattern);
}

QVariant RentACar::rentalCars() const
{
    const auto cars = DataModel::instance().rentalCars();
    return runtime::amf::wrap(cars ? cars : ObservableList::create());
}

int RentACar::fromDateFontSize() const
{
    return Utils::incrementFontSize(
        m_fromLabelDateSelected.isValid() && ApplicationManager::isTablet() ? kTabletDateIncrement : 0);
}

int RentACar::toDateFontSize() const
{
    return Utils::incrementFontSize(
        m_toLabelDateSelected.isValid() && ApplicationManager::isTablet() ? kTabletDateIncrement : 0);
}

int RentACar::submitWidth() const
{
    return ApplicationManager::isDenseScreen() ? kDenseSubmitWidth : kSubmitWidth;
}

DateSpinner* RentACar::spinnerDate() const
{
    return childAs<DateSpinner>(QStringLiteral("spinnerDate"));
}

void RentACar::layoutReady()
{
    AbstractView::layoutReady();
    // The selection can only be followed once the layout has made its controls. This connection is
    // what lets submitEnabled change.
    if (auto* vehicle = childAs<DropDownButton>(QStringLiteral("vehicle")))
        connect(vehicle, &DropDownButton::selectedItemChanged, this, &RentACar::vehicle_changeHandler);
}

void RentACar::onRemoved()
{
    AbstractView::onRemoved();
    // Without this, a login that finishes after the screen has gone would still ask its question
    // here.
    Broadcaster::removeBroadcastListener(LoginEvent, this, &RentACar::loginFinished);
}

QVariant RentACar::chosenVehicle() const
{
    const auto* vehicle = childAs<DropDownButton>(QStringLiteral("vehicle"));
    return vehicle ? vehicle->selectedItem() : QVariant();
}

void RentACar::vehicle_changeHandler()
{
    const bool chosen = isChosen(chosenVehicle());
    // Signals only a real change: picking a second car after a first leaves the state true and
    // emits nothing.
    if (chosen == m_submitEnabled)
        return;
    m_submitEnabled = chosen;
    emit submitEnabledChanged();
}

// ---- the date panel

void RentACar::fromDate_clickHandler()
{
    // A tap while the panel is open must not reach openPanel(), which would change the button that
    // the pending date belongs to.
    if (m_panelOpen)
        return;
    if (auto* spinner = spinnerDate()) {
        if (m_fromDateText != PleaseSelect)
            spinner->setSelectedDate(m_fromLabelDateSelected);
        spinner->setMinDate(QDate::currentDate());
    }
    openPanel(From);
}

void RentACar::toDate_clickHandler()
{
    if (m_panelOpen)
        return;
    if (auto* spinner = spinnerDate()) {
        if (m_toDateText != PleaseSelect)
            spinner->setSelectedDate(m_toLabelDateSelected);
        spinner->setMinDate(m_fromLabelDateSelected); // none while no from date was confirmed
    }
    openPanel(To);
}

void RentACar::openPanel(const QString& button)
{
    // Set before the signal, since buttonLabelSelected and panelTitle notify through
    // panelOpenChanged and are read again when it fires.
    m_buttonLabelSelected = button;
    m_panelOpen = true;
    emit panelOpenChanged();
}

void RentACar::closePanel()
{
    m_panelOpen = false;
    emit panelOpenChanged();
}

void RentACar::confirm_clickHandler()
{
    if (!m_panelOpen)
        return;
    // Closing leaves m_buttonLabelSelected as it was, so the branch below can still tell which
    // button the date is for. Without a spinner the panel closes and both dates stay unchanged.
    closePanel();
    const auto* spinner = spinnerDate();
    if (!spinner)
        return;
    const QDate date = spinner->selectedDate();
    if (m_buttonLabelSelected == From) {
        m_fromLabelDateSelected = date;
        m_fromDateText = dateFormatter(date);
    } else {
        m_toLabelDateSelected = date;
        m_toDateText = dateFormatter(date);
    }
    emit datesChanged();
}

void RentACar::cancel_clickHandler()
{
    if (m_panelOpen)
        closePanel();
}

// ---- sending

QSharedPointer<RentACarBean> RentACar::request() const
{
    const QVariant vehicle = chosenVehicle();
    if (!isChosen(vehicle))
        return {};
    // Looks for the name as a single-line input first, then as a text area. A control that is
    // absent, or one with a null text, yields an empty string that is not null.
    const auto text = [this](const QString& name) {
        QString value;
        if (const auto* input = childAs<VLTextInput>(name))
            value = input->text();
        else if (const auto* area = childAs<VLTextArea>(name))
            value = area->text();
        return value.isNull() ? QStringLiteral("") : value;
    };
    const QString name = runtime::amf::field(vehicle, QStringLiteral("name")).toString();
    return QSharedPointer<RentACarBean>::create(name, m_fromDateText, m_toDateText, text(QStringLiteral("comment")),
                                                text(QStringLiteral("pickUpLocation")),
                                                text(QStringLiteral("dropOffLocation")));
}

void RentACar::submit_clickHandler()
{
    // Takes the active focus away from a text control that was still being edited.
    if (auto* submit = child(QStringLiteral("submit")))
        submit->forceActiveFocus(Qt::MouseFocusReason);
    if (!isChosen(chosenVehicle()))
        return; // Submit is disabled meanwhile
    if (DataModel::instance().customer()) {
        confirm(ConfirmQuestion);
        return;
    }
    // The bus keeps one registration of the same listener, however often the gate is passed.
    Broadcaster::addBroadcastListener(LoginEvent, this, &RentACar::loginFinished);
    pushView(ViewClass::named(QStringLiteral("AccountView")), LoginEvent);
}

void RentACar::loginFinished(const velmora::events::Event& event)
{
    Q_UNUSED(event)
    Broadcaster::removeBroadcastListener(LoginEvent, this, &RentACar::loginFinished);
    // Does not check that a customer is now present; confirmPopUpClose() does that before it sends
    // anything.
    confirm(ConfirmAfterLoginQuestion);
}

void RentACar::confirm(const QString& question)
{
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { confirmPopUpClose(commit); }, question, true);
}

void RentACar::confirmPopUpClose(bool commit)
{
    // Customer and request are read when the question is answered, not when it was asked. If
    // either is null, nothing is sent.
    const auto customer = DataModel::instance().customer();
    const auto bean = request();
    if (!commit || !customer || !bean)
        return;
    // Shown only after the checks above, so an early return cannot leave it on;
    // requestARentACarResult() hides it again.
    ApplicationManager::showBusyIndicator();
    // Joins the names with one blank, "Ann" and "Lee" giving "Ann Lee", and writes the result into
    // the customer object before it is wrapped for the call.
    customer->setFullName(customer->givenName() + QLatin1Char(' ') + customer->familyName());
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), services::kQorService, services::kRequestARentACarMobileApp, {},
        ResultHandler(this, [this](const QVariant& result) { requestARentACarResult(result); }),
        {runtime::amf::wrap(runtime::amf::ObjectPtr(customer)), runtime::amf::wrap(runtime::amf::ObjectPtr(bean))});
}

void RentACar::requestARentACarResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    if (isAccepted(result))
        ApplicationManager::ShowPopUp(
            this, [this](bool commit) { thanksPopUpClose(commit); }, ThanksMessage, false);
    else
        ApplicationManager::ShowPopUp(this, {}, NotTakenMessage, false);
}

void RentACar::thanksPopUpClose(bool commit)
{
    if (commit)
        popView();
}

} // namespace qor::views
