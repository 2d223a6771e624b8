// The Twitter client: the signer against the standard's worked examples, the exact query and body encodings,
// token answers, and every call against the fake service on loopback, which checks each signature and field over
// HTTPS with its certificate checked.

#include "app/twitter/Twitter.h"
#include "app/twitter/UrlSigner.h"
#include "runtime/services/UrlOpener.h"
#include "tests/app/twitter/FakeTwitterServer.h"

#include <QMessageAuthenticationCode>
#include <QSignalSpy>
#include <QTest>

using brenholt::twitter::ITwitter;
using brenholt::twitter::Twitter;
using brenholt::twitter::TwitterToken;
using brenholt::twitter::UrlSigner;
using brenholt::twitter::event::TwitterOAuthEvent;
using brenholt::twitter::event::TwitterStatusEvent;
using brenholt::twitter::event::TwitterUserEvent;
using qor::testsupport::FakeTwitterServer;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;

// QTest::addColumn and QFETCH carry table values through Qt's metatype system, so the two custom
// types that serve as columns below are declared to it here.
Q_DECLARE_METATYPE(TwitterToken)
Q_DECLARE_METATYPE(UrlSigner::Parameters)

namespace {

// Every event of a client, by type, in order.
struct EventLog : QObject {
    // All three connections append here, so this list keeps the order across the three signals.
    // The other lists take entries from one signal each, so their indexes do not match this one:
    // after the full PIN flow there are three types, two tokens and one user.
    QStringList types;
    QList<TwitterToken> tokens;
    QList<TwitterUserEvent> users;
    QList<TwitterStatusEvent> statuses;

    // The log is the context object of each connection, so a connection ends as soon as either
    // side is destroyed. A log may therefore outlive its client, which
    // destroyedClientAnswersNothing relies on when it reads the log afterwards.
    explicit EventLog(ITwitter* twitter)
    {
        // A token is stored for error events as well, so tokens.last() belongs to the latest OAuth
        // event whatever its type.
        connect(twitter, &ITwitter::oauthEvent, this, [this](const TwitterOAuthEvent& e) {
            types << e.type();
            tokens << e.token();
        });
        connect(twitter, &ITwitter::userEvent, this, [this](const TwitterUserEvent& e) {
            types << e.type();
            users << e;
        });
        connect(twitter, &ITwitter::statusEvent, this, [this](const TwitterStatusEvent& e) {
            types << e.type();
            statuses << e;
        });
    }
};

// Gives lookup by name over the signer's ordered list. A name that occurs twice collapses to its
// last value, so a doubled parameter cannot be seen here; parametersAndQuery compares the whole
// URL for that.
QMap<QString, QString> asMap(const UrlSigner::Parameters& parameters)
{
    QMap<QString, QString> map;
    for (const auto& [name, value] : parameters)
        map.insert(name, value);
    return map;
}

} // namespace

// Each test function, and each row of a data table, runs between its own init() and cleanup(), so
// the requests, problems, scripted answers and opened pages of one row do not reach the next. The
// signer tests use no client, but the server is started for them too.
class TwitterClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standardExamples_data();
    void standardExamples();
    void parametersAndQuery();
    void encoding_data();
    void encoding();
    void withoutTokenSignsWithConsumerSecretAndAmpersand();
    void tokenFromResponse_data();
    void tokenFromResponse();

    void pinFlowAgainstTheService();
    void pinWithLeadingZeroIsSentUnchanged();
    void statusTravelsInTheBody_data();
    void statusTravelsInTheBody();
    void failuresEmitTheErrorEvents_data();
    void failuresEmitTheErrorEvents();
    void missingConsumerSendsNothing();
    void theServiceCatchesAWrongSignature();
    void untrustedCertificateIsRefused();
    void destroyedClientAnswersNothing();

