// The information screen against the sample server in an offscreen window: the store record of each system and
// what reads it (rate, the text message, the share e-mail, Facebook and Twitter), store links that are no web
// pages, a missing store record, the percent-encoded text message, the feedback mail link, the share e-mail sent
// through "sendEmail", the top picture per device, the dense sizes, and the slide away.

#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "app/views/Information.h"
#include "app/views/InformationShareMenu.h"
#include "app/views/ShareData.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"
#include "runtime/services/SecureStore.h"
#include "runtime/services/UrlOpener.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <BuildSettings.h>

#include <QPropertyAnimation>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using qor::testsupport::DeviceFactsScope;
using qor::testsupport::objectIn;
using qor::testsupport::plain;
using qor::views::EmailData;
using qor::views::EmailView;
using qor::views::Information;
using qor::views::ShareData;
using runtime::collections::ObservableList;
using runtime::device::DeviceFacts;
using runtime::services::RecordingUrlOpener;
using velmora::utils::Utils;

namespace {

// Serves both as the key for counting the sample server's calls and as the operation name expected
// inside the recorded call.
const QString kSendEmail = QStringLiteral("sendEmail");
// This link carries a query of its own, so its "?" and "=" show whether a reader encodes it before
// putting it into another link; kIosLink has no such characters.
const QString kAndroidLink = QStringLiteral("https://play.example.com/store/apps/details?id=com.qor.app");
const QString kIosLink = QStringLiteral("https://apps.example.com/app/qor/id000000001");

// Builds one store record as a plain object. Callers vary the link and the "fromnName" text; the
// other three fields are the same in each record.
QVariant storeRecord(const QString& link, const QString& from)
{
    return plain({{QStringLiteral("linkStore"), link},
                  {QStringLiteral("fromnName"), from},
                  {QStringLiteral("name"), QStringLiteral("QOR")},
                  {QStringLiteral("caption"), QStringLiteral("The QOR app")},
                  {QStringLiteral("description"), QStringLiteral("Browse the showroom.")}});
}

// Wraps the items in an observable list, the form in which the tests hand store records to the
// screen. An empty item list still gives a real list of length 0, which is a different case from
// the null list pointer used in missingStoreRecord_data().
QVariant records(const QVariantList& items)
{
    return runtime::amf::wrap(ObservableList::create(items));
}

// The order is a rule: Android sits at index 0 and iOS at index 1, and the index column of
// storeRecordOfTheSystem_data() relies on it. Replacing the first argument alone changes the
// Android record, which is the one read by the tests that set no device facts.
QVariant twoRecords(const QString& android = kAndroidLink, const QString& ios = kIosLink)
{
    return records(
        {storeRecord(android, QStringLiteral("QOR for Android")), storeRecord(ios, QStringLiteral("QOR for iOS"))});
}

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// "_data" exists, with init() and cleanup() around each run. The fixture base supplies the screen
// harness m_h, the sample server m_server, and helpers such as typeIn().
class InformationTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storeRecordOfTheSystem_data();
    void storeRecordOfTheSystem();
    void rateOpensOnlyWebLinks_data();
    void rateOpensOnlyWebLinks();
    void missingStoreRecord_data();
    void missingStoreRecord();
    void textMessageIsEncoded_data();
    void textMessageIsEncoded();
    void feedbackLink_data();
    void feedbackLink();
    void feedbackButtonOpensTheMail();
    void sharedByEmailThroughTheServer();
    void topPicture_data();
    void topPicture();
    void sizes_data();
    void sizes();
    void graphicSlidesAway();
    void portraitOnPhones_data();
    void portraitOnPhones();

private:
    // Gives null if no screen could be shown, so callers check the pointer before using it.
    Information* open(const QVariant& data);
    bool tapInMenu(const QString& entry);

    // Each override is given a raw pointer to the recorder declared just before it. Members are
    // destroyed in reverse order, so even without cleanup() an override goes before its recorder;
    // keep each pair in this order.
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<runtime::services::UrlOpener::Override> m_openerOverride;
    std::unique_ptr<runtime::services::RecordingSecureStore> m_store;
    std::unique_ptr<runtime::services::SecureStore::Override> m_storeOverride;
};

