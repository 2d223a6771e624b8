// The model-type page against the sample server: the two download flows (no stored copy; a stored copy and its
// version check), the category-3 rule, what each control pushes, the exact e-mail texts, and the test-drive road
// through the login gate, with the server's call log as the witness.

#include "app/Main.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/DataModel.h"
#include "app/views/ColorView.h"
#include "app/views/EmailData.h"
#include "app/views/ModelTypeDetails.h"
#include "framework/datastorage/DataManager.h"
#include "framework/events/Broadcaster.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include "BuildSettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::CustomerDataBean;
using qor::beans::ModelTypeBean;
using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::objectIn;
using qor::testsupport::SampleServerFixture;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::ModelTypeDetails;
using runtime::amf::ObjectPtr;
using runtime::device::DeviceFacts;
using runtime::ui::ViewClass;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::events::Broadcaster;
using velmora::events::Event;
using App = qor::testsupport::CatalogueApp;

namespace {

// Gives the name under which the page's record is stored, so storeCopy and the file check in
// downloadFlows agree with the page. Model type 1001 gives "modelTypeDetail-1001".
QString fileOf(int modelTypeId)
{
    return DataModel::ModelTypeFilePrefix + QString::number(modelTypeId);
}

// The list's node for a model type: the catalogue's fields of the model type.
QVariant nodeOf(const QSharedPointer<ModelTypeBean>& details)
{
    // Four fields are copied and the rest keep their defaults. Version, videos, child nodes and
    // the picture link are absent from the node, so whatever the page shows of them must come from
    // a stored copy or from a download.
    QSharedPointer<ModelTypeBean> node(new ModelTypeBean);
    node->setId(details->id());
    node->setName(details->name());
    node->setParentName(details->parentName());
    node->setCategoryId(details->categoryId());
    return runtime::amf::wrap(ObjectPtr(node));
}

// A copy of the server's details as the app would have stored it.
void storeCopy(const QSharedPointer<ModelTypeBean>& details, int version)
{
    // Encoding and decoding yields a separate record. Calling setVersion on `details` itself would
    // change the very record whose version the tests later expect to see.
    const auto copy = runtime::amf::decode(runtime::amf::encode(runtime::amf::wrap(ObjectPtr(details))));
    // In a helper this macro leaves the helper and not the test that called it: the test is marked
    // as failed but carries on without a stored file.
    QVERIFY(!copy.hasError());
    runtime::amf::recordOf<ModelTypeBean>(copy.value)->setVersion(version);
    // Must happen before the page is pushed. The page looks for this file while it opens, and
    // downloadFlows expects one finished set-up right after the push.
    DataManager::instance().writeData(DataStorage::fileCache(), fileOf(int(details->id())), copy.value);
}

// The id is what the test-drive request sends to the server. Setting such a customer on the
// DataModel is what makes the page treat the user as logged in.
QSharedPointer<CustomerDataBean> customerWithId(int id)
{
    QSharedPointer<CustomerDataBean> customer(new CustomerDataBean);
    customer->setId(id);
    customer->setEmail(QStringLiteral("demo@qor.example"));
    return customer;
}

} // namespace

// One sample server lives through the whole run, while folders, scripts, call log and DataModel
// are renewed around every data row, because Qt Test calls init and cleanup per row. The App
// object is local to each test function, so its screens are gone before cleanup runs.
class TestModelTypeDetails : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadFlows_data();
    void downloadFlows();
    void newerCopyWhileCovered();
    void category3_data();
    void category3();
    void controlPushes_data();
    void controlPushes();
    void shareEntriesDoNothingBeforeSetUp();
    void emailTexts_data();
    void emailTexts();
    void testDriveRoad_data();
    void testDriveRoad();
    void testDriveGateRegistersOnce();
    void newContentAnsweredAfterLeaving();
    void confirmationAnsweredAfterLeaving();
    void phoneStaysPortrait_data();
    void phoneStaysPortrait();

private:
    QSharedPointer<ModelTypeBean> detailsOfCategory(int category);
    ModelTypeDetails* open(App& app, const QSharedPointer<ModelTypeBean>& details);

    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<SampleServerFixture> m_server;
};