private:
    // Answers a client with the consumer texts the server expects. The pointer stays valid until
    // the next call of client() or until cleanup(), because m_twitter owns the object.
    Twitter* client();

    // The declaration order matters: members are destroyed from last to first, so the client goes
    // before the override, the override before the opener it points to, and the server last.
    // cleanup() follows the same order.
    std::unique_ptr<FakeTwitterServer> m_server;
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<UrlOpener::Override> m_openerOverride;
    std::unique_ptr<Twitter> m_twitter;
};

void TwitterClientTest::init()
{
    m_server = std::make_unique<FakeTwitterServer>();
    // When this check fails, QtTest does not run the test function, so a server that found no port
    // shows up here and not as a row of timeouts.
    QVERIFY(m_server->isListening());
    m_opener = std::make_unique<RecordingUrlOpener>();
    // Takes a plain pointer, so the opener has to live longer than the override. With it in place
    // the tests read the pages the client asked for from opened().
    m_openerOverride = std::make_unique<UrlOpener::Override>(m_opener.get());
}

void TwitterClientTest::cleanup()
{
    // The client goes first, while the server and the opener are still there, so requests still
    // under way are dropped before anything they depend on disappears.
    m_twitter.reset();
    m_openerOverride.reset();
    m_opener.reset();
    m_server.reset();
}

Twitter* TwitterClientTest::client()
{
    // Assigning here destroys an earlier client of the same test, together with its requests.
    m_twitter = std::make_unique<Twitter>(FakeTwitterServer::ConsumerKey, FakeTwitterServer::ConsumerSecret);
    m_twitter->setService(m_server->service());
    return m_twitter.get();
}

// ---- signer

// The three signed requests of the standard's example (RFC 5849, section 1.2).
void TwitterClientTest::standardExamples_data()
{
    // The column names have to match the names in QFETCH exactly, and the template types have to
    // match as well, since both are looked up at run time.
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<UrlSigner::Parameters>("own");
    QTest::addColumn<TwitterToken>("token");
    QTest::addColumn<QString>("nonce");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QString>("signature");

    // The expected signatures are plain Base64, with "/" and "=" as they are. Percent encoding
    // comes later, when the signature is put into a URL, which parametersAndQuery shows.
    QTest::newRow("temporary credentials, no token")
        << QByteArray("POST") << QUrl("https://photos.example.net/initiate")
        << UrlSigner::Parameters{{"oauth_callback", "http://printer.example.com/ready"}} << TwitterToken() << "wIjqoS"
        << qint64(137131200) << "74KNZJeDHnMBp0EMJ9ZHt/XKycU=";
    QTest::newRow("token credentials") << QByteArray("POST") << QUrl("https://photos.example.net/token")
                                       << UrlSigner::Parameters{{"oauth_verifier", "hfdp7dh39dks9884"}}
                                       << TwitterToken{"hh5s93j4hdidpola", "hdhd0244k9j7ao03"} << "walatlh"
                                       << qint64(137131201) << "gKgrFCywp7rO0OXSjdot/IHF7IU=";
    // The parameters of the request itself are signed together with the OAuth ones, so changing
    // "file" or "size" would change the signature.
    QTest::newRow("protected resource") << QByteArray("GET") << QUrl("http://photos.example.net/photos")
                                        << UrlSigner::Parameters{{"file", "vacation.jpg"}, {"size", "original"}}
                                        << TwitterToken{"nnpp935s01sl7vtp", "pfkkdhi9sl3r4s00"} << "chapoH"
                                        << qint64(137131202) << "MdpQcU8iPSUjWoN/UDMsK2sui9I=";
}

