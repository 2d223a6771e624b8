/*
 * Runs a browser login and then sends form-encoded Graph calls that carry the token it won. A
 * login creates a loopback listener and an OAuth flow; whatever way they end goes through
 * loginAnswer, which stores the token, retires both objects and calls back. Requests append that
 * token to their fields, and the replies in flight are kept in a set so that the destructor can
 * end them. The addresses are copied when a client is made, so an override must be in place before
 * the client it is meant for.
 */
#include "runtime/services/GraphClient.h"

#include "runtime/services/UrlOpener.h"

#include <BuildSettings.h>

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QTimer>

#include <optional>
#include <utility>

namespace runtime::services {

namespace {

// Function-local, so it is built at first use; an empty optional means the build settings apply.
std::optional<GraphClient::Endpoints>& overridden()
{
    static std::optional<GraphClient::Endpoints> endpoints;
    return endpoints;
}

QUrl httpsUrl(const char* host, const QString& path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(host));
    url.setPath(path);
    return url;
}

const QString kBrowserText =
    QStringLiteral("You are logged in to Facebook. Close this page and go back to the QOR app.");

// A field as the Graph API takes it in a form: texts as they are, objects as JSON.
QString formValue(const QVariant& value)
{
    // A map {"name": "Ann"} becomes the text {"name":"Ann"}; any other type gets QVariant's own
    // string conversion, so 5 becomes "5".
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    return value.toString();
}

} // namespace

GraphClient::Endpoints GraphClient::endpoints()
{
    if (overridden())
        return *overridden();
    // The Graph base has an empty path because request() appends its own path, such as "/me/feed",
    // to it.
    return {httpsUrl(buildsettings::facebookLoginHost, QStringLiteral("/dialog/oauth")),
            httpsUrl(buildsettings::facebookGraphHost, QStringLiteral("/oauth/access_token")),
            httpsUrl(buildsettings::facebookGraphHost, {})};
}

// Keeps the outer override, if there was one, so that nested overrides work as long as they end in
// reverse order.
GraphClient::EndpointsOverride::EndpointsOverride(Endpoints endpoints)
    : m_hadPrevious(overridden().has_value())
    , m_previous(overridden().value_or(Endpoints{}))
{
    overridden() = std::move(endpoints);
}

GraphClient::EndpointsOverride::~EndpointsOverride()
{
    if (m_hadPrevious)
        overridden() = m_previous;
    else
        overridden().reset();
}

GraphClient::GraphClient(QObject* parent)
    : QObject(parent)
    , m_endpoints(endpoints())
{
}

// The flow uses m_network, and members are destroyed before QObject deletes the children, so the
// login has to be stopped here. The replies are disconnected before abort() because aborting emits
// finished at once, which would otherwise run requestFinished and the caller's callback in a
// client half gone.
GraphClient::~GraphClient()
{
    stopLogin();
    const auto replies = m_replies;
    m_replies.clear();
    for (QNetworkReply* reply : replies) {
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void GraphClient::init(const QString& appId, InitCallback callback)
{
    m_appId = appId;
    const bool accepted = !appId.isEmpty();
    // The timer is bound to this client, so the answer is dropped if the client is destroyed
    // before the next turn.
    QTimer::singleShot(0, this, [callback, accepted] { callback(accepted); });
}

void GraphClient::login(const QStringList& permissions, LoginCallback callback)
{
    stopLogin();
    m_loginCallback = std::move(callback);
    // Port 0 lets the system choose a free port; the resulting address is what redirectUrl()
    // reports.
    m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), 0, this);
    if (!m_replyHandler->isListening()) {
        // Deferred so that the caller is not called back from inside its own login() call. No flow
        // exists at this point, which is why loginAnswer checks its pointers.
        QTimer::singleShot(0, this, [this] { loginAnswer(false); });
        return;
    }
    m_replyHandler->setCallbackText(kBrowserText);
    m_flow = new QOAuth2AuthorizationCodeFlow(&m_network, this);
    m_flow->setAuthorizationUrl(m_endpoints.authorizeUrl);
    m_flow->setAccessTokenUrl(m_endpoints.tokenUrl);
    m_flow->setClientIdentifier(m_appId);
    // The scopes are joined with commas: {"a", "b"} is sent as "a,b".
    m_flow->setScope(permissions.join(QLatin1Char(',')));
    m_flow->setReplyHandler(m_replyHandler);
    // The loopback listener hands the code on as it stood in the redirect's query, still percent-encoded, and the
    // token request encodes it once more: decode it first, so that a code with reserved characters is sent as
    // the login dialog gave it.
    m_flow->setModifyParametersFunction([](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
        // The function runs for the other stages too; their parameters must pass unchanged.
        if (stage != QAbstractOAuth::Stage::RequestingAccessToken)
            return;
        const auto code = parameters->find(QStringLiteral("code"));
        // Replaces the value in place: "x%2Fy" becomes "x/y", which the token request then encodes
        // once.
        if (code != parameters->end())
            *code = QUrl::fromPercentEncoding(code->toString().toUtf8());
    });
    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [](const QUrl& url) {
        UrlOpener::instance()->open(url.toString(QUrl::FullyEncoded), {}, UrlOpener::webSchemes());
    });
    // A grant without a token counts as a failed login.
    connect(m_flow, &QAbstractOAuth::granted, this, [this] { loginAnswer(!m_flow->token().isEmpty()); });
    connect(m_flow, &QAbstractOAuth2::error, this, [this] { loginAnswer(false); });
    connect(m_flow, &QAbstractOAuth::requestFailed, this, [this] { loginAnswer(false); });
    m_flow->grant();
}

