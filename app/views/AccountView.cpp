#include "app/views/AccountView.h"

#include "app/beans/CustomerDataBean.h"
#include "app/beans/ServiceNames.h"
#include "framework/components/VLTextInput.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/core/GuardedCallback.h"
#include "runtime/ui/ViewClass.h"

#include <QKeyEvent>

namespace qor::views {

namespace {

using qor::beans::CustomerDataBean;
using qor::model::CustomerPtr;
using qor::model::DataModel;
using runtime::core::GuardedCallback;
using velmora::components::VLTextInput;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

namespace services = qor::beans::services;

// The widths and gaps of the form, on a dense screen and on others.
constexpr int kDenseButtonWidth = 500;
constexpr int kDenseGap = 15;
constexpr int kDenseMargin = 20;
constexpr int kButtonWidth = 300;
constexpr int kGap = 10;
constexpr int kMargin = 16;

// A message popup with OK only and no close handler.
void showMessage(const QString& text)
{
    ApplicationManager::ShowPopUp(nullptr, {}, text, false);
}

bool isText(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

// An input's text as a record field: never the null text.
QString fieldText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

const QStringList& AccountView::registrationChain()
{
    static const QStringList chain = {
        QStringLiteral("givenName"), QStringLiteral("familyName"), QStringLiteral("address"),
        QStringLiteral("homePhone"), QStringLiteral("cellPhone"),  QStringLiteral("createEmail"),
        QStringLiteral("workPhone"), QStringLiteral("workExt"),
    };
    return chain;
}

bool AccountView::isPhoneRefused(const QString& phone)
{
    const qsizetype length = phone.size();
    return length >= 2 && length <= 7;
}

AccountView::AccountView(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_headingFontSize = Utils::incrementFontSize(3);
    m_messageFontSize = Utils::incrementFontSize(2);
    m_dense = ApplicationManager::isDenseScreen();
}

AccountView::~AccountView() = default;

void AccountView::layoutReady()
{
    AbstractView::layoutReady();
    // A password is never shown in the clear, whatever the layout says.
    if (auto* password = input(QStringLiteral("password")))
        password->setDisplayAsPassword(true);
    // Enter in a registration input is seen before the input's own Enter handling.
    for (const QString& name : registrationChain()) {
        if (auto* field = input(name); field && field->ensureLayout() && field->textField())
            field->textField()->installEventFilter(this);
    }
}

int AccountView::formSpacing() const
{
    return m_dense ? kDenseGap : kGap;
}

int AccountView::formPadding() const
{
    return m_dense ? kDenseMargin : kMargin;
}

qreal AccountView::buttonWidth() const
{
    // The inputs span the form inside its margins; the form is as wide as the screen.
    return m_dense ? qreal(kDenseButtonWidth) : qMin<qreal>(kButtonWidth, width() - 2 * formPadding());
}

void AccountView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        emit buttonWidthChanged();
}

VLTextInput* AccountView::input(const QString& objectName) const
{
    return childAs<VLTextInput>(objectName);
}

QString AccountView::inputText(const QString& objectName) const
{
    const auto* field = input(objectName);
    return field ? field->text() : QString();
}

void AccountView::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void AccountView::takeFocus(const QString& objectName)
{
    if (auto* item = child(objectName))
        item->forceActiveFocus(Qt::MouseFocusReason);
}

// ---- login

void AccountView::loginButton_clickHandler()
{
    takeFocus(QStringLiteral("loginButton"));
    DataModel::instance(); // its first use prepares the login channel
    ApplicationManager::showBusyIndicator();
    // The channel may still count as logged in without a customer: an earlier screen left before its login was
    // answered. Log it out first, so that this attempt reaches the server with the credentials typed now.
    logOutChannel();
    ServicesModel::instance().login(inputText(QStringLiteral("email")), inputText(QStringLiteral("password")),
                                    ResultHandler(this, [this](const QVariant& result) { loginResult(result); }));
}

void AccountView::loginResult(const QVariant& result)
{
    const QVariant name = runtime::amf::field(result, QStringLiteral("name"));
    if (!isText(name) || name.toString().isEmpty()) {
        showMessage(WrongLoginMessage);
        ApplicationManager::hideBusyIndicator();
        logOutChannel();
        return;
    }
    DataModel::instance().logIn(
        name.toString(), this, [this](const CustomerPtr& customer) { getAppUserResult(customer); }, m_remember);
}

void AccountView::getAppUserResult(const CustomerPtr& customer)
{
    ApplicationManager::hideBusyIndicator();
    if (!customer) {
        showMessage(NoCustomerMessage);
        logOutChannel();
        return;
    }
    continueAfterLogin();
}

void AccountView::continueAfterLogin()
{
    const QVariant data = viewData();
    if (data.metaType() == QMetaType::fromType<runtime::ui::ViewClass>()) {
        const auto viewClass = data.value<runtime::ui::ViewClass>();
        if (!viewClass.isNull())
            pushView(viewClass);
        return;
    }
    if (isText(data) && !data.toString().isEmpty()) {
        const QString eventName = data.toString();
        popView();
        Broadcaster::broadcastEvent(Event(eventName), false);
    }
}

void AccountView::logOutChannel()
{
    auto& services = ServicesModel::instance();
    if (services.isAuthenticated())
        services.logout();
}

void AccountView::checkBox_clickHandler()
{
    takeFocus(QStringLiteral("checkBox"));
    m_remember = !m_remember;
    emit rememberChanged();
}

// ---- password reset

void AccountView::labelForgotPassword_clickHandler()
{
    takeFocus(QStringLiteral("labelForgotPassword"));
    if (inputText(QStringLiteral("email")).isEmpty()) {
        setMessage(EnterEmailMessage);
        return;
    }
    // Bound to the screen itself, as every answer here: it is dropped once the screen has left the navigator.
    ApplicationManager::ShowPopUp(this, GuardedCallback<bool>(this, [this](bool commit) { resetPopUpClose(commit); }),
                                  ResetQuestion, true);
}

void AccountView::resetPopUpClose(bool commit)
{
    if (!commit)
        return;
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), services::kUserService, services::kResetMobileAppPassword, {},
        ResultHandler(this, [this](const QVariant& result) { resetMobileAppPasswordResult(result); }),
        {inputText(QStringLiteral("email"))});
}