// Fresh recorders for every row mean that opened() starts empty, so the tests can compare absolute
// counts. The overrides are in place before setUpScreens(), so whatever the screens open or store
// from the start already goes to the recorders.
void InformationTest::init()
{
    m_opener = std::make_unique<RecordingUrlOpener>();
    m_openerOverride = std::make_unique<runtime::services::UrlOpener::Override>(m_opener.get());
    m_store = std::make_unique<runtime::services::RecordingSecureStore>();
    m_storeOverride = std::make_unique<runtime::services::SecureStore::Override>(m_store.get());
    QVERIFY(setUpScreens());
}

// Undoes init() backwards. The screens go first, while the recorders still stand behind the
// overrides, and each override is removed before the object it points to is deleted.
void InformationTest::cleanup()
{
    tearDownScreens();
    m_storeOverride.reset();
    m_store.reset();
    m_openerOverride.reset();
    m_opener.reset();
}

// Pushes the screen on top of the one the fixture starts with and lets it settle, so that clicks
// find laid-out items. Tests that need particular device facts create their DeviceFactsScope
// before calling this.
Information* InformationTest::open(const QVariant& data)
{
    auto* screen = m_h->push<Information>(data);
    m_h->settle();
    return screen;
}

// Opens the share menu from the information screen and taps one entry. It expects the menu to be
// closed or closing. It reports failure by its result because QVERIFY expands to a plain return,
// which a bool function cannot use; callers wrap the call in QVERIFY instead.
bool InformationTest::tapInMenu(const QString& entry)
{
    // A menu that slides away still covers the screen.
    const auto menuStill = [this] { return m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped; };
    if (!QTest::qWaitFor(menuStill))
        return false;
    m_h->settle();
    // If the click on "share" fails, the short circuit returns at once instead of waiting for a
    // menu that will not come. An open menu may still be moving, hence the second wait on the
    // effect below.
    if (!m_h->click(QStringLiteral("share")) || !QTest::qWaitFor([this] { return m_h->skin()->isMenuOpen(); }))
        return false;
    // The menu slides in before its entries take taps.
    if (!QTest::qWaitFor(menuStill))
        return false;
    m_h->settle();
    return m_h->click(entry);
}

// ---- the store record

void InformationTest::storeRecordOfTheSystem_data()
{
    // The index column is the record's place in twoRecords(), and the line column is the text
    // expected before the link in the share e-mail. The three iOS devices share index 1 and the
    // same line.
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    using F = DeviceFactsScope;
    QTest::newRow("Android") << F::android(480, 800, 240) << 0 << Information::AndroidLine;
    QTest::newRow("iPhone") << F::iphone("7.0.4", 640, 1136, 326) << 1 << Information::IosLine;
    QTest::newRow("iPad") << F::ipad("6.1", 1536, 2048, 264) << 1 << Information::IosLine;
    // These facts are filled in field by field, and the order differs from the helpers above: 326
    // comes before 640 and 1136 here, while iphone() and ipad() take that figure last.
    QTest::newRow("iPod") << DeviceFacts{QStringLiteral("ipod os 6.1 ipod5,1"), QStringLiteral("IOS 6.4.2"), 326, 640,
                                         1136}
                          << 1 << Information::IosLine;
}