void TwitterClientTest::standardExamples()
{
    QFETCH(QByteArray, method);
    QFETCH(QUrl, url);
    QFETCH(UrlSigner::Parameters, own);
    QFETCH(TwitterToken, token);
    QFETCH(QString, nonce);
    QFETCH(qint64, timestamp);
    QFETCH(QString, signature);

    UrlSigner signer(QStringLiteral("dpf43f3p2l4k3l03"), QStringLiteral("kd94hf93k423kf44"));
    // The nonce and the time are part of the signed text. Both are pinned to the values of the
    // example, otherwise the signature would differ on each run and could not be compared with a
    // fixed one.
    signer.setNonceSource([nonce] { return nonce; });
    signer.setClock([timestamp] { return timestamp; });
    const auto parameters = asMap(signer.sign(method, url, own, token));
    QCOMPARE(parameters.value("oauth_signature"), signature);
    QCOMPARE(parameters.value("oauth_nonce"), nonce);
    QCOMPARE(parameters.value("oauth_timestamp"), QString::number(timestamp));
    // For the row without a token the key is empty, so both sides are false; for the two others
    // both are true. An empty oauth_token must not be sent, because it would also enter the signed
    // text.
    QCOMPARE(parameters.contains("oauth_token"), !token.key.isEmpty());
    // The examples were signed without a version. Adding one would change the base string and so
    // the signature, and the realm never belongs to the signed parameters.
    QVERIFY(!parameters.contains("oauth_version"));
    QVERIFY(!parameters.contains("realm"));
}

// The signed URL: every parameter once, sorted by name, the signature encoded; nothing else in the query.
void TwitterClientTest::parametersAndQuery()
{
    UrlSigner signer(QStringLiteral("dpf43f3p2l4k3l03"), QStringLiteral("kd94hf93k423kf44"));
    signer.setNonceSource([] { return QStringLiteral("chapoH"); });
    signer.setClock([] { return qint64(137131202); });
    const QUrl url("http://photos.example.net/photos");
    // The parameters go in with "size" before "file", while the expected URL has "file" first, so
    // the order must come from the signer and not from the caller.
    const auto parameters = signer.sign("GET", url, {{"size", "original"}, {"file", "vacation.jpg"}},
                                        {"nnpp935s01sl7vtp", "pfkkdhi9sl3r4s00"});
    // The comparison is made on the encoded bytes to catch an encoding done twice or not at all:
    // the "/" of the signature has to arrive as %2F, neither as "/" nor as %252F, and the final
    // "=" as %3D.
    QCOMPARE(UrlSigner::withQuery(url, parameters).toEncoded(),
             QByteArray("http://photos.example.net/photos?file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03"
                        "&oauth_nonce=chapoH&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D"
                        "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202&oauth_token=nnpp935s01sl7vtp"
                        "&size=original"));
}

void TwitterClientTest::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved kept") << "AZaz09-._~" << QByteArray("AZaz09-._~");
    // In a form encoding a blank may become "+", but OAuth demands %20. A real plus therefore has
    // to become %2B, so that the two stay apart.
    QTest::newRow("blank is %20, never +") << "a b+c" << QByteArray("a%20b%2Bc");
    // The asterisk, the exclamation mark, the quote and the parentheses are encoded too, although
    // many URL encoders leave them alone. OAuth keeps letters, digits and the four signs of the
    // row above, nothing else.
    QTest::newRow("delimiters") << "&=?/#%:*!'()" << QByteArray("%26%3D%3F%2F%23%25%3A%2A%21%27%28%29");
    // The encoding works on UTF-8 bytes, not on characters: é gives two bytes (C3 A9), € three (E2
    // 82 AC), and the Arabic letter two (D9 82).
    QTest::newRow("UTF-8, upper-case hex") << QString::fromUtf8("é€ ق") << QByteArray("%C3%A9%E2%82%AC%20%D9%82");
    // In a QString this character is a pair of surrogates. The pair has to become one sequence of
    // four bytes; encoding the halves one by one would give a different and invalid result.
    QTest::newRow("outside the BMP") << QString::fromUtf8("🚗") << QByteArray("%F0%9F%9A%97");
}