void AccountView::resetMobileAppPasswordResult(const QVariant& result)
{
    const bool invalid = isText(result) && result.toString() == InvalidUserAnswer;
    showMessage(invalid ? InvalidEmailMessage : ResetSentMessage);
}

// ---- registration

QSharedPointer<CustomerDataBean> AccountView::registrationRecord() const
{
    auto record = QSharedPointer<CustomerDataBean>::create();
    record->setGivenName(fieldText(inputText(QStringLiteral("givenName"))));
    record->setFamilyName(fieldText(inputText(QStringLiteral("familyName"))));
    record->setPhone(fieldText(inputText(QStringLiteral("homePhone"))));
    record->setEmail(fieldText(inputText(QStringLiteral("createEmail"))));
    record->setCellPhone(fieldText(inputText(QStringLiteral("cellPhone"))));
    record->setWorkPhone(fieldText(inputText(QStringLiteral("workPhone"))));
    record->setWorkPhoneExt(fieldText(inputText(QStringLiteral("workExt"))));
    record->setAddress(fieldText(inputText(QStringLiteral("address"))));
    return record;
}

void AccountView::saveButton_clickHandler()
{
    takeFocus(QStringLiteral("saveButton"));
    if (isPhoneRefused(inputText(QStringLiteral("cellPhone"))) ||
        isPhoneRefused(inputText(QStringLiteral("homePhone"))) ||
        isPhoneRefused(inputText(QStringLiteral("workPhone")))) {
        showMessage(PhoneLengthMessage);
        return;
    }
    ApplicationManager::showBusyIndicator();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), services::kQorService, services::kAddCustomer, {},
        ResultHandler(this, [this](const QVariant& result) { addCustomerResult(result); }),
        {runtime::amf::wrap(runtime::amf::ObjectPtr(registrationRecord()))});
}

void AccountView::addCustomerResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    // Only a customer record means the account was made; null, or anything else, counts as a taken address.
    if (!runtime::amf::recordOf<CustomerDataBean>(result)) {
        showMessage(EmailTakenMessage);
        return;
    }
    showMessage(RegisteredMessage);
    popToFirstView();
}

// ---- Enter in the registration inputs

bool AccountView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (const QString& name : registrationChain()) {
                VLTextInput* field = input(name);
                if (field && field->textField() == watched)
                    return chainEnter(field);
            }
        }
    }
    return AbstractView::eventFilter(watched, event);
}

bool AccountView::chainEnter(VLTextInput* from)
{
    const QStringList& chain = registrationChain();
    const qsizetype at = chain.indexOf(from->objectName());
    if (at < 0 || at + 1 >= chain.size())
        return false; // the last input keeps only its own Enter handling
    // The input's own handling first (it drops the focus), so that it cannot take the focus away again.
    from->enter_keyDownHandler();
    if (auto* next = input(chain.at(at + 1)))
        next->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

} // namespace qor::views
