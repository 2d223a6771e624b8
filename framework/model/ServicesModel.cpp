/*
 * Sends remoting calls and logins through one channel and turns faults into popups. callService
 * packs the request and its handlers into a shared PendingCall, and performServiceCall routes the
 * answer to dataResult, to the caller's fault handler or to faultResult. faultResult notes the
 * busy indicator's state, hides it and opens a popup; closing that leads through popUpClose, which
 * may send the same PendingCall again. Login takes a separate path without a retry. Both paths
 * reach the screen through ui(), so an installed ServicesUi sees all of that traffic.
 */
#include "framework/model/ServicesModel.h"

#include "framework/components/BusyIndicatorSkin.h"
#include "framework/views/AbstractMainView.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/DeviceFacts.h"
#include "runtime/device/IdleMode.h"
#include "runtime/device/NetworkInterfaces.h"

#include <QTimer>
#include <QtGlobal>

namespace velmora::model {

namespace {

using runtime::device::IdleMode;

// The first word of a text as storage cuts it: up to the first blank; the whole text without a blank, or when
// the first blank is its first character.
QString firstWord(const QString& text)
{
    // indexOf gives -1 without a blank and 0 for a leading one, and both return the whole text.
    // "IOS 9" becomes "IOS", while " IOS" stays as it is and so does not match in isIos().
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank <= 0 ? text : text.left(blank);
}

// The application's own popups and busy indicator, through the facade.
class FacadeUi final : public ServicesUi {
public:
    explicit FacadeUi(const QObject* context)
        : m_context(context)
    {
    }

    void showPopUp(std::function<void(bool)> closeHandler, const QString& message, bool showCancel, bool showOk,
                   const QString& okLabel, const QString& cancelLabel) override
    {
        views::ApplicationManager::ShowPopUp(m_context, std::move(closeHandler), message, showCancel, showOk, okLabel,
                                             cancelLabel);
    }
    void showBusyIndicator(bool showPercentage, const QString& label) override
    {
        views::ApplicationManager::showBusyIndicator(showPercentage, label);
    }
    void hideBusyIndicator() override { views::ApplicationManager::hideBusyIndicator(); }
    bool isBusyIndicatorShown() const override
    {
        // Without a skin the indicator counts as not shown, so a fault that comes then will not
        // bring it up on a retry.
        const auto* skin = views::ApplicationManager::skin();
        return skin && skin->isBusyIndicatorVisible();
    }
    bool busyIndicatorShowsPercentage() const override
    {
        const auto* indicator = busyIndicator();
        return indicator && indicator->showPercentage();
    }
    QString busyIndicatorLabel() const override
    {
        const auto* indicator = busyIndicator();
        return indicator ? indicator->labelText() : QString();
    }

private:
    // Null while there is no skin; the two getters above then answer false and an empty text.
    static const components::BusyIndicatorSkin* busyIndicator()
    {
        const auto* skin = views::ApplicationManager::skin();
        return skin ? skin->busyIndicator() : nullptr;
    }

