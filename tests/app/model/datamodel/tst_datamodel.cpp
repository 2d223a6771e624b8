// The data model against the sample server over loopback HTTP, with real cache files in a temporary folder and
// the popups and busy indicator of an offscreen application window.

#include "app/beans/AllDataBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/DataModel.h"
#include "app/pushNotification/AndroidPushNotification.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/datastorage/DataManager.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/AbstractView.h"
#include "runtime/device/NetworkInterfaces.h"
#include "runtime/ui/ViewNavigator.h"
#include "server/SampleCatalogue.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using qor::beans::AllDataBean;
using qor::beans::CustomerDataBean;
using qor::beans::ModelTypeBean;
using qor::model::CustomerPtr;
using qor::model::DataModel;
using qor::model::ModelTypePtr;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::SampleServerFixture;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::testsupport::Times;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using velmora::datastorage::DataManager;
using velmora::model::ServicesModel;

namespace {

// The screen that asks for a model type: only its life and its place on the stack matter here.
class ModelTypeScreen : public velmora::views::AbstractView {
    Q_OBJECT
public:
    // The parent is handed to AbstractView only; the type adds no behaviour, so what the tests see
    // is the handling any pushed view gets.
    explicit ModelTypeScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }
    ~ModelTypeScreen() override = default;
};

// Records every copy a model-type callback receives.
struct Received {
    // The number of entries tells how often the callback ran, and a null entry would count too.
    // Tests compare the pointers as well, to tell a stored copy from a downloaded one.
    QList<ModelTypePtr> copies;
    DataModel::ModelTypeCallback callback()
    {
        // The lambda keeps a pointer to this Received, so the object has to outlive the requests
        // it was handed to. The tests hold it as a local and wait for the replies before they
        // return.
        return [this](const ModelTypePtr& details) { copies.append(details); };
    }
};

} // namespace

// Qt Test runs the private slots as cases in the order declared, and a slot ending in _data
// supplies the rows for the slot it is named after. init() and cleanup() run around each row, not
// just around each function. The sample server lives for the whole run, while the cache folder,
// network override, window harness and data model are renewed per row, so a case can change those
// freely but has to allow for what an earlier one changed in the server's catalogue.
class TestDataModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void endpointAndConstruction();
    void storedCustomerAndVehicles_data();
    void storedCustomerAndVehicles();
    void fanOutOrderAndIdentity();

    void equalVersionDoesNothingElse();
    void otherVersionAsksFirst_data();
    void otherVersionAsksFirst();
    void noUsableFileDownloadsAtOnce_data();
    void noUsableFileDownloadsAtOnce();

    void newsReplaceListsAndFoldNewsIn();
    void newsWithoutStoredCatalogue();
    void newsFaultKeepsNews();
    void newsCallbackBoundToItsScreen();

    void modelTypeFirstDownload_data();
    void modelTypeFirstDownload();
    void modelTypeDeclinedFirstDownloadPopsScreen();
    void modelTypeStoredEqualVersion();
    void modelTypeStoredNewerVersion_data();
    void modelTypeStoredNewerVersion();
    void modelTypeWrittenUnderRequestedId();
    void modelTypeVersionComparedWithItsOwnCopy();
    void modelTypeFileOfAnotherKindCountsAsMissing();

    void logInFindsCustomer_data();
    void logInFindsCustomer();
    void logInWithoutCustomerLogsChannelOut();
    void logInFaultLogsChannelOut_data();
    void logInFaultLogsChannelOut();

    void pushRegistration_data();
    void pushRegistration();
    void pushUnregistration_data();
    void pushUnregistration();

private:
    // Valid only between init() and cleanup(), as m_folders is null outside them. The helpers for
    // files below depend on this too.
    QString cache() const { return m_folders->cache(); }
    // Reads through DataManager and not through the model, so a test can compare what was stored
    // with what the model holds in memory.
    QVariant readFile(const QString& path) const { return DataManager::instance().readData(cache(), path); }
    // Tests that need a file in place call this before the model loads it, in most cases before
    // DataModel::instance() is first asked for.
    void writeFile(const QString& path, const QVariant& value)
    {
        // A failed QVERIFY returns from this helper only. The case is marked as failed, but the
        // calling test function runs on.
        QVERIFY(!DataManager::instance().writeData(cache(), path, value).hasError());
    }
    bool exists(const QString& path) const { return QFileInfo::exists(cache() + QLatin1Char('/') + path); }
    // A picture file in one of the picture folders.
    void putPicture(const QString& folder)
    {
        // The content is three plain bytes, not a decodable image. The tests only ask whether the
        // folder exists afterwards, so any stored value would do.
        writeFile(folder + QStringLiteral("http://127.0.0.1/pic.png"),
                  runtime::amf::wrap(runtime::amf::BytesPtr::create("png")));
    }
    // Stores the server's catalogue as "AllData" with another version; answers the copy as stored.
    QSharedPointer<AllDataBean> storeCatalogue(int version);
    // Stores the server's details of a model type with the given version.
    ModelTypePtr storeModelType(int id, int version);
    // The first model type of the category; of a category without comparison (not 2 or 3) for 0.
    int modelTypeOfCategory(int category);
    // Waits until every reply in flight has been answered and handled.
    void waitForIdle();
    // The three busy helpers read the application skin of the current harness, so they describe
    // what the user would see and not a flag inside the model.
    bool busyShown() const { return m_harness->skin()->isBusyIndicatorVisible(); }
    QString busyLabel() const { return m_harness->skin()->busyIndicator()->labelText(); }
    bool busyPercentage() const { return m_harness->skin()->busyIndicator()->showPercentage(); }

    // Created once in initTestCase() and shared by all cases. The members after it are rebuilt in
    // init() and released in cleanup().
    std::unique_ptr<SampleServerFixture> m_server;
    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<ScreenHarness> m_harness;
    // Replaces the machine's real network interfaces for as long as it lives, which makes the
    // choice of fault popup independent of the computer running the tests.
    std::unique_ptr<runtime::device::NetworkInterfaces::Override> m_network;
};

void TestDataModel::initTestCase()
{
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    // Set once for the run. A case that changes the endpoint has to put this one back, because
    // init() does not set it again.
    DataModel::setEndpointForTests(m_server->endpoint());
}

