// The Twitter share screen against the fake Twitter service on loopback (HTTPS, every signature checked), with
// the recording protected store and URL opener: the stored-token and PIN flows, the prefilled status per kind
// and system, "Tweeted", log out, refused tokens and failed requests, and leaving the screen while a request runs.

#include "app/views/ShareData.h"
#include "app/views/Twitter.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/services/SecureStore.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/app/twitter/FakeTwitterServer.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using brenholt::twitter::TwitterToken;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::FakeTwitterServer;
using qor::testsupport::ScreenHarness;
using qor::views::ShareData;
using runtime::services::RecordingSecureStore;
using runtime::services::RecordingUrlOpener;
using runtime::services::SecureStore;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;
using TwitterView = qor::views::Twitter;
using velmora::views::ApplicationManager;

namespace {

// Taken from the screen, so the tests seed and check the very entry it uses.
const QString kStore = TwitterView::StoreName;
const QString kKey = TwitterView::TokenKey;

// The exact bytes expected in the store: compact JSON with "key" before "secret". The tests
// compare bytes, so a change of the stored format, even in white space, makes them fail.
QByteArray stored(const TwitterToken& token)
{
    return QJsonDocument(QJsonObject{{"key", token.key}, {"secret", token.secret}}).toJson(QJsonDocument::Compact);
}

// Wraps the fields as an untyped AMF object, the form in which the shares here carry their data.
QVariant record(const QList<QPair<QString, QVariant>>& fields)
{
    auto object = QSharedPointer<runtime::amf::GenericObject>::create();
    object->setFields(fields);
    return runtime::amf::wrap(runtime::amf::ObjectPtr(object));
}

ShareData newsShare()
{
    ShareData share;
    share.isNews = true;
    share.newsShare = record({{"name", "New QOR Q7 arrives"}, {"link", "https://qor.example/news/7"}});
    return share;
}

} // namespace

// The tests drive the screen by clicks and keys and check it from three sides: its own state, the
// store and opener recorders, and the requests the fake server received. A stored token seeded
// before open() selects the short way; an empty store leads to the PIN.
class TwitterViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedTokenOpensNoAuthorisationPage();
    void pinFlowThenTweet();
    void prefilledStatus_data();
    void prefilledStatus();
    void refusedStoredTokenIsClearedAndPinFlowStarts();
    void failuresHideTheBusyIndicator_data();
    void failuresHideTheBusyIndicator();
    void logOut_data();
    void logOut();
    void closingTweetedWithBackKeepsTheScreen();
    void leavingHidesTheBusyIndicatorAndLateAnswersPopNothing_data();
    void leavingHidesTheBusyIndicatorAndLateAnswersPopNothing();
    void enterInPinMovesFocusWithoutSending();

private:
    TwitterView* open(const ShareData& share = newsShare());
    bool waitUntilReady();
    bool typePin(const QString& pin);
    // The indicator belongs to the skin and not to the screen, so it can be asked about after
    // another screen has come on top.
    bool busy() const { return m_h->skin()->isBusyIndicatorVisible(); }

    // Each override is declared after the object it points to, and the harness after them all, so
    // destruction in reverse order never leaves an override without its target.
    std::unique_ptr<FakeTwitterServer> m_server;
    std::unique_ptr<RecordingSecureStore> m_store;
    std::unique_ptr<SecureStore::Override> m_storeOverride;
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<UrlOpener::Override> m_openerOverride;
    std::unique_ptr<ScreenHarness> m_h;
    // Turns null when the screen is deleted; waitUntilReady() tests for that before it uses the
    // pointer.
    QPointer<TwitterView> m_view;
};

void TwitterViewTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 20);
}

void TwitterViewTest::init()
{
    m_server = std::make_unique<FakeTwitterServer>();
    QVERIFY(m_server->isListening());
    // The settings are static and outlast the test, so cleanup() has to take them back. They need
    // the running server, whose service description they contain.
    TwitterView::setClientSettingsForTests(TwitterView::ClientSettings{
        FakeTwitterServer::ConsumerKey, FakeTwitterServer::ConsumerSecret, m_server->service()});
    m_store = std::make_unique<RecordingSecureStore>();
    m_storeOverride = std::make_unique<SecureStore::Override>(m_store.get());
    m_opener = std::make_unique<RecordingUrlOpener>();
    m_openerOverride = std::make_unique<UrlOpener::Override>(m_opener.get());
    m_h = std::make_unique<ScreenHarness>();
    // Started without a named view, the navigator holds one screen. With the Twitter screen pushed
    // its length is 2, the number the tests below count on.
    m_h->start();
}

