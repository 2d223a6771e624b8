#pragma once

// The app's only road to the application server: remoting calls with the common fault policy, and the login
// channel.
//
//   using velmora::model::ServicesModel;
//   ServicesModel::instance().callService(endpoint, "qorService", "getAllNews",
//       {},                                                       // no fault handler: the common fault policy
//       ResultHandler(this, [this](const QVariant& news) { ... }),  // dropped once `this` is gone
//       {});                                                      // the arguments, in order (amf::null() for null)
//
//   FaultHandler own(this, [this](const Fault& fault, const ResultHandler& result) { ... fault.faultString ... });
//
// Without a fault handler a fault hides the busy indicator and opens a popup: with an active "wifi" or "mobile"
// interface "Unable to establish connection with the server, please try again later." (Cancel only), otherwise
// "Please Check Your Internet Connection. Retry?" ("Yes"/"No"); "Yes" shows the busy indicator again, as it was,
// when it was showing at the fault, and sends the same call again, as often as the user wishes.
// Results and faults always arrive on a later turn of the event loop. A call whose result handler's context is
// gone (or, for a screen, removed from the navigator) is dropped without a trace: no handler runs and no popup
// opens.

#include "runtime/core/GuardedCallback.h"
#include "runtime/remoting/Channel.h"
#include "runtime/remoting/Fault.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace velmora::model {

using runtime::remoting::Fault;

// The handlers of a call are guarded callbacks (runtime/core/GuardedCallback.h): bound to a context, dropped once
// it is gone, and, for a screen bound as itself, once it has left the navigator.
using ResultHandler = runtime::core::GuardedCallback<const QVariant&>;
using FaultHandler = runtime::core::GuardedCallback<const Fault&, const ResultHandler&>;

// What the fault policy needs of the screen: the application's popups and busy indicator. The default one goes
// through the application facade; tests may install a recording one.
class ServicesUi {
public:
    virtual ~ServicesUi();
    // Opens a message popup; closeHandler gets the close event's commit flag.
    virtual void showPopUp(std::function<void(bool commit)> closeHandler, const QString& message, bool showCancel,
                           bool showOk, const QString& okLabel, const QString& cancelLabel) = 0;
    virtual void showBusyIndicator(bool showPercentage, const QString& label) = 0;
    virtual void hideBusyIndicator() = 0;
    virtual bool isBusyIndicatorShown() const = 0;
    // The busy indicator's last settings: whether its percentage line shows, and its label's text.
    virtual bool busyIndicatorShowsPercentage() const = 0;
    virtual QString busyIndicatorLabel() const = 0;
};

class ServicesModel : public QObject {
    Q_OBJECT
public:
    static inline const QString ConnectedMessage =
        QStringLiteral("Unable to establish connection with the server, please try again later.");
    static inline const QString RetryMessage = QStringLiteral("Please Check Your Internet Connection. Retry?");
    static inline const QString LoginFailedMessage =
        QStringLiteral("Please Check Your Internet Connection and try again.");

    static ServicesModel& instance();
    ~ServicesModel() override;

    // The time limit in seconds of every call; 0, the default, means none.
    int requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(int seconds) { m_requestTimeout = seconds; }

    void callService(const QString& endpoint, const QString& destination, const QString& operation,
                     const FaultHandler& faultHandler, const ResultHandler& resultHandler,
                     const QVariantList& arguments = {});
    // The common fault policy for a call whose own fault handler received `fault` and, having done its own part,
    // wants the usual popups: "Yes" sends the same call again with the same handlers.
    void applyFaultPolicy(const QString& endpoint, const QString& destination, const QString& operation,
                          const FaultHandler& faultHandler, const ResultHandler& resultHandler,
                          const QVariantList& arguments, const Fault& fault);

    void initializeLoginService(const QString& endpoint, const QString& destination);
    bool hasLoginService() const { return !m_loginEndpoint.isEmpty(); }
    bool isAuthenticated() const;
    // Logs in on the login channel; the callback gets the server's answer to the login. Does nothing at all while
    // the channel is authenticated. A failure hides the busy indicator and shows LoginFailedMessage, unless the
    // callback's context is gone by then.
    void login(const QString& userName, const QString& password, const ResultHandler& callback);
    // Clears the authenticated state at once, tells the server (not awaited) and calls the callback.
    void logout(const std::function<void()>& callback = {});

    // The popups and busy indicator the fault policy uses; null goes back to the application facade's.
    void setUi(std::shared_ptr<ServicesUi> ui);
    ServicesUi& ui();
    runtime::remoting::Channel& channel() { return m_channel; }

private:
    struct PendingCall;
    using CallPtr = std::shared_ptr<PendingCall>;
    struct BusyState {
        bool wasShowing = false;
        bool showPercentage = false;
        QString label;
    };

    explicit ServicesModel(QObject* parent = nullptr);

    CallPtr makeCall(const QString& endpoint, const QString& destination, const QString& operation,
                     const FaultHandler& faultHandler, const ResultHandler& resultHandler,
                     const QVariantList& arguments) const;
    void performServiceCall(const CallPtr& call);
    void dataResult(const CallPtr& call, const QVariant& result);
    void faultResult(const CallPtr& call, const Fault& fault);
    void popUpClose(const CallPtr& call, const BusyState& busy, bool retryOffered, bool commit);
    void loginResult(const ResultHandler& callback, const QVariant& result);
    void loginFaultResult(const Fault& fault);
    static bool isIos();
    static bool isConnected();

    Q_DISABLE_COPY(ServicesModel)
    runtime::remoting::Channel m_channel;
    std::shared_ptr<ServicesUi> m_ui;
    int m_requestTimeout = 0;
    QString m_loginEndpoint;
    QString m_loginDestination;
};

} // namespace velmora::model