// Takes one screen through all the readers of the record in turn. The recorder is not emptied
// between steps, so the expected count of opened links grows from 1 after rating to 2 after the
// text message.
void InformationTest::storeRecordOfTheSystem()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(int, index);
    QFETCH(QString, line);

    // Has to exist before open() and lasts to the end of the function, so the views opened later
    // from the menu are also built under these facts.
    DeviceFactsScope scope(facts);
    const QVariant data = twoRecords();
    // Taken from the very list that is passed to the screen, so the later comparisons are made
    // against the object in that list and not against one rebuilt from the same values.
    const QVariant record = runtime::amf::listOf(data)->at(index);
    const QString link = index == 0 ? kAndroidLink : kIosLink;
    auto* screen = open(data);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("Info"));
    QVERIFY(!screen->actionBarVisible());
    QCOMPARE(objectIn(screen->storeRecord()), objectIn(record));
    QVERIFY(m_h->find(QStringLiteral("share"))->isEnabled());
    QVERIFY(m_h->find(QStringLiteral("rateTheApp"))->isEnabled());

    // Rate: the store link in a new browser window.
    QVERIFY(m_h->click(QStringLiteral("rateTheApp")));
    QCOMPARE(m_opener->opened().size(), 1);
    QCOMPARE(m_opener->opened()[0].url, QUrl(link));
    QCOMPARE(m_opener->opened()[0].window, QStringLiteral("_blank"));

    // The text message: the menu stays open.
    QVERIFY(tapInMenu(QStringLiteral("sms")));
    QCOMPARE(m_opener->opened().size(), 2);
    // Decoding the query item must give back the whole link, including its own "?id=" part,
    // followed directly by the closing text with no separator in between.
    QCOMPARE(QUrlQuery(m_opener->opened()[1].url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             link + QStringLiteral("Sent from QOR Application"));
    QVERIFY(m_h->skin()->isMenuOpen());

    // The share e-mail.
    m_h->settle();
    // Clicked directly and not through tapInMenu(), because the text message has left the menu
    // open and tapInMenu() starts from the button beneath it.
    QVERIFY(m_h->click(QStringLiteral("email")));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("EmailView"));
    QVERIFY(!m_h->skin()->isMenuOpen());
    const EmailData email = EmailData::from(m_h->activeView()->viewData());
    QCOMPARE(email.subject, QStringLiteral("Qor App"));
    // Of the joined pieces, the link alone goes through escaped(); the greeting, the line and the
    // footer carry their own markup and are added as they are.
    QCOMPARE(email.content, QStringLiteral("Dear Friend,<br><br>") + line + EmailData::escaped(link) +
                                QStringLiteral("<br>") + EmailData::footer());
    m_h->navigator()->popView();
    // Comparing pointers shows that the same screen instance comes back, so the next entries can
    // be tapped on it without opening it again.
    QTRY_COMPARE(m_h->activeView(), screen);

    // Facebook and Twitter: the store record as appInfo.
    for (const QString& entry : {QStringLiteral("facebook"), QStringLiteral("twitter")}) {
        // Both passes of the loop fail at the same source line, so the entry name is passed as the
        // message to tell them apart.
        QVERIFY2(tapInMenu(entry), qPrintable(entry));
        QTRY_COMPARE(m_h->activeView()->viewClassName(),
                     entry == QLatin1String("facebook") ? QStringLiteral("Facebook") : QStringLiteral("Twitter"));
        QVERIFY(!m_h->skin()->isMenuOpen());
        const ShareData share = ShareData::from(m_h->activeView()->viewData());
        // Sharing the app is marked as shared but is neither news, a model type nor a video. The
        // record travels in appInfo, and newsShare stays an invalid QVariant.
        QVERIFY(share.isShared);
        QVERIFY(!share.isNews);
        QVERIFY(!share.isModelType);
        QVERIFY(!share.isVideo);
        QCOMPARE(objectIn(share.appInfo), objectIn(record));
        QVERIFY(!share.newsShare.isValid());
        m_h->navigator()->popView();
        QTRY_COMPARE(m_h->activeView(), screen);
    }
}