void TwitterViewTest::cleanup()
{
    // The harness goes first, while the store, the opener and the server its screen may be using
    // are still there.
    m_h.reset();
    m_openerOverride.reset();
    m_opener.reset();
    m_storeOverride.reset();
    m_store.reset();
    // An empty optional ends the use of the test settings before the server they refer to is
    // destroyed.
    TwitterView::setClientSettingsForTests(std::nullopt);
    m_server.reset();
}

// Null if the name gives another class of screen. The view is also kept in m_view for the helpers.
TwitterView* TwitterViewTest::open(const ShareData& share)
{
    // By name, as the sharing screens push it.
    m_view =
        qobject_cast<TwitterView*>(m_h->push(ViewClass::named(QStringLiteral("Twitter")), QVariant::fromValue(share)));
    m_h->settle();
    return m_view;
}

// Ready means that the message can be edited and no request keeps the screen busy. Either one
// alone could hold too early. Returns false on timeout.
bool TwitterViewTest::waitUntilReady()
{
    return QTest::qWaitFor([this] { return m_view && m_view->messageEnabled() && !busy(); });
}

// Types through the window, so the field needs focus from the click first. The final comparison
// catches characters that the field dropped or changed.
bool TwitterViewTest::typePin(const QString& pin)
{
    auto* input = m_view->childAs<velmora::components::VLTextInput>(QStringLiteral("pinTextInput"));
    if (!input || !m_h->click(input->textField()))
        return false;
    for (const QChar c : pin)
        QTest::keyClick(m_h->window(), c.toLatin1());
    return input->text() == pin;
}

void TwitterViewTest::storedTokenOpensNoAuthorisationPage()
{
    // Seeded before the screen opens, because the screen looks for a token as it starts.
    m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    QVERIFY(open());
    QTRY_VERIFY(busy()); // the check runs under the busy indicator
    // The stored token counts as logged in while the check still runs; waitUntilReady() then waits
    // for its result.
    QVERIFY(m_view->authenticated());
    QVERIFY(waitUntilReady());
    QCOMPARE(m_view->customerName(), QStringLiteral("@ qor_fan"));
    QCOMPARE(m_view->statusText(), QStringLiteral("New QOR Q7 arrives https://qor.example/news/7 #Qorvane"));
    QCOMPARE(m_view->childAs<velmora::components::VLTextArea>("statusMessage")->text(), m_view->statusText());
    // Neither a page in the browser nor a request token: the PIN flow was not even begun.
    QVERIFY(m_opener->opened().isEmpty());
    QVERIFY(m_server->received(brenholt::twitter::Twitter::REQUEST_TOKEN).isEmpty());
    // The picture at profile_image_url is shown.
    QQuickItem* picture = m_view->child(QStringLiteral("customerImage"));
    QTRY_COMPARE(velmora::utils::CacheManager::instance().picture(picture).size(), QSize(48, 48));
    // The server collects what it finds wrong with the requests, signatures included, so an empty
    // list covers all calls of this test.
    QCOMPARE(m_server->problems(), QStringList());
}

