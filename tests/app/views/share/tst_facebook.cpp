// The Facebook share screen against a fake Graph server on the loopback interface: the login opened in the
// (recorded) system browser with only the publish permission and a loopback redirect, the code exchanged for the
// token, the post's fields per kind of share with the token, "Shared " and where it returns, a failed post, and
// leaving the screen while the login or the post waits. The test plays the browser: it follows the redirect.

#include "app/beans/ModelTypeBean.h"
#include "app/views/Facebook.h"
#include "app/views/ShareData.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Value.h"
#include "runtime/services/GraphClient.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ScreenHarness.h"

#include <BuildSettings.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using qor::testsupport::ScreenHarness;
using qor::views::Facebook;
using qor::views::ShareData;
using runtime::services::GraphClient;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;

namespace {

// Two named screens lie under the Facebook screen, so a check of the stack can tell a return by
// one screen from a return to the first.
const QString kFirstScreen = QStringLiteral("FirstScreen");
const QString kPusher = QStringLiteral("Pusher");
// The code and the token hold '+', '/' and '=', which form encoding has to escape. A '+' sent raw
// would be read back as a blank, and the comparisons in answer() would then fail.
const QString kCode = QStringLiteral("c0de+/=1");
const QString kToken = QStringLiteral("EAAtoken/+=42");

// A small Graph server: the token exchange and the feed, each request kept with its form fields.
class FakeGraph : public QTcpServer {
public:
    struct Request {
        QByteArray method;
        QString path;
        QMap<QString, QString> form;
        QByteArray contentType;
    };
    QList<Request> requests;
    // Status of the feed's answer when the token is right. A post with another token gets 401
    // whatever is set here.
    int feedStatus = 200;
    // Milliseconds the feed's answer is held back. The request is already in the list by then, so
    // a test can act while the post waits.
    int feedDelayMs = 0;
    bool refuseCode = false;

