#include "runtime/remoting/Channel.h"

#include "runtime/amf/Codec.h"
#include "runtime/remoting/Messages.h"

#include "BuildSettings.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QNetworkCookieJar>
#include <QTimer>
#include <QUrl>

namespace runtime::remoting {

namespace {

const QByteArray kContentType = QByteArrayLiteral("application/x-amf");
const QString kChannelId = QStringLiteral("qor-amf");

Fault::Kind kindOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return Fault::Kind::Unreachable;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // only the transfer timeout cancels a reply we still listen to
    case QNetworkReply::ProxyTimeoutError:
        return Fault::Kind::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
        return Fault::Kind::SecureChannel;
    default:
        return Fault::Kind::ConnectionLost;
    }
}

bool isSupportedEndpoint(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

Fault faultFromErrorMessage(const QObject* message)
{
    Fault fault;
    fault.kind = Fault::Kind::Server;
    fault.faultCode = amf::field(message, QStringLiteral("faultCode")).toString();
    fault.faultString = amf::field(message, QStringLiteral("faultString")).toString();
    fault.faultDetail = amf::field(message, QStringLiteral("faultDetail")).toString();
    fault.rootCause = amf::field(message, QStringLiteral("rootCause"));
    return fault;
}

bool isErrorMessage(const QObject* message)
{
    return qobject_cast<const ErrorMessage*>(message) ||
           amf::ClassRegistry::global().aliasOf(message) == QLatin1String(alias::error);
}

} // namespace

Fault Fault::transport(Kind kind, int httpStatus)
{
    Fault fault;
    fault.kind = kind;
    fault.httpStatus = httpStatus;
    fault.faultCode = QStringLiteral("Client.Error.MessageSend");
    fault.faultString = QStringLiteral("Send failed");
    switch (kind) {
    case Kind::Server:
        break;
    case Kind::Unreachable:
        fault.faultDetail = QStringLiteral("The server could not be reached.");
        break;
    case Kind::ConnectionLost:
        fault.faultDetail = QStringLiteral("The connection to the server was lost.");
        break;
    case Kind::HttpStatus:
        fault.faultDetail = QStringLiteral("The server answered with HTTP status %1.").arg(httpStatus);
        break;
    case Kind::NotAmf:
        fault.faultDetail = QStringLiteral("The server's answer is not an AMF message.");
        break;
    case Kind::BadReply:
        fault.faultCode = QStringLiteral("Client.Error.DeliveryInDoubt");
        fault.faultDetail = QStringLiteral("The server's answer could not be read.");
        break;
    case Kind::Timeout:
        fault.faultCode = QStringLiteral("Client.Error.RequestTimeout");
        fault.faultString = QStringLiteral("Request timed out");
        fault.faultDetail = QStringLiteral("The server did not answer in time.");
        break;
    case Kind::TooLarge:
        fault.faultDetail = QStringLiteral("The server's answer is too large.");
        break;
    case Kind::SecureChannel:
        fault.faultDetail = QStringLiteral("The server's certificate could not be verified.");
        break;
    case Kind::BadRequest:
        fault.faultCode = QStringLiteral("Client.Error.InvalidRequest");
        fault.faultDetail = QStringLiteral("The request could not be sent.");
        break;
    }
    return fault;
}

struct Channel::Send {
    enum Kind { Call, Ping, SignIn, SignOut }; // not Login/Logout: those name the command operations
    Kind kind = Call;
    CallRequest request; // the endpoint and destination of every send; the operation and arguments of a call
    QString credentials; // a login's
    GuardedResult onResult;
    GuardedFault onFault;
    std::function<void(const amf::ObjectPtr& acknowledgement)> onAcknowledge; // the ping's own, read by the channel
    QString responseUri;
    QPointer<QTimer> stall; // restarted by every byte that moves; a child of the reply
};

struct Channel::EndpointState {
    QString dsId;     // the client id the ping obtained
    QString clientId; // the client id of the last acknowledgement
    bool pinging = false;
    bool authenticated = false;
    QList<SendPtr> waiting;
};