void TestDataModel::init()
{
    // Scripted faults, results and delays, as well as the call log, sit in the shared server.
    // Without clearing them a case could get an answer meant for another, and exact call counts
    // would be off.
    m_server->clearScripts();
    m_server->clearCalls();
    // otherVersionAsksFirst() raises the catalogue version to 5, so each row starts again from 1.
    m_server->store().catalogue().setVersion(1);
    m_folders = std::make_unique<TempFolders>();
    QVERIFY(m_folders->isValid());
    // An active Wi-Fi: a fault offers only "Unable to establish connection ..." with Cancel.
    m_network = std::make_unique<runtime::device::NetworkInterfaces::Override>(
        std::make_shared<runtime::device::FakeNetworkInterfaceProvider>(
            QList<runtime::device::NetworkInterfaceInfo>{{QStringLiteral("wifi"), true}}));
    m_harness = std::make_unique<ScreenHarness>();
    // Puts one view on the stack. A screen pushed by a test is therefore the second, which is the
    // length modelTypeDeclinedFirstDownloadPopsScreen() relies on.
    m_harness->start(runtime::ui::ViewClass::named(QStringLiteral("Start")));
    // Comes after the new folder and window are in place, so the model a test asks for next starts
    // against them. Tests write their cache files first and call DataModel::instance() afterwards.
    DataModel::resetForTesting();
}

void TestDataModel::cleanup()
{
    // Calls still in flight would land in the next case's call log.
    QTRY_COMPARE(ServicesModel::instance().channel().pendingReplies(), 0);
    // The model is dropped while the window, network override and folder still exist; these are
    // released only after it.
    DataModel::resetForTesting();
    // ServicesModel is a separate singleton, so resetting the data model does not end a login. A
    // case that logged in would otherwise leave the next one authenticated.
    ServicesModel::instance().logout();
    m_harness.reset();
    m_network.reset();
    m_folders.reset();
    // Events posted during the teardown are handled here and not in the middle of the next case.
    QCoreApplication::processEvents();
}

// Writes the server's catalogue, reads it back and writes it again with the wanted version. The
// trip through the file yields a separate object, so setting its version leaves the server's own
// catalogue alone. Returns null when the file can't be read back as a catalogue, which callers
// check with QVERIFY.
QSharedPointer<AllDataBean> TestDataModel::storeCatalogue(int version)
{
    auto& files = DataManager::instance();
    files.writeData(cache(), DataModel::AllDataFile,
                    runtime::amf::wrap(ObjectPtr(m_server->store().catalogue().allData())));
    auto copy = runtime::amf::recordOf<AllDataBean>(files.readData(cache(), DataModel::AllDataFile));
    if (!copy)
        return {};
    // For example, with a server version of 5 and an argument of 4 the file ends up saying 4 while
    // the server still answers 5.
    copy->setVersion(version);
    files.writeData(cache(), DataModel::AllDataFile, runtime::amf::wrap(ObjectPtr(copy)));
    return copy;
}

// Works like storeCatalogue(), for the file named by the prefix and the id. The returned bean is
// the changed copy, not the server's object.
ModelTypePtr TestDataModel::storeModelType(int id, int version)
{
    auto& files = DataManager::instance();
    // The same path rule the tests use when they read the file back: prefix followed by the
    // decimal id, for example the prefix and 1001.
    const QString path = DataModel::ModelTypeFilePrefix + QString::number(id);
    files.writeData(cache(), path, runtime::amf::wrap(ObjectPtr(m_server->store().catalogue().modelTypeDetails(id))));
    auto copy = runtime::amf::recordOf<ModelTypeBean>(files.readData(cache(), path));
    if (!copy)
        return {};
    copy->setVersion(version);
    files.writeData(cache(), path, runtime::amf::wrap(ObjectPtr(copy)));
    return copy;
}

// Lets tests pick a model type by the behaviour they need instead of fixing an id, so the
// catalogue's contents can change. The first match in the order of modelTypeIds() wins.
int TestDataModel::modelTypeOfCategory(int category)
{
    auto& catalogue = m_server->store().catalogue();
    for (int id : catalogue.modelTypeIds()) {
        const int own = int(catalogue.modelTypeDetails(id)->categoryId());
        // A non-zero argument asks for exactly that category. Zero turns the test round: with own
        // values 2, 3 and 1 in that order, the first two are passed over and the id of the third
        // is returned.
        if (category ? own == category : own != 2 && own != 3)
            return id;
    }
    // Zero stands for no match. modelTypeFirstDownload() checks for it before using the id.
    return 0;
}