void TwitterClientTest::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(UrlSigner::encode(text), encoded);
    QCOMPARE(FakeTwitterServer::encode(text.toUtf8()), encoded); // the fake's own encoder agrees
}

// Without a token the key is the encoded consumer secret and "&" alone, and no oauth_token travels.
void TwitterClientTest::withoutTokenSignsWithConsumerSecretAndAmpersand()
{
    // The secret holds a blank and an ampersand, both of which have to be encoded before the
    // separator is added: "C S&" becomes "C%20S%26", and with the separator the key is
    // "C%20S%26&".
    UrlSigner signer(QStringLiteral("ck"), QStringLiteral("C S&"));
    signer.setNonceSource([] { return QStringLiteral("n1"); });
    signer.setClock([] { return qint64(1700000000); });
    const QUrl url("https://api.example.com/oauth/request_token");
    const auto parameters = signer.sign("GET", url, {{"oauth_callback", "oob"}}, {});
    const auto map = asMap(parameters);
    QVERIFY(!map.contains("oauth_token"));
    // The base string is method, URL and parameter list, each encoded and joined by a bare "&".
    // The list is encoded as a whole, so its own "=" appears as %3D and its "&" as %26, with the
    // names in sorted order.
    const QByteArray base = "GET&https%3A%2F%2Fapi.example.com%2Foauth%2Frequest_token&"
                            "oauth_callback%3Doob%26oauth_consumer_key%3Dck%26oauth_nonce%3Dn1%26"
                            "oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000000";
    const QByteArray expected =
        QMessageAuthenticationCode::hash(base, "C%20S%26&", QCryptographicHash::Sha1).toBase64();
    QCOMPARE(map.value("oauth_signature").toLatin1(), expected);
    // A token secret without a token key is not used either.
    const auto withSecretOnly = asMap(signer.sign("GET", url, {{"oauth_callback", "oob"}}, {"", "ignored"}));
    QCOMPARE(withSecretOnly.value("oauth_signature").toLatin1(), expected);
}

void TwitterClientTest::tokenFromResponse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TwitterToken>("token");
    QTest::newRow("both and a third pair")
        << "oauth_token=abc&oauth_token_secret=xyz&oauth_callback_confirmed=true" << TwitterToken{"abc", "xyz"};
    QTest::newRow("secret first") << "oauth_token_secret=xyz&oauth_token=abc" << TwitterToken{"abc", "xyz"};
    QTest::newRow("only the token") << "oauth_token=abc" << TwitterToken{"abc", ""};
    // A piece counts only when it splits into exactly one name and one value. "oauth_token=a=b"
    // has two equals signs, so the key stays empty while the secret of the next piece is still
    // read.
    QTest::newRow("two equals signs skipped") << "oauth_token=a=b&oauth_token_secret=s" << TwitterToken{"", "s"};
    QTest::newRow("no value skipped") << "oauth_token&oauth_token_secret=s" << TwitterToken{"", "s"};
    QTest::newRow("later piece wins") << "oauth_token=a&oauth_token=b" << TwitterToken{"b", ""};
    // Nothing is translated: %2F stays three characters and the plus stays a plus.
    QTest::newRow("values not decoded") << "oauth_token=a%2Fb&oauth_token_secret=c+d" << TwitterToken{"a%2Fb", "c+d"};
    QTest::newRow("empty value kept") << "oauth_token=&oauth_token_secret=s" << TwitterToken{"", "s"};
    QTest::newRow("neither") << "error=Invalid" << TwitterToken();
    QTest::newRow("empty text") << "" << TwitterToken();
}

void TwitterClientTest::tokenFromResponse()
{
    QFETCH(QString, text);
    QFETCH(TwitterToken, token);
    const TwitterToken read = Twitter::getTokenFromResponse(text);
    // QCOMPARE treats a null and an empty QString as equal, so the rows do not tell an absent
    // value from an empty one.
    QCOMPARE(read.key, token.key);
    QCOMPARE(read.secret, token.secret);
}

