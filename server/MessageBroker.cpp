#include "server/MessageBroker.h"

#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "server/CompactMessages.h"
#include "server/WireValues.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>

#include <memory>

namespace qor::server {

namespace amf = runtime::amf;

namespace {

const char* const kRemotingAlias = "flex.messaging.messages.RemotingMessage";
const char* const kCommandAlias = "flex.messaging.messages.CommandMessage";
const char* const kAcknowledgeAlias = "flex.messaging.messages.AcknowledgeMessage";
const char* const kErrorAlias = "flex.messaging.messages.ErrorMessage";
const QString kDsId = QStringLiteral("DSId");

enum { PingOperation = 5, LoginOperation = 8, LogoutOperation = 9 };

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QVariantList itemsOf(const QVariant& value)
{
    if (const auto list = amf::listOf(value))
        return list->source();
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        return value.toList();
    return {};
}

QString text(const QObject* object, const char* name)
{
    const QVariant value = amf::field(object, QString::fromLatin1(name));
    return amf::isNull(value) ? QString() : value.toString();
}

QByteArray sessionCookie(const QString& id)
{
    return QByteArray(kSessionCookie) + '=' + id.toLatin1() + "; Path=/QorServer; HttpOnly";
}

} // namespace

QVariant ServiceCall::argument(int index) const
{
    return index >= 0 && index < arguments.size() ? arguments.at(index) : amf::null();
}

ServiceAnswer ServiceAnswer::ok(const QVariant& result)
{
    ServiceAnswer answer;
    answer.result = result.isValid() ? result : amf::null();
    return answer;
}

ServiceAnswer ServiceAnswer::fault(const QString& code, const QString& text, const QString& detail)
{
    ServiceAnswer answer;
    answer.isFault = true;
    answer.faultCode = code;
    answer.faultString = text;
    answer.faultDetail = detail;
    return answer;
}

struct MessageBroker::Reply {
    QVariant value;
    bool fault = false;
};

MessageBroker::MessageBroker(const amf::ClassRegistry& registry)
    : m_registry(registry)
{
    registerCompactMessages(m_registry);
    setClock({});
}

void MessageBroker::setCallLog(bool enabled, int capacity)
{
    m_callLogCapacity = enabled ? qMax(1, capacity) : 0;
    while (m_calls.size() > m_callLogCapacity)
        m_calls.removeFirst();
}

void MessageBroker::record(const ReceivedCall& call)
{
    if (m_callLogCapacity == 0)
        return;
    if (m_calls.size() >= m_callLogCapacity)
        m_calls.removeFirst();
    m_calls.append(call);
}

void MessageBroker::setClock(std::function<qint64()> clock)
{
    if (!clock) {
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        clock = [elapsed] { return elapsed->elapsed(); };
    }
    m_clock = std::move(clock);
    m_nextSweepMs = 0;
}

// The session of the cookie when it is still open (and now used again), else none. Every so often the sessions
// left idle too long are dropped, so that clients which never come back cost nothing.
QString MessageBroker::liveSession(const QString& cookie)
{
    const qint64 now = m_clock();
    if (now >= m_nextSweepMs) {
        for (auto it = m_sessions.begin(); it != m_sessions.end();)
            it = now - it->lastUsedMs >= m_sessionTimeoutMs ? m_sessions.erase(it) : std::next(it);
        m_nextSweepMs = now + m_sessionTimeoutMs;
    }
    const auto it = m_sessions.find(cookie);
    if (cookie.isEmpty() || it == m_sessions.end())
        return {};
    if (now - it->lastUsedMs >= m_sessionTimeoutMs) {
        m_sessions.erase(it);
        return {};
    }
    it->lastUsedMs = now;
    return cookie;
}

void MessageBroker::addOperation(const QString& destination, const QString& operation, ServiceHandler handler)
{
    m_operations[destination].insert(operation, std::move(handler));
}

bool MessageBroker::hasDestination(const QString& destination) const
{
    return m_operations.contains(destination);
}

void MessageBroker::script(const QString& key, const Script& script, Times times)
{
    m_scripts[key].append({script, times});
}

HttpAnswer MessageBroker::badRequest(const QByteArray& text)
{
    HttpAnswer answer;
    answer.status = 400;
    answer.contentType = "text/plain";
    answer.body = text;
    return answer;
}

HttpAnswer MessageBroker::handle(const QByteArray& request, const QString& cookie)
{
    if (request.isEmpty()) {
        ++m_malformed;
        return badRequest("Empty request");
    }
    const auto decoded = amf::decodePacket(request, amf::Limits{}, m_registry);
    if (decoded.hasError() || decoded.packet.bodies.isEmpty()) {
        ++m_malformed;
        return badRequest("Malformed AMF packet");
    }

    QString session = liveSession(cookie);
    HttpAnswer http;
    amf::Packet out;
    for (const auto& body : decoded.packet.bodies) {
        const Reply reply = handleMessage(body.value, session, http);
        out.bodies.append({body.responseUri + (reply.fault ? QStringLiteral("/onStatus") : QStringLiteral("/onResult")),
                           QStringLiteral("null"), reply.value});
    }
    if (http.drop || http.hang || http.status != 200 || !http.body.isEmpty())
        return http; // a scripted transport answer
    http.body = amf::encodePacket(out, m_registry);
    return http;
}

MessageBroker::Reply MessageBroker::handleMessage(const QVariant& value, QString& session, HttpAnswer& http)
{
    QVariant messageValue = value;
    const QVariantList items = itemsOf(value);
    if (!items.isEmpty())
        messageValue = items.first();
    const auto message = amf::objectOf(messageValue);
    const QString alias = m_registry.aliasOf(message.data());
    if (alias == QLatin1String(kCommandAlias))
        return handleCommand(message.data(), session, http);
    if (alias == QLatin1String(kRemotingAlias))
        return handleRemoting(message.data(), session, http);
    ++m_malformed;
    return {errorMessage(message.data(), QStringLiteral("Server.Processing"),
                         QStringLiteral("The request is not a message this broker understands."), {}),
            true};
}

bool MessageBroker::applyScripted(const QString& key, const QObject* message, HttpAnswer& http, Reply& reply)
{
    auto it = m_scripts.find(key);
    if (it == m_scripts.end() || it->isEmpty())
        return false;
    const Scripted scripted = it->first();
    if (scripted.times == Times::Once)
        it->removeFirst();
    const Script& script = scripted.script;
    http.delayMs = qMax(http.delayMs, script.delayMs);
    switch (script.action) {
    case Script::Action::Answer:
        return false;
    case Script::Action::Result:
        reply = {acknowledgement(message, script.result), false};
        return true;
    case Script::Action::Fault:
        reply = {errorMessage(message, script.faultCode, script.faultString, script.faultDetail), true};
        return true;
    case Script::Action::HttpStatus:
        http.status = script.httpStatus;
        http.body = script.body.isEmpty() ? QByteArray("Scripted failure") : script.body;
        http.contentType = script.contentType.isEmpty() ? QByteArray("text/plain") : script.contentType;
        return true;
    case Script::Action::RawReply:
        http.body = script.body;
        http.contentType = script.contentType;
        if (http.body.isEmpty())
            http.body = QByteArray(1, '\0');
        return true;
    case Script::Action::Drop:
        http.drop = true;
        return true;
    case Script::Action::Hang:
        http.hang = true;
        return true;
    }
    return false;
}

QString MessageBroker::newSession(HttpAnswer& http, const QString& user)
{
    const QString id = newId().remove(QLatin1Char('-'));
    m_sessions.insert(id, {user, m_clock()});
    http.headers.append({"Set-Cookie", sessionCookie(id)});
    return id;
}

MessageBroker::Reply MessageBroker::handleCommand(const QObject* message, QString& session, HttpAnswer& http)
{
    const int operation = amf::field(message, QStringLiteral("operation")).toInt();
    const QVariant headers = amf::field(message, QStringLiteral("headers"));
    ReceivedCall call;
    call.destination = text(message, "destination");
    call.session = session;
    call.user = userOfSession(session);
    call.clientId = amf::field(headers, kDsId).toString();
    call.messageId = text(message, "messageId");

    QString user;
    QString password;
    switch (operation) {
    case PingOperation:
        call.operation = QString::fromLatin1(command::ping);
        break;
    case LoginOperation: {
        call.operation = QString::fromLatin1(command::login);
        const QByteArray credentials =
            QByteArray::fromBase64(amf::field(message, QStringLiteral("body")).toString().toLatin1());
        const qsizetype colon = credentials.indexOf(':');
        user = QString::fromUtf8(colon < 0 ? credentials : credentials.left(colon));
        password = colon < 0 ? QString() : QString::fromUtf8(credentials.mid(colon + 1));
        call.loginName = user;
        break;
    }
    case LogoutOperation:
        call.operation = QString::fromLatin1(command::logout);
        break;
    default:
        call.operation = QStringLiteral("command:%1").arg(operation);
        break;
    }
    record(call);

    Reply reply;
    if (applyScripted(call.operation, message, http, reply))
        return reply;

    switch (operation) {
    case PingOperation: {
        // A ping opens no session: the client gets one when it logs in.
        QString id = call.clientId;
        if (id.isEmpty() || id == QLatin1String("nil"))
            id = newId();
        return {acknowledgement(message, amf::null(), plain({{kDsId, id}})), false};
    }
    case LoginOperation: {
        bool accepted = false;
        const QVariant result = m_authenticator ? m_authenticator(user, password, &accepted) : amf::null();
        if (accepted) {
            // A new session id on login, so that an id handed out before cannot ride on it.
            if (!session.isEmpty())
                m_sessions.remove(session);
            session = newSession(http, user);
        }
        return {acknowledgement(message, result), false};
    }
    case LogoutOperation:
        if (!session.isEmpty()) {
            m_sessions.remove(session);
            session.clear();
        }
        http.headers.append({"Set-Cookie", QByteArray(kSessionCookie) + "=; Path=/QorServer; Max-Age=0; HttpOnly"});
        return {acknowledgement(message, amf::null()), false};
    default:
        return {errorMessage(message, QStringLiteral("Server.Processing"),
                             QStringLiteral("Command operation %1 is not supported.").arg(operation), {}),
                true};
    }
}

MessageBroker::Reply MessageBroker::handleRemoting(const QObject* message, const QString& session, HttpAnswer& http)
{
    const QVariant headers = amf::field(message, QStringLiteral("headers"));
    ReceivedCall call;
    call.destination = text(message, "destination");
    call.operation = text(message, "operation");
    call.arguments = itemsOf(amf::field(message, QStringLiteral("body")));
    call.session = session;
    call.user = userOfSession(session);
    call.clientId = amf::field(headers, kDsId).toString();
    call.messageId = text(message, "messageId");
    record(call);

    Reply reply;
    if (applyScripted(call.operation, message, http, reply))
        return reply;

    const auto destination = m_operations.constFind(call.destination);
    if (destination == m_operations.cend()) {
        return {errorMessage(message, QStringLiteral("Server.Processing"),
                             QStringLiteral("No destination with id '%1' is registered.").arg(call.destination), {}),
                true};
    }
    const auto handler = destination->constFind(call.operation);
    if (handler == destination->cend()) {
        return {errorMessage(message, QStringLiteral("Server.ResourceUnavailable"),
                             QStringLiteral("Method '%1' not found.").arg(call.operation), {}),
                true};
    }
    const ServiceAnswer answer = (*handler)(ServiceCall{call.destination, call.operation, call.arguments, call.user});
    if (answer.isFault)
        return {errorMessage(message, answer.faultCode, answer.faultString, answer.faultDetail), true};
    return {acknowledgement(message, answer.result), false};
}

QVariant MessageBroker::acknowledgement(const QObject* request, const QVariant& body, const QVariant& headers) const
{
    AcknowledgementFields fields;
    fields.body = body.isValid() ? body : amf::null();
    fields.clientId = amf::field(amf::field(request, QStringLiteral("headers")), kDsId).toString();
    if (fields.clientId == QLatin1String("nil"))
        fields.clientId.clear();
    if (const auto id = amf::field(headers, kDsId).toString(); !id.isEmpty())
        fields.clientId = id;
    fields.correlationId = text(request, "messageId");
    fields.destination = text(request, "destination");
    fields.headers = headers.isValid() ? headers : plain({});
    fields.messageId = newId();
    fields.timestamp = double(QDateTime::currentMSecsSinceEpoch());
    if (m_compact)
        return compactAcknowledgement(fields);

    amf::ObjectPtr object(new amf::GenericObject(QString::fromLatin1(kAcknowledgeAlias)));
    auto* ack = static_cast<amf::GenericObject*>(object.data());
    ack->set(QStringLiteral("body"), fields.body);
    ack->set(QStringLiteral("clientId"), fields.clientId.isEmpty() ? amf::null() : QVariant(fields.clientId));
    ack->set(QStringLiteral("correlationId"), fields.correlationId);
    ack->set(QStringLiteral("destination"), fields.destination);
    ack->set(QStringLiteral("headers"), fields.headers);
    ack->set(QStringLiteral("messageId"), fields.messageId);
    ack->set(QStringLiteral("timestamp"), fields.timestamp);
    ack->set(QStringLiteral("timeToLive"), 0.0);
    return amf::wrap(object);
}

QVariant MessageBroker::errorMessage(const QObject* request, const QString& code, const QString& faultText,
                                     const QString& detail) const
{
    amf::ObjectPtr object(new amf::GenericObject(QString::fromLatin1(kErrorAlias)));
    auto* error = static_cast<amf::GenericObject*>(object.data());
    const QString clientId = amf::field(amf::field(request, QStringLiteral("headers")), kDsId).toString();
    error->set(QStringLiteral("body"), amf::null());
    error->set(QStringLiteral("clientId"), clientId.isEmpty() ? amf::null() : QVariant(clientId));
    error->set(QStringLiteral("correlationId"), text(request, "messageId"));
    error->set(QStringLiteral("destination"), text(request, "destination"));
    error->set(QStringLiteral("headers"), plain({}));
    error->set(QStringLiteral("messageId"), newId());
    error->set(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    error->set(QStringLiteral("timeToLive"), 0.0);
    error->set(QStringLiteral("faultCode"), code);
    error->set(QStringLiteral("faultString"), faultText);
    error->set(QStringLiteral("faultDetail"), detail);
    error->set(QStringLiteral("rootCause"), amf::null());
    error->set(QStringLiteral("extendedData"), amf::null());
    return amf::wrap(object);
}

} // namespace qor::server

namespace qor::server {

Script Script::resultOf(const QVariant& value)
{
    Script s;
    s.action = Action::Result;
    s.result = value;
    return s;
}

Script Script::fault(const QString& code, const QString& text, const QString& detail)
{
    Script s;
    s.action = Action::Fault;
    s.faultCode = code;
    s.faultString = text;
    s.faultDetail = detail;
    return s;
}

Script Script::httpError(int status, const QByteArray& body, const QByteArray& contentType)
{
    Script s;
    s.action = Action::HttpStatus;
    s.httpStatus = status;
    s.body = body;
    s.contentType = contentType;
    return s;
}

Script Script::raw(const QByteArray& body, const QByteArray& contentType)
{
    Script s;
    s.action = Action::RawReply;
    s.body = body;
    s.contentType = contentType;
    return s;
}

Script Script::drop()
{
    Script s;
    s.action = Action::Drop;
    return s;
}

Script Script::hang()
{
    Script s;
    s.action = Action::Hang;
    return s;
}

Script Script::delayed(int milliseconds)
{
    return delayed(milliseconds, Script{});
}

Script Script::delayed(int milliseconds, Script then)
{
    then.delayMs = milliseconds;
    return then;
}

} // namespace qor::server
