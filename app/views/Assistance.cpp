/*
 * Finds and dials insurer numbers, dials the hotline, and mails the device's position. Submit
 * filters m_numbers by the two chosen ids and goes on to a message, a call popup or the number
 * menu; the numbers that are called go through dial(). The position part is a small state machine
 * driven by taps, sensor signals, the timer and a popup: m_listening means that location access is
 * awaited, m_waiting that a reading is. gpsUpdated() and endPositionWait() both test and clear
 * m_waiting, so the first to come ends the wait and later ones do nothing.
 */
#include "app/views/Assistance.h"

#include "BuildSettings.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/PopUpForm.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/services/PositionSource.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/ViewClass.h"

#include <cmath>

namespace qor::views {

namespace {

using model::DataModel;
using runtime::services::PositionSource;
using velmora::components::DropDownButton;
using velmora::views::ApplicationManager;

const QString kPortrait = QStringLiteral("portrait");
const QString kMapQuery = QStringLiteral("/maps?z=15&t=m&q=loc:");
const QString kMailGreeting =
    QStringLiteral("Dear Friend ,<br><br>Please find below the link related to my location:<br> ");

QString textField(const QVariant& value, const QString& name)
{
    const QVariant field = runtime::amf::field(value, name);
    return field.isValid() && !runtime::amf::isNull(field) ? field.toString() : QString();
}

// The record's id as a number; false when it has none.
bool idOf(const QVariant& record, double* id)
{
    const QVariant value = runtime::amf::field(record, QStringLiteral("id"));
    if (!value.isValid() || runtime::amf::isNull(value))
        return false;
    // Text such as "12" also counts, as 12, while NaN and infinity do not. A failed conversion
    // still overwrites *id, so it may be read only after a true result.
    bool ok = false;
    *id = value.toDouble(&ok);
    return ok && std::isfinite(*id);
}

// Compares ids by value, so the insurer inside a number record need not be the same object as the
// one in the drop-down. A record without an id matches nothing.
bool sameId(const QVariant& record, double id)
{
    double other = 0;
    return idOf(record, &other) && other == id;
}

// A coordinate as plain decimals with a point: no exponent, no trailing zeros.
QString plainDecimal(double value)
{
    // The fixed seven decimals guarantee a point, so the loop cannot eat zeros of the whole part:
    // 120 becomes "120.0000000", then "120.", then "120". A tiny negative value such as
    // -0.00000001 ends as "-0", which the last line turns into "0".
    QString text = QString::number(value, 'f', 7);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

} // namespace

Assistance::Assistance(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_positionTimer.setSingleShot(true);
    m_positionTimer.setInterval(kDefaultPositionTimeout);
    connect(&m_positionTimer, &QTimer::timeout, this, [this] { endPositionWait(PositionNotFound); });
    m_numberMenu = new AssistanceNumberMenu(this);
    m_wideButtons = ApplicationManager::isDenseScreen();
}

Assistance::~Assistance() = default;

void Assistance::layoutReady()
{
    AbstractView::layoutReady();
    // The drop-downs come from the layout, so they can be connected only now. Both feed the signal
    // that canSubmit notifies with, so either choice updates the Submit button.
    for (DropDownButton* button : {selectInsuranceButton(), selectARegion()}) {
        if (button)
            connect(button, &DropDownButton::selectedItemChanged, this, &Assistance::choicesChanged);
    }
}

void Assistance::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // May be null; Submit then treats it as an empty list.
    m_numbers = DataModel::instance().insurancesNumbers();
}

// ---- rules

QVariantList Assistance::matchingNumbers(const QVariantList& numbers, const QVariant& insurer, const QVariant& region)
{
    double insurerId = 0;
    double regionId = 0;
    if (!idOf(insurer, &insurerId) || !idOf(region, &regionId))
        return {};
    QVariantList matches;
    for (const QVariant& record : numbers) {
        if (sameId(runtime::amf::field(record, QStringLiteral("insuranceCompany")), insurerId) &&
            sameId(runtime::amf::field(record, QStringLiteral("region")), regionId))
            matches.append(record);
    }
    return matches;
}

QString Assistance::mapLink(const QGeoCoordinate& coordinate)
{
    if (!coordinate.isValid())
        return {};
    // The setting gives the service's scheme and host; anything after them is not part of the link.
    const QUrl service(QString::fromUtf8(buildsettings::mapService));
    const QString origin =
        service.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    // Latitude 25.2 and longitude 55 end the link with "loc:25.2+55".
    return origin + kMapQuery + plainDecimal(coordinate.latitude()) + QLatin1Char('+') +
           plainDecimal(coordinate.longitude());
}

// Does not check the coordinate: an invalid one would give a mail with an empty link. gpsUpdated()
// lets only valid ones through.
QString Assistance::mailBody(const QGeoCoordinate& coordinate)
{
    return kMailGreeting + mapLink(coordinate) + QStringLiteral("<br>") + EmailData::footer();
}

// ---- properties

QVariant Assistance::insurances() const
{
    return runtime::amf::wrap(DataModel::instance().insurancesList());
}

QVariant Assistance::regions() const
{
    return runtime::amf::wrap(DataModel::instance().regionsList());
}

// Asks for the same usable ids as matchingNumbers(); the id values themselves are not needed here.
bool Assistance::canSubmit() const
{
    double id = 0;
    const auto* insurer = selectInsuranceButton();
    const auto* region = selectARegion();
    return insurer && region && idOf(insurer->selectedItem(), &id) && idOf(region->selectedItem(), &id);
}

QString Assistance::hotlineNumber() const
{
    return QString::fromUtf8(buildsettings::hotlineNumber);
}

QUrl Assistance::locationIconSource() const
{
    return model::AssetsModel::picture(QStringLiteral("shareMyLocationIcon")).url();
}

DropDownButton* Assistance::selectInsuranceButton() const
{
    return childAs<DropDownButton>(QStringLiteral("selectInsuranceButton"));
}

DropDownButton* Assistance::selectARegion() const
{
    return childAs<DropDownButton>(QStringLiteral("selectARegion"));
}

void Assistance::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // Off tablets the base class is told "portrait" whatever the new state is, so the phone layout
    // does not follow rotation.
    AbstractView::stateChanged(oldState, ApplicationManager::isTablet() ? newState : kPortrait, recursive);
}