// The endpoint is set here once, and init resets the DataModel before every row without setting it
// again. The tests therefore depend on the endpoint outliving resetForTesting. If the server does
// not start, the failed check makes Qt Test skip all test functions.
void TestModelTypeDetails::initTestCase()
{
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    DataModel::setEndpointForTests(m_server->endpoint());
}

// The tests compare call counts with absolute numbers, so the log has to start empty for every
// row. A delay or an answer scripted by an earlier row would change the flow of the next one if it
// were not cleared here.
void TestModelTypeDetails::init()
{
    m_folders = std::make_unique<TempFolders>();
    DataModel::resetForTesting();
    m_server->clearScripts();
    m_server->clearCalls();
}

// Runs after failed rows too, which is why the clean-up is here and not at the end of the tests.
// The picture cache is one instance for the whole process; a picture kept from an earlier row
// could satisfy the check in phoneStaysPortrait.
void TestModelTypeDetails::cleanup()
{
    velmora::utils::CacheManager::instance().clearCache(ModelTypeDetails::PictureGroup);
    DataModel::resetForTesting();
    m_folders.reset();
}

// Returns the first model type of the category in the catalogue's id order, or a null pointer if
// there is none. Several tests use the result for category 1 without checking it, so the sample
// catalogue must contain at least one such model type.
QSharedPointer<ModelTypeBean> TestModelTypeDetails::detailsOfCategory(int category)
{
    auto& catalogue = m_server->store().catalogue();
    for (int id : catalogue.modelTypeIds()) {
        const auto details = catalogue.modelTypeDetails(id);
        if (details && int(details->categoryId()) == category)
            return details;
    }
    return {};
}

// Pushes the page with the bare node on top of "Start", which makes the navigator's length 2. The
// returned pointer does not own the screen: popping the page deletes it, so tests that leave the
// page watch it through a QPointer.
ModelTypeDetails* TestModelTypeDetails::open(App& app, const QSharedPointer<ModelTypeBean>& details)
{
    return app.harness.push<ModelTypeDetails>(nodeOf(details));
}

// ---- the two download flows

void TestModelTypeDetails::downloadFlows_data()
{
    // Each row names the starting point (stored copy, version difference), the answer to the
    // prompt, and the totals expected at the end. `setUps` counts from the push on, so a page
    // first shown from its file and then downloaded has 2.
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("versionDelta"); // server version minus stored version
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("setUps");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<bool>("popped");

    const QString download = DataModel::DownloadContentMessage;
    const QString newer = DataModel::NewModelContentMessage;
    QTest::newRow("no file, OK") << 1 << false << 0 << true << download << 1 << 1 << false;
    QTest::newRow("no file, OK, category 2") << 2 << false << 0 << true << download << 1 << 1 << false;
    // With no stored copy there is nothing to show, so Cancel takes the page off the navigator. In
    // the last row the same refusal leaves the page open on its old copy.
    QTest::newRow("no file, Cancel") << 1 << false << 0 << false << download << 0 << 0 << true;
    QTest::newRow("stored, same version") << 1 << true << 0 << true << QString() << 1 << 0 << false;
    QTest::newRow("stored, newer, Yes") << 1 << true << 1 << true << newer << 2 << 1 << false;
    // A delta of -1 stores version + 1, a copy that is ahead of the server. The prompt still
    // comes, so the page must test for a different version and not for a higher one. Category 3
    // also brings the product list into the stored flow.
    QTest::newRow("stored, older, Yes") << 3 << true << -1 << true << newer << 2 << 1 << false;
    QTest::newRow("stored, newer, No") << 1 << true << 1 << false << newer << 1 << 0 << false;
}

