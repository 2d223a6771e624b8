#include "server/SampleServer.h"

#include "app/beans/BeanClasses.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace qor::server {

namespace {

const char* const kBrokerPath = "/QorServer/messagebroker/amf/";

QString cookieValue(const QHttpServerRequest& request, const QByteArray& name)
{
    for (const auto& header : request.headers()) {
        if (header.first.compare("cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& part : header.second.split(';')) {
            const QByteArray pair = part.trimmed();
            if (pair.startsWith(name + '='))
                return QString::fromLatin1(pair.mid(name.size() + 1));
        }
    }
    return {};
}

// The server's own class table: the records, and no client-side message classes (messages read as generic objects).
runtime::amf::ClassRegistry serverRegistry()
{
    runtime::amf::ClassRegistry registry;
    qor::beans::registerClasses(registry);
    return registry;
}

} // namespace

SampleServer::SampleServer(SampleServerOptions options, QObject* parent)
    : QObject(parent)
    , m_store(std::make_unique<SampleStore>(std::move(options)))
    , m_broker(serverRegistry())
{
    m_store->registerOperations(m_broker);
    m_broker.setAuthenticator([this](const QString& user, const QString& password, bool* accepted) {
        return m_store->login(user, password, accepted);
    });

    const auto broker = [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handleBroker(request, std::move(responder));
    };
    m_http.route(QString::fromLatin1(kBrokerPath), QHttpServerRequest::Method::Post, broker);
    m_http.route(QStringLiteral("/QorServer/messagebroker/amf"), QHttpServerRequest::Method::Post, broker);
    m_http.route(
        QStringLiteral("/QorServer/images/<arg>"), QHttpServerRequest::Method::Get, [this](const QString& name) {
            const QByteArray png = m_store->picture(name);
            if (png.isEmpty())
                return QHttpServerResponse("text/plain", "No such picture", QHttpServerResponder::StatusCode::NotFound);
            return QHttpServerResponse("image/png", png);
        });
    m_http.route(QStringLiteral("/QorServer/messagebroker/HtmlServlet"), QHttpServerRequest::Method::Get,
                 [this](const QHttpServerRequest& request) {
                     const QUrlQuery query = request.query();
                     bool ok = false;
                     const int id = query.queryItemValue(QStringLiteral("idOffer")).toInt(&ok);
                     if (query.queryItemValue(QStringLiteral("docType")) != QLatin1String("printSale") || !ok)
                         return QHttpServerResponse("text/plain", "Unknown document",
                                                    QHttpServerResponder::StatusCode::BadRequest);
                     bool found = false;
                     const QString html = m_store->offerPage(id, &found);
                     return QHttpServerResponse("text/html; charset=utf-8", html.toUtf8(),
                                                found ? QHttpServerResponder::StatusCode::Ok
                                                      : QHttpServerResponder::StatusCode::NotFound);
                 });
}

SampleServer::~SampleServer() = default;

quint16 SampleServer::listen(quint16 port)
{
    m_port = m_http.listen(QHostAddress::LocalHost, port);
    if (m_port != 0)
        m_store->seed(origin() + QStringLiteral("/QorServer/images/"));
    return m_port;
}

QString SampleServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString SampleServer::brokerBase() const
{
    return origin() + QStringLiteral("/QorServer/messagebroker/");
}

QString SampleServer::endpoint() const
{
    return brokerBase() + QStringLiteral("amf/");
}

void SampleServer::script(const QString& key, const Script& script, Times times)
{
    m_broker.script(key, script, times);
}

QList<ReceivedCall> SampleServer::callsTo(const QString& operation) const
{
    QList<ReceivedCall> found;
    for (const auto& call : m_broker.calls()) {
        if (call.operation == operation)
            found.append(call);
    }
    return found;
}

void SampleServer::handleBroker(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    ++m_brokerRequests;
    const HttpAnswer answer = m_broker.handle(request.body(), cookieValue(request, kSessionCookie));
    respond(std::move(responder), answer);
}

void SampleServer::respond(QHttpServerResponder&& responder, const HttpAnswer& answer)
{
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    const QPointer<QTcpSocket> socket = held->socket();
    const auto send = [held, socket, answer] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return; // the client gave up meanwhile
        if (answer.drop) {
            socket->abort();
            return;
        }
        held->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
        held->writeHeader("Content-Type", answer.contentType);
        held->writeHeader("Content-Length", QByteArray::number(answer.body.size()));
        for (const auto& header : answer.headers)
            held->writeHeader(header.first, header.second);
        held->writeBody(answer.body);
    };
    // A drop happens after the request handling has returned, so the HTTP layer never sees its socket vanish.
    if (answer.delayMs > 0 || answer.drop)
        QTimer::singleShot(answer.delayMs, this, send);
    else
        send();
}

} // namespace qor::server