void TestDataModel::waitForIdle()
{
    // QTRY_COMPARE keeps the event loop turning while it polls, which is what lets the replies
    // arrive at all. On a timeout it returns from this helper only, with the case marked as
    // failed.
    QTRY_COMPARE(ServicesModel::instance().channel().pendingReplies(), 0);
    // A reply handler can post further events after the pending count has reached zero. A few more
    // passes let them run, so that checks such as "no popup" or "called once" are made after the
    // follow-ups and not before them.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// ---- construction and the lists

void TestDataModel::endpointAndConstruction()
{
    // An empty endpoint brings back the built-in default. The two checks below show that the
    // service endpoint is the broker base with "amf/" appended.
    DataModel::setEndpointForTests({});
    QCOMPARE(DataModel::baseEndpoint(), QStringLiteral("http://127.0.0.1:8080/QorServer/messagebroker/"));
    QCOMPARE(DataModel::instance().endpoint(), QStringLiteral("http://127.0.0.1:8080/QorServer/messagebroker/amf/"));
    // Needed for the cases that follow, since only initTestCase() sets the server's endpoint. The
    // next check also shows that instance() reports the changed value without a reset in between.
    DataModel::setEndpointForTests(m_server->endpoint());
    QCOMPARE(DataModel::instance().endpoint(), m_server->endpoint());
    QCOMPARE(DataModel::baseEndpoint(), m_server->brokerBase());
    QVERIFY(ServicesModel::instance().hasLoginService());
    // The cache folder is new and empty, so a model without files holds null here and not empty
    // objects.
    QVERIFY(!DataModel::instance().dataList());
    QVERIFY(!DataModel::instance().customer());
}

void TestDataModel::storedCustomerAndVehicles_data()
{
    // True stores values of the expected kinds, false stores values of other kinds in the same two
    // files.
    QTest::addColumn<bool>("records");
    QTest::newRow("a customer record and a list") << true;
    QTest::newRow("other kinds of value") << false;
}

void TestDataModel::storedCustomerAndVehicles()
{
    QFETCH(bool, records);
    // The files have to be written before DataModel::instance() is called, since the test expects
    // the model to have their content without any load call.
    auto customer = QSharedPointer<CustomerDataBean>::create();
    customer->setEmail(QStringLiteral("kept@qor.example"));
    auto vehicles = runtime::collections::ObservableList::create(
        {runtime::amf::wrap(ObjectPtr(QSharedPointer<qor::beans::CustomerVehiclesBean>::create()))});
    if (records) {
        writeFile(DataModel::CustomerFile, runtime::amf::wrap(ObjectPtr(customer)));
        writeFile(DataModel::CustomerVehiclesFile, runtime::amf::wrap(vehicles));
    } else {
        // The kinds are deliberately mismatched: a list where a customer record belongs, and a
        // text where a list belongs. The model has to treat both as absent and answer null.
        writeFile(DataModel::CustomerFile, runtime::amf::wrap(vehicles));
        writeFile(DataModel::CustomerVehiclesFile, QStringLiteral("not a list"));
    }
    auto& model = DataModel::instance();
    if (records) {
        QVERIFY(model.customer());
        QCOMPARE(model.customer()->email(), QStringLiteral("kept@qor.example"));
        QVERIFY(model.customerVehicles());
        QCOMPARE(model.customerVehicles()->size(), 1);
    } else {
        QVERIFY(!model.customer());
        QVERIFY(!model.customerVehicles());
    }
}

// Views bind to the individual lists, so the order of the change signals is part of the model's
// contract. Each part is announced first and dataList last, so a listener on dataList runs after
// the signals of the parts.
void TestDataModel::fanOutOrderAndIdentity()
{
    auto& model = DataModel::instance();
    QStringList order;
    // Pairs each signal with the name it is logged under, so one loop can connect them all. A new
    // list in the model needs an entry here and in the expected order below, or its signal goes
    // unnoticed.
    const QList<QPair<QString, void (DataModel::*)()>> signalsByName = {
        {"galleryGroupsList", &DataModel::galleryGroupsListChanged},
        {"specsType", &DataModel::specsTypeChanged},
        {"categories", &DataModel::categoriesChanged},
        {"showrooms", &DataModel::showroomsChanged},
        {"accessoryGroupsList", &DataModel::accessoryGroupsListChanged},
        {"insurancesList", &DataModel::insurancesListChanged},
        {"regionsList", &DataModel::regionsListChanged},
        {"mechaniqueList", &DataModel::mechaniqueListChanged},
        {"socialMediaBrandList", &DataModel::socialMediaBrandListChanged},
        {"appStoreInfo", &DataModel::appStoreInfoChanged},
        {"news", &DataModel::newsChanged},
        {"insurancesNumbers", &DataModel::insurancesNumbersChanged},
        {"rentalCars", &DataModel::rentalCarsChanged},
        {"question", &DataModel::questionChanged},
        {"dataList", &DataModel::dataListChanged},
    };
    // The init-capture name = name is required because C++17 lambdas can't capture a structured
    // binding directly. It also gives each connection its own copy of the string.
    for (const auto& [name, signal] : signalsByName)
        connect(&model, signal, this, [&order, name = name] { order.append(name); });

    const auto catalogue = m_server->store().catalogue().allData();
    model.setDataList(catalogue);
    QCOMPARE(order, (QStringList{"galleryGroupsList", "specsType", "categories", "showrooms", "accessoryGroupsList",
                                 "insurancesList", "regionsList", "mechaniqueList", "socialMediaBrandList",
                                 "appStoreInfo", "news", "insurancesNumbers", "rentalCars", "question", "dataList"}));
    // The catalogue's own objects, not copies.
    QCOMPARE(model.categories(), catalogue->categories());
    QCOMPARE(model.accessoryGroupsList(), catalogue->accessoryGroups());
    QCOMPARE(model.mechaniqueList(), catalogue->mechaniqueDropDownBean());
    QCOMPARE(model.appStoreInfo(), catalogue->appStoreInfo());
    QCOMPARE(model.news(), catalogue->allNews());

    // Clearing the log first means that any signal from the three calls below would show up as an
    // entry. All three inputs have to be ignored and leave the held catalogue in place.
    order.clear();
    model.setDataList(catalogue);                                  // the held one
    model.setDataList({});                                         // null
    model.setDataList(QSharedPointer<CustomerDataBean>::create()); // not a catalogue
    QCOMPARE(order, QStringList());
    QCOMPARE(model.dataList(), ObjectPtr(catalogue));
}

// ---- the start-up catalogue load

void TestDataModel::equalVersionDoesNothingElse()
{
    // The stored version is taken from the server, so both sides are equal (1 after init()) and no
    // download question may follow.
    const auto stored = storeCatalogue(m_server->store().catalogue().version());
    QVERIFY(stored);
    auto& model = DataModel::instance();
    model.initializeDataList();
    // Checked before the event loop has run, so the catalogue can only have come from the file.
    // The lists are usable while the version request is still under way.
    QVERIFY(model.catalogue());
    QCOMPARE(model.catalogue()->version(), stored->version());
    QVERIFY(model.categories());
    QVERIFY(!busyShown());

    // The server has received the request at this point, but the answer may not have been handled
    // yet. Only after waitForIdle() do the checks for no download and no popup mean anything.
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 1);
    waitForIdle();
    // The id 0 asks for the version of the catalogue itself. Model types use the same call with
    // their own id, as modelTypeStoredEqualVersion() shows.
    QCOMPARE(m_server->lastCall(QStringLiteral("getLatestVersion")).arguments, QVariantList{0});
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 0);
    QCOMPARE(m_harness->popups().count(), 0);
    QVERIFY(!busyShown());
}

void TestDataModel::otherVersionAsksFirst_data()
{
    QTest::addColumn<int>("storedOffset");
    QTest::addColumn<bool>("accept");
    // The offset is added to the server version of 5: -1 stores 4 and 3 stores 8. Both have to
    // raise the question, because the rule is "different" and not "server is higher".
    QTest::newRow("server higher, No") << -1 << false;
    QTest::newRow("server higher, Yes") << -1 << true;
    QTest::newRow("server lower, No") << 3 << false;
    QTest::newRow("server lower, Yes") << 3 << true;
}