void TestModelTypeDetails::downloadFlows()
{
    QFETCH(int, category);
    QFETCH(bool, stored);
    QFETCH(int, versionDelta);
    QFETCH(bool, accept);
    QFETCH(QString, prompt);
    QFETCH(int, setUps);
    QFETCH(int, downloads);
    QFETCH(bool, popped);

    const auto details = detailsOfCategory(category);
    QVERIFY(details);
    const int id = int(details->id());
    // The delta is server minus stored: with server version 5 and delta 1 the file gets version 4.
    if (stored)
        storeCopy(details, details->version() - versionDelta);

    App app;
    auto* screen = open(app, details);
    QVERIFY(screen);
    // Becomes null when the page is deleted. On the Cancel path `screen` dangles afterwards, so
    // that branch looks at `guard` and returns before anything reads `screen` again.
    QPointer<ModelTypeDetails> guard(screen);
    if (stored) {
        // The stored copy shows at once, before any answer.
        QCOMPARE(screen->pageSetUps(), 1);
        QVERIFY(screen->contentEnabled());
        // The version request is sent while the page is already usable, so its arrival at the
        // server has to be waited for.
        QTRY_COMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 1);
        QCOMPARE(m_server->lastCall(QStringLiteral("getLatestVersion")).arguments, QVariantList{id});
    } else {
        // Without a copy the whole main group stays disabled until the download is done. This is
        // compared before the prompt is answered.
        QCOMPARE(screen->pageSetUps(), 0);
        QVERIFY(!screen->contentEnabled());
        QVERIFY(!app.harness.find(QStringLiteral("mainGroup"))->isEnabled());
    }

    if (prompt.isEmpty()) {
        // The absence of a prompt cannot be waited for as a condition, so the test gives it a
        // fixed time to appear and then counts.
        QTest::qWait(200); // nothing more may come: no prompt follows an equal version
        QCOMPARE(app.harness.popups().count(), 0);
    } else {
        QVERIFY(app.harness.popups().waitForPopup());
        QCOMPARE(app.harness.popups().message(), prompt);
        QVERIFY(accept ? app.harness.popups().pressOk() : app.harness.popups().pressCancel());
    }

    // Refusing the first download must leave "Start" alone on the navigator and must not have
    // asked the server for details.
    if (popped) {
        QTRY_VERIFY(!guard);
        QCOMPARE(app.harness.navigator()->length(), 1);
        QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), 0);
        return;
    }
    // This is the point the test waits for; the checks below it compare at once. After a download,
    // the product list, the stored files and the hiding of the busy indicator must therefore be
    // finished when the last set-up is counted.
    QTRY_COMPARE(screen->pageSetUps(), setUps);
    QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), downloads);
    // The product list is fetched along with a download for categories 2 and 3. The row "no file,
    // OK, category 2" expects 1 call, while category 1 expects 0 even though it downloads.
    QCOMPARE(m_server->callCount(QStringLiteral("getAllProductOfASpecificCategory")),
             downloads && (category == 2 || category == 3) ? 1 : 0);
    QVERIFY(!app.harness.skin()->isBusyIndicatorVisible());
    QVERIFY(screen->contentEnabled());
    QVERIFY(app.harness.find(QStringLiteral("mainGroup"))->isEnabled());
    QCOMPARE(screen->title(), details->parentName() + QLatin1Char(' ') + details->name());
    // Tells which copy is on show: after a download the server's version, otherwise the stored
    // one. For "stored, newer, No" that is the server's version minus 1.
    QCOMPARE(screen->modelTypeDetail()->version(), downloads ? details->version() : details->version() - versionDelta);
    // Files carry the ids as whole numbers: "modelTypeDetail-1001", "product-2".
    QVERIFY(QFile::exists(DataStorage::fileCache() + QLatin1Char('/') + fileOf(id)));
    if (downloads && category != 1)
        QVERIFY(QFile::exists(DataStorage::fileCache() + QStringLiteral("/product-%1").arg(category)));
    // The picture is fitted to the phone's width once it has loaded.
    QTRY_COMPARE(screen->imageWidth(), screen->width());
    // The height keeps the proportion 480 to 300: a page 480 wide gives a height of 300, one 240
    // wide gives 150.
    QCOMPARE(screen->imageHeight(), screen->width() * 300 / 480);
}