    const QObject* m_context = nullptr; // the model itself, which outlives every popup
};

} // namespace

ServicesUi::~ServicesUi() = default;

// A call as the fault policy keeps it: the request as it goes to the channel, and the caller's handlers. A retry
// sends the same request again with the same handlers.
struct ServicesModel::PendingCall {
    runtime::remoting::CallRequest request;
    ResultHandler resultHandler;
    FaultHandler faultHandler;
};

ServicesModel& ServicesModel::instance()
{
    // Allocated once and not deleted here, so the model is not torn down with the other statics at
    // exit and the context pointer in FacadeUi stays valid.
    static ServicesModel* model = new ServicesModel;
    return *model;
}

ServicesModel::ServicesModel(QObject* parent)
    : QObject(parent)
{
}

ServicesModel::~ServicesModel() = default;

void ServicesModel::setUi(std::shared_ptr<ServicesUi> ui)
{
    // This may destroy the previous object, so a reference obtained earlier from ui() must not be
    // used afterwards.
    m_ui = std::move(ui);
}

ServicesUi& ServicesModel::ui()
{
    if (!m_ui)
        m_ui = std::make_shared<FacadeUi>(this);
    return *m_ui;
}

bool ServicesModel::isIos()
{
    return firstWord(runtime::device::DeviceFacts::current().version) == QLatin1String("IOS");
}

bool ServicesModel::isConnected()
{
    // A failed listing counts as not connected, which leads to the popup that offers a retry. The
    // test looks at the device's interfaces only and does not contact the server.
    const auto list = runtime::device::NetworkInterfaces::list();
    return !list.hasError() && list.hasActive({QStringLiteral("wifi"), QStringLiteral("mobile")});
}

void ServicesModel::callService(const QString& endpoint, const QString& destination, const QString& operation,
                                const FaultHandler& faultHandler, const ResultHandler& resultHandler,
                                const QVariantList& arguments)
{
    if (isIos())
        IdleMode::set(IdleMode::KeepAwake);
    performServiceCall(makeCall(endpoint, destination, operation, faultHandler, resultHandler, arguments));
}

void ServicesModel::applyFaultPolicy(const QString& endpoint, const QString& destination, const QString& operation,
                                     const FaultHandler& faultHandler, const ResultHandler& resultHandler,
                                     const QVariantList& arguments, const Fault& fault)
{
    // Sends nothing by itself: a new PendingCall is built only so that "Yes" has something to
    // send. The fault handler goes into it too, so a fault of the repeated call reaches the
    // caller's handler again.
    faultResult(makeCall(endpoint, destination, operation, faultHandler, resultHandler, arguments), fault);
}

ServicesModel::CallPtr ServicesModel::makeCall(const QString& endpoint, const QString& destination,
                                               const QString& operation, const FaultHandler& faultHandler,
                                               const ResultHandler& resultHandler, const QVariantList& arguments) const
{
    // The time limit is copied into the request here. A call made with a limit of 30 is retried
    // with 30, even if setRequestTimeout(60) came in between.
    return std::make_shared<PendingCall>(
        PendingCall{{endpoint, destination, operation, arguments, m_requestTimeout}, resultHandler, faultHandler});
}

void ServicesModel::performServiceCall(const CallPtr& call)
{
    // Both callbacks share ownership of the PendingCall, which keeps the request and handlers
    // alive while the channel holds either of them.
    m_channel.call(
        call->request,
        runtime::remoting::GuardedResult(this, [this, call](const QVariant& result) { dataResult(call, result); }),
        runtime::remoting::GuardedFault(this, [this, call](const Fault& fault) {
            // isNull() asks whether a handler was given, not whether its context still lives. A
            // handler whose context is gone therefore still keeps the common policy out, and no
            // popup opens.
            if (!call->faultHandler.isNull())
                call->faultHandler(fault, call->resultHandler); // the caller's alone; nothing else
            else
                faultResult(call, fault);
        }));
}

void ServicesModel::dataResult(const CallPtr& call, const QVariant& result)
{
    call->resultHandler(result);
    if (isIos())
        IdleMode::set(IdleMode::Normal);
}

void ServicesModel::faultResult(const CallPtr& call, const Fault& fault)
{
    // The kind and text of the fault play no part in the policy; the choice of popup rests on
    // isConnected() alone.
    Q_UNUSED(fault)
    if (isIos())
        IdleMode::set(IdleMode::Normal);
    // A call whose owner is gone leaves no trace: its popup would belong to nobody.
    if (!call->resultHandler.isNull() && !call->resultHandler.isAlive())
        return;
    // Read once, so that the message shown and the decision in popUpClose agree even if the
    // network changes while the popup is open.
    const bool connected = isConnected();
    ServicesUi& screen = ui();
    BusyState busy;
    // The three values must be read before hideBusyIndicator() below; afterwards wasShowing would
    // be false and a retry would run without the indicator.
    busy.wasShowing = screen.isBusyIndicatorShown();
    busy.showPercentage = screen.busyIndicatorShowsPercentage();
    busy.label = screen.busyIndicatorLabel();
    screen.hideBusyIndicator();

    // The popup may close after the model is gone, so the handler holds a guarded pointer; its
    // other captures are copies or shared.
    const QPointer<ServicesModel> self(this);
    const auto close = [self, call, busy, connected](bool commit) {
        if (self)
            self->popUpClose(call, busy, !connected, commit);
    };
    // With connected true, retryOffered arrives in popUpClose as false, so closing this popup
    // sends nothing whatever the commit flag says.
    if (connected)
        screen.showPopUp(close, ConnectedMessage, true, false, {}, {});
    else
        screen.showPopUp(close, RetryMessage, true, true, QStringLiteral("Yes"), QStringLiteral("No"));
}

void ServicesModel::popUpClose(const CallPtr& call, const BusyState& busy, bool retryOffered, bool commit)
{
    if (!commit || !retryOffered)
        return;
    // Checked a second time because the owner may have gone while the popup was open. A call made
    // without a result handler passes and can still be retried.
    if (!call->resultHandler.isNull() && !call->resultHandler.isAlive())
        return;
    // The indicator comes back only for a call that had it up when the fault came.
    if (busy.wasShowing)
        ui().showBusyIndicator(busy.showPercentage, busy.label);
    // The same PendingCall goes out again and no attempts are counted, so another fault can open
    // the popup again.
    performServiceCall(call);
}

void ServicesModel::initializeLoginService(const QString& endpoint, const QString& destination)
{
    // An empty endpoint is refused because hasLoginService() reads emptiness as "not set up". An
    // endpoint set earlier stays in force.
    if (endpoint.isEmpty()) {
        qWarning("ServicesModel: the login channel needs an endpoint");
        return;
    }
    m_loginEndpoint = endpoint;
    m_loginDestination = destination;
}

bool ServicesModel::isAuthenticated() const
{
    // The first test keeps the channel from being asked about an empty endpoint.
    return hasLoginService() && m_channel.isAuthenticated(m_loginEndpoint);
}

void ServicesModel::login(const QString& userName, const QString& password, const ResultHandler& callback)
{
    // The callback is not called in this case, so a caller must not wait for it to learn that the
    // login already stands.
    if (isAuthenticated())
        return;
    if (!hasLoginService()) {
        // Posted instead of called directly, so the failure arrives on a later turn of the event
        // loop, as a fault from the channel does. With the model as context, the timer is dropped
        // if the model goes first.
        QTimer::singleShot(0, this, [this] { loginFaultResult(Fault::transport(Fault::Kind::BadRequest)); });
        return;
    }
    m_channel.login(
        m_loginEndpoint, m_loginDestination, userName, password, this,
        [this, callback](const QVariant& result) { loginResult(callback, result); },
        [this, callback](const Fault& fault) {
            // A login whose screen is gone leaves no trace, as a call does.
            if (!callback.isNull() && !callback.isAlive())
                return;
            loginFaultResult(fault);
        });
}

void ServicesModel::loginResult(const ResultHandler& callback, const QVariant& result)
{
    callback(result);
}

void ServicesModel::loginFaultResult(const Fault& fault)
{
    Q_UNUSED(fault)
    ServicesUi& screen = ui();
    screen.hideBusyIndicator();
    // The close handler is empty and only OK is shown: closing the popup repeats nothing, and the
    // user has to start the login again.
    screen.showPopUp({}, LoginFailedMessage, false, true, {}, {});
}

void ServicesModel::logout(const std::function<void()>& callback)
{
    // Without a login service there is nothing to tell the server, yet the callback still runs. It
    // runs before logout() returns and is not bound to any context, so what it captures must be
    // alive now.
    if (hasLoginService())
        m_channel.logout(m_loginEndpoint, m_loginDestination);
    if (callback)
        callback();
}

} // namespace velmora::model