void TestDataModel::otherVersionAsksFirst()
{
    QFETCH(int, storedOffset);
    QFETCH(bool, accept);
    const int serverVersion = 5;
    // Has to come before storeCatalogue() and initializeDataList(), as the stored offset and the
    // server's answer both refer to this version.
    m_server->store().catalogue().setVersion(serverVersion);
    QVERIFY(storeCatalogue(serverVersion + storedOffset));
    // Fills all five picture folders. An accepted download removes four of them and leaves the
    // news folder, which belongs to loadNews().
    for (const QString& folder : {DataModel::ShowRoomFolder, DataModel::AccessoryFolder, DataModel::DealersFolder,
                                  DataModel::ProductListFolder, DataModel::NewsFolder})
        putPicture(folder);
    // This file and the product list below stand for details the user has downloaded already. They
    // have to survive a catalogue update.
    writeFile(DataModel::ModelTypeFilePrefix + QStringLiteral("1001"),
              runtime::amf::wrap(ObjectPtr(QSharedPointer<ModelTypeBean>::create())));
    writeFile(DataModel::ProductFilePrefix + QStringLiteral("2"),
              runtime::amf::wrap(runtime::collections::ObservableList::create()));

    auto& model = DataModel::instance();
    model.initializeDataList();
    // Keeps the pointers from before the question, so that later checks can tell "left alone" from
    // "replaced by an equal one".
    const auto held = model.catalogue();
    const ListPtr heldCategories = model.categories();
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), QStringLiteral("New Content is available. Would you like to download?"));
    QCOMPARE(popups.buttons(), (QStringList{"Yes", "No"}));
    // While the question is open nothing has been downloaded; the request waits for the answer.
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 0);

    // The lists are refreshed before the file is written and before the folders go.
    bool refreshedFirst = false;
    // The slot runs directly inside the signal, so it sees the disk exactly as it is at that
    // moment. It is connected after initializeDataList(), which keeps the signal from loading the
    // stored catalogue out of the result.
    connect(&model, &DataModel::categoriesChanged, this, [&] {
        const auto file = runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile));
        // True only if the file still has the old version, for example 4 against the server's 5,
        // and the showroom folder is still there. If the signal fired more than once, the last one
        // would decide.
        refreshedFirst = file && file->version() == serverVersion + storedOffset && exists(DataModel::ShowRoomFolder);
    });

    // No keeps everything: the same objects in memory, the old version in the file and the
    // pictures on disk. Since the file's version stays different, the difference is still there
    // for a later start to find.
    if (!accept) {
        QVERIFY(popups.pressCancel());
        waitForIdle();
        QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 0);
        QCOMPARE(model.catalogue(), held);
        QCOMPARE(model.categories(), heldCategories);
        QVERIFY(!busyShown());
        QCOMPARE(runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile))->version(),
                 serverVersion + storedOffset);
        QVERIFY(exists(DataModel::ShowRoomFolder));
        return;
    }
    QVERIFY(popups.pressOk());
    // The indicator has to be up as soon as the button handler returns, before any reply can have
    // been handled.
    QVERIFY(busyShown());
    QCOMPARE(busyLabel(), QStringLiteral("Downloading Content..."));
    QVERIFY(busyPercentage());
    QTRY_VERIFY(!busyShown());
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
    // The call carries one argument, an AMF null, and not an empty argument list as getAllNews
    // does.
    QCOMPARE(m_server->lastCall(QStringLiteral("getAllData")).arguments, QVariantList{runtime::amf::null()});
    QVERIFY(model.catalogue() != held);
    QCOMPARE(model.catalogue()->version(), serverVersion);
    QVERIFY(model.categories() != heldCategories);
    QVERIFY(refreshedFirst);
    QCOMPARE(runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile))->version(), serverVersion);
    // NewsFolder is missing from this list on purpose; the check after the loop expects it to
    // remain.
    for (const QString& folder : {DataModel::ShowRoomFolder, DataModel::AccessoryFolder, DataModel::DealersFolder,
                                  DataModel::ProductListFolder})
        QVERIFY2(!exists(folder), qPrintable(folder));
    QVERIFY(exists(DataModel::NewsFolder));
    QVERIFY(exists(DataModel::ModelTypeFilePrefix + QStringLiteral("1001")));
    QVERIFY(exists(DataModel::ProductFilePrefix + QStringLiteral("2")));
    QCOMPARE(popups.count(), 0);
}

void TestDataModel::noUsableFileDownloadsAtOnce_data()
{
    // The rows cover a missing file, a value that is not a record and a record of another type.
    // All three have to lead to the same direct download.
    QTest::addColumn<QVariant>("content"); // invalid: no file
    QTest::newRow("no file") << QVariant();
    QTest::newRow("a text") << QVariant(QStringLiteral("AllData"));
    QTest::newRow("a customer record") << runtime::amf::wrap(ObjectPtr(QSharedPointer<CustomerDataBean>::create()));
}

void TestDataModel::noUsableFileDownloadsAtOnce()
{
    QFETCH(QVariant, content);
    // An invalid QVariant is the marker for "write nothing", so the first row runs with an empty
    // cache.
    if (content.isValid())
        writeFile(DataModel::AllDataFile, content);
    auto& model = DataModel::instance();
    model.initializeDataList();
    // No question is asked first, because without a catalogue there is nothing to go on with. The
    // indicator is therefore visible straight after the call.
    QVERIFY(busyShown());
    QCOMPARE(busyLabel(), QStringLiteral("Downloading Content..."));
    QVERIFY(busyPercentage());
    QCOMPARE(m_harness->popups().count(), 0);
    QTRY_VERIFY(!busyShown());
    QCOMPARE(m_server->callCount(QStringLiteral("getAllData")), 1);
    // Without a usable stored catalogue there is no version to compare, so the version request is
    // left out altogether.
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);
    QVERIFY(model.catalogue());
    QVERIFY(model.categories());
    // sourceSize() counts the entries regardless of a filter, which makes the comparison hold even
    // if either list were filtered.
    QCOMPARE(model.categories()->sourceSize(), m_server->store().catalogue().allData()->categories()->sourceSize());
    const auto file = runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile));
    QVERIFY(file);
    QCOMPARE(file->version(), m_server->store().catalogue().version());
}

// ---- news

void TestDataModel::newsReplaceListsAndFoldNewsIn()
{
    QVERIFY(storeCatalogue(1));
    auto& model = DataModel::instance();
    // Sets the stored catalogue directly and not through initializeDataList(), so no version
    // request or popup gets mixed into the news checks.
    model.setDataList(runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile)));
    const ListPtr filtered = model.accessoryGroupsList();
    QVERIFY(filtered);
    // The filter rejects everything, as a screen's search might: size() becomes 0 while
    // sourceSize() keeps the full count. Loading news has to replace the list by a fresh one
    // without the filter.
    filtered->setFilter([](const QVariant&) { return false; }, QStringLiteral("screen"));
    const ListPtr oldNews = model.news();
    putPicture(DataModel::NewsFolder);
    putPicture(DataModel::ShowRoomFolder);
    auto& pictures = velmora::utils::CacheManager::instance();
    // Puts one entry in the in-memory picture cache under "_News", next to the file in the news
    // folder. A successful load has to drop both, or old pictures could be shown with new entries.
    pictures.addToCache(velmora::utils::CacheKey::url(QStringLiteral("http://x/news.png")),
                        QImage(4, 4, QImage::Format_RGB32), QStringLiteral("_News"));
    QCOMPARE(pictures.entryCount(QStringLiteral("_News")), 1);

    QObject screen;
    int calls = 0;
    model.loadNews(&screen, [&calls] { ++calls; });
    // The count is checked again after waitForIdle(), so a second call arriving late would be
    // caught.
    QTRY_COMPARE(calls, 1);
    waitForIdle();
    QCOMPARE(calls, 1);
    QCOMPARE(m_server->callCount(QStringLiteral("getAllNews")), 1);
    QCOMPARE(m_server->lastCall(QStringLiteral("getAllNews")).arguments, QVariantList());

    QVERIFY(model.accessoryGroupsList() != filtered);
    QVERIFY(!model.accessoryGroupsList()->hasFilter());
    // The new list shows as many entries as the filtered one has underneath. Comparing with
    // filtered->size() would compare with 0.
    QCOMPARE(model.accessoryGroupsList()->size(), filtered->sourceSize());
    QVERIFY(model.news() != oldNews);
    const int serverNews = m_server->store().catalogue().news()->sourceSize();
    QCOMPARE(model.news()->size(), serverNews);
    // The news are also written into the stored catalogue, so the next start shows them without
    // another request.
    const auto file = runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile));
    QVERIFY(file);
    QCOMPARE(file->allNews()->sourceSize(), serverNews);
    QCOMPARE(pictures.entryCount(QStringLiteral("_News")), 0);
    QVERIFY(!exists(DataModel::NewsFolder));
    // Only the news pictures go. The showroom pictures belong to the catalogue, which has not
    // changed.
    QVERIFY(exists(DataModel::ShowRoomFolder));
    QVERIFY(!busyShown());
    QCOMPARE(m_harness->popups().count(), 0);
}