void TestModelTypeDetails::newerCopyWhileCovered()
{
    // The customer answers the prompt while a feature screen covers the page: the page is set up again all the
    // same, and shows the downloaded copy when uncovered.
    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version() - 1);
    // Holds the version answer back long enough for the tap on "gallery". Without the delay the
    // prompt could open first and the page would not yet be covered when it is answered.
    m_server->scriptDelay(QStringLiteral("getLatestVersion"), 300);
    App app;
    auto* screen = open(app, details);
    QVERIFY(app.harness.click(QStringLiteral("gallery")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Gallery"));
    QVERIFY(app.harness.popups().waitForPopup());
    QVERIFY(app.harness.popups().pressOk());
    // The second set-up has to arrive while "Gallery" is still the active view; the back key is
    // pressed only afterwards.
    QTRY_COMPARE(screen->pageSetUps(), 2);
    QCOMPARE(screen->modelTypeDetail()->version(), details->version());
    app.harness.pressBackKey();
    QTRY_COMPARE(app.harness.activeView(), screen);
    QCOMPARE(screen->pageSetUps(), 2); // kept alive: nothing is loaded again
}

// ---- category 3

void TestModelTypeDetails::category3_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("enabled");
    // Category 3 is the one row that expects video and accessories to be disabled. The
    // neighbouring categories guard against a rule written as a range, such as "2 and above".
    QTest::newRow("cars") << 1 << true;
    QTest::newRow("category 2") << 2 << true;
    QTest::newRow("category 3") << 3 << false;
    QTest::newRow("category 4") << 4 << true;
}

void TestModelTypeDetails::category3()
{
    QFETCH(int, category);
    QFETCH(bool, enabled);
    const auto details = detailsOfCategory(category);
    QVERIFY(details);
    // Storing the server's own version sets the page up during the push and brings no prompt, so
    // the controls can be checked without waiting. Several tests below start the same way.
    storeCopy(details, details->version());
    App app;
    auto* screen = open(app, details);
    QVERIFY(screen->contentEnabled());
    QCOMPARE(screen->videoEnabled(), enabled);
    QCOMPARE(screen->accessoriesEnabled(), enabled);
    // The flag on the screen and the state of the control are both compared, since a correct flag
    // that is not bound to its control would otherwise go unnoticed.
    QCOMPARE(app.harness.find(QStringLiteral("video"))->isEnabled(), enabled);
    QCOMPARE(app.harness.find(QStringLiteral("accessories"))->isEnabled(), enabled);
    // These six stay enabled in every category, 3 included. The name is passed as the message so
    // that a failure says which control it was.
    for (const char* other : {"color", "view360", "gallery", "specifications", "buildMyCar", "testDrive"})
        QVERIFY2(app.harness.find(QString::fromLatin1(other))->isEnabled(), other);
}

// ---- pushes

void TestModelTypeDetails::controlPushes_data()
{
    QTest::addColumn<QStringList>("taps"); // the share entries are reached through the share button
    QTest::addColumn<QString>("screenClass");
    QTest::addColumn<QString>("data"); // record, videos, children, node, email, share, first

    const auto row = [](const char* name, QStringList taps, const char* screen, const char* data) {
        QTest::newRow(name) << taps << QString::fromLatin1(screen) << QString::fromLatin1(data);
    };
    // The data words choose the comparison in controlPushes. Most screens get the downloaded
    // record, but "accessories" gets the list's node the page was opened with, and "video" and
    // "specifications" get one list out of the record.
    row("color", {"color"}, "ColorView", "record");
    row("view360", {"view360"}, "View360", "record");
    row("gallery", {"gallery"}, "Gallery", "record");
    row("video", {"video"}, "Videos", "videos");
    row("specifications", {"specifications"}, "Specification", "children");
    row("accessories", {"accessories"}, "Accessories", "node");
    row("buildMyCar", {"buildMyCar"}, "ProductList", "record");
    row("email", {"additionalIcon", "email"}, "EmailView", "email");
    row("facebook", {"additionalIcon", "facebook"}, "Facebook", "share");
    row("twitter", {"additionalIcon", "twitter"}, "Twitter", "share");
    row("homeImage", {"homeImage"}, "Start", "first");
}