void TwitterViewTest::pinFlowThenTweet()
{
    // The leading zero matters: a PIN treated as a number would reach the server as 123456.
    m_server->setPin(QStringLiteral("0123456"));
    QVERIFY(open());
    // The authorisation page opens as soon as the request token is there, with no tap.
    QTRY_COMPARE(m_opener->opened().size(), 1);
    QVERIFY(m_opener->opened().first().url.toString().endsWith("/oauth/authorize?oauth_token=req-Token_1"));
    // Waiting for the PIN is not a busy state. The user has to be able to type, so the group is
    // visible and the indicator hidden.
    QVERIFY(m_view->unauthenticated());
    QVERIFY(m_h->find("pinGroup")->isVisible());
    QVERIFY(!busy());

    QVERIFY(typePin(QStringLiteral("0123456")));
    QVERIFY(m_h->click("validate"));
    // Checked right after the click without retrying: the pending state is set at once, before the
    // server has answered.
    QVERIFY(m_view->pinPending());
    QVERIFY(busy());
    QVERIFY(waitUntilReady());
    QVERIFY(!m_view->pinPending());
    // The PIN goes out as oauth_verifier, character for character.
    QCOMPARE(m_server->received(brenholt::twitter::Twitter::ACCESS_TOKEN).first().parameters.value("oauth_verifier"),
             QStringLiteral("0123456"));
    // The PIN's token is stored and used for the post.
    QCOMPARE(m_store->value(kStore, kKey), stored(FakeTwitterServer::AccessToken));
    // The screen holds the same token as the store, so the post that follows needs no new login.
    QCOMPARE(m_view->accessToken(), FakeTwitterServer::AccessToken);
    QVERIFY(m_h->find("vGroupMessage")->isVisible());

    QVERIFY(m_h->click("tweet"));
    QVERIFY(m_view->statusPending());
    QTRY_COMPARE(m_h->popups().message(), TwitterView::TweetedMessage);
    // No buttons: the message closes by itself and takes the screen with it.
    QCOMPARE(m_h->popups().buttons(), QStringList());
    QCOMPARE(m_server->statuses(), QStringList{"New QOR Q7 arrives https://qor.example/news/7 #Qorvane"});
    // The post carries the access token, not the request token "req-Token_1" from the start of the
    // flow.
    QCOMPARE(m_server->received(brenholt::twitter::Twitter::SET_STATUS).first().parameters.value("oauth_token"),
             FakeTwitterServer::AccessToken.key);
    QVERIFY(!busy());
    // The text is cleared once the post has succeeded; after a failure it stays.
    QCOMPARE(m_view->statusText(), QString());
    // Closing by itself pops the screen.
    QTRY_COMPARE(m_h->navigator()->length(), 1);
    QCOMPARE(m_server->problems(), QStringList());
}

void TwitterViewTest::prefilledStatus_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const auto iphone = DeviceFactsScope::iphone("7.0.4", 640, 1136, 326);
    const auto ipad = DeviceFactsScope::ipad("6.1", 1536, 2048, 264);
    const auto android = DeviceFactsScope::android(720, 1280, 320);
    // One text serves iPhone and iPad. The device decides the wording for the app kind, while the
    // link comes from the share.
    const QString ios = "Check out QOR IOS App available on iTunes AppStore: https://store.example/qor #Qorvane";
    const QString play = "Check out QOR Android App available on Google Play Store: https://store.example/qor #Qorvane";
    QTest::newRow("app, iPhone") << iphone << "app" << ios;
    QTest::newRow("app, iPad") << ipad << "app" << ios;
    QTest::newRow("app, Android") << android << "app" << play;
    QTest::newRow("news, iPhone") << iphone << "news"
                                  << "Q7 launch https://qor.example/n/1 #Qorvane";
    // Parent name, type name, then the picture's address directly after "[PIC]" without a blank,
    // and the tag.
    QTest::newRow("model type, Android") << android << "modelType"
                                         << "Check out the QOR Q7 2.0 Turbo [PIC]https://qor.example/q7.jpg #Qorvane";
    // A video gives no title, so the status starts with its address.
    QTest::newRow("video, iPhone") << iphone << "video"
                                   << "https://video.example/q7 #Qorvane";
}

void TwitterViewTest::prefilledStatus()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // Stands until the function returns and has to come before open(), so that the screen already
    // sees this device when it fills in the text.
    DeviceFactsScope scope(facts);
    ShareData share;
    // One flag is set per row, but all four objects are filled below. A screen that picked the
    // wrong object would show another kind's text.
    share.isShared = kind == "app";
    share.isNews = kind == "news";
    share.isModelType = kind == "modelType";
    share.isVideo = kind == "video";
    share.appInfo = record({{"linkStore", "https://store.example/qor"}});
    share.newsShare = record({{"name", "Q7 launch"}, {"link", "https://qor.example/n/1"}});
    share.modelTypeShare =
        record({{"parentName", "QOR Q7"}, {"name", "2.0 Turbo"}, {"fbImageUrl", "https://qor.example/q7.jpg"}});
    share.videoShare = record({{"videoUrl", "https://video.example/q7"}});
    m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    QVERIFY(open(share));
    QVERIFY(waitUntilReady());
    QCOMPARE(m_view->statusText(), text);
}