// With no catalogue in memory or on disk the news still reach the model and the callback. They
// must not create a catalogue file: one holding nothing but news would count as a stored catalogue
// on the next start.
void TestDataModel::newsWithoutStoredCatalogue()
{
    auto& model = DataModel::instance();
    int calls = 0;
    model.loadNews(this, [&calls] { ++calls; });
    QTRY_COMPARE(calls, 1);
    QVERIFY(!model.dataList());
    QVERIFY(model.news());
    QCOMPARE(model.news()->size(), m_server->store().catalogue().news()->sourceSize());
    QVERIFY(!exists(DataModel::AllDataFile));
}

void TestDataModel::newsFaultKeepsNews()
{
    QVERIFY(storeCatalogue(1));
    auto& model = DataModel::instance();
    model.setDataList(runtime::amf::recordOf<AllDataBean>(readFile(DataModel::AllDataFile)));
    const ListPtr news = model.news();
    const ListPtr categories = model.categories();
    putPicture(DataModel::NewsFolder);
    // The script has to be in place before loadNews() sends its request.
    m_server->scriptFault(QStringLiteral("getAllNews"), QStringLiteral("Server.Processing"), QStringLiteral("No news"));
    int calls = 0;
    model.loadNews(this, [&calls] { ++calls; });
    // The callback runs after a fault too, so a screen waiting for the load is told that it has
    // ended. It has to look at the model, not at the call itself, to learn what there is to show.
    QTRY_COMPARE(calls, 1);
    waitForIdle();
    QCOMPARE(calls, 1);
    // Pointer comparisons: after a fault the lists are the very same objects, and the folder check
    // below shows that the old pictures stay as well. No popup is raised for this request.
    QCOMPARE(model.news(), news);
    QCOMPARE(model.categories(), categories);
    QVERIFY(exists(DataModel::NewsFolder));
    QCOMPARE(m_harness->popups().count(), 0);
}

void TestDataModel::newsCallbackBoundToItsScreen()
{
    auto& model = DataModel::instance();
    auto screen = std::make_unique<QObject>();
    int calls = 0;
    model.loadNews(screen.get(), [&calls] { ++calls; });
    // The screen is destroyed before control returns to the event loop, so the reply can't have
    // been handled yet. This is the case of a user leaving while the request runs.
    screen.reset();
    // The model still takes in the news; only the callback is dropped along with the object it was
    // bound to.
    QTRY_VERIFY(model.news());
    waitForIdle();
    QCOMPARE(calls, 0);
}

// ---- model-type details

void TestDataModel::modelTypeFirstDownload_data()
{
    // Categories 2 and 3 also need the list of all products in the category, so they cause a
    // second request and a second file. The remaining categories need only the details.
    QTest::addColumn<int>("wanted"); // 0: a category without comparison
    QTest::newRow("category without comparison") << 0;
    QTest::newRow("category 2") << 2;
    QTest::newRow("category 3") << 3;
}

void TestDataModel::modelTypeFirstDownload()
{
    QFETCH(int, wanted);
    const bool comparedCategory = wanted != 0;
    const int id = modelTypeOfCategory(wanted);
    QVERIFY(id);
    // For a wanted value of 0 the real category is not known in advance, so it is read from the
    // catalogue.
    const int category = int(m_server->store().catalogue().modelTypeDetails(id)->categoryId());
    if (comparedCategory)
        QCOMPARE(category, wanted);
    putPicture(DataModel::ProductListFolder);
    auto* screen = m_harness->push<ModelTypeScreen>();
    QVERIFY(screen);

    Received received;
    // The id arrives as a number with a fraction. An id of 1001.7 has to be cut to 1001; rounding
    // would give 1002, and the checks on the call's argument and the file name would fail. This is
    // why 0.7 is added and not 0.2.
    DataModel::instance().loadModelTypeDetail(id + 0.7, category, screen, received.callback());
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), QStringLiteral("Download Content?"));
    QCOMPARE(popups.buttons(), (QStringList{"OK", "Cancel"}));
    // Nothing is stored, so there is no copy to hand out before the question is answered.
    QVERIFY(received.copies.isEmpty());
    QVERIFY(popups.pressOk());
    QVERIFY(busyShown());
    QVERIFY(busyPercentage());
    QCOMPARE(busyLabel(), QStringLiteral("Loading..."));

    if (comparedCategory) {
        QTRY_COMPARE(m_server->callCount(QStringLiteral("getAllProductOfASpecificCategory")), 1);
        QCOMPARE(m_server->lastCall(QStringLiteral("getAllProductOfASpecificCategory")).arguments,
                 QVariantList{category});
    }
    // One copy only, although a compared category needs two requests. The screen is not called
    // once per reply.
    QTRY_COMPARE(received.copies.size(), 1);
    waitForIdle();
    QCOMPARE(received.copies.size(), 1);
    QVERIFY(!busyShown());
    QVERIFY(received.copies.first());
    QCOMPARE(int(received.copies.first()->id()), id);
    QCOMPARE(m_server->lastCall(QStringLiteral("getModelTypeDetails")).arguments, QVariantList{id});
    const auto file =
        runtime::amf::recordOf<ModelTypeBean>(readFile(DataModel::ModelTypeFilePrefix + QString::number(id)));
    QVERIFY(file);
    QCOMPARE(int(file->id()), id);
    // A first download also clears the pictures of the product lists.
    QVERIFY(!exists(DataModel::ProductListFolder));
    // Answers null if the file is missing, which is what a category without comparison has to
    // show.
    const ListPtr products = runtime::amf::listOf(readFile(DataModel::ProductFilePrefix + QString::number(category)));
    if (comparedCategory) {
        QVERIFY(products);
        QCOMPARE(products->sourceSize(), m_server->store().catalogue().productsOfCategory(category)->sourceSize());
    } else {
        QVERIFY(!products);
        QCOMPARE(m_server->callCount(QStringLiteral("getAllProductOfASpecificCategory")), 0);
    }
    // Accepting leaves the screen on top, unlike declining, which removes it.
    QCOMPARE(m_harness->activeView(), screen);
}