void InformationTest::rateOpensOnlyWebLinks_data()
{
    // The rows expect http and https to open and every other scheme listed, as well as an empty
    // link, to be turned down. The app store's own "market" scheme is among those turned down.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << kAndroidLink << true;
    QTest::newRow("http") << "http://play.example.com/qor" << true;
    QTest::newRow("script") << "javascript:alert(document.cookie)" << false;
    QTest::newRow("telephone") << "tel:1234" << false;
    QTest::newRow("text message") << "sms:1234" << false;
    QTest::newRow("mail") << "mailto:someone@example.com" << false;
    QTest::newRow("app scheme") << "market://details?id=com.qor.app" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void InformationTest::rateOpensOnlyWebLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    // Only the Android record gets the link under test, and no device facts are set, so this test
    // depends on the fixture's default device reading index 0.
    auto* screen = open(twoRecords(link));
    QVERIFY(screen);
    QVERIFY(m_h->click(QStringLiteral("rateTheApp")));
    // Checking both lists tells a refusal from a click that did nothing: a link that never reached
    // the opener would leave both at 0 and fail the rows that expect a refusal.
    QCOMPARE(m_opener->opened().size(), opened ? 1 : 0);
    QCOMPARE(m_opener->refusedLinks().size(), opened ? 0 : 1);
}

void InformationTest::missingStoreRecord_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QVariant>("data");
    using F = DeviceFactsScope;
    const auto android = F::android(480, 800, 240);
    const auto iphone = F::iphone("7.0.4", 640, 1136, 326);
    // A wrapped null list pointer is a QVariant that holds something, unlike the invalid QVariant
    // of the next row. The screen has to treat both as having no record.
    QTest::newRow("no catalogue yet") << android << runtime::amf::wrap(runtime::collections::ListPtr());
    QTest::newRow("no data") << android << QVariant();
    QTest::newRow("an empty list") << android << records({});
    // The iPhone reads index 1 of a list whose length is 1, so the lookup falls past the end. It
    // must not fall back to the Android record at index 0.
    QTest::newRow("only the Android record, on an iPhone") << iphone << records({storeRecord(kAndroidLink, "A")});
    // Android reads index 0, which holds a text. The usable record at index 1 belongs to the other
    // system and must not be taken in its place; the null item in the next row follows the same
    // rule.
    QTest::newRow("an item that is no record")
        << android << records({QStringLiteral("text"), storeRecord(kIosLink, "I")});
    QTest::newRow("a null item") << android << records({runtime::amf::null(), storeRecord(kIosLink, "I")});
}

void InformationTest::missingStoreRecord()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QVariant, data);

    DeviceFactsScope scope(facts);
    auto* screen = open(data);
    QVERIFY(screen);
    QVERIFY(!screen->hasStoreRecord());
    // With no record, the two buttons that depend on it are disabled, while feedback remains
    // available.
    QVERIFY(!m_h->find(QStringLiteral("share"))->isEnabled());
    QVERIFY(!m_h->find(QStringLiteral("rateTheApp"))->isEnabled());
    QVERIFY(m_h->find(QStringLiteral("feedBack"))->isEnabled());
    // Called anyway, the actions do nothing.
    screen->share_clickHandler();
    // Calling the handlers directly goes round the disabled buttons, so each handler has to check
    // for the record itself.
    screen->rateTheApp_clickHandler();
    screen->sms_clickHandler();
    screen->email_clickHandler();
    screen->facebook_clickHandler();
    screen->twitter_clickHandler();
    // Gives a menu or a view change started by one of the handlers the chance to appear before the
    // checks that nothing happened.
    m_h->settle();
    QVERIFY(!m_h->skin()->isMenuOpen());
    QVERIFY(m_opener->opened().isEmpty());
    QCOMPARE(m_h->activeView(), screen);
    // Feedback needs no store record.
    QVERIFY(m_h->click(QStringLiteral("feedBack")));
    // The count of exactly 1 also confirms that none of the handlers called above opened a link.
    QCOMPARE(m_opener->opened().size(), 1);
    QCOMPARE(m_opener->opened()[0].url.scheme(), QStringLiteral("mailto"));
}