    // Port 0 lets the system pick a free port, so the addresses are known once listen() has run. A
    // failed listen shows up in the isListening() check of init().
    FakeGraph() { listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    GraphClient::Endpoints endpoints() const
    {
        // The login page, the token exchange and the base for Graph calls, in this order. The
        // login page is never fetched, because the recorded browser keeps its address instead of
        // loading it.
        return {QUrl(base() + "/dialog/oauth"), QUrl(base() + "/oauth/access_token"), QUrl(base())};
    }
    // Requests to one path, in order of arrival. The result is a copy, so requests that come in
    // later don't change it.
    QList<Request> to(const QString& path) const
    {
        QList<Request> found;
        for (const auto& request : requests) {
            if (request.path == path)
                found.append(request);
        }
        return found;
    }

protected:
    // Takes the connection over directly instead of queueing it as pending, so nothing has to call
    // nextPendingConnection(). The socket is a child of the server and goes with it at the latest.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        // A request may arrive in several pieces. The buffer is shared with the lambda so that it
        // lives on between calls, and each call parses again from its start.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            // The blank line ends the headers. Until it has arrived there is nothing to parse, and
            // the next readyRead tries again.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Splitting at the line feed leaves a carriage return at the end of lines, which the
            // trimmed() calls below take off.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            // Stays 0 for a request without Content-Length, such as a GET, which is then complete
            // as soon as its headers are.
            qsizetype length = 0;
            QByteArray contentType;
            for (const QByteArray& line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                // Header names are case-insensitive, so they are compared in lower case.
                const QByteArray name = line.left(colon).trimmed().toLower();
                if (name == "content-length")
                    length = line.mid(colon + 1).trimmed().toLongLong();
                else if (name == "content-type")
                    contentType = line.mid(colon + 1).trimmed();
            }
            // Waits for the rest of the body. With the blank line at byte 200 and a Content-Length
            // of 50, 254 bytes must be there: 200, the 4 bytes of the separator, and the body.
            if (buffer->size() < end + 4 + length)
                return;
            // "POST /me/feed HTTP/1.1" gives the method "POST" and the target "/me/feed". A query
            // in the target is dropped by path(), so to() compares bare paths.
            const QList<QByteArray> words = lines.at(0).trimmed().split(' ');
            Request request{words.value(0), QUrl(QString::fromLatin1(words.value(1))).path(), {}, contentType};
            // Form fields decoded as a form is: '+' is a blank, %XX a byte.
            const QByteArray body = buffer->mid(end + 4, length);
            for (const QByteArray& pair : body.split('&')) {
                // The first '=' splits the pair, so a further '=' stays in the value. An empty
                // body gives one empty part, which has no '=' and is skipped.
                const qsizetype eq = pair.indexOf('=');
                // The '+' has to be replaced before the percent decoding. "c0de%2B%2F%3D1" then
                // becomes "c0de+/=1"; in the other order the decoded '+' would turn into a blank.
                const auto decode = [](QByteArray part) {
                    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
                };
                if (eq > 0)
                    request.form.insert(decode(pair.left(eq)), decode(pair.mid(eq + 1)));
            }
            // Recorded before the answer is scheduled, so a test that waits for the request sees
            // it even while feedDelayMs holds the reply back.
            requests.append(request);
            answer(socket, request);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    // Chooses the reply by path alone; the method is left to the tests to check. An unknown path
    // gets 404 with an empty object.
    void answer(QTcpSocket* socket, const Request& request)
    {
        int status = 404;
        QJsonObject body;
        int delay = 0;
        if (request.path == QLatin1String("/oauth/access_token")) {
            // The condition reads as (refuseCode or wrong code), then 400, else 200. A code
            // damaged by encoding on its way through the screen is therefore refused as well.
            status = refuseCode || request.form.value("code") != kCode ? 400 : 200;
            if (status == 200)
                body = {{"access_token", kToken}, {"token_type", "bearer"}, {"expires_in", 5183944}};
            else
                body = {{"error", "invalid_grant"}};
        } else if (request.path == QLatin1String("/me/feed")) {
            // The token is checked first, so a test that sets feedStatus to 500 sees 500 only if
            // the login delivered the right token.
            status = request.form.value("access_token") == kToken ? feedStatus : 401;
            body = status == 200 ? QJsonObject{{"id", "1_2"}} : QJsonObject{{"error", QJsonObject{{"code", 200}}}};
            delay = feedDelayMs;
        }
        const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                 " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                 QByteArray::number(json.size()) + "\r\n\r\n" + json;
        // The socket is the timer's context object: if the client hangs up during the delay and
        // the socket is deleted, the lambda does not run and nothing touches the dead socket.
        QTimer::singleShot(delay, socket, [socket, reply] {
            socket->write(reply);
            // Closes after the pending bytes are written, in line with the "Connection: close"
            // header. The buffer above is never emptied, so a connection serves one request.
            socket->disconnectFromHost();
        });
    }
};

// Builds an untyped AMF object from name and value pairs. A field left out of the list is simply
// not set, as with the caption of a video.
QVariant plain(const QList<QPair<QString, QVariant>>& fields)
{
    auto object = QSharedPointer<runtime::amf::GenericObject>::create();
    object->setFields(fields);
    return runtime::amf::wrap(runtime::amf::ObjectPtr(object));
}

// Sets one kind's flag and the object that belongs to it, and leaves the rest of the share at its
// defaults. The names are those of the rows in shareThroughTheBrowser_data(); an unknown name
// gives a default share.
ShareData shareOf(const QString& kind)
{
    ShareData share;
    if (kind == QLatin1String("app")) {
        share.isShared = true;
        // The values differ from field to field, so a mix-up of two fields shows in the post. The
        // sender's name "QOR" and the title "QOR app" are told apart this way.
        share.appInfo = plain({{"linkStore", "https://store.example/qor"},
                               {"fromnName", "QOR"},
                               {"name", "QOR app"},
                               {"caption", "Cars & more"},
                               {"description", "All of QOR in your pocket"}});
    } else if (kind == QLatin1String("news") || kind == QLatin1String("news without link")) {
        share.isNews = true;
        QList<QPair<QString, QVariant>> fields = {
            {"name", "New model"},
            {"description", "It is here"},
            {"date", QDateTime(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC)},
            {"brandName", "Brand"},
            {"fbImageUrl", "https://img.example/n.jpg"},
        };
        // Without a link the field is still there but holds null. The expected post then carries
        // an empty link, not a text made from null.
        fields.append(
            {"link", kind == QLatin1String("news") ? QVariant("https://news.example/1") : runtime::amf::null()});
        share.newsShare = plain(fields);
    } else if (kind == QLatin1String("model type")) {
        share.isModelType = true;
        // The model type is a typed bean, unlike the other kinds, which use plain objects. The
        // screen has to read its fields through the same wrapped value.
        auto type = QSharedPointer<qor::beans::ModelTypeBean>::create();
        type->setName(QStringLiteral("2.0 Turbo"));
        type->setParentName(QStringLiteral("Roadster"));
        type->setDescription(QStringLiteral("Fast"));
        type->setFbImageUrl(QStringLiteral("https://img.example/m.jpg"));
        share.modelTypeShare = runtime::amf::wrap(runtime::amf::ObjectPtr(type));
    } else if (kind == QLatin1String("video")) {
        share.isVideo = true;
        share.videoShare = plain({{"name", "Test drive"}, {"videoUrl", "https://video.example/v"}});
    }
    return share;
}

} // namespace

// Each test gets a fresh server, browser recorder and harness from init(). The usual path is
// openFacebook(), then logIn(), then checks on the popup, the screen stack and the requests the
// server kept.
class FacebookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shareThroughTheBrowser_data();
    void shareThroughTheBrowser();
    void backKeyOnSharedKeepsTheScreen();
    void failedPostKeepsTheScreen_data();
    void failedPostKeepsTheScreen();
    void failedLoginDoesNothingMore_data();
    void failedLoginDoesNothingMore();
    void leavingEndsTheLogin();
    void leavingWhilePostingPopsNothing();

private:
    // Null if the pushed screen is not a Facebook view, so callers wrap it in QVERIFY.
    Facebook* openFacebook(const ShareData& share);
    // The login page the screen opened in the browser, once it has.
    QUrl waitForLoginPage();
    // Plays the browser after the login page: follows the redirect with these query items; answers its status.
    int followRedirect(const QUrl& loginPage, const QList<QPair<QString, QString>>& items);
    // Waits for the login page and answers it with the good code; returns the status the screen's
    // own listener gave the browser.
    int logIn();