// Without a stored copy and without a download the screen would have nothing to show, so Cancel
// has to close it.
void TestDataModel::modelTypeDeclinedFirstDownloadPopsScreen()
{
    const int id = modelTypeOfCategory(0);
    auto* screen = m_harness->push<ModelTypeScreen>();
    QCOMPARE(m_harness->navigator()->length(), 2);
    Received received;
    DataModel::instance().loadModelTypeDetail(id, 1, screen, received.callback());
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QVERIFY(popups.pressCancel());
    // The stack goes from 2 back to 1. The screen pointer is not used after this, as the popped
    // view may be gone.
    QTRY_COMPARE(m_harness->navigator()->length(), 1);
    waitForIdle();
    QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), 0);
    QVERIFY(received.copies.isEmpty());
}

void TestDataModel::modelTypeStoredEqualVersion()
{
    const int id = modelTypeOfCategory(0);
    // Read from the catalogue and not assumed, because other cases change versions in the shared
    // server.
    const int version = m_server->store().catalogue().modelTypeVersion(id);
    QVERIFY(storeModelType(id, version));
    auto* screen = m_harness->push<ModelTypeScreen>();
    Received received;
    DataModel::instance().loadModelTypeDetail(id, 1, screen, received.callback());
    QCOMPARE(received.copies.size(), 1); // at once, from the file
    QCOMPARE(int(received.copies.first()->id()), id);
    QVERIFY(!busyShown());
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 1);
    QCOMPARE(m_server->lastCall(QStringLiteral("getLatestVersion")).arguments, QVariantList{id});
    // The version answer has to be handled before the absence of a popup or a download says
    // anything.
    waitForIdle();
    QCOMPARE(m_harness->popups().count(), 0);
    QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), 0);
    QCOMPARE(received.copies.size(), 1);
    QVERIFY(!busyShown());
}

void TestDataModel::modelTypeStoredNewerVersion_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestDataModel::modelTypeStoredNewerVersion()
{
    QFETCH(bool, accept);
    const int id = modelTypeOfCategory(2);
    auto& catalogue = m_server->store().catalogue();
    const int category = int(catalogue.modelTypeDetails(id)->categoryId());
    // The server has version 4 and the file gets 3, so the stored copy counts as outdated.
    catalogue.setModelTypeVersion(id, 4);
    QVERIFY(storeModelType(id, 3));
    auto* screen = m_harness->push<ModelTypeScreen>();
    Received received;
    DataModel::instance().loadModelTypeDetail(id, category, screen, received.callback());
    // The stored copy is delivered at once and the question comes later. The screen can show the
    // old details while the user decides.
    QCOMPARE(received.copies.size(), 1);
    QCOMPARE(received.copies.first()->version(), 3);

    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(),
             QStringLiteral("New Content is available for this model would you like to proceed with the download?"));
    QCOMPARE(popups.buttons(), (QStringList{"Yes", "No"}));
    if (!accept) {
        QVERIFY(popups.pressCancel());
        waitForIdle();
        QCOMPARE(received.copies.size(), 1);
        QCOMPARE(m_server->callCount(QStringLiteral("getModelTypeDetails")), 0);
        // No keeps the screen open, because the stored copy is still usable. Only a declined first
        // download closes it.
        QCOMPARE(m_harness->activeView(), screen);
        return;
    }
    QVERIFY(popups.pressOk());
    QVERIFY(busyShown());
    // The callback given at the start is used a second time for the downloaded copy, so a screen
    // has to cope with being called twice.
    QTRY_COMPARE(received.copies.size(), 2);
    QVERIFY(!busyShown());
    QCOMPARE(received.copies.at(1)->version(), 4);
    QVERIFY(received.copies.at(1) != received.copies.at(0));
    const auto file =
        runtime::amf::recordOf<ModelTypeBean>(readFile(DataModel::ModelTypeFilePrefix + QString::number(id)));
    QCOMPARE(file->version(), 4);
    // Category 2 is compared, so accepting an update fetches the product list as well, as a first
    // download does.
    QVERIFY(exists(DataModel::ProductFilePrefix + QString::number(category)));
}

void TestDataModel::modelTypeWrittenUnderRequestedId()
{
    const int id = modelTypeOfCategory(0);
    auto answer = QSharedPointer<ModelTypeBean>::create();
    // The id in the answer differs from the requested one on purpose, so the two possible file
    // names can be told apart.
    answer->setId(424242);
    answer->setName(QStringLiteral("Answered under another id"));
    m_server->scriptResult(QStringLiteral("getModelTypeDetails"), runtime::amf::wrap(ObjectPtr(answer)));
    auto* screen = m_harness->push<ModelTypeScreen>();
    Received received;
    DataModel::instance().loadModelTypeDetail(id, 1, screen, received.callback());
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QVERIFY(popups.pressOk());
    QTRY_COMPARE(received.copies.size(), 1);
    // The file is named after the requested id, while its content is stored as answered. Under the
    // answered id the next lookup would miss it and ask for the download again.
    const auto file =
        runtime::amf::recordOf<ModelTypeBean>(readFile(DataModel::ModelTypeFilePrefix + QString::number(id)));
    QVERIFY(file);
    QCOMPARE(file->name(), QStringLiteral("Answered under another id"));
    QVERIFY(!exists(DataModel::ModelTypeFilePrefix + QStringLiteral("424242")));

    // The next opening finds it.
    Received again;
    DataModel::instance().loadModelTypeDetail(id, 1, screen, again.callback());
    // Delivered at once from the file, with no popup and no wait for the server.
    QCOMPARE(again.copies.size(), 1);
}