void InformationTest::textMessageIsEncoded_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("encoded");
    // Reserved characters of the link are encoded too: ":" becomes %3A, "/" becomes %2F, "?"
    // becomes %3F and "=" becomes %3D. The two literals join into one string, so "com.qor.app"
    // runs straight into "Sent".
    QTest::newRow("store link with a query")
        << kAndroidLink
        << "sms:?body=https%3A%2F%2Fplay.example.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.qor.app"
           "Sent%20from%20QOR%20Application";
    // Left as they are, the "&" would end the body and start a second "body" item with the value
    // "evil", and the "#" would cut off the rest as a fragment. Encoded as %26 and %23, both stay
    // text.
    QTest::newRow("& and # stay in the body")
        << "https://s.example/a?x=1&body=evil#top"
        << "sms:?body=https%3A%2F%2Fs.example%2Fa%3Fx%3D1%26body%3Devil%23topSent%20from%20QOR%20Application";
    // The "ö" is encoded as its two UTF-8 bytes, %C3%B6, and a blank becomes %20 and not "+".
    QTest::newRow("blanks and letters beyond ASCII")
        << "https://s.example/qör app"
        << "sms:?body=https%3A%2F%2Fs.example%2Fq%C3%B6r%20appSent%20from%20QOR%20Application";
}

// Checks the static link builder first, character for character, and then the link that arrives at
// the opener after a real tap, so both the encoding and the way through the menu are covered.
void InformationTest::textMessageIsEncoded()
{
    QFETCH(QString, link);
    QFETCH(QString, encoded);
    QCOMPARE(Information::smsLink(link), encoded);

    auto* screen = open(twoRecords(link));
    QVERIFY(screen);
    QVERIFY(tapInMenu(QStringLiteral("sms")));
    QCOMPARE(m_opener->opened().size(), 1);
    const QUrl url = m_opener->opened()[0].url;
    QCOMPARE(url.scheme(), QStringLiteral("sms"));
    QVERIFY(url.path().isEmpty()); // no recipient
    const QUrlQuery query(url);
    // A single item proves that no "&" from the link has split the query; in the row with
    // "&body=evil" an unencoded link would give two.
    QCOMPARE(query.queryItems().size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             link + QStringLiteral("Sent from QOR Application"));
}

void InformationTest::feedbackLink_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("link");
    // Addresses are joined with commas in the order given, the subject is percent-encoded ("Qor
    // App" becomes "Qor%20App"), and the copy address follows as "cc".
    QTest::newRow("two addresses and a copy")
        << QStringList{"feedback@qor.example", "info@qor.example"} << "Qor App"
        << "apps@sablewick.example"
        << "mailto:feedback@qor.example,info@qor.example?subject=Qor%20App&cc=apps@sablewick.example";
    QTest::newRow("one address") << QStringList{"feedback@qor.example"} << "Qor App"
                                 << "dev@example.com"
                                 << "mailto:feedback@qor.example?subject=Qor%20App&cc=dev@example.com";
    // An empty copy address leaves out the whole "&cc=" part instead of ending the link with an
    // empty item.
    QTest::newRow("no copy address") << QStringList{"a@example.com", "b@example.com"} << "Qor App"
                                     << ""
                                     << "mailto:a@example.com,b@example.com?subject=Qor%20App";
    // Unencoded, "Q&A" would be read as the subject "Q" followed by a separate item "A"; as
    // "Q%26A" it stays one value.
    QTest::newRow("an & in the subject stays in it") << QStringList{"a@example.com"} << "Q&A"
                                                     << "c@example.com"
                                                     << "mailto:a@example.com?subject=Q%26A&cc=c@example.com";
}