// ---- against the service

void TwitterClientTest::pinFlowAgainstTheService()
{
    Twitter* twitter = client();
    EventLog log(twitter);
    // The fake accepts the PIN set here in the exchange below, so the two texts have to stay the
    // same. Without this call it would expect its default, "0000".
    m_server->setPin(QStringLiteral("7788"));

    twitter->authenticate();
    // The server runs in the thread of the test, so client and server both make progress only
    // while QTRY_COMPARE processes events. A plain QCOMPARE here would look before the request was
    // even answered.
    QTRY_COMPARE(log.types, QStringList{TwitterOAuthEvent::REQUEST_TOKEN});
    QCOMPARE(log.tokens.last(), FakeTwitterServer::RequestToken);
    QCOMPARE(twitter->requestToken(), FakeTwitterServer::RequestToken);
    // The authorisation page opens outside, in a new window, with the request token's key as it came.
    QCOMPARE(m_opener->opened().size(), 1);
    // The port is filled in because the server takes whichever one is free, so it differs between
    // runs.
    QCOMPARE(m_opener->opened().first().url.toString(),
             QStringLiteral("https://127.0.0.1:%1/oauth/authorize?oauth_token=req-Token_1").arg(m_server->port()));
    QCOMPARE(m_opener->opened().first().window, QStringLiteral("_blank"));

    twitter->obtainAccessToken(QStringLiteral("7788"));
    QTRY_COMPARE(log.types.size(), 2);
    // Comes before the check of the event type, so that a refused request is reported by the name
    // of its problem and not just as an unexpected error event.
    QCOMPARE(m_server->problems(), QStringList());
    QCOMPARE(log.types.last(), TwitterOAuthEvent::ACCESS_TOKEN);
    QCOMPARE(log.tokens.last(), FakeTwitterServer::AccessToken);
    QCOMPARE(twitter->accessToken(), FakeTwitterServer::AccessToken);

    twitter->verifyAccessToken(twitter->accessToken());
    QTRY_COMPARE(log.types.size(), 3);
    QCOMPARE(log.types.last(), TwitterUserEvent::USER_INFO);
    // The event value is the account answer as a map, so its fields are read by the names the
    // service uses.
    const QVariantMap account = log.users.last().value.toMap();
    QCOMPARE(account.value("screen_name").toString(), FakeTwitterServer::ScreenName);
    QCOMPARE(account.value("profile_image_url").toString(), m_server->pictureUrl());

    QCOMPARE(m_server->problems(), QStringList());
    const auto received = m_server->received();
    // Three calls make three requests. Opening the authorisation page adds none, because the
    // opener just records it.
    QCOMPARE(received.size(), 3);
    // Each step has to carry the right credential: the first a callback and no token yet, the
    // exchange the request token, and the credential check the access token that the exchange
    // returned.
    QCOMPARE(received.at(0).parameters.value("oauth_callback"), QStringLiteral("oob"));
    QCOMPARE(received.at(1).parameters.value("oauth_token"), FakeTwitterServer::RequestToken.key);
    QCOMPARE(received.at(2).parameters.value("oauth_token"), FakeTwitterServer::AccessToken.key);
}

void TwitterClientTest::pinWithLeadingZeroIsSentUnchanged()
{
    Twitter* twitter = client();
    EventLog log(twitter);
    // A PIN treated as a number would lose its zeros, 0042317 becoming 42317, and the fake would
    // refuse the exchange. It has to stay text all the way.
    m_server->setPin(QStringLiteral("0042317"));
    twitter->authenticate();
    QTRY_COMPARE(log.types.size(), 1);
    twitter->obtainAccessToken(QStringLiteral("0042317"));
    QTRY_COMPARE(log.types.size(), 2);
    QCOMPARE(log.types.last(), TwitterOAuthEvent::ACCESS_TOKEN);
    const auto exchange = m_server->received(Twitter::ACCESS_TOKEN);
    QCOMPARE(exchange.size(), 1);
    QCOMPARE(exchange.first().parameters.value("oauth_verifier"), QStringLiteral("0042317"));
    // The raw query is checked besides the decoded parameter, to see the bytes as they were sent.
    QVERIFY(exchange.first().rawQuery.contains("oauth_verifier=0042317"));
    QCOMPARE(m_server->problems(), QStringList());
}