    // Declared in the order they depend on each other. Members are destroyed in reverse, so even
    // without cleanup() the harness would go before the overrides, and these before the objects
    // they point to.
    std::unique_ptr<FakeGraph> m_graph;
    std::unique_ptr<GraphClient::EndpointsOverride> m_endpoints;
    std::unique_ptr<RecordingUrlOpener> m_browser;
    std::unique_ptr<UrlOpener::Override> m_browserOverride;
    std::unique_ptr<ScreenHarness> m_h;
    // Becomes null by itself when the navigator deletes the screen.
    QPointer<Facebook> m_facebook;
    QNetworkAccessManager m_network;
};

void FacebookTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 20);
}

void FacebookTest::init()
{
    // The server comes first because the endpoints contain its port. The harness comes last, so
    // the screens it creates find the overrides in place.
    m_graph = std::make_unique<FakeGraph>();
    QVERIFY(m_graph->isListening());
    m_endpoints = std::make_unique<GraphClient::EndpointsOverride>(m_graph->endpoints());
    m_browser = std::make_unique<RecordingUrlOpener>();
    // The override gets a bare pointer and m_browser keeps the ownership, so the recorder has to
    // outlive the override.
    m_browserOverride = std::make_unique<UrlOpener::Override>(m_browser.get());
    m_h = std::make_unique<ScreenHarness>();
    m_h->start(ViewClass::named(kFirstScreen));
    m_h->push(ViewClass::named(kPusher));
}

void FacebookTest::cleanup()
{
    // The reverse of init(). The harness goes first, so that a screen still open is torn down
    // while the browser and the server it uses exist.
    m_h.reset();
    m_browserOverride.reset();
    m_browser.reset();
    m_endpoints.reset();
    m_graph.reset();
}

Facebook* FacebookTest::openFacebook(const ShareData& share)
{
    m_facebook = qobject_cast<Facebook*>(m_h->push(ViewClass::named(QStringLiteral("Facebook")), share.toVariant()));
    return m_facebook;
}

// Waits until the recorder has an address. On timeout it returns an empty address, which is not
// valid.
QUrl FacebookTest::waitForLoginPage()
{
    if (!QTest::qWaitFor([this] { return !m_browser->opened().isEmpty(); }))
        return {};
    return m_browser->opened().constLast().url;
}

// Returns -1 if the request never finishes and 0 if it finishes without an HTTP response, as when
// the connection is refused. An absent status attribute converts to 0.
int FacebookTest::followRedirect(const QUrl& loginPage, const QList<QPair<QString, QString>>& items)
{
    QUrl redirect(QUrlQuery(loginPage).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QUrlQuery query;
    // QUrlQuery takes its items in encoded form and would leave a '+' as it is. Encoded first,
    // "c0de+/=1" travels as "c0de%2B%2F%3D1".
    for (const auto& [key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    redirect.setQuery(query);
    std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(redirect)));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }))
        return -1;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

int FacebookTest::logIn()
{
    const QUrl page = waitForLoginPage();
    // The state from the login page is sent back unchanged, as the authorisation server does in
    // this flow.
    const QString state = QUrlQuery(page).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    return followRedirect(page, {{"code", kCode}, {"state", state}});
}

