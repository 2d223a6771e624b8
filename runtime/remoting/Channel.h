#pragma once

// The message-broker channel: AMF packets over HTTP POST to an endpoint (".../messagebroker/amf/"). One network
// access manager and cookie jar serve every call and the login, so calls after a login belong to its session.
//
//   runtime::remoting::Channel channel;
//   channel.call({endpoint, "qorService", "getAllNews", {}}, this,
//                [this](const QVariant& result) { ... },
//                [this](const runtime::remoting::Fault& fault) { ... });
//
// Before its first message to an endpoint the channel pings it to obtain the client id (DSId) and sends that id
// with every later message. Exactly one of the two callbacks runs, always on a later turn of the event loop, and
// never once the context object is gone. Replies in flight are aborted when the channel is destroyed.
// Arguments and credentials are never logged.
//
// Every send (call, ping, login, logout) has two guards, set per channel (the build settings by default):
//   channel.setMaxReplyBytes(4096);  // a reply declared or streamed past this size is aborted: Fault::Kind::TooLarge
//   channel.setStallTimeout(200);    // no byte up or down for this long aborts the send: Fault::Kind::Timeout
// A failed ping fails the calls that wait for it. A value of 0 or less turns a guard off.

#include "runtime/core/GuardedCallback.h"
#include "runtime/remoting/Fault.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QNetworkReply;

namespace runtime::remoting {

using ResultCallback = std::function<void(const QVariant& result)>;
using FaultCallback = std::function<void(const Fault& fault)>;
// The callbacks a send keeps for its answer, each bound to its own context.
using GuardedResult = core::GuardedCallback<const QVariant& /*result*/>;
using GuardedFault = core::GuardedCallback<const Fault& /*fault*/>;

// One remoting call, as it travels whole from the caller to the wire (and again, unchanged, for a retry).
struct CallRequest {
    QString endpoint;
    QString destination;
    QString operation;
    QVariantList arguments; // in order; an invalid QVariant goes out as null
    int timeoutSeconds = 0; // transfer timeout; 0 means none
};

class AbstractMessage;

class Channel : public QObject {
    Q_OBJECT
public:
    explicit Channel(QObject* parent = nullptr);
    ~Channel() override;

    QNetworkAccessManager* network() { return &m_network; }

    // A remoting call: the result (the acknowledgement's body) or a fault.
    void call(CallRequest request, GuardedResult onResult, GuardedFault onFault);
    // The same, with both callbacks bound to one context (null: bound to nothing).
    void call(CallRequest request, QObject* context, ResultCallback onResult, FaultCallback onFault);

    // Logs in with user and password on the destination; the result is the server's answer to the login. Marks the
    // endpoint authenticated when the server acknowledges it.
    void login(const QString& endpoint, const QString& destination, const QString& user, const QString& password,
               QObject* context, ResultCallback onResult, FaultCallback onFault);
    // Clears the endpoint's authenticated state at once and tells the server; the answer is not awaited.
    void logout(const QString& endpoint, const QString& destination);

    bool isAuthenticated(const QString& endpoint) const;
    QString clientId(const QString& endpoint) const; // the DSId the server gave, empty before the ping
    int pendingReplies() const { return int(m_replies.size()); }

    // The largest reply body accepted, in bytes; counted while it streams in.
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // How long a send may go without any byte moving, in milliseconds; applies to sends started afterwards.
    int stallTimeout() const { return m_stallTimeout; }
    void setStallTimeout(int milliseconds) { m_stallTimeout = milliseconds; }

private:
    struct Send;
    struct EndpointState;
    using SendPtr = std::shared_ptr<Send>;

    void enqueue(const QString& endpoint, SendPtr send);
    void startPing(const QString& endpoint, int timeoutSeconds);
    void post(const QString& endpoint, SendPtr send);
    void watch(QNetworkReply* reply, const SendPtr& send);
    bool isOverLimit(qint64 bytes) const { return m_maxReplyBytes > 0 && bytes > m_maxReplyBytes; }
    void endEarly(QNetworkReply* reply, Fault::Kind kind);
    void replyFinished(QNetworkReply* reply);
    void complete(const SendPtr& send, const QVariant& result);
    void fail(const SendPtr& send, const Fault& fault);
    void failLater(const SendPtr& send, const Fault& fault);
    void prepare(const QString& endpoint, AbstractMessage& message) const;

    Q_DISABLE_COPY(Channel)
    QNetworkAccessManager m_network;
    QHash<QString, std::shared_ptr<EndpointState>> m_endpoints;
    QHash<QNetworkReply*, SendPtr> m_replies;
    quint64 m_responseCounter = 0;
    qint64 m_maxReplyBytes;
    int m_stallTimeout;
};

} // namespace runtime::remoting