void TwitterClientTest::statusTravelsInTheBody_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("blanks") << "Check out the QOR app #Qorvane"
                            << QByteArray("status=Check%20out%20the%20QOR%20app%20%23Qorvane");
    QTest::newRow("ampersand and plus") << "Tom & Jerry + 1=2" << QByteArray("status=Tom%20%26%20Jerry%20%2B%201%3D2");
    QTest::newRow("non-Latin letters")
        << QString::fromUtf8("سيارة جديدة 🚗")
        << QByteArray("status=%D8%B3%D9%8A%D8%A7%D8%B1%D8%A9%20%D8%AC%D8%AF%D9%8A%D8%AF%D8%A9%20%F0%9F%9A%97");
    // An empty status is still posted as a field without a value. The server then has a list with
    // one empty text, not an empty list.
    QTest::newRow("empty") << "" << QByteArray("status=");
}

void TwitterClientTest::statusTravelsInTheBody()
{
    QFETCH(QString, status);
    QFETCH(QByteArray, body);
    Twitter* twitter = client();
    EventLog log(twitter);
    twitter->setStatus(FakeTwitterServer::AccessToken, status);
    // STATUS_SENDING is told before the request goes out.
    QCOMPARE(log.types, QStringList{TwitterStatusEvent::STATUS_SENDING});
    QTRY_COMPARE(log.types.size(), 2);
    QCOMPARE(log.types.last(), TwitterStatusEvent::STATUS_SEND);
    QCOMPARE(m_server->problems(), QStringList());
    QCOMPARE(m_server->statuses(), QStringList{status});
    const auto posts = m_server->received(Twitter::SET_STATUS);
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().method, QByteArray("POST"));
    QCOMPARE(posts.first().body, body);
    // Compares the beginning only, so a charset added after the type would pass.
    QVERIFY(posts.first().contentType.startsWith("application/x-www-form-urlencoded"));
    // Received::parameters holds the query alone, so this shows that the status is not sent twice.
    // It is still covered by the signature, since the server includes the form body when it
    // checks.
    QVERIFY(!posts.first().parameters.contains("status"));
    // QMap::keys() answers the names sorted, so the expected list is alphabetical. Comparing the
    // whole list also rules out extra names.
    QCOMPARE(posts.first().parameters.keys(),
             QStringList({"oauth_consumer_key", "oauth_nonce", "oauth_signature", "oauth_signature_method",
                          "oauth_timestamp", "oauth_token"}));
}

