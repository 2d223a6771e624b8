/*
 * Builds the signed parameter list of a request and the query text that carries it. sign() adds
 * the OAuth parameters to the request's own, has signature() compute the HMAC over them and
 * appends the result; withQuery() then writes the list into the URL through query(). Signing and
 * sending must use the same URL and values, since the service recomputes the signature from what
 * it receives.
 */
#include "app/twitter/UrlSigner.h"

#include <QDateTime>
#include <QOAuth1Signature>
#include <QUuid>

#include <algorithm>

namespace brenholt::twitter {

namespace {

const QByteArray kUnreserved = QByteArrayLiteral("-._~");

QString freshNonce()
{
    // Id128 gives 32 hexadecimal digits without braces or hyphens, so the nonce needs no
    // percent-encoding.
    return QUuid::createUuid().toString(QUuid::Id128);
}

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

QOAuth1Signature::HttpRequestMethod methodOf(const QByteArray& method)
{
    using M = QOAuth1Signature::HttpRequestMethod;
    if (method == "GET")
        return M::Get;
    if (method == "POST")
        return M::Post;
    if (method == "PUT")
        return M::Put;
    if (method == "DELETE")
        return M::Delete;
    // The comparisons are exact and upper-case; any text other than the four above is signed as
    // HEAD.
    return M::Head;
}

} // namespace

UrlSigner::UrlSigner(QString consumerKey, QString consumerSecret)
    : m_consumerKey(std::move(consumerKey))
    , m_consumerSecret(std::move(consumerSecret))
    , m_nonce(freshNonce)
    , m_seconds(nowSeconds)
{
}

QByteArray UrlSigner::encode(const QString& text)
{
    return QUrl::toPercentEncoding(text, kUnreserved);
}

QByteArray UrlSigner::query(const Parameters& parameters)
{
    QList<QPair<QByteArray, QByteArray>> encoded;
    encoded.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        encoded.append({encode(name), encode(value)});
    // Sorted after encoding, because the order is that of the encoded bytes. The pairs b="1" and
    // a="x y" become "a=x%20y&b=1".
    std::sort(encoded.begin(), encoded.end());
    QByteArray text;
    for (const auto& [name, value] : encoded) {
        if (!text.isEmpty())
            text += '&';
        text += name + '=' + value;
    }
    return text;
}

QUrl UrlSigner::withQuery(const QUrl& url, const Parameters& parameters)
{
    QUrl result = url;
    // Replaces any query the URL had. The text is already percent-encoded, so it is parsed
    // strictly, as it stands.
    result.setQuery(QString::fromLatin1(query(parameters)), QUrl::StrictMode);
    return result;
}

QByteArray UrlSigner::signature(const QByteArray& method, const QUrl& url, const Parameters& parameters,
                                const QString& consumerSecret, const QString& tokenSecret)
{
    // A multimap, so a name given twice keeps both values in the signature.
    QMultiMap<QString, QVariant> signed_;
    for (const auto& [name, value] : parameters) {
        if (name != QLatin1String("oauth_signature"))
            signed_.insert(name, value);
    }
    QOAuth1Signature signer(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment), consumerSecret, tokenSecret,
                            methodOf(method), signed_);
    return signer.hmacSha1().toBase64();
}

UrlSigner::Parameters UrlSigner::sign(const QByteArray& method, const QUrl& url, const Parameters& own,
                                      const TwitterToken& token) const
{
    Parameters parameters = own;
    parameters.append({QStringLiteral("oauth_consumer_key"), m_consumerKey});
    parameters.append({QStringLiteral("oauth_nonce"), m_nonce()});
    parameters.append({QStringLiteral("oauth_timestamp"), QString::number(m_seconds())});
    parameters.append({QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")});
    // Without a key there is no oauth_token, and the token secret is passed as empty too, as in
    // the request-token call.
    if (!token.key.isEmpty())
        parameters.append({QStringLiteral("oauth_token"), token.key});
    const QByteArray hmac =
        signature(method, url, parameters, m_consumerSecret, token.key.isEmpty() ? QString() : token.secret);
    // Appended only now, because the signature covers all the others. Its Base64 text can hold
    // "+", "/" and "=", which query() encodes, "=" as "%3D".
    parameters.append({QStringLiteral("oauth_signature"), QString::fromLatin1(hmac)});
    std::sort(parameters.begin(), parameters.end(), [](const auto& a, const auto& b) {
        return std::pair(encode(a.first), encode(a.second)) < std::pair(encode(b.first), encode(b.second));
    });
    return parameters;
}

} // namespace brenholt::twitter