void TestDataModel::modelTypeVersionComparedWithItsOwnCopy()
{
    // Two screens ask in turn; the first one's version answer comes last. Each answer is judged against the copy
    // its own request was made for.
    auto& catalogue = m_server->store().catalogue();
    const QList<int> ids = catalogue.modelTypeIds();
    QVERIFY(ids.size() >= 2);
    // The stale one has 2 stored against 3 on the server, the current one 7 against 7. If the
    // model kept only the copy loaded last, the answer 3 would be compared with 7 and the wrong
    // model type offered for download.
    const int stale = ids.at(0);
    const int current = ids.at(1);
    catalogue.setModelTypeVersion(stale, 3);
    catalogue.setModelTypeVersion(current, 7);
    QVERIFY(storeModelType(stale, 2));
    QVERIFY(storeModelType(current, 7));
    // Set before both requests, so that a version answer is held back and the answers do not
    // simply arrive in the order asked.
    m_server->scriptDelay(QStringLiteral("getLatestVersion"), 400);

    auto* first = m_harness->push<ModelTypeScreen>();
    Received firstReceived;
    DataModel::instance().loadModelTypeDetail(stale, 1, first, firstReceived.callback());
    Received secondReceived;
    DataModel::instance().loadModelTypeDetail(current, 1, first, secondReceived.callback());
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 2);
    // Both requests have reached the server, but the delayed answer is still out. Counting popups
    // before it is handled could miss a second one.
    waitForIdle();
    auto popups = m_harness->popups();
    QCOMPARE(popups.count(), 1); // only the stale copy is offered a download
    QVERIFY(popups.pressOk());
    QTRY_COMPARE(firstReceived.copies.size(), 2);
    // The popup count alone is not enough, since one popup could also be for the wrong copy. The
    // argument shows that the download is for the stale id.
    QCOMPARE(m_server->lastCall(QStringLiteral("getModelTypeDetails")).arguments, QVariantList{stale});
    // Still the single copy from the file, so the other request's download did not reach this
    // callback.
    QCOMPARE(secondReceived.copies.size(), 1);
}

void TestDataModel::modelTypeFileOfAnotherKindCountsAsMissing()
{
    const int id = modelTypeOfCategory(0);
    // A readable file holding a customer record where model-type details belong. It has to lead to
    // the first-download question and not to a copy of the wrong type.
    writeFile(DataModel::ModelTypeFilePrefix + QString::number(id),
              runtime::amf::wrap(ObjectPtr(QSharedPointer<CustomerDataBean>::create())));
    auto* screen = m_harness->push<ModelTypeScreen>();
    Received received;
    DataModel::instance().loadModelTypeDetail(id, 1, screen, received.callback());
    QVERIFY(received.copies.isEmpty());
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), QStringLiteral("Download Content?"));
    // There is no version to compare, so none is requested. The question stays unanswered here and
    // goes away with the harness in cleanup().
    QCOMPARE(m_server->callCount(QStringLiteral("getLatestVersion")), 0);
}

// ---- the customer lookup

void TestDataModel::logInFindsCustomer_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestDataModel::logInFindsCustomer()
{
    QFETCH(bool, remember);
    // A different customer is stored beforehand, so the end of the test can tell a rewritten file
    // from an untouched one.
    auto previous = QSharedPointer<CustomerDataBean>::create();
    previous->setEmail(QStringLiteral("before@qor.example"));
    writeFile(DataModel::CustomerFile, runtime::amf::wrap(ObjectPtr(previous)));

    // The data model prepares the login channel when it is first used.
    auto& model = DataModel::instance();
    auto& services = ServicesModel::instance();
    QVariant loginAnswer;
    // The login and the customer lookup are two steps. The login answers with an identity, and its
    // name is what the lookup is then made with.
    services.login(m_server->demoEmail(), m_server->demoPassword(),
                   velmora::model::ResultHandler(this, [&loginAnswer](const QVariant& v) { loginAnswer = v; }));
    QTRY_VERIFY(loginAnswer.isValid());
    QVERIFY(services.isAuthenticated());
    const QString name = runtime::amf::field(loginAnswer, QStringLiteral("name")).toString();
    QCOMPARE(name, m_server->demoEmail());

    QList<CustomerPtr> received;
    model.logIn(
        name, this, [&received](const CustomerPtr& c) { received.append(c); }, remember);
    QTRY_COMPARE(received.size(), 1);
    QVERIFY(received.first());
    QCOMPARE(received.first()->email(), m_server->demoEmail());
    QCOMPARE(model.customer(), received.first());
    const QVariant null = runtime::amf::null();
    // The lookup takes six arguments, and only the fifth, the name, is filled in. The others have
    // to be sent as AMF nulls, since the arguments go by position.
    QCOMPARE(m_server->lastCall(QStringLiteral("getCustomerOnlineApp")).arguments,
             (QVariantList{null, null, null, null, name, null}));
    QVERIFY(services.isAuthenticated());
    const auto file = runtime::amf::recordOf<CustomerDataBean>(readFile(DataModel::CustomerFile));
    QVERIFY(file);
    // The remember flag decides only about the file. The model holds the found customer in both
    // rows, but without the flag the file keeps the earlier one.
    QCOMPARE(file->email(), remember ? m_server->demoEmail() : QStringLiteral("before@qor.example"));
}

void TestDataModel::logInWithoutCustomerLogsChannelOut()
{
    auto& model = DataModel::instance(); // prepares the login channel
    auto& services = ServicesModel::instance();
    bool loggedIn = false;
    services.login(m_server->demoEmail(), m_server->demoPassword(),
                   velmora::model::ResultHandler(this, [&loggedIn](const QVariant&) { loggedIn = true; }));
    QTRY_VERIFY(loggedIn);
    QVERIFY(services.isAuthenticated());

    QList<CustomerPtr> received;
    // The channel is logged in with a valid account, but the name looked up belongs to no
    // customer. This separates "no customer found" from a failed login.
    model.logIn(
        QStringLiteral("nobody@qor.example"), this, [&received](const CustomerPtr& c) { received.append(c); }, true);
    QTRY_COMPARE(received.size(), 1);
    // The callback does run, with null, so the caller learns that the lookup has ended. After a
    // fault that the user cancels it does not run at all.
    QVERIFY(!received.first());
    QVERIFY(!model.customer());
    // The lookup ends the channel's login along with it, so a failed attempt does not leave the
    // app half logged in.
    QVERIFY(!services.isAuthenticated());

    // The next login reaches the server again.
    const int logins = m_server->callCount(qor::testsupport::Command::login);
    // Has to be cleared, or the wait below would pass at once on the value left from the first
    // login.
    loggedIn = false;
    services.login(m_server->demoEmail(), m_server->demoPassword(),
                   velmora::model::ResultHandler(this, [&loggedIn](const QVariant&) { loggedIn = true; }));
    QTRY_VERIFY(loggedIn);
    // Exactly one more than before shows that the login went to the server and was not answered
    // from a session still held.
    QCOMPARE(m_server->callCount(qor::testsupport::Command::login), logins + 1);
}