// Answers outside 2xx, token answers without both texts and refused tokens end in the error events.
void TwitterClientTest::failuresEmitTheErrorEvents_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("errorStatus"); // the status the error event carries (user and status events)

    QTest::newRow("request token 500") << "authenticate" << Twitter::REQUEST_TOKEN << 500 << QByteArray("x")
                                       << TwitterOAuthEvent::CONSUMER_ERROR << 0;
    // The body would parse as a complete token, so this row fails if the client reads the body
    // without looking at the status first.
    QTest::newRow("request token 401 with a token body")
        << "authenticate" << Twitter::REQUEST_TOKEN << 401 << QByteArray("oauth_token=a&oauth_token_secret=b")
        << TwitterOAuthEvent::CONSUMER_ERROR << 0;
    QTest::newRow("request token empty") << "authenticate" << Twitter::REQUEST_TOKEN << 200 << QByteArray()
                                         << TwitterOAuthEvent::CONSUMER_ERROR << 0;
    QTest::newRow("access token refused")
        << "pin" << Twitter::ACCESS_TOKEN << 401 << QByteArray("Invalid") << TwitterOAuthEvent::PIN_ERROR << 0;
    QTest::newRow("access token without secret")
        << "pin" << Twitter::ACCESS_TOKEN << 200 << QByteArray("oauth_token=a") << TwitterOAuthEvent::PIN_ERROR << 0;
    QTest::newRow("credentials refused") << "verify" << Twitter::VERIFY_CREDENTIALS << 401 << QByteArray("{}")
                                         << TwitterUserEvent::USER_ERROR << 401;
    // The request itself succeeded, so the error event carries 200 although the answer could not
    // be used.
    QTest::newRow("credentials not JSON") << "verify" << Twitter::VERIFY_CREDENTIALS << 200 << QByteArray("<html>")
                                          << TwitterUserEvent::USER_ERROR << 200;
    QTest::newRow("status 403") << "status" << Twitter::SET_STATUS << 403 << QByteArray("dup")
                                << TwitterStatusEvent::STATUS_ERROR << 403;
}

void TwitterClientTest::failuresEmitTheErrorEvents()
{
    QFETCH(QString, call);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(int, errorStatus);

    Twitter* twitter = client();
    EventLog log(twitter);
    // The exchange needs a request token, so a regular first step runs before anything is
    // scripted. Its event is then removed, otherwise the check below that no REQUEST_TOKEN was
    // told would fail.
    if (call == QLatin1String("pin")) {
        twitter->authenticate();
        QTRY_COMPARE(log.types.size(), 1);
        log.types.clear();
    }
    // The script replaces the answer to the next request on this path whatever that request holds,
    // so the failure comes from the row and not from the PIN or the token.
    m_server->script(path, status, body);
    if (call == QLatin1String("authenticate"))
        twitter->authenticate();
    else if (call == QLatin1String("pin"))
        twitter->obtainAccessToken(QStringLiteral("0000"));
    else if (call == QLatin1String("verify"))
        twitter->verifyAccessToken(FakeTwitterServer::AccessToken);
    else
        twitter->setStatus(FakeTwitterServer::AccessToken, QStringLiteral("hello"));
    QTRY_VERIFY(log.types.contains(error));
    // A status call logs STATUS_SENDING before its error, so the list may hold more than one
    // entry; the error has to be the last of them.
    QCOMPARE(log.types.last(), error);
    QVERIFY(!log.types.contains(TwitterOAuthEvent::REQUEST_TOKEN));
    QVERIFY(!log.types.contains(TwitterOAuthEvent::ACCESS_TOKEN));
    QVERIFY(!log.types.contains(TwitterStatusEvent::STATUS_SEND));
    // Filled by the "verify" rows alone. The OAuth rows have no status to compare, so their column
    // holds 0 and is not read.
    if (!log.users.isEmpty())
        QCOMPARE(log.users.last().httpStatus(), errorStatus);
    if (error == TwitterStatusEvent::STATUS_ERROR)
        QCOMPARE(log.statuses.last().httpStatus(), errorStatus);
    // "verify" and "status" receive a complete token as an argument; after a failure it must not
    // have become the client's own.
    QVERIFY(!twitter->accessToken().isComplete());
    // The "pin" rows are left out, because their first step has opened the page already.
    if (call == QLatin1String("authenticate"))
        QVERIFY(m_opener->opened().isEmpty()); // no authorisation page without a request token
}