void TestModelTypeDetails::controlPushes()
{
    QFETCH(QStringList, taps);
    QFETCH(QString, screenClass);
    QFETCH(QString, data);

    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    App app;
    auto* screen = open(app, details);
    // Read before the taps, like the record below: "homeImage" pops the page, and the comparisons
    // afterwards must not touch it. The shared pointer keeps the record alive without the page.
    const QVariant node = screen->viewData();
    const auto record = screen->modelTypeDetail(); // read now: going home deletes the screen
    QVERIFY(screen->contentEnabled());
    for (const QString& tap : taps) {
        QVERIFY2(app.harness.click(tap), qPrintable(tap));
        if (tap == QLatin1String("additionalIcon")) {
            // The next tap is an entry inside the menu, so the menu has to be open and settled
            // before the loop goes on.
            QTRY_VERIFY(app.harness.skin()->isMenuOpen());
            QCOMPARE(screen->shareMenu()->objectName(), QStringLiteral("shareMenu"));
            app.harness.settle();
        }
    }
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), screenClass);
    QVERIFY(!app.harness.skin()->isMenuOpen()); // a push closes the share menu
    const QVariant pushed = app.harness.activeView()->viewData();
    // Objects are compared by address, so the pushed screen must receive the same record and not
    // an equal copy. The two lists are compared with the record's own lists.
    if (data == QLatin1String("record"))
        QCOMPARE(objectIn(pushed), record.data());
    else if (data == QLatin1String("videos"))
        QCOMPARE(runtime::amf::listOf(pushed), record->videos());
    else if (data == QLatin1String("children"))
        QCOMPARE(runtime::amf::listOf(pushed), record->childNodes());
    else if (data == QLatin1String("node"))
        QCOMPARE(objectIn(pushed), objectIn(node));
    else if (data == QLatin1String("email"))
        QCOMPARE(runtime::amf::field(pushed, QStringLiteral("subject")).toString(),
                 record->parentName() + QLatin1Char(' ') + record->name());
    else if (data == QLatin1String("share")) {
        // The share screens tell what they were given by four flags, of which isModelType alone is
        // true here, and they find the record under modelTypeShare.
        QCOMPARE(runtime::amf::field(pushed, QStringLiteral("isShared")), QVariant(false));
        QCOMPARE(runtime::amf::field(pushed, QStringLiteral("isNews")), QVariant(false));
        QCOMPARE(runtime::amf::field(pushed, QStringLiteral("isModelType")), QVariant(true));
        QCOMPARE(runtime::amf::field(pushed, QStringLiteral("isVideo")), QVariant(false));
        QCOMPARE(objectIn(runtime::amf::field(pushed, QStringLiteral("modelTypeShare"))), record.data());
    } else {
        QCOMPARE(app.harness.navigator()->length(), 1);
    }
}

// The handlers are called directly because the page is disabled at this point. That puts their own
// check for a missing record to the test and not the disabled controls.
void TestModelTypeDetails::shareEntriesDoNothingBeforeSetUp()
{
    const auto details = detailsOfCategory(1);
    App app;
    auto* screen = open(app, details);
    QVERIFY(app.harness.popups().waitForPopup()); // "Download Content?" stays open
    QVERIFY(screen->emailData().isNull());
    screen->email_clickHandler();
    screen->facebook_clickHandler();
    screen->twitter_clickHandler();
    screen->testDrive_clickHandler();
    QCOMPARE(app.harness.activeView(), screen);
    // Length 2 means "Start" and this page. There is no customer either, so even the test drive
    // must not push the account screen before the record is there.
    QCOMPARE(app.harness.navigator()->length(), 2);
}

// ---- the e-mail