Channel::Channel(QObject* parent)
    : QObject(parent)
    , m_maxReplyBytes(buildsettings::maxReplyBytes)
    , m_stallTimeout(buildsettings::callStallMs)
{
    registerMessageClasses();
    m_network.setCookieJar(new QNetworkCookieJar(&m_network));
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Channel::~Channel()
{
    const auto replies = std::exchange(m_replies, {});
    for (auto it = replies.cbegin(); it != replies.cend(); ++it) {
        QNetworkReply* reply = it.key();
        if (it.value()->stall)
            it.value()->stall->stop();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Channel::call(CallRequest request, GuardedResult onResult, GuardedFault onFault)
{
    auto send = std::make_shared<Send>();
    send->kind = Send::Call;
    send->request = std::move(request);
    send->onResult = std::move(onResult);
    send->onFault = std::move(onFault);
    const QString endpoint = send->request.endpoint;
    enqueue(endpoint, std::move(send));
}

void Channel::call(CallRequest request, QObject* context, ResultCallback onResult, FaultCallback onFault)
{
    call(std::move(request), GuardedResult(context, std::move(onResult)), GuardedFault(context, std::move(onFault)));
}

void Channel::login(const QString& endpoint, const QString& destination, const QString& user, const QString& password,
                    QObject* context, ResultCallback onResult, FaultCallback onFault)
{
    auto send = std::make_shared<Send>();
    send->kind = Send::SignIn;
    send->request.endpoint = endpoint;
    send->request.destination = destination;
    send->credentials = QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64());
    // Marks the endpoint authenticated only for a caller that is still there to hear it.
    send->onResult = GuardedResult(context, [this, endpoint, onResult = std::move(onResult)](const QVariant& result) {
        if (const auto state = m_endpoints.value(endpoint))
            state->authenticated = true;
        if (onResult)
            onResult(result);
    });
    send->onFault = GuardedFault(context, std::move(onFault));
    enqueue(endpoint, std::move(send));
}

void Channel::logout(const QString& endpoint, const QString& destination)
{
    const auto state = m_endpoints.value(endpoint);
    if (!state)
        return;
    state->authenticated = false;
    if (state->dsId.isEmpty())
        return; // never reached the server: nothing to log out of
    auto send = std::make_shared<Send>();
    send->kind = Send::SignOut;
    send->request.endpoint = endpoint;
    send->request.destination = destination;
    post(endpoint, std::move(send));
}

bool Channel::isAuthenticated(const QString& endpoint) const
{
    const auto state = m_endpoints.value(endpoint);
    return state && state->authenticated;
}

QString Channel::clientId(const QString& endpoint) const
{
    const auto state = m_endpoints.value(endpoint);
    return state ? state->dsId : QString();
}

void Channel::enqueue(const QString& endpoint, SendPtr send)
{
    if (!isSupportedEndpoint(QUrl(endpoint))) {
        failLater(send, Fault::transport(Fault::Kind::BadRequest));
        return;
    }
    auto& state = m_endpoints[endpoint];
    if (!state)
        state = std::make_shared<EndpointState>();
    if (!state->dsId.isEmpty()) {
        post(endpoint, std::move(send));
        return;
    }
    const int timeout = send->request.timeoutSeconds;
    state->waiting.append(std::move(send));
    if (!state->pinging)
        startPing(endpoint, timeout);
}

void Channel::startPing(const QString& endpoint, int timeoutSeconds)
{
    m_endpoints.value(endpoint)->pinging = true;
    auto ping = std::make_shared<Send>();
    ping->kind = Send::Ping;
    ping->request.endpoint = endpoint;
    ping->request.timeoutSeconds = timeoutSeconds;
    ping->onAcknowledge = [this, endpoint](const amf::ObjectPtr& ack) {
        const auto state = m_endpoints.value(endpoint);
        state->pinging = false;
        QString id =
            amf::field(amf::field(ack.data(), QStringLiteral("headers")), QString::fromLatin1(header::clientId))
                .toString();
        if (id.isEmpty())
            id = amf::field(ack.data(), QStringLiteral("clientId")).toString();
        const auto waiting = std::exchange(state->waiting, {});
        if (id.isEmpty()) {
            for (const auto& send : waiting)
                fail(send, Fault::transport(Fault::Kind::BadReply));
            return;
        }
        state->dsId = id;
        for (const auto& send : waiting)
            post(endpoint, send);
    };
    ping->onFault = GuardedFault(this, [this, endpoint](const Fault& fault) {
        const auto state = m_endpoints.value(endpoint);
        state->pinging = false;
        const auto waiting = std::exchange(state->waiting, {});
        for (const auto& send : waiting)
            fail(send, fault);
    });
    post(endpoint, std::move(ping));
}

void Channel::prepare(const QString& endpoint, AbstractMessage& message) const
{
    const auto state = m_endpoints.value(endpoint);
    message.setMessageId(newMessageId());
    message.setHeader(QString::fromLatin1(header::endpoint), kChannelId);
    message.setHeader(QString::fromLatin1(header::clientId),
                      state && !state->dsId.isEmpty() ? state->dsId : QStringLiteral("nil"));
    if (state && !state->clientId.isEmpty())
        message.setClientId(state->clientId);
}

void Channel::post(const QString& endpoint, SendPtr send)
{
    amf::ObjectPtr message;
    if (send->kind == Send::Call) {
        auto* remoting = new RemotingMessage;
        message.reset(remoting);
        prepare(endpoint, *remoting);
        remoting->setDestination(send->request.destination);
        remoting->setOperation(send->request.operation);
        QVariantList arguments;
        arguments.reserve(send->request.arguments.size());
        for (const QVariant& argument : std::as_const(send->request.arguments))
            arguments.append(argument.isValid() ? argument : amf::null());
        remoting->setBody(arguments);
    } else {
        auto* command = new CommandMessage;
        message.reset(command);
        prepare(endpoint, *command);
        command->setDestination(send->request.destination);
        switch (send->kind) {
        case Send::Ping:
            command->setOperation(ClientPing);
            command->setHeader(QString::fromLatin1(header::messagingVersion), 1);
            command->setBody(amf::wrap(amf::ObjectPtr(new amf::GenericObject)));
            break;
        case Send::SignIn:
            command->setOperation(Login);
            command->setHeader(QString::fromLatin1(header::credentialsCharset), QStringLiteral("UTF-8"));
            command->setBody(send->credentials);
            break;
        default:
            command->setOperation(Logout);
            command->setBody(amf::wrap(amf::ObjectPtr(new amf::GenericObject)));
            break;
        }
    }

    send->responseUri = QStringLiteral("/%1").arg(++m_responseCounter);
    amf::Packet packet;
    packet.bodies.append({QStringLiteral("null"), send->responseUri, QVariantList{amf::wrap(message)}});
    const QByteArray bytes = amf::encodePacket(packet);

    QNetworkRequest request{QUrl(endpoint)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, kContentType);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (send->request.timeoutSeconds > 0)
        request.setTransferTimeout(send->request.timeoutSeconds * 1000);
    QNetworkReply* reply = m_network.post(request, bytes);
    m_replies.insert(reply, send);
    watch(reply, send);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { replyFinished(reply); });
}

void Channel::watch(QNetworkReply* reply, const SendPtr& send)
{
    // The size limit: a declared length over it fails at once, a body that streams past it as soon as it does.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && isOverLimit(declared))
            endEarly(reply, Fault::Kind::TooLarge);
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (isOverLimit(received))
            endEarly(reply, Fault::Kind::TooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (isOverLimit(reply->bytesAvailable())) // the body as decoded, compressed or not
            endEarly(reply, Fault::Kind::TooLarge);
    });

    if (m_stallTimeout <= 0)
        return;
    auto* stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(m_stallTimeout);
    send->stall = stall;
    const auto moved = [stall] { stall->start(); };
    connect(reply, &QNetworkReply::uploadProgress, stall, moved);
    connect(reply, &QNetworkReply::metaDataChanged, stall, moved);
    connect(reply, &QNetworkReply::downloadProgress, stall, moved);
    connect(reply, &QNetworkReply::readyRead, stall, moved);
    connect(stall, &QTimer::timeout, this, [this, reply] { endEarly(reply, Fault::Kind::Timeout); });
    stall->start();
}