void TwitterViewTest::refusedStoredTokenIsClearedAndPinFlowStarts()
{
    // The server doesn't know this token and refuses the check.
    m_store->seed(kStore, kKey, stored({"revoked-key", "revoked-secret"}));
    QVERIFY(open());
    // The page opens after the refusal has been handled, so the store can be checked next without
    // retrying.
    QTRY_COMPARE(m_opener->opened().size(), 1);
    QVERIFY(!m_store->contains(kStore, kKey));
    QVERIFY(m_view->unauthenticated());
    QCOMPARE(m_view->accessToken(), TwitterToken());
    QVERIFY(!busy());
    // A refused stored token leads straight to the PIN, without an error message.
    QCOMPARE(m_h->popups().count(), 0);
}

void TwitterViewTest::failuresHideTheBusyIndicator_data()
{
    QTest::addColumn<QString>("step"); // "pin", "check" or "tweet"
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("popup");

    using brenholt::twitter::Twitter;
    QTest::newRow("PIN refused") << "pin" << Twitter::ACCESS_TOKEN << 401 << QByteArray("no")
                                 << TwitterView::PinRefusedMessage;
    // Status 200 is not enough: an answer that lacks the secret, or is empty as in the next row,
    // is treated like a refused PIN.
    QTest::newRow("PIN answer without secret")
        << "pin" << Twitter::ACCESS_TOKEN << 200 << QByteArray("oauth_token=a") << TwitterView::PinRefusedMessage;
    QTest::newRow("PIN answer empty") << "pin" << Twitter::ACCESS_TOKEN << 200 << QByteArray()
                                      << TwitterView::PinRefusedMessage;
    // 503 says nothing about the token, so the test expects it to stay in the store, in contrast
    // to a refusal.
    QTest::newRow("check fails") << "check" << Twitter::VERIFY_CREDENTIALS << 503 << QByteArray("down")
                                 << TwitterView::UnreachableMessage;
    QTest::newRow("post fails") << "tweet" << Twitter::SET_STATUS << 500 << QByteArray("x")
                                << TwitterView::NotSentMessage;
}

void TwitterViewTest::failuresHideTheBusyIndicator()
{
    QFETCH(QString, step);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, popup);

    // The PIN step needs an empty store, since a stored token would skip it.
    if (step != "pin")
        m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    // The check starts as the screen opens, so its answer is scripted beforehand. The other two
    // steps are scripted later, just before the click that sends their request.
    if (step == "check")
        m_server->script(path, status, body);
    QVERIFY(open());
    if (step == "pin") {
        // The page shows that the request token has arrived, so the PIN can now be entered.
        QTRY_COMPARE(m_opener->opened().size(), 1);
        m_server->script(path, status, body);
        QVERIFY(typePin(QStringLiteral("0000")));
        QVERIFY(m_h->click("validate"));
    } else if (step == "tweet") {
        QVERIFY(waitUntilReady());
        m_server->script(path, status, body);
        QVERIFY(m_h->click("tweet"));
    }
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), popup);
    QVERIFY(!busy());
    QVERIFY(!m_view->pinPending());
    QVERIFY(!m_view->statusPending());
    if (step == "pin") {
        // Only a complete token is ever stored.
        QVERIFY(!m_store->contains(kStore, kKey));
        QVERIFY(m_view->unauthenticated());
    } else {
        // A failure that is no refusal keeps the stored token.
        QCOMPARE(m_store->value(kStore, kKey), stored(FakeTwitterServer::AccessToken));
    }
    if (step == "tweet")
        QVERIFY(!m_view->statusText().isEmpty()); // the text stays for another try
    // The screen stays open after each of these failures.
    QCOMPARE(m_h->navigator()->length(), 2);
}

void TwitterViewTest::logOut_data()
{
    QTest::addColumn<bool>("loggedIn"); // log out from the ready screen, else while the PIN is awaited
    QTest::newRow("ready") << true;
    QTest::newRow("waiting for the PIN") << false;
}