void FacebookTest::shareThroughTheBrowser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields"); // from's name, name, caption, link, description, picture
    QTest::addColumn<QStringList>("stackAfter");
    // Stack for the kinds that return one screen. The news rows expect the first screen instead.
    const QStringList back = {kFirstScreen, kPusher};
    // The caption is the local date, day first. Noon UTC gives 07/03/2024 wherever the local
    // offset is under twelve hours, and the conversion here covers the other zones.
    const QString date = QDateTime(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC).toLocalTime().toString("dd/MM/yyyy");
    QTest::newRow("app")
        << "app"
        << QStringList{"QOR", "QOR app", "Cars & more", "https://store.example/qor", "All of QOR in your pocket", ""}
        << back;
    QTest::newRow("news") << "news" << QStringList{"Brand",      "New model",
                                                   date,         "https://news.example/1",
                                                   "It is here", "https://img.example/n.jpg"}
                          << QStringList{kFirstScreen};
    QTest::newRow("news without link") << "news without link"
                                       << QStringList{"Brand", "New model",  date,
                                                      "",      "It is here", "https://img.example/n.jpg"}
                                       << QStringList{kFirstScreen};
    // The parent's name is expected twice, as sender and as title, and the type's own name becomes
    // the caption.
    QTest::newRow("model type") << "model type" << QStringList{"Roadster", "Roadster", "2.0 Turbo",
                                                               "",         "Fast",     "https://img.example/m.jpg"}
                                << back;
    QTest::newRow("video") << "video" << QStringList{"Test drive", "Test drive", "", "https://video.example/v", "", ""}
                           << back;
}

void FacebookTest::shareThroughTheBrowser()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, stackAfter);
    QVERIFY(openFacebook(shareOf(kind)));
    QCOMPARE(m_facebook->title(), QStringLiteral("Facebook"));

    // The login page opens in the browser: the authorisation-code flow, the publish permission only, and a
    // redirect to a listener on this machine's loopback interface.
    const QUrl page = waitForLoginPage();
    QVERIFY(page.isValid());
    QCOMPARE(m_browser->opened().size(), 1);
    // The query is removed first because it holds the state and the port, which differ from run to
    // run.
    QCOMPARE(page.adjusted(QUrl::RemoveQuery), m_graph->endpoints().authorizeUrl);
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue("response_type"), QStringLiteral("code"));
    QCOMPARE(query.queryItemValue("client_id"), QString::fromUtf8(buildsettings::facebookAppId));
    QCOMPARE(query.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("publish_stream"));
    QVERIFY(!query.queryItemValue("state").isEmpty());
    const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    QCOMPARE(redirect.scheme(), QStringLiteral("http"));
    QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
    // port() answers -1 when the address names none, so this shows that the listener's port is
    // part of the redirect.
    QVERIFY(redirect.port() > 0);
    // While the user is in the browser the screen shows its login message, not the busy indicator.
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_facebook->loggingIn());
    QVERIFY(m_facebook->child(QStringLiteral("loginMessage"))->isVisible());

    QCOMPARE(logIn(), 200);
    // The code is exchanged for the token at the token address, with the same redirect.
    QTRY_COMPARE(m_graph->to("/oauth/access_token").size(), 1);
    const auto exchange = m_graph->to("/oauth/access_token").at(0);
    QCOMPARE(exchange.method, QByteArray("POST"));
    QCOMPARE(exchange.form.value("grant_type"), QStringLiteral("authorization_code"));
    QCOMPARE(exchange.form.value("code"), kCode);
    QCOMPARE(exchange.form.value("redirect_uri"), redirect.toString());

    // One post with the kind's fields and the token.
    auto popups = m_h->popups();
    // The popup comes after the feed's answer, so from here the requests can be counted without
    // retrying.
    QVERIFY(popups.waitForPopup());
    const auto posts = m_graph->to("/me/feed");
    QCOMPARE(posts.size(), 1);
    const auto& post = posts.at(0);
    QCOMPARE(post.method, QByteArray("POST"));
    QVERIFY(post.contentType.startsWith("application/x-www-form-urlencoded"));
    QCOMPARE(post.form.value("access_token"), kToken);
    // "from" is JSON text inside a form field, for example {"name":"QOR"}.
    const QJsonObject from = QJsonDocument::fromJson(post.form.value("from").toUtf8()).object();
    QCOMPARE(from.keys(), QStringList{"name"});
    const QStringList sent = {from.value("name").toString(),  post.form.value("name"),
                              post.form.value("caption"),     post.form.value("link"),
                              post.form.value("description"), post.form.value("picture")};
    QCOMPARE(sent, fields);
    // value() gives an empty string for a missing field too, so the comparison above can't tell
    // missing from empty. The key list, sorted by QMap, proves that empty fields are sent as well.
    QCOMPARE(post.form.keys(),
             (QStringList{"access_token", "caption", "description", "from", "link", "name", "picture"}));

    // "Shared " without buttons, closing by itself, then back where the kind says.
    QCOMPARE(popups.message(), Facebook::SharedMessage);
    QVERIFY(popups.buttons().isEmpty());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The screen is still on top while the message shows; the return happens when it closes.
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher, "Facebook"}));
    QTRY_COMPARE(m_h->navigator()->stackNames(), stackAfter);
    QCOMPARE(popups.count(), 0);
}