// ---- numbers

void Assistance::submit_clickHandler()
{
    // Also guarantees that both drop-downs exist, which the two dereferences below rely on.
    if (!canSubmit())
        return;
    const QVariant insurer = selectInsuranceButton()->selectedItem();
    const QVariant region = selectARegion()->selectedItem();
    const QVariantList matches = matchingNumbers(m_numbers ? m_numbers->source() : QVariantList(), insurer, region);
    if (matches.isEmpty()) {
        ApplicationManager::ShowPopUp(this, {}, NoNumbers, false);
        return;
    }
    const QString insurerName = textField(insurer, QStringLiteral("name"));
    if (matches.size() == 1) {
        const QString number = textField(matches.constFirst(), QStringLiteral("number"));
        // The number is captured by value because the answer can come after this method has
        // returned.
        ApplicationManager::ShowPopUp(
            this, [this, number](bool commit) { singleNumberPopUpClose(commit, number); },
            insurerName + QLatin1Char(' ') + textField(region, QStringLiteral("name")), true, true, CallLabel,
            CancelLabel);
        return;
    }
    m_numberMenu->setNumbers(matches, insurerName);
    ApplicationManager::showMenu(m_numberMenu);
}

void Assistance::singleNumberPopUpClose(bool commit, const QString& number)
{
    if (commit)
        dial(number);
}

void Assistance::numberButton_clickHandler(const QVariant& record)
{
    if (!runtime::amf::objectOf(record))
        return;
    dial(textField(record, QStringLiteral("number")));
}

void Assistance::hotline_clickHandler()
{
    dial(hotlineNumber());
}