// Without consumer texts nothing goes out, and every call still answers with its error event.
void TwitterClientTest::missingConsumerSendsNothing()
{
    Twitter twitter{QString(), QString()};
    twitter.setService(m_server->service());
    EventLog log(&twitter);
    twitter.authenticate();
    twitter.obtainAccessToken(QStringLiteral("1"));
    twitter.verifyAccessToken(FakeTwitterServer::AccessToken);
    twitter.setStatus(FakeTwitterServer::AccessToken, QStringLiteral("x"));
    // The error events may come after the calls return, so the test waits for them. Four and not
    // five are expected: setStatus must not tell STATUS_SENDING when nothing will be sent.
    QTRY_COMPARE(log.types.size(), 4);
    QCOMPARE(log.types, QStringList({TwitterOAuthEvent::CONSUMER_ERROR, TwitterOAuthEvent::PIN_ERROR,
                                     TwitterUserEvent::USER_ERROR, TwitterStatusEvent::STATUS_ERROR}));
    QVERIFY(m_server->received().isEmpty());
}

// The fake's own check is live: a client signing with another secret is refused, and the fault is named.
void TwitterClientTest::theServiceCatchesAWrongSignature()
{
    // Built by hand, because client() always uses the matching secret.
    Twitter twitter{FakeTwitterServer::ConsumerKey, QStringLiteral("not the secret")};
    twitter.setService(m_server->service());
    EventLog log(&twitter);
    twitter.authenticate();
    QTRY_COMPARE(log.types, QStringList{TwitterOAuthEvent::CONSUMER_ERROR});
    // Exactly one problem is expected. The key, nonce, time and callback passed their checks, so
    // the wrong secret shows in the signature and nowhere else.
    QCOMPARE(m_server->problems(), QStringList{Twitter::REQUEST_TOKEN + QStringLiteral(": signature")});
}

// The production trust: a server whose certificate no authority vouches for is never talked to.
void TwitterClientTest::untrustedCertificateIsRefused()
{
    Twitter* twitter = client();
    auto service = m_server->service();
    // The test certificate is known through this list alone. Without it the client falls back on
    // the authorities it trusts anyway, and none of them signed it.
    service.extraAuthorities.clear();
    twitter->setService(service);
    EventLog log(twitter);
    twitter->authenticate();
    twitter->verifyAccessToken(FakeTwitterServer::AccessToken);
    // The two requests run side by side and may fail in either order, so the types are looked up
    // and not compared as a list.
    QTRY_COMPARE(log.types.size(), 2);
    QVERIFY(log.types.contains(TwitterOAuthEvent::CONSUMER_ERROR));
    QVERIFY(log.types.contains(TwitterUserEvent::USER_ERROR));
    // The TLS handshake ends before any HTTP is sent, so the server must not have seen a request.
    QVERIFY(m_server->received().isEmpty());
    QVERIFY(m_opener->opened().isEmpty());
}

void TwitterClientTest::destroyedClientAnswersNothing()
{
    auto* twitter = client();
    EventLog log(twitter);
    twitter->authenticate();
    twitter->setStatus(FakeTwitterServer::AccessToken, QStringLiteral("x"));
    // No events have been processed yet, so just the event that setStatus emits directly is there
    // and both requests are still unanswered.
    QCOMPARE(log.types, QStringList{TwitterStatusEvent::STATUS_SENDING});
    m_twitter.reset();
    // Another client's full round trip lets any late answer of the first arrive meanwhile.
    Twitter* other = client();
    EventLog otherLog(other);
    other->verifyAccessToken(FakeTwitterServer::AccessToken);
    QTRY_COMPARE(otherLog.types, QStringList{TwitterUserEvent::USER_INFO});
    QCOMPARE(log.types, QStringList{TwitterStatusEvent::STATUS_SENDING});
    // An answer to the destroyed client's authenticate() would have opened the authorisation page,
    // so an empty list shows that this path stayed quiet too.
    QVERIFY(m_opener->opened().isEmpty());
}

// No window is needed: a QCoreApplication is enough for the network and the event loop, and the
// tests run without a display.
QTEST_GUILESS_MAIN(TwitterClientTest)
#include "tst_twitterclient.moc"