void TestModelTypeDetails::emailTexts_data()
{
    // The first three columns go into the record, and the "shown" ones are the same texts as the
    // HTML body must carry them.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modelType");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shownModel");
    QTest::addColumn<QString>("shownModelType");
    QTest::addColumn<QString>("shownLink");

    QTest::newRow("plain texts") << "K5"
                                 << "K5 1.6 Comfort"
                                 << "http://127.0.0.1:8080/QorServer/images/fb-1001.png"
                                 << "K5"
                                 << "K5 1.6 Comfort"
                                 << "http://127.0.0.1:8080/QorServer/images/fb-1001.png";
    // Accented letters, the plus sign and the question mark pass unchanged; escaping is limited to
    // characters that HTML gives a meaning.
    QTest::newRow("accents and symbols") << "Cité"
                                         << "Cité 2.0 Élan +"
                                         << "https://img.example/a?b=1"
                                         << "Cité"
                                         << "Cité 2.0 Élan +"
                                         << "https://img.example/a?b=1";
    // Each special character must be escaped exactly once, in the link as well as in the names.
    // Replacing the ampersand after the angle brackets would escape the new entities a second time
    // and fail this row.
    QTest::newRow("markup") << "<b>K5</b>"
                            << "K5 \"GT\" & more"
                            << "http://x.example/p.png?a=1&b=<script>"
                            << "&lt;b&gt;K5&lt;/b&gt;"
                            << "K5 &quot;GT&quot; &amp; more"
                            << "http://x.example/p.png?a=1&amp;b=&lt;script&gt;";
}

void TestModelTypeDetails::emailTexts()
{
    QFETCH(QString, model);
    QFETCH(QString, modelType);
    QFETCH(QString, link);
    QFETCH(QString, shownModel);
    QFETCH(QString, shownModelType);
    QFETCH(QString, shownLink);

    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    App app;
    auto* screen = open(app, details);
    const auto record = screen->modelTypeDetail();
    // This is the record the page itself holds, so the changes count only because emailData reads
    // it when called. Text prepared during the set-up would still carry the catalogue's names.
    record->setParentName(model);
    record->setName(modelType);
    record->setFbImageUrl(link);

    const QVariant data = screen->emailData();
    // The subject is plain text and keeps the raw characters, even in the "markup" row; escaping
    // belongs to the body.
    QCOMPARE(runtime::amf::field(data, QStringLiteral("subject")).toString(), model + QLatin1Char(' ') + modelType);
    const QString footer =
        QStringLiteral("<br><br><font size=2>Sent from QOR Application<br>Qorvane sal</font><br><br>"
                       "<font color=grey size=1>") +
        QString::fromUtf8(buildsettings::footerBranches) + QStringLiteral("</font><br><font size=1>Website: ") +
        QString::fromUtf8(buildsettings::footerWebsite) +
        QStringLiteral("  </font><br><br><font color=green size=1> Think of the environment; please don't print "
                       "this e-mail unless you really need to.</font>");
    // The footer is checked alone first, so a change in it is reported here and not as a
    // difference somewhere in the long body.
    QCOMPARE(views::EmailData::footer(), footer);
    const QString expected =
        QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>Please find below the link related to the ") +
        shownModel + QLatin1Char(' ') + shownModelType + QStringLiteral(".<br><br>") + shownLink + footer;
    QCOMPARE(runtime::amf::field(data, QStringLiteral("content")).toString(), expected);
}

// ---- the test drive

void TestModelTypeDetails::testDriveRoad_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("answer"); // empty: the server's own
    QTest::addColumn<bool>("thanked");

    // An empty answer leaves the server unscripted, and its own reply must count as success. The
    // rows with "0" and "save" show that an answer other than success brings no thanks, on both
    // roads.
    QTest::newRow("customer, OK, answer 1") << true << true << QString() << true;
    QTest::newRow("customer, Cancel") << true << false << QString() << false;
    QTest::newRow("customer, OK, answer 0") << true << true << "0" << false;
    QTest::newRow("customer, OK, answer save") << true << true << "save" << false;
    QTest::newRow("login gate, OK, answer 1") << false << true << QString() << true;
    QTest::newRow("login gate, OK, answer 0") << false << true << "0" << false;
}