QUrl GraphClient::redirectUrl() const
{
    return m_replyHandler ? QUrl(m_replyHandler->callback()) : QUrl();
}

// Common end of a login, good or bad. Only a success writes m_token, so a failed attempt leaves an
// earlier token in use. The callback is taken out of its member first and called last, when the
// token is already stored and the listener closed.
void GraphClient::loginAnswer(bool loggedIn)
{
    if (loggedIn && m_flow)
        m_token = m_flow->token();
    const LoginCallback callback = std::exchange(m_loginCallback, {});
    // The loopback listener is needed no longer; the flow is deleted after its own signal has returned.
    if (m_replyHandler)
        m_replyHandler->close();
    if (m_flow)
        m_flow->deleteLater();
    if (m_replyHandler)
        m_replyHandler->deleteLater();
    callback(loggedIn);
}

// Drops a waiting login without answering it. Both pointers are QPointers, so they turn null by
// themselves and a second call does nothing.
void GraphClient::stopLogin()
{
    m_loginCallback = {};
    delete m_flow.data();
    delete m_replyHandler.data();
}

void GraphClient::request(const QString& path, const QVariantMap& fields, const QByteArray& method,
                          RequestCallback callback)
{
    QUrl url = m_endpoints.graphUrl;
    // A base path is kept: "/v1" and "/me/feed" give "/v1/me/feed".
    url.setPath(url.path() + path);
    QByteArray encoded;
    // Keys and values are encoded separately, so a separator inside a value cannot split the
    // field: name "A&B" is written as name=A%26B.
    const auto add = [&encoded](const QString& key, const QString& value) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    };
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        add(it.key(), formValue(it.value()));
    add(QStringLiteral("access_token"), m_token);
    QNetworkReply* reply = nullptr;
    QNetworkRequest request;
    // Aborts a transfer on which no bytes move for this long; it then ends through finished like
    // other failures.
    request.setTransferTimeout(buildsettings::callStallMs);
    if (method.toUpper() == "POST") {
        request.setUrl(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_network.post(request, encoded);
    } else {
        // The text is already percent-encoded, hence pure ASCII, so Latin-1 conversion loses
        // nothing.
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
        request.setUrl(url);
        reply = m_network.sendCustomRequest(request, method.toUpper());
    }
    m_replies.insert(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback] { requestFinished(reply, callback); });
}

void GraphClient::requestFinished(QNetworkReply* reply, const RequestCallback& callback)
{
    // Taken out of the set first, so the destructor does not delete a reply that is already
    // scheduled for deletion; deleteLater is needed because this runs inside the reply's own
    // signal.
    m_replies.remove(reply);
    reply->deleteLater();
    Reply answer;
    // Without an HTTP answer, as after a failed connection, the attribute is empty and the status
    // becomes 0.
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read for failures too, so an error object from the server reaches the callback. A body that
    // is not a JSON object gives an empty one.
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    answer.ok = reply->error() == QNetworkReply::NoError && answer.httpStatus >= 200 && answer.httpStatus < 300;
    if (!answer.ok)
        answer.errorString = reply->errorString();
    callback(answer);
}

} // namespace runtime::services
