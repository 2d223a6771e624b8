#pragma once

// The server side of the AMF message-broker protocol: decodes a request packet, answers the ping, login and
// logout commands and the remoting calls of the registered operations, applies the scripts of the test control,
// and encodes the answer. Sessions are tied to a cookie and end after a time without requests; only a login opens
// one. The log of calls received is kept only when a test turns it on, and then only its last entries.
//
//   MessageBroker broker(registry);
//   broker.addOperation("qorService", "getAllNews", [](const ServiceCall& call) { return ServiceAnswer::ok(news); });
//   HttpAnswer answer = broker.handle(requestBytes, cookieValue);

#include "runtime/amf/ClassRegistry.h"
#include "server/HttpListener.h"
#include "server/TestControl.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

namespace qor::server {

inline constexpr char kSessionCookie[] = "QORSESSIONID";

struct ServiceCall {
    QString destination;
    QString operation;
    QVariantList arguments;
    QString user;                       // the session's logged-in user, empty when none
    QVariant argument(int index) const; // null when missing
};

struct ServiceAnswer {
    QVariant result;
    bool isFault = false;
    QString faultCode;
    QString faultString;
    QString faultDetail;

    static ServiceAnswer ok(const QVariant& result);
    static ServiceAnswer fault(const QString& code, const QString& text, const QString& detail = {});
};

using ServiceHandler = std::function<ServiceAnswer(const ServiceCall& call)>;
// Checks a login; answers the login's result (an object with `name` when the credentials are right).
using Authenticator = std::function<QVariant(const QString& user, const QString& password, bool* accepted)>;

class MessageBroker {
public:
    explicit MessageBroker(const runtime::amf::ClassRegistry& registry);

    void addOperation(const QString& destination, const QString& operation, ServiceHandler handler);
    void setAuthenticator(Authenticator authenticator) { m_authenticator = std::move(authenticator); }
    // Acknowledgements in their compact form (DSK), as the brokers of larger servers answer; on by default.
    void setCompactAcknowledgements(bool compact) { m_compact = compact; }
    bool hasDestination(const QString& destination) const;

    HttpAnswer handle(const QByteArray& request, const QString& sessionCookie);

    void script(const QString& key, const Script& script, Times times);
    void clearScripts() { m_scripts.clear(); }

    // The call log: off by default (nothing is kept); when on, the last `capacity` calls, oldest first.
    static constexpr int kDefaultCallLogCapacity = 1000;
    void setCallLog(bool enabled, int capacity = kDefaultCallLogCapacity);
    bool isCallLogEnabled() const { return m_callLogCapacity > 0; }
    const QList<ReceivedCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int malformedRequests() const { return m_malformed; }

    // Sessions end after `timeoutMs` without a request (30 minutes by default); the clock answers milliseconds
    // and is replaceable for tests.
    static constexpr qint64 kDefaultSessionTimeoutMs = 30 * 60 * 1000;
    void setSessionTimeout(qint64 timeoutMs) { m_sessionTimeoutMs = qMax<qint64>(1, timeoutMs); }
    void setClock(std::function<qint64()> clock);
    int sessionCount() const { return int(m_sessions.size()); }
    QString userOfSession(const QString& session) const { return m_sessions.value(session).user; }

private:
    struct Reply;
    struct Scripted {
        Script script;
        Times times = Times::Once;
    };
    struct Session {
        QString user; // "" until a login succeeds on it
        qint64 lastUsedMs = 0;
    };

    Reply handleMessage(const QVariant& messageValue, QString& session, HttpAnswer& http);
    Reply handleCommand(const QObject* message, QString& session, HttpAnswer& http);
    Reply handleRemoting(const QObject* message, const QString& session, HttpAnswer& http);
    bool applyScripted(const QString& key, const QObject* message, HttpAnswer& http, Reply& reply);
    QString newSession(HttpAnswer& http, const QString& user);
    QString liveSession(const QString& cookie);
    void record(const ReceivedCall& call);
    QVariant acknowledgement(const QObject* request, const QVariant& body, const QVariant& headers = {}) const;
    QVariant errorMessage(const QObject* request, const QString& code, const QString& text,
                          const QString& detail) const;
    static HttpAnswer badRequest(const QByteArray& text);

    runtime::amf::ClassRegistry m_registry;
    QHash<QString, QHash<QString, ServiceHandler>> m_operations;
    Authenticator m_authenticator;
    QHash<QString, QList<Scripted>> m_scripts;
    QList<ReceivedCall> m_calls;
    int m_callLogCapacity = 0;
    QHash<QString, Session> m_sessions;
    qint64 m_sessionTimeoutMs = kDefaultSessionTimeoutMs;
    qint64 m_nextSweepMs = 0;
    std::function<qint64()> m_clock;
    int m_malformed = 0;
    bool m_compact = true;
};

} // namespace qor::server