// A news share would return furthest, so an unwanted return would be plain to see. Closing the
// message with the back key must cancel it.
void FacebookTest::backKeyOnSharedKeepsTheScreen()
{
    QVERIFY(openFacebook(shareOf("news")));
    QCOMPARE(logIn(), 200);
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), Facebook::SharedMessage);
    m_h->pressBackKey();
    QVERIFY(popups.waitForNoPopup());
    // Waits past the time at which the message would have closed by itself, in case its timer
    // still leads to a return.
    QTest::qWait(Facebook::SharedDuration + 200);
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher, "Facebook"}));
}

void FacebookTest::failedPostKeepsTheScreen_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("refused") << 400;
    QTest::newRow("server error") << 500;
}

void FacebookTest::failedPostKeepsTheScreen()
{
    QFETCH(int, status);
    m_graph->feedStatus = status;
    QVERIFY(openFacebook(shareOf("video")));
    QCOMPARE(logIn(), 200);
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), Facebook::FailedMessage);
    // Unlike "Shared ", the failure message waits for the user.
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(popups.pressOk());
    QVERIFY(popups.waitForNoPopup());
    QTest::qWait(Facebook::SharedDuration + 200);
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher, "Facebook"}));
    // A failed post is not sent a second time.
    QCOMPARE(m_graph->to("/me/feed").size(), 1);
}

void FacebookTest::failedLoginDoesNothingMore_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("user denied") << "denied";
    QTest::newRow("code refused") << "code";
}

void FacebookTest::failedLoginDoesNothingMore()
{
    QFETCH(QString, failure);
    QVERIFY(openFacebook(shareOf("app")));
    const QUrl page = waitForLoginPage();
    const QString state = QUrlQuery(page).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (failure == QLatin1String("denied")) {
        followRedirect(page,
                       {{"error", "access_denied"}, {"error_description", "Permissions error"}, {"state", state}});
    } else {
        m_graph->refuseCode = true;
        // The listener answers the browser with 200 even though the exchange is then refused,
        // since the page is served for the redirect and not for the token.
        QCOMPARE(followRedirect(page, {{"code", kCode}, {"state", state}}), 200);
        QTRY_COMPARE(m_graph->to("/oauth/access_token").size(), 1);
    }
    // Something that must not happen can't be polled for, so the test gives a wrong post or popup
    // time to appear.
    QTest::qWait(300);
    QVERIFY(m_graph->to("/me/feed").isEmpty());
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher, "Facebook"}));
}

void FacebookTest::leavingEndsTheLogin()
{
    QVERIFY(openFacebook(shareOf("app")));
    const QUrl page = waitForLoginPage();
    QVERIFY(page.isValid());
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher}));
    // The browser comes back too late: nobody listens any more, and nothing is posted.
    const QString state = QUrlQuery(page).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // 0 means the connection was refused: the listener closed with the screen. A 200 here would
    // mean that the login outlived it.
    QCOMPARE(followRedirect(page, {{"code", kCode}, {"state", state}}), 0);
    QTest::qWait(200);
    QVERIFY(m_graph->requests.isEmpty());
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, kPusher}));
}

void FacebookTest::leavingWhilePostingPopsNothing()
{
    // Long enough to leave the screen between the arrival of the post and its answer.
    m_graph->feedDelayMs = 400;
    QVERIFY(openFacebook(shareOf("model type")));
    QCOMPARE(logIn(), 200);
    // The server has the post but has not answered yet, which is why the busy indicator must show
    // on the next line.
    QTRY_COMPARE(m_graph->to("/me/feed").size(), 1);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    m_facebook->popToFirstView(); // the home button of the app
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    // Leaving has to hide the indicator itself, because no answer will reach the screen to do it.
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QTest::qWait(600); // past the post's answer
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
}

QTEST_MAIN(FacebookTest)
#include "tst_facebook.moc"
