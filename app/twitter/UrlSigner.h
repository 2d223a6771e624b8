#pragma once

// Signs requests the OAuth 1.0 way (RFC 5849, HMAC-SHA1) with every OAuth parameter in the URL's query, never in
// a header: the signature comes from QOAuth1Signature, the parameter list and the query text are built here, so
// that no version or realm parameter is added.
//
//   UrlSigner signer(consumerKey, consumerSecret);
//   const auto parameters = signer.sign("GET", url, {{"oauth_verifier", pin}}, requestToken);
//   QUrl signedUrl = UrlSigner::withQuery(url, parameters);
//
// Encoding of names and values: the UTF-8 bytes, every byte but A-Z, a-z, 0-9, "-", ".", "_" and "~" written as
// "%" and two upper-case hexadecimal digits.

#include "app/twitter/TwitterToken.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

namespace brenholt::twitter {

class UrlSigner {
public:
    using Parameters = QList<QPair<QString, QString>>;

    UrlSigner(QString consumerKey, QString consumerSecret);

    // The request's own parameters with oauth_consumer_key, oauth_nonce, oauth_timestamp, oauth_signature_method,
    // oauth_token (when the token has a key) and oauth_signature added, sorted as they travel. `url` carries no
    // query.
    Parameters sign(const QByteArray& method, const QUrl& url, const Parameters& own, const TwitterToken& token) const;

    // The Base64 HMAC-SHA1 signature of the parameters (oauth_signature left out) under the consumer secret and
    // the token secret.
    static QByteArray signature(const QByteArray& method, const QUrl& url, const Parameters& parameters,
                                const QString& consumerSecret, const QString& tokenSecret);
    static QByteArray encode(const QString& text);
    // name=value pairs, both encoded, sorted by encoded name then value, joined by "&".
    static QByteArray query(const Parameters& parameters);
    static QUrl withQuery(const QUrl& url, const Parameters& parameters);

    // Tests fix the nonce and the clock (seconds since 1970).
    void setNonceSource(std::function<QString()> nonce) { m_nonce = std::move(nonce); }
    void setClock(std::function<qint64()> seconds) { m_seconds = std::move(seconds); }

private:
    QString m_consumerKey;
    QString m_consumerSecret;
    std::function<QString()> m_nonce;
    std::function<qint64()> m_seconds;
};

} // namespace brenholt::twitter