void TestModelTypeDetails::testDriveRoad()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, confirm);
    QFETCH(QString, answer);
    QFETCH(bool, thanked);

    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    // The script has to be in place before the confirmation is accepted, since that is when the
    // request goes out.
    if (!answer.isEmpty())
        m_server->scriptResult(QStringLiteral("requestATestDriveByCustomerId"), answer);
    const int customerId = int(m_server->store().demoCustomer()->id());
    if (loggedIn)
        DataModel::instance().setCustomer(customerWithId(customerId));

    App app;
    auto* screen = open(app, details);
    QVERIFY(app.harness.click(QStringLiteral("testDrive")));
    if (!loggedIn) {
        // The login gate: the account screen with the event's name, and a listener on the bus.
        QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("AccountView"));
        // The account screen learns from its view data which event to broadcast after a login. The
        // page listens for that same name, so the two must match for the road to continue.
        QCOMPARE(app.harness.activeView()->viewData().toString(), ModelTypeDetails::TestDriveEvent);
        QCOMPARE(Broadcaster::instance().listenerCount(ModelTypeDetails::TestDriveEvent), 1);
        QCOMPARE(app.harness.popups().count(), 0);
        // What a successful login does: the customer is known, the account screen pops itself and broadcasts.
        DataModel::instance().setCustomer(customerWithId(customerId));
        app.harness.pressBackKey();
        QTRY_COMPARE(app.harness.activeView(), screen);
        Broadcaster::broadcastEvent(Event(ModelTypeDetails::TestDriveEvent), false);
        // The listener is removed by its first delivery. If it stayed, a later login for another
        // purpose would open the confirmation again.
        QCOMPARE(Broadcaster::instance().listenerCount(ModelTypeDetails::TestDriveEvent), 0);
    }
    QVERIFY(app.harness.popups().waitForPopup());
    QCOMPARE(app.harness.popups().message(), ModelTypeDetails::TestDriveQuestion);
    QCOMPARE(app.harness.popups().buttons().size(), 2);
    if (!confirm) {
        QVERIFY(app.harness.popups().pressCancel());
        QTest::qWait(200);
        QCOMPARE(m_server->callCount(QStringLiteral("requestATestDriveByCustomerId")), 0);
        QCOMPARE(app.harness.popups().count(), 0);
        return;
    }
    QVERIFY(app.harness.popups().pressOk());
    QTRY_COMPARE(m_server->callCount(QStringLiteral("requestATestDriveByCustomerId")), 1);
    // The argument order is part of the service call: customer id, the model type's name, its
    // parent's name, then 1. Swapping the two names would still be a valid call, so the whole list
    // is compared.
    const QVariantList expected = {customerId, details->name(), details->parentName(), 1};
    QCOMPARE(m_server->lastCall(QStringLiteral("requestATestDriveByCustomerId")).arguments, expected);
    // The call is logged when the request reaches the server, which is before the page has handled
    // the answer. Waiting for the busy indicator to go makes sure that the next popup read is the
    // result and not the question.
    QTRY_VERIFY(!app.harness.skin()->isBusyIndicatorVisible());
    QVERIFY(app.harness.popups().waitForPopup());
    if (thanked) {
        QCOMPARE(app.harness.popups().message(), ModelTypeDetails::TestDriveThanks);
        QCOMPARE(app.harness.popups().buttons(), QStringList{QStringLiteral("OK")});
        // Rows that expect thanks have no scripted answer, so the server really handles the
        // request and leaves a message in its outbox.
        QVERIFY(m_server->store().outbox().constLast().subject.contains(details->name()));
    } else {
        // The wording for a refused request is left open; what counts is that the customer is not
        // thanked.
        QVERIFY(app.harness.popups().message() != ModelTypeDetails::TestDriveThanks);
    }
    QVERIFY(app.harness.popups().pressOk());
    QCOMPARE(app.harness.activeView(), screen);
    QVERIFY(screen->contentEnabled());
}

