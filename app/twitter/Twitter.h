#pragma once

// The app's client of the Twitter REST API: the OAuth 1.0 PIN flow, the credential check and the status post,
// every request URL-signed (UrlSigner) and sent over HTTPS with the peer's certificate checked. It stores
// nothing; it answers only through ITwitter's signals, and reports every failure (a network error, an answer
// outside 2xx, a token answer without both texts) with the error events.
//
//   auto* twitter = new brenholt::twitter::Twitter(consumerKey, consumerSecret, this);
//   connect(twitter, &ITwitter::oauthEvent, this, &Share::oauthEvent);
//   twitter->authenticate();                    // REQUEST_TOKEN, then the authorisation page opens outside
//   twitter->obtainAccessToken(pin);            // ACCESS_TOKEN, or PIN_ERROR
//   twitter->verifyAccessToken(token);          // USER_INFO with the account, or USER_ERROR
//   twitter->setStatus(token, text);            // STATUS_SENDING, then STATUS_SEND or STATUS_ERROR
//
// Requests in flight are aborted when the client is destroyed; their answers are not delivered. Where the service
// is reached is a Service value: the build setting's host by default; tests point it at a local server whose
// certificate they trust.

#include "app/twitter/ITwitter.h"
#include "app/twitter/UrlSigner.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

class QNetworkReply;

namespace brenholt::twitter {

class Twitter final : public ITwitter {
    Q_OBJECT
public:
    // The endpoints' paths; every endpoint is https on the service's host.
    static inline const QString REQUEST_TOKEN = QStringLiteral("/oauth/request_token");
    static inline const QString AUTHORIZE = QStringLiteral("/oauth/authorize");
    static inline const QString ACCESS_TOKEN = QStringLiteral("/oauth/access_token");
    static inline const QString VERIFY_CREDENTIALS = QStringLiteral("/1.1/account/verify_credentials.json");
    static inline const QString SET_STATUS = QStringLiteral("/1/statuses/update.xml");

    // Where the API is reached. Always HTTPS; certificates are checked against the system's authorities and the
    // extra ones given here.
    struct Service {
        QString host;
        int port = -1; // the scheme's own
        QList<QSslCertificate> extraAuthorities;
    };
    // The build setting's host, port 443, the system's authorities.
    static Service defaultService();

    explicit Twitter(QObject* parent = nullptr);
    Twitter(const QString& consumerKey, const QString& consumerSecret, QObject* parent = nullptr);
    ~Twitter() override;

    void setConsumerKey(const QString& key) override;
    void setConsumerSecret(const QString& secret) override;
    void authenticate() override;
    void obtainAccessToken(const QString& pin) override;
    void verifyAccessToken(const TwitterToken& token) override;
    void setStatus(const TwitterToken& token, const QString& status) override;

    void setAccessToken(const TwitterToken& token) { m_accessToken = token; }
    TwitterToken accessToken() const { return m_accessToken; }
    TwitterToken requestToken() const { return m_requestToken; }

    // Reads a token from a form-encoded answer ("oauth_token=…&oauth_token_secret=…"): pieces that do not split
    // into exactly a name and a value are skipped, other names ignored, values taken without decoding, a later
    // piece wins.
    static TwitterToken getTokenFromResponse(const QString& text);

    void setService(const Service& service) { m_service = service; }
    Service service() const { return m_service; }
    // https://host[:port]/path
    QUrl endpoint(const QString& path) const;
    // The TLS settings of every request: peer verification on, the service's extra authorities trusted.
    QSslConfiguration sslConfiguration() const;

    // Tests fix the nonce and the clock of the signer made at the first request.
    void setNonceSource(std::function<QString()> nonce) { m_nonceSource = std::move(nonce); }
    void setClock(std::function<qint64()> seconds) { m_clock = std::move(seconds); }

private:
    Q_DISABLE_COPY(Twitter)

    using Handler = void (Twitter::*)(QNetworkReply* reply);

    // The signer, made at the first signed request once both consumer texts are given (both non-empty).
    const UrlSigner* consumer();
    QNetworkRequest request(const QUrl& url) const;
    void track(QNetworkReply* reply, Handler handler);
    // Emits `event` later, from the event loop (a request that cannot be made answers like a failed one).
    template <class Event> void emitLater(void (ITwitter::*signal)(const Event&), Event event);

    void requestTokenFinished(QNetworkReply* reply);
    void accessTokenFinished(QNetworkReply* reply);
    void credentialsFinished(QNetworkReply* reply);
    void statusFinished(QNetworkReply* reply);

    std::optional<QString> m_consumerKey;
    std::optional<QString> m_consumerSecret;
    std::optional<UrlSigner> m_consumer;
    TwitterToken m_requestToken;
    TwitterToken m_accessToken;
    Service m_service;
    std::function<QString()> m_nonceSource;
    std::function<qint64()> m_clock;
    QNetworkAccessManager m_network;
    QSet<QNetworkReply*> m_replies;
};

} // namespace brenholt::twitter