void Channel::endEarly(QNetworkReply* reply, Fault::Kind kind)
{
    const SendPtr send = m_replies.take(reply);
    if (!send)
        return;
    if (send->stall) {
        reply->disconnect(send->stall);
        send->stall->stop();
    }
    reply->disconnect(this);
    reply->abort(); // stops reading: nothing more of it is kept
    reply->deleteLater();
    fail(send, Fault::transport(kind));
}

void Channel::replyFinished(QNetworkReply* reply)
{
    const SendPtr send = m_replies.take(reply);
    reply->deleteLater();
    if (!send)
        return;
    if (send->stall)
        send->stall->stop();
    if (isOverLimit(reply->bytesAvailable())) {
        fail(send, Fault::transport(Fault::Kind::TooLarge));
        return;
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid() && reply->error() != QNetworkReply::NoError) {
        fail(send, Fault::transport(kindOfNetworkError(reply->error())));
        return;
    }
    const int status = statusAttribute.toInt();
    if (status != 200) {
        fail(send, Fault::transport(Fault::Kind::HttpStatus, status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) { // a 200 cut off part-way
        fail(send, Fault::transport(kindOfNetworkError(reply->error())));
        return;
    }
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (!contentType.trimmed().toLower().startsWith(kContentType)) {
        fail(send, Fault::transport(Fault::Kind::NotAmf));
        return;
    }
    const auto decoded = amf::decodePacket(reply->readAll());
    if (decoded.hasError()) {
        fail(send, Fault::transport(Fault::Kind::BadReply));
        return;
    }

    const QString prefix = send->responseUri + QLatin1Char('/');
    for (const auto& body : decoded.packet.bodies) {
        if (!body.targetUri.startsWith(prefix))
            continue;
        const auto message = amf::objectOf(body.value);
        if (!message)
            break;
        if (isErrorMessage(message.data()) || body.targetUri.endsWith(QLatin1String("/onStatus"))) {
            Fault fault = faultFromErrorMessage(message.data());
            fault.message = message;
            fail(send, fault);
            return;
        }
        if (const auto state = m_endpoints.value(send->request.endpoint)) {
            const QString clientId = amf::field(message.data(), QStringLiteral("clientId")).toString();
            if (!clientId.isEmpty())
                state->clientId = clientId;
        }
        if (send->onAcknowledge) {
            send->onAcknowledge(message);
            return;
        }
        QVariant result = amf::field(message.data(), QStringLiteral("body"));
        complete(send, result.isValid() ? result : amf::null());
        return;
    }
    fail(send, Fault::transport(Fault::Kind::BadReply));
}

void Channel::complete(const SendPtr& send, const QVariant& result)
{
    send->onResult(result);
}

void Channel::fail(const SendPtr& send, const Fault& fault)
{
    send->onFault(fault);
}

void Channel::failLater(const SendPtr& send, const Fault& fault)
{
    QTimer::singleShot(0, this, [this, send, fault] { fail(send, fault); });
}

} // namespace runtime::remoting