void InformationTest::feedbackLink()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, subject);
    QFETCH(QString, cc);
    QFETCH(QString, link);
    QCOMPARE(Information::feedbackLink(addresses, subject, cc), link);
    // The mail app gets it: a valid mail link whose subject reads back as given.
    RecordingUrlOpener opener;
    // Uses a recorder of its own, apart from the one init() installs, because this test calls the
    // static function and needs no screen. The scheme list names "mailto", which the link must
    // match to be opened.
    QVERIFY(opener.open(link, {}, {QStringLiteral("mailto")}));
    QCOMPARE(QUrlQuery(opener.opened()[0].url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
}

void InformationTest::feedbackButtonOpensTheMail()
{
    auto* screen = open(twoRecords());
    QVERIFY(screen);
    QVERIFY(m_h->click(QStringLiteral("feedBack")));
    QCOMPARE(m_opener->opened().size(), 1);
    const QUrl url = m_opener->opened()[0].url;
    // Called without arguments, feedbackLink() must give the same link as the button. The checks
    // below then take that link apart and compare it with the build settings, so changing a
    // setting needs no change here.
    QCOMPARE(url, QUrl(Information::feedbackLink()));
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // In a mail link the path is the whole recipient part, so it is compared with the setting as
    // one string, commas included.
    QCOMPARE(url.path(), QString::fromUtf8(buildsettings::feedbackTo));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QString::fromUtf8(buildsettings::feedbackSubject));
    QCOMPARE(query.queryItemValue(QStringLiteral("cc")), QString::fromUtf8(buildsettings::feedbackCc));
}

void InformationTest::sharedByEmailThroughTheServer()
{
    // A store link with characters that mean something in HTML shows as text in the mail.
    const QString link = QStringLiteral("https://play.example.com/qor?a=1&b=<2>");
    auto* screen = open(twoRecords(link));
    QVERIFY(screen);
    QVERIFY(tapInMenu(QStringLiteral("email")));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("EmailView"));
    auto* email = m_h->activeAs<EmailView>();
    QVERIFY(email);
    // The closing menu still covers the screen while it slides, so typing has to wait until the
    // effect has stopped.
    QTRY_VERIFY(m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
    QVERIFY(typeIn(email, QStringLiteral("fromTextInput"), QStringLiteral("me@example.com")));
    QVERIFY(typeIn(email, QStringLiteral("toTextInput"), QStringLiteral("friend@example.com")));
    QVERIFY(typeIn(email, QStringLiteral("cCTextInput"), QStringLiteral("copy@example.com")));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    // The click only starts the sending, so the call count is polled until the request has reached
    // the sample server.
    QTRY_COMPARE(m_server->callCount(kSendEmail), 1);
    const auto call = m_server->lastCall(kSendEmail);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.operation, kSendEmail);
    // The escaped link is written out by hand and not built with EmailData::escaped(), so this
    // checks the escaping itself: "&" becomes "&amp;", "<" becomes "&lt;" and ">" becomes "&gt;".
    const QString body = QStringLiteral("Dear Friend,<br><br>") + Information::AndroidLine +
                         QStringLiteral("https://play.example.com/qor?a=1&amp;b=&lt;2&gt;<br>") + EmailData::footer();
    // The order is fixed by the service call: sender, recipient, copy, subject, body.
    QCOMPARE(call.arguments,
             (QVariantList{"me@example.com", "friend@example.com", "copy@example.com", "Qor App", body}));
    // The outbox holds what the server kept from the call, so the body must come through the
    // transfer unchanged.
    QCOMPARE(m_server->store().outbox().constLast().body, body);
    QTRY_COMPARE(m_h->activeView(), screen); // sent: back on the information screen, unchanged
    QVERIFY(screen->hasStoreRecord());
}

// ---- look

void InformationTest::topPicture_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("picture");
    using F = DeviceFactsScope;
    // Phones of both systems expect one picture and tablets of both the other, so the choice
    // follows the kind of device and not the system.
    QTest::newRow("Android phone") << F::android(480, 800, 240) << "qor";
    QTest::newRow("Android tablet") << F::android(1280, 800, 160) << "qorTablet";
    QTest::newRow("iPhone") << F::iphone("7.0.4", 640, 1136, 326) << "qor";
    QTest::newRow("iPad") << F::ipad("6.1", 1536, 2048, 264) << "qorTablet";
}