void Assistance::dial(const QString& number)
{
    const QUrl url = runtime::services::UrlOpener::telUrl(number);
    // A number that gives no valid link makes the tap do nothing.
    if (url.isValid())
        runtime::services::UrlOpener::instance()->open(url.toString(QUrl::FullyEncoded));
}

// ---- the position mail

void Assistance::graphicBig_clickHandler()
{
    if (m_waiting)
        return;
    // Connected only when made, so a source kept from an earlier tap does not get its signals
    // connected twice.
    if (!m_gps) {
        m_gps = PositionSource::create(this);
        if (m_gps) {
            connect(m_gps, &PositionSource::mutedChanged, this, &Assistance::gpsStatusChanged);
            connect(m_gps, &PositionSource::positionUpdated, this, &Assistance::gpsUpdated);
            connect(m_gps, &PositionSource::failed, this, [this] { endPositionWait(PositionNotFound); });
        }
    }
    if (!m_gps) {
        ApplicationManager::hideBusyIndicator();
        ApplicationManager::ShowPopUp(this, {}, NotSupported, false);
        return;
    }
    if (m_gps->isMuted()) {
        // Set before the popup opens, so that access coming back while it is open is acted on.
        m_listening = true;
        showGpsPopUp();
        return;
    }
    startPositionWait();
}

void Assistance::showGpsPopUp()
{
    if (m_gpsPopUp)
        return; // one such popup at a time
    // The answer is ignored: closing the popup either way ends the listening, while the source is
    // kept for the next tap.
    m_gpsPopUp = ApplicationManager::ShowPopUp(
        this, [this](bool) { gpsPopUpClosed(); }, TurnOnGps, false);
}

void Assistance::gpsPopUpClosed()
{
    m_gpsPopUp = nullptr;
    m_listening = false;
}

void Assistance::gpsStatusChanged()
{
    // Access that comes back after the popup was dismissed starts nothing. Access lost during a
    // wait is ignored here too; the timer or the sensor's failure ends that wait.
    if (!m_listening || !m_gps)
        return;
    ApplicationManager::hideBusyIndicator();
    if (m_gps->isMuted()) {
        showGpsPopUp();
        return;
    }
    m_listening = false;
    if (m_gpsPopUp)
        m_gpsPopUp->close(true); // the popup goes before the wait begins
    startPositionWait();
}

void Assistance::startPositionWait()
{
    if (!m_gps || m_waiting)
        return;
    // Set before the updates start, since gpsUpdated() drops readings that arrive while it is
    // false.
    m_waiting = true;
    ApplicationManager::showBusyIndicator();
    m_positionTimer.start();
    m_gps->setUpdateInterval(0);
    m_gps->startUpdates();
}

void Assistance::gpsUpdated(const QGeoCoordinate& coordinate)
{
    if (!m_waiting || !coordinate.isValid())
        return; // a reading without a fix: the wait goes on
    // Cleared before the next screen is pushed, so a further reading or a late timeout cannot push
    // a second mail or show a message over it.
    m_waiting = false;
    m_positionTimer.stop();
    if (m_gps)
        m_gps->stopUpdates();
    pushView(runtime::ui::ViewClass::named(QStringLiteral("EmailView")),
             EmailData{MailSubject, mailBody(coordinate)}.toVariant());
    ApplicationManager::hideBusyIndicator();
    dropPositionSource();
}

void Assistance::endPositionWait(const QString& message)
{
    // The timeout and the sensor's failure both lead here; after a used position or an earlier
    // end, neither shows a message.
    if (!m_waiting)
        return;
    m_waiting = false;
    m_positionTimer.stop();
    if (m_gps)
        m_gps->stopUpdates();
    ApplicationManager::hideBusyIndicator();
    dropPositionSource();
    ApplicationManager::ShowPopUp(this, {}, message, false);
}

void Assistance::dropPositionSource()
{
    if (!m_gps)
        return;
    // Cuts the signals at once, as the object lives on until the event loop deletes it. With m_gps
    // cleared, the next tap makes a new source.
    m_gps->disconnect(this);
    m_gps->deleteLater(); // it may be the sender of the signal being handled
    m_gps = nullptr;
}

} // namespace qor::views
