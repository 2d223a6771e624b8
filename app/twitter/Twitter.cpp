/*
 * Each API call has two halves: a public method signs its parameters, puts them in the URL's query
 * and passes the reply to track(), and a private handler turns the answer into events. All calls
 * share the signer made by consumer(). obtainAccessToken() also needs the request token that
 * requestTokenFinished() stored, so authenticate() has to succeed first. verifyAccessToken() and
 * setStatus() sign with the token passed in, not with the stored m_accessToken. A call that cannot
 * be made sends nothing and reports its error through emitLater().
 */
#include "app/twitter/Twitter.h"

#include "runtime/services/UrlOpener.h"

#include "BuildSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace brenholt::twitter {

namespace {

using event::TwitterOAuthEvent;
using event::TwitterStatusEvent;
using event::TwitterUserEvent;

int httpStatusOf(const QNetworkReply* reply)
{
    // Without an HTTP answer the attribute is an invalid QVariant, which converts to 0, the value
    // the events use for "no answer".
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A completed exchange: no network error and a 2xx status.
bool succeeded(const QNetworkReply* reply)
{
    const int status = httpStatusOf(reply);
    // Redirects are not followed, so a 302 arrives here as a finished answer and fails the range
    // check.
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

Twitter::Service Twitter::defaultService()
{
    return {QString::fromUtf8(buildsettings::twitterApiHost), -1, {}};
}

Twitter::Twitter(QObject* parent)
    : ITwitter(parent)
    , m_service(defaultService())
{
}

Twitter::Twitter(const QString& consumerKey, const QString& consumerSecret, QObject* parent)
    : Twitter(parent)
{
    m_consumerKey = consumerKey;
    m_consumerSecret = consumerSecret;
}

Twitter::~Twitter()
{
    // Aborted without an answer: the handlers are disconnected first, so nothing is emitted from here.
    for (QNetworkReply* reply : std::exchange(m_replies, {})) {
        // abort() emits finished() itself, which would otherwise reach a handler of this
        // half-destroyed object.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Twitter::setConsumerKey(const QString& key)
{
    m_consumerKey = key;
}

void Twitter::setConsumerSecret(const QString& secret)
{
    m_consumerSecret = secret;
}

const UrlSigner* Twitter::consumer()
{
    // Until both texts are non-empty the result is null, which callers turn into their error
    // event. Once made, the signer is kept: key, secret, nonce source and clock are read only
    // here, so they count only when set before the first signed request.
    if (!m_consumer && m_consumerKey && m_consumerSecret && !m_consumerKey->isEmpty() && !m_consumerSecret->isEmpty()) {
        m_consumer.emplace(*m_consumerKey, *m_consumerSecret);
        if (m_nonceSource)
            m_consumer->setNonceSource(m_nonceSource);
        if (m_clock)
            m_consumer->setClock(m_clock);
    }
    return m_consumer ? &*m_consumer : nullptr;
}

QUrl Twitter::endpoint(const QString& path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_service.host);
    // Port 8443 is written into the URL; -1 and 443 both leave it out, so the signed URL has one
    // form for the default port.
    if (m_service.port > 0 && m_service.port != 443)
        url.setPort(m_service.port);
    url.setPath(path);
    return url;
}

QSslConfiguration Twitter::sslConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Added to the default configuration's authorities, not put in their place.
    if (!m_service.extraAuthorities.isEmpty())
        configuration.addCaCertificates(m_service.extraAuthorities);
    return configuration;
}

QNetworkRequest Twitter::request(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setSslConfiguration(sslConfiguration());
    // The signature covers the URL, so a request redirected elsewhere would carry one that no
    // longer matches. The 3xx answer is delivered instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

void Twitter::track(QNetworkReply* reply, Handler handler)
{
    // Held while in flight so that the destructor can abort it. The lambda takes it out before the
    // handler emits anything, and deleteLater() waits for the event loop, so the handler can still
    // read the body.
    m_replies.insert(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler] {
        m_replies.remove(reply);
        reply->deleteLater();
        (this->*handler)(reply);
    });
}

template <class Event> void Twitter::emitLater(void (ITwitter::*signal)(const Event&), Event event)
{
    // The zero timer lets the caller return before the event arrives, as with a network answer.
    // With `this` as context the event is dropped if the client is destroyed first; the event is
    // captured by value because the parameter is gone by then.
    QTimer::singleShot(0, this, [this, signal, event] { emit(this->*signal)(event); });
}

// ---- request token

void Twitter::authenticate()
{
    const UrlSigner* signer = consumer();
    if (!signer) {
        emitLater(&ITwitter::oauthEvent, TwitterOAuthEvent(TwitterOAuthEvent::CONSUMER_ERROR));
        return;
    }
    const QUrl url = endpoint(REQUEST_TOKEN);
    // "oob": the service shows a PIN instead of redirecting anywhere.
    const auto parameters = signer->sign("GET", url, {{QStringLiteral("oauth_callback"), QStringLiteral("oob")}}, {});
    track(m_network.get(request(UrlSigner::withQuery(url, parameters))), &Twitter::requestTokenFinished);
}

void Twitter::requestTokenFinished(QNetworkReply* reply)
{
    const TwitterToken token =
        succeeded(reply) ? getTokenFromResponse(QString::fromUtf8(reply->readAll())) : TwitterToken();
    if (!token.isComplete()) {
        emit oauthEvent(TwitterOAuthEvent(TwitterOAuthEvent::CONSUMER_ERROR));
        return;
    }
    // Stored before the event goes out, so a slot may call obtainAccessToken() at once. A failed
    // answer returns above and leaves an earlier request token in place.
    m_requestToken = token;
    emit oauthEvent(TwitterOAuthEvent(TwitterOAuthEvent::REQUEST_TOKEN, token));
    // The key is appended as received: getTokenFromResponse() does not decode values, so none are
    // encoded again here.
    runtime::services::UrlOpener::instance()->open(
        endpoint(AUTHORIZE).toString() + QStringLiteral("?oauth_token=") + token.key, QStringLiteral("_blank"),
        runtime::services::UrlOpener::webSchemes());
}

// ---- access token

void Twitter::obtainAccessToken(const QString& pin)
{
    const UrlSigner* signer = consumer();
    if (!signer || !m_requestToken.isComplete()) {
        emitLater(&ITwitter::oauthEvent, TwitterOAuthEvent(TwitterOAuthEvent::PIN_ERROR));
        return;
    }
    const QUrl url = endpoint(ACCESS_TOKEN);
    // The request token's key travels as oauth_token, while its secret only enters the signing
    // key.
    const auto parameters = signer->sign("GET", url, {{QStringLiteral("oauth_verifier"), pin}}, m_requestToken);
    track(m_network.get(request(UrlSigner::withQuery(url, parameters))), &Twitter::accessTokenFinished);
}

void Twitter::accessTokenFinished(QNetworkReply* reply)
{
    const TwitterToken token =
        succeeded(reply) ? getTokenFromResponse(QString::fromUtf8(reply->readAll())) : TwitterToken();
    if (!token.isComplete()) {
        emit oauthEvent(TwitterOAuthEvent(TwitterOAuthEvent::PIN_ERROR));
        return;
    }
    emit oauthEvent(TwitterOAuthEvent(TwitterOAuthEvent::ACCESS_TOKEN, token));
    m_accessToken = token;
}

// ---- credential check

void Twitter::verifyAccessToken(const TwitterToken& token)
{
    const UrlSigner* signer = consumer();
    if (!signer) {
        emitLater(&ITwitter::userEvent, TwitterUserEvent(TwitterUserEvent::USER_ERROR));
        return;
    }
    const QUrl url = endpoint(VERIFY_CREDENTIALS);
    const auto parameters = signer->sign("GET", url, {}, token);
    track(m_network.get(request(UrlSigner::withQuery(url, parameters))), &Twitter::credentialsFinished);
}

void Twitter::credentialsFinished(QNetworkReply* reply)
{
    const int status = httpStatusOf(reply);
    if (!succeeded(reply)) {
        emit userEvent(TwitterUserEvent(TwitterUserEvent::USER_ERROR, {}, status));
        return;
    }
    const QJsonDocument account = QJsonDocument::fromJson(reply->readAll());
    // A 2xx answer that is not a JSON object, such as an array or broken text, is an error that
    // still carries its status, say 200. Receivers must go by the event type, not by the status.
    if (!account.isObject()) {
        emit userEvent(TwitterUserEvent(TwitterUserEvent::USER_ERROR, {}, status));
        return;
    }
    emit userEvent(TwitterUserEvent(TwitterUserEvent::USER_INFO, account.object().toVariantMap(), status));
}

// ---- status

void Twitter::setStatus(const TwitterToken& token, const QString& status)
{
    const UrlSigner* signer = consumer();
    if (!signer) {
        emitLater(&ITwitter::statusEvent, TwitterStatusEvent(TwitterStatusEvent::STATUS_ERROR));
        return;
    }
    const QUrl url = endpoint(SET_STATUS);
    UrlSigner::Parameters parameters = signer->sign("POST", url, {{QStringLiteral("status"), status}}, token);
    // The status is signed but travels in the body only: the URL keeps the OAuth parameters and the signature.
    parameters.removeIf([](const auto& parameter) { return parameter.first == QLatin1String("status"); });
    QNetworkRequest post = request(UrlSigner::withQuery(url, parameters));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Encoded by the same function as the signed parameters, so the body matches what was signed:
    // "a b" travels as "a%20b", not "a+b".
    const QByteArray body = QByteArrayLiteral("status=") + UrlSigner::encode(status);
    // Emitted synchronously, before the post starts, so it precedes either outcome. Without a
    // signer STATUS_ERROR comes alone.
    emit statusEvent(TwitterStatusEvent(TwitterStatusEvent::STATUS_SENDING));
    track(m_network.post(post, body), &Twitter::statusFinished);
}

void Twitter::statusFinished(QNetworkReply* reply)
{
    if (!succeeded(reply)) {
        emit statusEvent(TwitterStatusEvent(TwitterStatusEvent::STATUS_ERROR, httpStatusOf(reply)));
        return;
    }
    emit statusEvent(TwitterStatusEvent(TwitterStatusEvent::STATUS_SEND));
}

// ---- token answers

TwitterToken Twitter::getTokenFromResponse(const QString& text)
{
    TwitterToken token;
    const QStringList pieces = text.split(QLatin1Char('&'));
    for (const QString& piece : pieces) {
        // "oauth_token_secret=cd=" splits into three parts and is skipped; the secret then stays
        // empty, isComplete() is false and the caller reports an error.
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        if (parts.at(0) == QLatin1String("oauth_token"))
            token.key = parts.at(1);
        else if (parts.at(0) == QLatin1String("oauth_token_secret"))
            token.secret = parts.at(1);
    }
    return token;
}

} // namespace brenholt::twitter