void TestDataModel::logInFaultLogsChannelOut_data()
{
    QTest::addColumn<bool>("retry");
    QTest::newRow("connected: Cancel only") << false;
    QTest::newRow("no network: Yes retries") << true;
}

void TestDataModel::logInFaultLogsChannelOut()
{
    QFETCH(bool, retry);
    if (retry) {
        // A provider without interfaces counts as no network. The loopback server can still be
        // reached, which is why the retry further down succeeds.
        m_network = std::make_unique<runtime::device::NetworkInterfaces::Override>(
            std::make_shared<runtime::device::FakeNetworkInterfaceProvider>());
    }
    auto& model = DataModel::instance(); // prepares the login channel
    auto& services = ServicesModel::instance();
    bool loggedIn = false;
    services.login(m_server->demoEmail(), m_server->demoPassword(),
                   velmora::model::ResultHandler(this, [&loggedIn](const QVariant&) { loggedIn = true; }));
    QTRY_VERIFY(loggedIn);

    // Scripted after the login, and it affects one lookup only: the retry gets the server's
    // ordinary answer.
    m_server->scriptFault(QStringLiteral("getCustomerOnlineApp"), QStringLiteral("Server.Processing"),
                          QStringLiteral("Lookup failed"));
    QList<CustomerPtr> received;
    model.logIn(m_server->demoEmail(), this, [&received](const CustomerPtr& c) { received.append(c); });
    auto popups = m_harness->popups();
    QVERIFY(popups.waitForPopup());
    // The lookup has ended without a customer: the next login must reach the server.
    QVERIFY(!services.isAuthenticated());
    if (!retry) {
        QCOMPARE(popups.message(), ServicesModel::ConnectedMessage);
        QCOMPARE(popups.buttons(), QStringList{"Cancel"});
        QVERIFY(popups.pressCancel());
        waitForIdle();
        // Cancel ends the request without calling back, and the single lookup counted below shows
        // that nothing was repeated.
        QVERIFY(received.isEmpty());
        QVERIFY(!model.customer());
        QCOMPARE(m_server->callCount(QStringLiteral("getCustomerOnlineApp")), 1);
        return;
    }
    QCOMPARE(popups.message(), ServicesModel::RetryMessage);
    QVERIFY(popups.pressOk());
    // The popup repeats the original request with its original callback, so the customer arrives
    // as if the first attempt had worked. The second call to the server is the retry.
    QTRY_COMPARE(received.size(), 1);
    QVERIFY(received.first());
    QCOMPARE(model.customer(), received.first());
    QCOMPARE(m_server->callCount(QStringLiteral("getCustomerOnlineApp")), 2);
}

// ---- push registration

void TestDataModel::pushRegistration_data()
{
    QTest::addColumn<bool>("ios");
    QTest::addColumn<QVariant>("consent"); // invalid: no file
    // Only the text "no" holds registration back. A missing file or a value of another kind, such
    // as the number 7, does not count as a refusal.
    QTest::addColumn<bool>("made");
    QTest::newRow("iOS") << true << QVariant() << false;
    QTest::newRow("Android, no consent file") << false << QVariant() << true;
    QTest::newRow("Android, consent yes") << false << QVariant(QStringLiteral("yes")) << true;
    QTest::newRow("Android, consent no") << false << QVariant(QStringLiteral("no")) << false;
    QTest::newRow("Android, consent of another kind") << false << QVariant(7) << true;
}

void TestDataModel::pushRegistration()
{
    QFETCH(bool, ios);
    QFETCH(QVariant, consent);
    QFETCH(bool, made);
    // The scope makes the app see the given device for the length of the test. It is set up before
    // the model is used, so the platform check finds it.
    DeviceFactsScope facts(ios ? DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326)
                               : DeviceFactsScope::android(720, 1280, 320));
    writeFile(DataModel::RegistrationIdFile, QStringLiteral("device-1"));
    if (consent.isValid())
        writeFile(DataModel::PushConsentFile, consent);
    auto& model = DataModel::instance();
    model.registerForPushNotification();
    auto* first = model.androidNotification();
    QCOMPARE(first != nullptr, made);
    // The stored registration id is known to the model in every row, even where no notification
    // object is made.
    QCOMPARE(model.deviceID(), QStringLiteral("device-1"));
    model.registerForPushNotification();
    // Holds for the refused rows as well: a second call neither replaces an existing object nor
    // makes one that was held back.
    QCOMPARE(model.androidNotification(), first); // one object however often
    if (first)
        QCOMPARE(first->deviceId(), QStringLiteral("device-1"));
    // The iPhone row is included here, so registering makes no push object for iOS either.
    QVERIFY(!model.iosPush());
}

void TestDataModel::pushUnregistration_data()
{
    QTest::addColumn<QVariant>("registrationId"); // invalid: no file
    QTest::addColumn<int>("unregisterCalls");
    QTest::newRow("no registration id") << QVariant() << 0;
    QTest::newRow("empty registration id") << QVariant(QString(QLatin1String(""))) << 0;
    QTest::newRow("registration id") << QVariant(QStringLiteral("device-2")) << 1;
}

void TestDataModel::pushUnregistration()
{
    QFETCH(QVariant, registrationId);
    QFETCH(int, unregisterCalls);
    DeviceFactsScope facts(DeviceFactsScope::android(720, 1280, 320));
    if (registrationId.isValid())
        writeFile(DataModel::RegistrationIdFile, registrationId);
    auto& model = DataModel::instance();
    // Makes sure the object seen afterwards comes from the unregister call and was not made with
    // the model.
    QVERIFY(!model.androidNotification());
    model.unregisterForPushNotification();
    auto* push = model.androidNotification();
    QVERIFY(push);
    // The object was made before unregister could be asked; count what it was asked afterwards by asking again.
    QSignalSpy spy(push, &qor::pushNotification::AndroidPushNotification::unregistered);
    // The spy can be attached only once the object exists, so the first call goes uncounted. This
    // second one has to emit the signal once with an id and not at all without one.
    model.unregisterForPushNotification();
    QCOMPARE(model.androidNotification(), push);
    QCOMPARE(spy.count(), unregisterCalls);

    // On iOS nothing is made.
    DataModel::resetForTesting();
    // This scope is nested in the Android one. Locals are destroyed in reverse order, so the
    // iPhone facts are withdrawn first and the Android facts after them.
    DeviceFactsScope ios(DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326));
    DataModel::instance().unregisterForPushNotification();
    QVERIFY(!DataModel::instance().androidNotification());
}

// Provides main() with an application object and runs the class. The .moc include after it is
// needed because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestDataModel)
#include "tst_datamodel.moc"
