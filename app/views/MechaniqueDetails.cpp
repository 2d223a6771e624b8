/*
 * Asks the server for the fee of the vehicle described by the screen's data, shows the answer and
 * registers a reminder for it. viewActivateHandler starts the request, and getMecaniqueInfoResult
 * either fills the labels or opens a pop-up that leads back. submit_clickHandler checks the e-mail
 * address, then sends the same lookup values with the name and address added. Both requests show
 * the busy indicator, and their result handlers hide it before anything else.
 */
#include "app/views/MechaniqueDetails.h"

#include "app/beans/CustomerDataBean.h"
#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace qor::views {

namespace {

namespace services = qor::beans::services;
using qor::model::DataModel;
using velmora::components::ApplicationMenu;
using velmora::components::VLTextInput;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::CurrencyFormatterUtils;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

constexpr int kHeadingIncrement = 3;
constexpr int kDenseRowSpacing = 30;
constexpr int kRowSpacing = 10;
constexpr int kDenseSubmitWidth = 500;
constexpr int kSubmitWidth = 300;
constexpr int kRejected = -1;

// A whole number field of an answer; nullopt when it is missing or no whole number.
std::optional<int> wholeField(const QVariant& answer, const char* name)
{
    const QVariant value = runtime::amf::field(answer, QString::fromLatin1(name));
    if (!value.isValid() || runtime::amf::isNull(value) || value.metaType() == QMetaType::fromType<QString>())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The limit of 1e9 keeps the cast below within the range of int: 7.0 gives 7, while 7.5 and
    // 3e9 give nullopt.
    if (!ok || !std::isfinite(number) || number != std::trunc(number) || std::abs(number) > 1e9)
        return std::nullopt;
    return int(number);
}

bool isAnswerObject(const QVariant& answer)
{
    return !runtime::amf::objectOf(answer).isNull();
}

} // namespace

MechaniqueDetails::MechaniqueDetails(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
}

MechaniqueDetails::~MechaniqueDetails() = default;

QString MechaniqueDetails::monthName(int month)
{
    // The C locale gives English names whatever the language of the device.
    return month >= 1 && month <= 12 ? QLocale::c().monthName(month) : QString();
}

int MechaniqueDetails::monthBefore(int month)
{
    if (month < 1 || month > 12)
        return 0;
    return month == 1 ? 12 : month - 1;
}

int MechaniqueDetails::headingFontSize() const
{
    return Utils::incrementFontSize(kHeadingIncrement);
}

int MechaniqueDetails::rowSpacing() const
{
    return ApplicationManager::isDenseScreen() ? kDenseRowSpacing : kRowSpacing;
}

int MechaniqueDetails::submitWidth() const
{
    return ApplicationManager::isDenseScreen() ? kDenseSubmitWidth : kSubmitWidth;
}

QVariantList MechaniqueDetails::lookupArguments() const
{
    QVariantList values;
    const QVariant lookup = viewData();
    // The server takes these values by position, so the order is fixed; the names are the keys set
    // in Mechanique::lookup.
    for (const char* name :
         {"vehicleBrand", "plateNumberTextInput", "code", "vehicleType", "modelYear", "enginePower"}) {
        const QVariant value = runtime::amf::field(lookup, QString::fromLatin1(name));
        // A missing field is sent as null to keep the later values in their places.
        values.append(value.isValid() ? value : runtime::amf::null());
    }
    return values;
}

QString MechaniqueDetails::inputText(const QString& objectName) const
{
    const auto* input = childAs<VLTextInput>(objectName);
    return input && !input->text().isNull() ? input->text() : QStringLiteral("");
}

// ---- the lookup

void MechaniqueDetails::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    // Hides the group before asking, so an earlier answer is not shown while the new one is on its
    // way.
    m_contentVisible = false;
    m_contentEnabled = false;
    emit contentChanged();
    if (const auto customer = DataModel::instance().customer()) {
        m_customerEmail = customer->email();
        emit customerEmailChanged();
    }
    ApplicationManager::showBusyIndicator();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), services::kQorService, services::kGetMecaniqueInfo, {},
        ResultHandler(this, [this](const QVariant& result) { getMecaniqueInfoResult(result); }), lookupArguments());
}

void MechaniqueDetails::getMecaniqueInfoResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    // Enabled on both paths, but only a usable answer makes the content visible.
    m_contentEnabled = true;
    const auto status = wholeField(result, "status");
    const auto month = wholeField(result, "paymentMonth");
    // A rejection, and an answer that names no month the screen can show, end the same way.
    if (!isAnswerObject(result) || (status && *status == kRejected) || !month || monthName(*month).isEmpty()) {
        emit contentChanged();
        ApplicationManager::ShowPopUp(
            this, [this](bool commit) { invalidPopUpClose(commit); }, InvalidValueMessage, false);
        return;
    }
    // The checks above guarantee a month from 1 to 12, so both names are filled. A payment month
    // of 1 gives December in the first label and January in the third.
    m_label1Text = monthName(monthBefore(*month));
    m_label3Text = monthName(*month);
    // label2Text puts the layout's own text in front of this, so only the amount is stored.
    m_feeText = CurrencyFormatterUtils::formatWithSpecificSymbol(runtime::amf::field(result, QStringLiteral("price")));
    m_contentVisible = true;
    emit answerChanged();
    emit contentChanged();
}

void MechaniqueDetails::invalidPopUpClose(bool commit)
{
    if (commit)
        popView();
}

// ---- the reminder

void MechaniqueDetails::checkBox_clickHandler()
{
    m_checkBoxSelected = !m_checkBoxSelected;
    emit checkBoxSelectedChanged();
}

void MechaniqueDetails::submit_clickHandler()
{
    // Takes the focus off the text field being edited before the texts are read.
    if (auto* submit = child(QStringLiteral("submit")))
        submit->forceActiveFocus(Qt::MouseFocusReason);
    const QString email = inputText(QStringLiteral("email"));
    const QString problem = m_emailValidator.validate(email);
    // An empty problem text means that the address passed; otherwise the text itself is the
    // message, and nothing is sent.
    if (!problem.isEmpty()) {
        ApplicationManager::ShowPopUp(this, {}, problem, false);
        return;
    }
    ApplicationManager::showBusyIndicator();
    // The name and address follow the six lookup values, as arguments seven and eight.
    QVariantList arguments = lookupArguments();
    arguments << inputText(QStringLiteral("enterName")) << email;
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), services::kQorService, services::kRegisterMecaniqueReminder, {},
        ResultHandler(this, [this](const QVariant& result) { registerMecaniqueReminderResult(result); }), arguments);
}

void MechaniqueDetails::registerMecaniqueReminderResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    const auto status = wholeField(result, "status");
    if (status && *status == kRejected) {
        // The menu is made on first need and reused. The QPointer turns null if the menu is
        // destroyed, and then a new one is made.
        if (!m_unavailableMenu) {
            m_unavailableMenu = new ApplicationMenu(this);
            m_unavailableMenu->setMenuTitle(UnavailableTitle);
        }
        ApplicationManager::showMenu(m_unavailableMenu);
        return;
    }
    // Thanks that are missing or not text add nothing, and the message ends after its fixed part.
    const QVariant thanks = runtime::amf::field(result, QStringLiteral("thankYou"));
    const QString thankYou =
        thanks.metaType() == QMetaType::fromType<QString>() ? thanks.toString() : QStringLiteral("");
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { registeredPopUpClose(commit); }, RegisteredMessage + thankYou, false);
}

void MechaniqueDetails::registeredPopUpClose(bool commit)
{
    if (commit)
        popToFirstView();
}

} // namespace qor::views