void TwitterViewTest::logOut()
{
    QFETCH(bool, loggedIn);
    if (loggedIn)
        m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    QVERIFY(open());
    if (loggedIn)
        QVERIFY(waitUntilReady());
    else
        QTRY_COMPARE(m_opener->opened().size(), 1);
    // 0 pages when logged in through the store, 1 when the PIN is already awaited. The counts
    // below are relative to it, so both rows share them.
    const int pagesBefore = int(m_opener->opened().size());
    QVERIFY(m_h->click("logout"));
    QTRY_COMPARE(m_opener->opened().size(), pagesBefore + 1); // the PIN flow starts again
    QVERIFY(!m_store->contains(kStore, kKey));
    // Logging out removes the entry even when none was stored, as in the row that waits for the
    // PIN.
    QCOMPARE(m_store->requests().last().operation, RecordingSecureStore::Operation::Remove);
    QVERIFY(m_view->unauthenticated());
    QCOMPARE(m_view->accessToken(), TwitterToken());
    QVERIFY(m_h->find("pinGroup")->isVisible());
    QVERIFY(m_h->find("logout")->isVisible());

    // The next share screen asks for a PIN again.
    m_h->navigator()->popToFirstView();
    QVERIFY(open());
    // The second new page comes from the reopened screen: it found no token and began a PIN flow
    // of its own.
    QTRY_COMPARE(m_opener->opened().size(), pagesBefore + 2);
    QVERIFY(m_view->unauthenticated());
}

void TwitterViewTest::closingTweetedWithBackKeepsTheScreen()
{
    m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    QVERIFY(open());
    QVERIFY(waitUntilReady());
    QVERIFY(m_h->click("tweet"));
    QTRY_COMPARE(m_h->popups().message(), TwitterView::TweetedMessage);
    // The back key closes the message and not the screen under it.
    m_h->pressBackKey();
    QVERIFY(m_h->popups().waitForNoPopup());
    QTest::qWait(TwitterView::kTweetedDuration + 200); // past the self-close time
    // The return belongs to the message closing by itself. After the back key the screen stays,
    // with its text still cleared because the post was sent.
    QCOMPARE(m_h->navigator()->length(), 2);
    QCOMPARE(m_view->statusText(), QString());
}

void TwitterViewTest::leavingHidesTheBusyIndicatorAndLateAnswersPopNothing_data()
{
    QTest::addColumn<QString>("step"); // "check" or "tweet"
    QTest::newRow("leaving during the check") << "check";
    QTest::newRow("leaving during the post") << "tweet";
}

void TwitterViewTest::leavingHidesTheBusyIndicatorAndLateAnswersPopNothing()
{
    QFETCH(QString, step);
    m_store->seed(kStore, kKey, stored(FakeTwitterServer::AccessToken));
    QVERIFY(open());
    if (step == "check") {
        // Retried, since opening the screen leads to the check, whereas the click on "tweet" below
        // must show the indicator at once.
        QTRY_VERIFY(busy());
    } else {
        QVERIFY(waitUntilReady());
        QVERIFY(m_h->click("tweet"));
        QVERIFY(busy());
    }
    // Another screen comes on top before the answer (a push that leaves the busy indicator alone).
    ApplicationManager::pushView(ViewClass::named(QStringLiteral("Elsewhere")));
    m_h->settle();
    QCOMPARE(m_h->navigator()->length(), 3);
    // The screen hides the indicator when it is covered; the push itself does not.
    QVERIFY(!busy());
    // Waits for a sign that the answer was taken in: the name after the check, the end of the
    // pending state after the post. Only then do the next lines prove that it brought up no popup
    // or indicator.
    if (step == "check")
        QTRY_COMPARE(m_view->customerName(), QStringLiteral("@ qor_fan"));
    else
        QTRY_VERIFY(!m_view->statusPending());
    QVERIFY(!busy());
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->navigator()->length(), 3);
    // The late answer of the post must not remove the screen that is now on top.
    QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("Elsewhere"));
}

void TwitterViewTest::enterInPinMovesFocusWithoutSending()
{
    QVERIFY(open());
    QTRY_COMPARE(m_opener->opened().size(), 1);
    QVERIFY(typePin(QStringLiteral("42")));
    // Return in the PIN field acts like a step to the next control. The PIN is sent by the button,
    // so an early Return can't use up a half-typed one.
    QTest::keyClick(m_h->window(), Qt::Key_Return);
    QTRY_VERIFY(m_h->find("validate")->hasActiveFocus());
    QVERIFY(!m_view->pinPending());
    // The server's view of the same fact: no exchange was attempted.
    QVERIFY(m_server->received(brenholt::twitter::Twitter::ACCESS_TOKEN).isEmpty());
}

// Supplies main() and runs the private slots as tests. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TwitterViewTest)
#include "tst_twitterview.moc"