void InformationTest::topPicture()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, picture);
    DeviceFactsScope scope(facts);
    auto* screen = open(twoRecords());
    QVERIFY(screen);
    // Polled because the picture's address may be set a little after the screen has opened.
    QTRY_COMPARE(screen->qorImageSource(), qor::model::AssetsModel::picture(picture).url());
    QQuickItem* image = m_h->find(QStringLiteral("qorImage"));
    // The width must match the screen exactly. For the height it is enough that the picture takes
    // up room, since no row gives an expected value.
    QCOMPARE(image->width(), screen->width());
    QVERIFY(image->height() > 0);
    // Still the screen's width after another layout pass at another width.
    screen->setWidth(600);
    m_h->settle();
    // Written as 600.0 because QCOMPARE needs both sides to have the same type, and width()
    // returns a qreal.
    QTRY_COMPARE(image->width(), 600.0);
    // A new width alone must not switch between the phone and tablet pictures.
    QCOMPARE(screen->qorImageSource(), qor::model::AssetsModel::picture(picture).url());
}

void InformationTest::sizes_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("buttonWidth");
    using F = DeviceFactsScope;
    // The two dense rows differ in system and in density, 480 and 401, yet expect the same 75 and
    // 500; the row at 240 keeps the smaller 24 and 320.
    QTest::newRow("Android phone") << F::android(480, 800, 240) << 24.0 << 320.0;
    QTest::newRow("dense Android") << F::android(1080, 1920, 480) << 75.0 << 500.0;
    QTest::newRow("dense iPhone") << F::iphone("8.0", 1242, 2208, 401) << 75.0 << 500.0;
}

void InformationTest::sizes()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(qreal, spacing);
    QFETCH(qreal, buttonWidth);
    DeviceFactsScope scope(facts);
    auto* screen = open(twoRecords());
    QVERIFY(screen);
    screen->setWidth(600); // room for the widest buttons
    m_h->settle();
    QCOMPARE(screen->rowSpacing(), spacing);
    // Reads the spacing from the laid-out item as well, which shows that the value from the screen
    // object really reaches the layout.
    QCOMPARE(m_h->find(QStringLiteral("content"))->property("spacing").toReal(), spacing);
    QCOMPARE(m_h->find(QStringLiteral("feedBack"))->width(), buttonWidth);
    QCOMPARE(m_h->find(QStringLiteral("rateTheApp"))->width(), buttonWidth);
    // The expected sizes come from the same utility the application uses, so these lines pin the
    // step given to each kind of text (5, 2 and 4) and not a size in pixels.
    QCOMPARE(screen->labelFontSize(), Utils::incrementFontSize(5));
    QCOMPARE(screen->feedBackFontSize(), Utils::incrementFontSize(2));
    QCOMPARE(screen->buttonFontSize(), Utils::incrementFontSize(4));
    QCOMPARE(m_h->find(QStringLiteral("version"))->property("text").toString(),
             QStringLiteral("Version ") + QString::fromUtf8(buildsettings::appVersion));
}

void InformationTest::graphicSlidesAway()
{
    auto* screen = open(twoRecords());
    QVERIFY(screen);
    // Two views are on the stack: the fixture's FirstScreen and the information screen above it. A
    // click on the graphic removes the upper one, so the length falls to 1, polled because the
    // view slides out first.
    QCOMPARE(m_h->navigator()->length(), 2);
    QVERIFY(m_h->click(QStringLiteral("graphic")));
    QTRY_COMPARE(m_h->navigator()->length(), 1);
    QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
}

void InformationTest::portraitOnPhones_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("state");
    // Each row names the state expected after a turn from portrait to landscape: the phone stays
    // in portrait, the tablet follows the turn.
    QTest::newRow("phone") << DeviceFactsScope::android(480, 800, 240) << "portrait";
    QTest::newRow("tablet") << DeviceFactsScope::android(1280, 800, 160) << "landscape";
}

void InformationTest::portraitOnPhones()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, state);
    DeviceFactsScope scope(facts);
    auto* screen = open(twoRecords());
    QVERIFY(screen);
    // Reports the turn by calling the handler directly, with the old state first and the new one
    // second, so the window itself need not be resized.
    screen->stateChanged(QStringLiteral("portrait"), QStringLiteral("landscape"), true);
    QCOMPARE(screen->viewState(), state);
}

// Supplies main() and runs the test slots. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(InformationTest)
#include "tst_information.moc"