void TestModelTypeDetails::testDriveGateRegistersOnce()
{
    // Leaving the login screen without a login keeps the listener; a second tap does not add another, and one
    // delivery shows one confirmation.
    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    App app;
    auto* screen = open(app, details);
    // The first round registers the listener and the second finds it already there. A page that
    // registered on every tap would show a count of 2 in the second round.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(app.harness.click(QStringLiteral("testDrive")));
        QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("AccountView"));
        app.harness.pressBackKey();
        QTRY_COMPARE(app.harness.activeView(), screen);
        QCOMPARE(Broadcaster::instance().listenerCount(ModelTypeDetails::TestDriveEvent), 1);
    }
    DataModel::instance().setCustomer(customerWithId(1));
    Broadcaster::broadcastEvent(Event(ModelTypeDetails::TestDriveEvent), false);
    QVERIFY(app.harness.popups().waitForPopup());
    QCOMPARE(app.harness.popups().count(), 1);
    // The first delivery used the listener up, so this broadcast reaches nobody and the count
    // stays at the one confirmation still open.
    Broadcaster::broadcastEvent(Event(ModelTypeDetails::TestDriveEvent), false);
    QCOMPARE(app.harness.popups().count(), 1);
}

// ---- answers after leaving

void TestModelTypeDetails::newContentAnsweredAfterLeaving()
{
    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version() - 1);
    App app;
    QPointer<ModelTypeDetails> screen = open(app, details);
    QVERIFY(app.harness.popups().waitForPopup());
    QCOMPARE(app.harness.popups().message(), DataModel::NewModelContentMessage);
    screen->popView();
    QTRY_VERIFY(!screen);
    // The prompt may have closed with the page or may still be open, and both are accepted. If it
    // is still there, pressing OK runs the handler of a page that no longer exists, which must not
    // start a download.
    if (app.harness.popups().count() > 0)
        QVERIFY(app.harness.popups().pressOk());
    QTest::qWait(300);
    QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), 0);
    QVERIFY(!app.harness.skin()->isBusyIndicatorVisible());
    QCOMPARE(app.harness.navigator()->length(), 1);
}

void TestModelTypeDetails::confirmationAnsweredAfterLeaving()
{
    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    // With a customer set, the tap leads straight to the confirmation and the login gate stays out
    // of the way.
    DataModel::instance().setCustomer(customerWithId(1));
    App app;
    QPointer<ModelTypeDetails> screen = open(app, details);
    QVERIFY(app.harness.click(QStringLiteral("testDrive")));
    QVERIFY(app.harness.popups().waitForPopup());
    screen->popView();
    QTRY_VERIFY(!screen);
    if (app.harness.popups().count() > 0)
        QVERIFY(app.harness.popups().pressOk());
    QTest::qWait(300);
    // Accepting a confirmation whose page has gone must not book a test drive, so the count has to
    // stay at 0 after the wait.
    QCOMPARE(m_server->callCount(QStringLiteral("requestATestDriveByCustomerId")), 0);
    QVERIFY(!app.harness.skin()->isBusyIndicatorVisible());
}

void TestModelTypeDetails::phoneStaysPortrait_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    // Both rows are asked to change to landscape; `state` is where the page must end up. The phone
    // refuses and stays in portrait, the tablet follows.
    QTest::addColumn<QString>("state");
    QTest::newRow("phone") << DeviceFactsScope::android(480, 800, 240) << "portrait";
    QTest::newRow("tablet") << DeviceFactsScope::android(1280, 800, 160) << "landscape";
}

void TestModelTypeDetails::phoneStaysPortrait()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, state);
    // Declared before App so that the app starts with these facts. Locals are destroyed in reverse
    // order, so the facts also stay in force until the app is gone.
    DeviceFactsScope scope(facts);
    const auto details = detailsOfCategory(1);
    storeCopy(details, details->version());
    App app;
    auto* screen = open(app, details);
    // Waits for the first picture before the change of state, so that the checks afterwards
    // concern the kept or refitted picture and not the first load.
    QTRY_VERIFY(screen->imageWidth() > 0);
    screen->stateChanged(QStringLiteral("portrait"), QStringLiteral("landscape"), true);
    QCOMPARE(screen->viewState(), state);
    // The picture is shown and fitted again after a change of state on a tablet; a phone keeps it.
    QTRY_VERIFY(screen->imageWidth() > 0);
    QVERIFY(!velmora::utils::CacheManager::instance().picture(app.harness.find(QStringLiteral("modelImage"))).isNull());
}

QTEST_MAIN(TestModelTypeDetails)
#include "tst_modeltypedetails.moc"
