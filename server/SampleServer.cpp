/*
 * Answers HTTP requests on the loopback address by passing each to the message broker or the
 * sample store, chosen by path in route(). The constructor ties the parts together: the store
 * registers its operations with the broker and also serves as its login check. listen() has to
 * succeed before requests can be served, because the store's catalogue is only built then, with
 * picture addresses that contain the port.
 */
#include "server/SampleServer.h"

#include "app/beans/BeanClasses.h"

namespace qor::server {

namespace {

const QString kBrokerPath = QStringLiteral("/QorServer/messagebroker/amf/");
const QString kImagesPath = QStringLiteral("/QorServer/images/");
const QString kOfferPagePath = QStringLiteral("/QorServer/messagebroker/HtmlServlet");

// Given "a=1; sid=xyz" and the name "sid", the header is split at the semicolons, the blank is
// trimmed and "xyz" is returned. Matching the name together with '=' keeps "sid2=..." from being
// taken for it. The first match wins; without one the result is empty.
QString cookieValue(const HttpRequest& request, const QByteArray& name)
{
    for (const auto& header : request.headers) {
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
    , m_http([this](const HttpRequest& request) { return route(request); })
{
    // The registered handlers hold a pointer to the store. m_store is declared before m_broker, so
    // it is destroyed after the broker that holds them.
    m_store->registerOperations(m_broker);
    m_broker.setAuthenticator([this](const QString& user, const QString& password, bool* accepted) {
        return m_store->login(user, password, accepted);
    });
}

SampleServer::~SampleServer() = default;

quint16 SampleServer::listen(quint16 port)
{
    // m_port has to be set before seed(), since origin() reads it. When listening fails the port
    // is 0 and no catalogue is built.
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

// Matches the operation name exactly and returns copies in log order; the list is empty while the
// call log is off.
QList<ReceivedCall> SampleServer::callsTo(const QString& operation) const
{
    QList<ReceivedCall> found;
    for (const auto& call : m_broker.calls()) {
        if (call.operation == operation)
            found.append(call);
    }
    return found;
}

HttpAnswer SampleServer::route(const HttpRequest& request)
{
    const bool get = request.method == "GET";
    if (request.path == kBrokerPath || request.path == kBrokerPath.chopped(1)) {
        if (request.method != "POST")
            return HttpAnswer::text(405, "The message broker takes POST requests");
        // Counted before the body is decoded, so malformed requests count too, but those refused
        // with 405 do not.
        ++m_brokerRequests;
        return m_broker.handle(request.body, cookieValue(request, kSessionCookie));
    }
    // Only a single, non-empty name after the prefix is a picture: "/QorServer/images/a/b.png" and
    // the bare folder fall through to the 404 at the end.
    if (request.path.startsWith(kImagesPath) && request.path.indexOf(QLatin1Char('/'), kImagesPath.size()) < 0 &&
        request.path.size() > kImagesPath.size()) {
        if (!get)
            return HttpAnswer::text(405, "Pictures take GET requests");
        const QByteArray png = m_store->picture(request.path.mid(kImagesPath.size()));
        if (png.isEmpty())
            return HttpAnswer::text(404, "No such picture");
        HttpAnswer answer;
        answer.contentType = "image/png";
        answer.body = png;
        return answer;
    }
    if (request.path == kOfferPagePath) {
        if (!get)
            return HttpAnswer::text(405, "The offer page takes GET requests");
        return offerPage(request);
    }
    return HttpAnswer::text(404, "Not found");
}

HttpAnswer SampleServer::offerPage(const HttpRequest& request) const
{
    bool ok = false;
    // A missing, non-numeric or out-of-range id clears ok and gives 400, whereas a readable id
    // without an offer gives 404 with the store's own page.
    const int id = request.query.queryItemValue(QStringLiteral("idOffer")).toInt(&ok);
    if (request.query.queryItemValue(QStringLiteral("docType")) != QLatin1String("printSale") || !ok)
        return HttpAnswer::text(400, "Unknown document");
    bool found = false;
    const QString html = m_store->offerPage(id, &found);
    HttpAnswer answer;
    answer.status = found ? 200 : 404;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = html.toUtf8();
    return answer;
}

} // namespace qor::server
