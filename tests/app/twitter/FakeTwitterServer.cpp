/*
 * Plays Twitter's OAuth 1.0a service over HTTPS on the loopback address, so a client can sign in
 * and post without the network. Each request is recorded first, then answered with the profile
 * picture, a scripted reply or the result of real checks. Those checks recompute the HMAC-SHA1
 * signature on their own and compare it with the one sent. Departures from the protocol gather in
 * one list, so a test can read what was wrong after a refused request. Nonces, accepted tokens and
 * posted statuses are kept for the life of the server.
 */
#include "tests/app/twitter/FakeTwitterServer.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPainter>
#include <QSslKey>
#include <QTcpSocket>

#include <algorithm>

namespace qor::testsupport {

namespace {

using brenholt::twitter::Twitter;
using Parameters = QList<QPair<QString, QString>>;

// Shared by pictureUrl() and answer(), so the address handed out is always one the server answers.
const QString kPicturePath = QStringLiteral("/profile/qor_fan.png");

// A file that cannot be opened gives an empty array, just like an empty file, so callers cannot
// tell the two apart.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// name=value pairs, percent-decoded; with `form` a "+" is a blank (form bodies).
Parameters decodePairs(const QByteArray& text, bool form)
{
    Parameters pairs;
    // Splitting an empty array gives one empty piece, which would become a pair without a name and
    // end up in the signature.
    if (text.isEmpty())
        return pairs;
    for (QByteArray piece : text.split('&')) {
        // Blanks are restored before percent-decoding, so an encoded plus survives: "a+b%2Bc"
        // becomes "a b+c".
        if (form)
            piece.replace('+', ' ');
        // Only the first "=" separates, so "a=b=c" gives the value "b=c", and a piece without "="
        // gets an empty value.
        const qsizetype at = piece.indexOf('=');
        const QByteArray name = at < 0 ? piece : piece.left(at);
        const QByteArray value = at < 0 ? QByteArray() : piece.mid(at + 1);
        // Decoding comes after splitting, so an encoded "&" or "=" inside a value does not cut it
        // apart.
        pairs.append({QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return pairs;
}

QByteArray picturePng()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(QColor(0x1d, 0xa1, 0xf2));
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(12, 8, 24, 24);
    // The painter has to finish before the image is saved, as it may still hold drawing on it.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// The certificate and key are set before listening, so the server can already speak TLS when the
// first client connects. Port 0 lets the system pick a free port, which keeps parallel runs apart.
// The chosen number goes into every URL and signature here. The access token is accepted from the
// start, so tests can skip the sign-in.
FakeTwitterServer::FakeTwitterServer(QObject* parent)
    : QAbstractHttpServer(parent)
{
    const QSslKey key(readFile(QStringLiteral(QOR_FAKE_TWITTER_DIR "/fake-twitter.key")), QSsl::Rsa);
    sslSetup(certificate(), key);
    m_port = listen(QHostAddress::LocalHost, 0);
    acceptToken(AccessToken);
}

FakeTwitterServer::~FakeTwitterServer() = default;

QSslCertificate FakeTwitterServer::certificate()
{
    return QSslCertificate(readFile(QStringLiteral(QOR_FAKE_TWITTER_DIR "/fake-twitter.crt")));
}

// Hands the client the server's own certificate along with host and port, so it can verify the
// connection to this loopback address.
Twitter::Service FakeTwitterServer::service() const
{
    return {QStringLiteral("127.0.0.1"), m_port, {certificate()}};
}

QString FakeTwitterServer::pictureUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(kPicturePath);
}

// Replies queue up per path and are used in order, one per request. With two scripted for a path,
// its third request gets the normal checks again.
void FakeTwitterServer::script(const QString& path, int status, const QByteArray& body)
{
    m_scripted[path].append({status, body});
}

// Returns copies in order of arrival. Refused and scripted requests are included, because
// recording happens before answering.
QList<FakeTwitterServer::Received> FakeTwitterServer::received(const QString& path) const
{
    QList<Received> found;
    std::copy_if(m_received.cbegin(), m_received.cend(), std::back_inserter(found),
                 [&](const Received& r) { return r.path == path; });
    return found;
}

// Percent-encoding as OAuth demands it: a blank becomes "%20", never "+", and "é" becomes
// "%C3%A9". The hex digits must be upper case, since the signature is computed over these exact
// bytes.
QByteArray FakeTwitterServer::encode(const QByteArray& utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : utf8) {
        // Where char is signed, bytes above 0x7F are negative and would index outside the hex
        // table without this cast.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~') {
            out += char(b);
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    return out;
}

// Builds the signature from the plain parameters. Names and values are encoded once for the pairs
// and again as part of the base string, so status "a b" is first "status=a%20b" and then
// "status%3Da%2520b". oauth_signature is left out because it cannot cover itself.
QByteArray FakeTwitterServer::expectedSignature(const QByteArray& method, const QString& url,
                                                const Parameters& parameters, const QString& consumerSecret,
                                                const QString& tokenSecret)
{
    QList<QByteArray> pairs;
    for (const auto& [name, value] : parameters) {
        if (name != QLatin1String("oauth_signature"))
            pairs.append(encode(name.toUtf8()) + '=' + encode(value.toUtf8()));
    }
    // Sorting the encoded pairs makes the result independent of the order in which the client sent
    // them.
    std::sort(pairs.begin(), pairs.end());
    const QByteArray base = method + '&' + encode(url.toUtf8()) + '&' + encode(pairs.join('&'));
    // The "&" stays even when the token secret is empty, as in the request-token step.
    const QByteArray key = encode(consumerSecret.toUtf8()) + '&' + encode(tokenSecret.toUtf8());
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

// Adds every departure to the list instead of stopping at the first. The result is true only if
// the list is empty, including entries the caller put there earlier, so a wrong method is refused
// here too.
bool FakeTwitterServer::checkSigned(const QHttpServerRequest& request, const Received& received,
                                    const QString& tokenSecret, QStringList& problems)
{
    Parameters all = decodePairs(received.rawQuery, false);
    // A form body counts towards the signature, other bodies do not. The oauth_ values themselves
    // are looked up among the query parameters only.
    if (received.method == "POST" && received.contentType.startsWith("application/x-www-form-urlencoded"))
        all += decodePairs(received.body, true);
    const auto& p = received.parameters;
    if (p.value(QStringLiteral("oauth_consumer_key")) != ConsumerKey)
        problems << QStringLiteral("consumer key");
    if (p.value(QStringLiteral("oauth_signature_method")) != QLatin1String("HMAC-SHA1"))
        problems << QStringLiteral("signature method");
    const QString nonce = p.value(QStringLiteral("oauth_nonce"));
    if (nonce.isEmpty() || m_nonces.contains(nonce))
        problems << QStringLiteral("nonce not fresh");
    // Remembered even if other checks fail, so a client that retries must create a new nonce.
    m_nonces.insert(nonce);
    bool timeOk = false;
    const qint64 timestamp = p.value(QStringLiteral("oauth_timestamp")).toLongLong(&timeOk);
    // A missing or non-numeric timestamp fails the conversion. Otherwise up to 300 seconds either
    // way is accepted, and 301 is not.
    if (!timeOk || qAbs(timestamp - QDateTime::currentSecsSinceEpoch()) > 300)
        problems << QStringLiteral("timestamp");
    if (p.contains(QStringLiteral("oauth_version")) || p.contains(QStringLiteral("realm")))
        problems << QStringLiteral("version or realm sent");
    if (!request.value("Authorization").isEmpty())
        problems << QStringLiteral("Authorization header sent");
    // The signed address carries the port but not the query, whose parameters are signed
    // separately.
    const QString url = QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(received.path);
    const QByteArray expected = expectedSignature(received.method, url, all, ConsumerSecret, tokenSecret);
    if (p.value(QStringLiteral("oauth_signature")).toLatin1() != expected)
        problems << QStringLiteral("signature");
    return problems.isEmpty();
}

// Prefixes each problem with the path, as in "<path>: timestamp", and builds the 401 reply, so
// refusing and recording cannot drift apart.
FakeTwitterServer::Answer FakeTwitterServer::refuse(const QString& path, const QStringList& problems)
{
    for (const QString& problem : problems)
        m_problems << path + QStringLiteral(": ") + problem;
    return {401, QByteArrayLiteral("refused")};
}

// The order decides: the picture needs no signature and ignores scripts, and a scripted reply
// bypasses all checks, so its nonce is not recorded either. After that each endpoint gathers its
// own problems and passes them to checkSigned().
FakeTwitterServer::Answer FakeTwitterServer::answer(const QHttpServerRequest& request, const Received& received)
{
    const QString& path = received.path;
    if (path == kPicturePath)
        return {200, picturePng(), QByteArrayLiteral("image/png")};
    // A used-up queue stays in the map, hence the test for emptiness before taking a reply.
    if (auto it = m_scripted.find(path); it != m_scripted.end() && !it->isEmpty())
        return it->takeFirst();

    const auto& p = received.parameters;
    QStringList problems;
    if (path == Twitter::REQUEST_TOKEN) {
        if (received.method != "GET")
            problems << QStringLiteral("method");
        if (p.value(QStringLiteral("oauth_callback")) != QLatin1String("oob"))
            problems << QStringLiteral("callback not oob");
        // No token exists yet at this step, so the request is signed with the consumer secret
        // alone.
        if (p.contains(QStringLiteral("oauth_token")))
            problems << QStringLiteral("token sent");
        if (!checkSigned(request, received, QString(), problems))
            return refuse(path, problems);
        return {200, "oauth_token=" + RequestToken.key.toUtf8() +
                         "&oauth_token_secret=" + RequestToken.secret.toUtf8() + "&oauth_callback_confirmed=true"};
    }
    if (path == Twitter::ACCESS_TOKEN) {
        if (received.method != "GET")
            problems << QStringLiteral("method");
        if (p.value(QStringLiteral("oauth_token")) != RequestToken.key)
            problems << QStringLiteral("request token");
        if (!checkSigned(request, received, RequestToken.secret, problems))
            return refuse(path, problems);
        // Compared only after the signature has passed, so a badly signed request is reported even
        // if its PIN is wrong too.
        if (p.value(QStringLiteral("oauth_verifier")) != m_pin)
            return {401, QByteArrayLiteral("Invalid oauth_verifier parameter")}; // a wrong PIN is no fault
        return {200, "oauth_token=" + AccessToken.key.toUtf8() + "&oauth_token_secret=" + AccessToken.secret.toUtf8() +
                         "&user_id=1234&screen_name=" + ScreenName.toUtf8()};
    }
    if (path == Twitter::VERIFY_CREDENTIALS || path == Twitter::SET_STATUS) {
        const QByteArray method = path == Twitter::SET_STATUS ? "POST" : "GET";
        if (received.method != method)
            problems << QStringLiteral("method");
        const QString token = p.value(QStringLiteral("oauth_token"));
        // An unknown token has no secret to check a signature with, so the reply comes at once and
        // nothing is added to the problem list.
        if (!m_accepted.contains(token))
            return {401, QByteArrayLiteral(R"({"errors":[{"code":89,"message":"Invalid or expired token."}]})")};
        if (path == Twitter::SET_STATUS && received.rawQuery.contains("status="))
            problems << QStringLiteral("status in the URL");
        if (!checkSigned(request, received, m_accepted.value(token), problems))
            return refuse(path, problems);
        if (path == Twitter::SET_STATUS) {
            // The body must hold exactly one pair, named status. The text is stored decoded, so
            // "Hi+there%21" is kept as "Hi there!".
            const auto form = decodePairs(received.body, true);
            if (form.size() != 1 || form.first().first != QLatin1String("status"))
                return refuse(path, {QStringLiteral("body")});
            m_statuses << form.first().second;
            return {200, QByteArrayLiteral("<status><id>1</id></status>"), QByteArrayLiteral("application/xml")};
        }
        // The picture address points back to this server, so the client's follow-up download stays
        // local.
        QJsonObject account{{QStringLiteral("screen_name"), ScreenName},
                            {QStringLiteral("profile_image_url"), pictureUrl()}};
        return {200, QJsonDocument(account).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json")};
    }
    return {404, QByteArrayLiteral("not found")};
}

bool FakeTwitterServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Received received;
    // Other methods become "OTHER", which fails every method check in answer().
    received.method = request.method() == QHttpServerRequest::Method::Post  ? QByteArrayLiteral("POST")
                      : request.method() == QHttpServerRequest::Method::Get ? QByteArrayLiteral("GET")
                                                                            : QByteArrayLiteral("OTHER");
    received.path = request.url().path();
    // The query is kept encoded so that decodePairs() can split it before decoding.
    received.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
    // Decoded without the form rule, so a literal "+" in a Base64 signature is not turned into a
    // blank.
    for (const auto& [name, value] : decodePairs(received.rawQuery, false))
        received.parameters.insert(name, value);
    received.body = request.body();
    received.contentType = request.value("Content-Type");
    m_received.append(received);

    const Answer reply = answer(request, received);
    auto responder = makeResponder(request, socket);
    responder.write(reply.body, reply.contentType, QHttpServerResponder::StatusCode(reply.status));
    // Tells the base class that the request was dealt with. Unknown paths also end here, with the
    // 404 from answer().
    return true;
}

void FakeTwitterServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace qor::testsupport
