// The used-vehicle screens against the sample server: the two kinds' buttons and their answers, the tablet's
// application-wide picture-button size (seen on Home), the rows' placeholders and photo taps, the memory clears
// at rows 10 and 20, the offer road through the login gate (what the server receives, field by field), and the
// exit table: which ways out end the visit (pictures in memory and on disk, downloads still running) and which
// keep it.

#include "tests/app/views/used/HeldPictures.h"

#include "app/Main.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/UsedVehicleBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "app/views/Home.h"
#include "app/views/UsedVehicles.h"
#include "app/views/UsedView.h"
#include "app/views/UsedViewInnerClass0.h"
#include "app/views/ViewPhotos.h"
#include "app/views/ViewPhotosInnerClass0.h"
#include "framework/components/ImageButton.h"
#include "framework/components/LazyImage.h"
#include "framework/events/Broadcaster.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Codec.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::PhotoBean;
using qor::beans::UsedVehicleBean;
using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::objectIn;
using qor::testsupport::ScreenHarness;
using qor::views::UsedVehicles;
using qor::views::UsedView;
using qor::views::UsedViewInnerClass0;
using qor::views::ViewPhotos;
using runtime::amf::ListPtr;
using runtime::ui::ViewClass;
using velmora::components::ImageButton;
using velmora::components::LazyImage;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;

namespace {

const QString kFirstScreen = QStringLiteral("FirstScreen");

using Vehicle = QSharedPointer<UsedVehicleBean>;

Vehicle vehicle(const QString& description, const QStringList& photoUrls)
{
    Vehicle record(new UsedVehicleBean);
    record->setCarDesc(description);
    record->setYear(QStringLiteral("2020"));
    QVariantList photos;
    for (const QString& url : photoUrls) {
        QSharedPointer<PhotoBean> photo(new PhotoBean);
        photo->setIconUrl(url);
        photos.append(runtime::amf::wrap(runtime::amf::ObjectPtr(photo)));
    }
    record->setPhotos(runtime::collections::ObservableList::create(photos));
    return record;
}

ListPtr listOf(const QList<Vehicle>& vehicles)
{
    QVariantList items;
    for (const auto& record : vehicles)
        items.append(runtime::amf::wrap(runtime::amf::ObjectPtr(record)));
    return runtime::collections::ObservableList::create(items);
}

QString firstPhotoUrl(const QVariant& record)
{
    const auto photos = runtime::amf::listOf(runtime::amf::field(record, QStringLiteral("photos")));
    return photos && photos->size() > 0 ? runtime::amf::field(photos->at(0), QStringLiteral("iconUrl")).toString()
                                        : QString();
}

QQuickItem* visibleNamed(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = visibleNamed(child, name))
            return found;
    }
    return nullptr;
}

QImage sentinelPicture()
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return picture;
}

const CacheKey kSentinel = CacheKey::url(QStringLiteral("test:sentinel"));

void addSentinels()
{
    CacheManager::instance().addToCache(kSentinel, sentinelPicture(), UsedView::PictureGroup);
    CacheManager::instance().addToCache(kSentinel, sentinelPicture(), UsedView::PhotosGroup);
}

bool hasSentinel(const QString& group)
{
    return CacheManager::instance().contains(kSentinel, group);
}

QImage shownBy(LazyImage* image)
{
    return image ? image->picture().convertToFormat(QImage::Format_ARGB32) : QImage();
}

} // namespace

class TestUsedVehicles : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAskTheServer_data();
    void buttonsAskTheServer();
    void listAnswerAfterLeaving();
    void tabletButtonSize_data();
    void tabletButtonSize();
    void placeholders_data();
    void placeholders();
    void photoTaps_data();
    void photoTaps();
    void memoryClears_data();
    void memoryClears();
    void memoryClearsWhileScrolling();
    void offerRoad_data();
    void offerRoad();
    void gateListenerBelongsToTheScreen();
    void offerAnswerAfterLeaving();
    void exitTable_data();
    void exitTable();

private:
    // The app (its main class, so the action bar has the app's own buttons) on a plain first screen.
    void startApp();
    // The server's list of a kind, as the app reads it from the wire.
    ListPtr serverList(const QString& kind);
    UsedView* openList(const QString& title, const ListPtr& items);
    UsedView* openThroughButton(const QString& button);
    UsedViewInnerClass0* rowAt(UsedView* screen, int index);
    bool tapRow(UsedView* screen, int index);
    bool logInThroughAccount();
    QString fileFor(const QString& url) const;
    bool usedFolderExists() const;
    QStringList stack() const { return m_h->navigator()->stackNames(); }
};

void TestUsedVehicles::initTestCase()
{
    runtime::ui::StyleRegistry::instance().clear();
}

void TestUsedVehicles::init()
{
    QVERIFY(setUpScreens());
    startApp();
}

void TestUsedVehicles::cleanup()
{
    tearDownScreens();
    CacheManager::instance().clearCache(UsedView::PictureGroup);
    CacheManager::instance().clearCache(UsedView::PhotosGroup);
    runtime::ui::StyleRegistry::instance().clear();
}

void TestUsedVehicles::startApp()
{
    m_h.reset();
    auto* main = new qor::Main;
    m_h = std::make_unique<ScreenHarness>(QSize(480, 800), main);
    main->setFirstView(ViewClass::named(kFirstScreen));
    m_h->start();
}

ListPtr TestUsedVehicles::serverList(const QString& kind)
{
    const auto copy = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(m_server->store().catalogue().usedVehicles(kind))));
    return runtime::amf::listOf(copy.value);
}

UsedView* TestUsedVehicles::openList(const QString& title, const ListPtr& items)
{
    auto* screen = qobject_cast<UsedView*>(
        m_h->push(ViewClass::named(QStringLiteral("UsedView")), UsedVehicles::usedViewData(title, items)));
    m_h->settle();
    return screen;
}

UsedView* TestUsedVehicles::openThroughButton(const QString& button)
{
    m_h->push(ViewClass::named(QStringLiteral("UsedVehicles")));
    if (!m_h->click(button))
        return nullptr;
    if (!QTest::qWaitFor([this] { return qobject_cast<UsedView*>(m_h->activeView()) != nullptr; }))
        return nullptr;
    m_h->settle();
    return qobject_cast<UsedView*>(m_h->activeView());
}

UsedViewInnerClass0* TestUsedVehicles::rowAt(UsedView* screen, int index)
{
    const QString name = QStringLiteral("usedRow%1").arg(index);
    UsedViewInnerClass0* found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (auto* row : screen->rows()) {
            if (row->objectName() == name)
                found = row;
        }
        return found != nullptr;
    });
    return found;
}

bool TestUsedVehicles::tapRow(UsedView* screen, int index)
{
    // The price stands beside the photo: a tap there is a tap on the row.
    auto* row = rowAt(screen, index);
    return row && m_h->click(row->child(QStringLiteral("priceLabel")));
}

bool TestUsedVehicles::logInThroughAccount()
{
    auto* account = qobject_cast<views::AccountView*>(m_h->activeView());
    return account && typeIn(account, QStringLiteral("email"), m_server->demoEmail()) &&
           typeIn(account, QStringLiteral("password"), m_server->demoPassword()) &&
           tapIn(account, QStringLiteral("loginButton"));
}

QString TestUsedVehicles::fileFor(const QString& url) const
{
    return m_folders->cache() + QLatin1Char('/') + LazyImage::pictureFilePath(UsedView::PictureFolder, url);
}

bool TestUsedVehicles::usedFolderExists() const
{
    return QDir(m_folders->cache() + QLatin1Char('/') + UsedView::PictureFolder).exists();
}

// ---- the two buttons

void TestUsedVehicles::buttonsAskTheServer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("scripted"); // empty: the server's own list
    QTest::addColumn<int>("rows");         // -1: nothing is pushed

    QTest::newRow("cars") << "usedCar"
                          << "CARS" << QString() << 5;
    QTest::newRow("bikes") << "usedBikes"
                           << "BIKES" << QString() << 4;
    QTest::newRow("empty list") << "usedCar"
                                << "CARS"
                                << "empty" << 0;
    QTest::newRow("null") << "usedBikes"
                          << "BIKES"
                          << "null" << -1;
    QTest::newRow("a text") << "usedCar"
                            << "CARS"
                            << "text" << -1;
}

void TestUsedVehicles::buttonsAskTheServer()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, scripted);
    QFETCH(int, rows);

    const QString operation = QStringLiteral("getUsedVehicles");
    if (scripted == QLatin1String("empty"))
        m_server->scriptResult(operation, QVariantList{});
    else if (scripted == QLatin1String("null"))
        m_server->scriptResult(operation, runtime::amf::null());
    else if (scripted == QLatin1String("text"))
        m_server->scriptResult(operation, QStringLiteral("CARS"));

    m_h->push(ViewClass::named(QStringLiteral("UsedVehicles")));
    QCOMPARE(m_h->activeView()->title(), UsedVehicles::Title);
    QVERIFY(m_h->click(button));
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    QTRY_COMPARE(m_server->callCount(operation), 1);
    const auto call = m_server->lastCall(operation);
    QCOMPARE(call.arguments.size(), 2);
    QCOMPARE(call.arguments.at(0).toString(), kind);
    QVERIFY(runtime::amf::isNull(call.arguments.at(1)));
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    if (rows < 0) {
        QTest::qWait(100); // nothing may be pushed within this time: the fixed wait is the point
        QCOMPARE(stack(), QStringList({kFirstScreen, QStringLiteral("UsedVehicles")}));
        return;
    }
    QTRY_COMPARE(stack(), QStringList({kFirstScreen, QStringLiteral("UsedVehicles"), QStringLiteral("UsedView")}));
    auto* list = qobject_cast<UsedView*>(m_h->activeView());
    QVERIFY(list);
    QCOMPARE(list->title(), kind);
    QCOMPARE(list->items()->size(), rows);
    QCOMPARE(m_h->popups().count(), 0);
}

void TestUsedVehicles::listAnswerAfterLeaving()
{
    // The customer leaves while the list is on its way: the answer pushes nothing over whatever is shown then.
    m_server->scriptDelay(QStringLiteral("getUsedVehicles"), 400);
    m_h->push(ViewClass::named(QStringLiteral("UsedVehicles")));
    QVERIFY(m_h->click(QStringLiteral("usedCar")));
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    m_h->pressBackKey(); // hides the busy indicator and pops the screen
    QTRY_COMPARE(stack(), QStringList{kFirstScreen});
    QTRY_COMPARE(m_server->callCount(QStringLiteral("getUsedVehicles")), 1);
    QTest::qWait(600); // the answer comes and must change nothing: the fixed wait is the point
    QCOMPARE(stack(), QStringList{kFirstScreen});
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
}

// ---- the picture buttons' size

void TestUsedVehicles::tabletButtonSize_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<int>("fontDecrement"); // the used-vehicle buttons' label: base font size minus this

    QTest::newRow("Android tablet") << DeviceFactsScope::android(1280, 800, 160) << true << 0;
    QTest::newRow("iPad") << DeviceFactsScope::ipad("6.1", 1536, 2048, 264) << true << 0;
    QTest::newRow("narrow tablet (480 x 800 at 96 dpi)") << DeviceFactsScope::android(480, 800, 96) << true << 0;
    QTest::newRow("phone") << DeviceFactsScope::android(480, 800, 240) << false << 2;
    QTest::newRow("dense phone") << DeviceFactsScope::android(1080, 1920, 480) << false << 12;
}

void TestUsedVehicles::tabletButtonSize()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(bool, tablet);
    QFETCH(int, fontDecrement);

    DeviceFactsScope scope(facts);
    tearDownScreens();
    QVERIFY(setUpScreens());
    m_h.reset();
    m_h = std::make_unique<ScreenHarness>(QSize(facts.screenResolutionX, facts.screenResolutionY), new qor::Main);
    m_h->start(); // Home, with its catalogue download
    QVERIFY(m_h->activeAs<views::Home>());
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    auto* homeButton = qobject_cast<ImageButton*>(m_h->find(QStringLiteral("usedVehicles")));
    QVERIFY(homeButton);
    const QSizeF before = homeButton->size();
    QVERIFY(before.width() > 0);

    QVERIFY(m_h->click(homeButton));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("UsedVehicles"));
    auto* screen = m_h->activeAs<UsedVehicles>();
    QVERIFY(screen && screen->carsButton() && screen->bikesButton());
    const QSizeF expected = tablet ? QSizeF(288, 288) : before;
    QTRY_COMPARE(screen->carsButton()->size(), expected);
    QCOMPARE(screen->bikesButton()->size(), expected);
    m_h->settle();
    for (auto* button : {screen->carsButton(), screen->bikesButton()}) {
        const QPointF topLeft = button->mapToScene(QPointF(0, 0));
        QVERIFY2(topLeft.x() >= 0 && topLeft.x() + button->width() <= facts.screenResolutionX,
                 qPrintable(button->objectName()));
    }
    if (tablet) {
        QCOMPARE(screen->carsButton()->useMaxDisplayLine(), 0);
        QCOMPARE(screen->carsButton()->fontSize(), 0);
    } else {
        for (auto* button : {screen->carsButton(), screen->bikesButton()}) {
            QCOMPARE(button->useMaxDisplayLine(), 2);
            QCOMPARE(button->fontSize(), velmora::utils::Utils::decrementFontSize(fontDecrement));
        }
    }

    // Back on Home: its buttons keep the size from now on.
    m_h->pressBackKey();
    QTRY_VERIFY(m_h->activeAs<views::Home>());
    m_h->settle();
    QTRY_COMPARE(homeButton->size(), expected);
    // Every one of them, and all within the screen's width (fewer columns when they would not fit).
    m_h->settle();
    const qreal screenWidth = m_h->window()->width();
    for (const auto& module : views::Home::modules()) {
        auto* button = qobject_cast<ImageButton*>(m_h->find(module.button));
        QVERIFY(button);
        QCOMPARE(button->size(), expected);
        const QPointF topLeft = button->mapToScene(QPointF(0, 0));
        QVERIFY2(topLeft.x() >= 0 && topLeft.x() + button->width() <= screenWidth, qPrintable(module.button));
    }
}

// ---- rows

void TestUsedVehicles::placeholders_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");

    QTest::newRow("car") << "CARS"
                         << ":/assets/usedCarImage.png";
    QTest::newRow("bike") << "BIKES"
                          << ":/assets/usedBikeImage.png";
    QTest::newRow("another title") << "VANS"
                                   << ":/assets/usedBikeImage.png";
}

void TestUsedVehicles::placeholders()
{
    QFETCH(QString, title);
    QFETCH(QString, picture);

    HeldPictures pictures;
    pictures.setMode(HeldPictures::Mode::NotFound);
    const Vehicle without = vehicle(QStringLiteral("No photos"), {});
    const Vehicle failing = vehicle(QStringLiteral("Broken photo"), {pictures.url(QStringLiteral("broken"))});
    auto* screen = openList(title, listOf({without, failing}));
    QVERIFY(screen);
    auto* row = rowAt(screen, 0);
    QVERIFY(row && row->image());
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    QTRY_COMPARE(shownBy(row->image()), expected);
    QCOMPARE(row->carDesc(), QStringLiteral("No photos 2020"));

    // A tap on the placeholder opens nothing and asks nothing.
    QVERIFY(m_h->click(row->child(QStringLiteral("photoArea"))));
    QTest::qWait(100); // nothing may happen within this time: the fixed wait is the point
    QCOMPARE(m_h->activeView(), screen);
    QCOMPARE(m_h->popups().count(), 0);

    // A row whose photo failed shows "Tap To Refresh"; given a vehicle without photos it shows the placeholder
    // and the label goes.
    auto* second = rowAt(screen, 1);
    QVERIFY(second && second->image());
    QTRY_VERIFY(second->image()->isFailed());
    QVERIFY(second->image()->refreshLabel() && second->image()->refreshLabel()->isVisible());
    second->setData(runtime::amf::wrap(runtime::amf::ObjectPtr(without)), title);
    QVERIFY(!second->image()->isFailed());
    QTRY_VERIFY(!second->image()->refreshLabel()->isVisible());
    QTRY_COMPARE(shownBy(second->image()), expected);
}

void TestUsedVehicles::photoTaps_data()
{
    QTest::addColumn<QString>("photo"); // "loading", "failed", "shown"
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("requests"); // picture requests after the tap

    QTest::newRow("loading") << "loading" << false << 1;
    QTest::newRow("failed: the tap retries") << "failed" << false << 2;
    QTest::newRow("shown") << "shown" << true << 1;
}

void TestUsedVehicles::photoTaps()
{
    QFETCH(QString, photo);
    QFETCH(bool, opens);
    QFETCH(int, requests);

    HeldPictures pictures;
    if (photo == QLatin1String("failed"))
        pictures.setMode(HeldPictures::Mode::NotFound);
    else if (photo == QLatin1String("shown"))
        pictures.setMode(HeldPictures::Mode::Serve);
    const Vehicle record = vehicle(QStringLiteral("Kestrel K3"), {pictures.url(QStringLiteral("a"))});
    auto* screen = openList(QStringLiteral("CARS"), listOf({record}));
    auto* row = rowAt(screen, 0);
    QVERIFY(row && row->image());
    QTRY_COMPARE(pictures.requests(), 1);
    if (photo == QLatin1String("loading"))
        QVERIFY(row->image()->isLoading());
    else if (photo == QLatin1String("failed"))
        QTRY_VERIFY(row->image()->isFailed());
    else
        QTRY_COMPARE(row->image()->state(), LazyImage::Showing);

    QVERIFY(m_h->click(row->child(QStringLiteral("photoArea"))));
    if (opens) {
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("ViewPhotos"));
        QCOMPARE(objectIn(m_h->activeView()->viewData()), record.data());
    } else {
        QTest::qWait(100); // nothing may be pushed within this time: the fixed wait is the point
        QCOMPARE(m_h->activeView(), screen);
    }
    QTRY_COMPARE(pictures.requests(), requests);
    QCOMPARE(m_h->popups().count(), 0); // a photo tap never asks for an offer
    QVERIFY(!runtime::amf::objectOf(screen->selectedItem()));
}

// ---- memory

void TestUsedVehicles::memoryClears_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("clearing"); // the rows whose drawing clears both groups

    QTest::newRow("10 vehicles") << 10 << QList<int>{};
    QTest::newRow("11 vehicles") << 11 << QList<int>{10};
    QTest::newRow("20 vehicles") << 20 << QList<int>{10};
    QTest::newRow("21 vehicles") << 21 << QList<int>{10, 20};
    QTest::newRow("30 vehicles") << 30 << QList<int>{10, 20};
}

void TestUsedVehicles::memoryClears()
{
    QFETCH(int, count);
    QFETCH(QList<int>, clearing);

    QList<Vehicle> vehicles;
    for (int i = 0; i < count; ++i)
        vehicles.append(vehicle(QStringLiteral("Vehicle %1").arg(i), {}));
    auto* screen = openList(QStringLiteral("CARS"), listOf(vehicles));
    QVERIFY(screen);
    // Each row drawn again in a cell of its own, in the order of the list, with both groups filled before.
    QList<int> cleared;
    for (int index = 0; index < count; ++index) {
        addSentinels();
        std::unique_ptr<QQuickItem> cell(new QQuickItem(screen));
        QVERIFY(screen->makeRow(cell.get(), index));
        const bool used = hasSentinel(UsedView::PictureGroup);
        QCOMPARE(hasSentinel(UsedView::PhotosGroup), used);
        if (!used)
            cleared.append(index);
    }
    QCOMPARE(cleared, clearing);
}

void TestUsedVehicles::memoryClearsWhileScrolling()
{
    // The same in the real list, scrolled to its end: 10 rows keep the groups, 11 clear them.
    for (int count : {10, 11}) {
        QList<Vehicle> vehicles;
        for (int i = 0; i < count; ++i)
            vehicles.append(vehicle(QStringLiteral("Vehicle %1").arg(i), {}));
        auto* screen = openList(QStringLiteral("BIKES"), listOf(vehicles));
        QVERIFY(screen);
        addSentinels();
        auto* list = screen->child(QStringLiteral("list"));
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        m_h->settle();
        QTRY_VERIFY(rowAt(screen, count - 1));
        QCOMPARE(hasSentinel(UsedView::PhotosGroup), count == 10);
        QCOMPARE(hasSentinel(UsedView::PictureGroup), count == 10);
        screen->popView();
        QTRY_COMPARE(stack(), QStringList{kFirstScreen});
    }
}

// ---- the offer road

void TestUsedVehicles::offerRoad_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("answer"); // empty: the server's own ("1")
    QTest::addColumn<bool>("thanked");

    QTest::newRow("customer, OK, answer 1") << true << true << QString() << true;
    QTest::newRow("customer, Cancel") << true << false << QString() << false;
    QTest::newRow("customer, OK, answer 0") << true << true << "0" << false;
    QTest::newRow("login gate, OK, answer 1") << false << true << QString() << true;
    QTest::newRow("login gate, OK, answer save") << false << true << "save" << false;
}

void TestUsedVehicles::offerRoad()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, confirm);
    QFETCH(QString, answer);
    QFETCH(bool, thanked);

    const QString operation = QStringLiteral("SaveUsedList");
    if (!answer.isEmpty())
        m_server->scriptResult(operation, answer);
    if (loggedIn)
        logInDemo(false);
    auto* screen = openThroughButton(QStringLiteral("usedCar"));
    QVERIFY(screen);
    QVERIFY(screen->items()->size() >= 3);
    // The rows' first photos come down into the visit's folder.
    QTRY_VERIFY(QFileInfo::exists(fileFor(firstPhotoUrl(screen->items()->at(0)))));

    int tapped = 1;
    QVERIFY(tapRow(screen, tapped));
    if (!loggedIn) {
        // The gate: the account screen with the event's name. Left without a login, and tapped again on another
        // vehicle: still one listener, and the vehicle sent is the one tapped last.
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
        QCOMPARE(m_h->activeView()->viewData().toString(), UsedView::LoginEvent);
        QCOMPARE(Broadcaster::instance().listenerCount(UsedView::LoginEvent), 1);
        m_h->pressBackKey();
        QTRY_COMPARE(m_h->activeView(), screen);
        tapped = 2;
        QVERIFY(tapRow(screen, tapped));
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
        QCOMPARE(Broadcaster::instance().listenerCount(UsedView::LoginEvent), 1);
        QCOMPARE(m_h->popups().count(), 0);
        QVERIFY(logInThroughAccount());
        QTRY_COMPARE(m_h->activeView(), screen);
        QCOMPARE(Broadcaster::instance().listenerCount(UsedView::LoginEvent), 0);
    }
    const QVariant chosen = screen->items()->at(tapped);
    QCOMPARE(objectIn(screen->selectedItem()), objectIn(chosen));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.message(), UsedView::OfferQuestion);
    QCOMPARE(popups.buttons(), QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    const auto customer = DataModel::instance().customer();
    QVERIFY(customer);
    customer->setFullName(QString()); // set again from the names on OK
    if (!confirm) {
        QVERIFY(popups.pressCancel());
        QTest::qWait(200); // nothing may be sent within this time: the fixed wait is the point
        QCOMPARE(m_server->callCount(operation), 0);
        QCOMPARE(popups.count(), 0);
        QCOMPARE(m_h->activeView(), screen);
        return;
    }
    QVERIFY(popups.pressOk());
    QTRY_COMPARE(m_server->callCount(operation), 1);

    // What the server received: the chosen vehicle and the customer, field by field.
    const auto call = m_server->lastCall(operation);
    QCOMPARE(call.arguments.size(), 2);
    const auto sentVehicle = runtime::amf::recordOf<UsedVehicleBean>(call.arguments.at(0));
    const auto expected = runtime::amf::recordOf<UsedVehicleBean>(chosen);
    QVERIFY(sentVehicle && expected);
    QCOMPARE(sentVehicle->id(), expected->id());
    QCOMPARE(sentVehicle->carDesc(), expected->carDesc());
    QCOMPARE(sentVehicle->year(), expected->year());
    QCOMPARE(sentVehicle->color(), expected->color());
    QCOMPARE(sentVehicle->plateNo(), expected->plateNo());
    QCOMPARE(sentVehicle->mileage(), expected->mileage());
    QCOMPARE(sentVehicle->price(), expected->price());
    QCOMPARE(sentVehicle->offrNumber(), expected->offrNumber());
    QCOMPARE(firstPhotoUrl(call.arguments.at(0)), firstPhotoUrl(chosen));
    const auto sentCustomer = runtime::amf::recordOf<beans::CustomerDataBean>(call.arguments.at(1));
    const auto demo = m_server->store().demoCustomer();
    QVERIFY(sentCustomer);
    QCOMPARE(sentCustomer->id(), demo->id());
    QCOMPARE(sentCustomer->email(), demo->email());
    QCOMPARE(sentCustomer->givenName(), QStringLiteral("Rami"));
    QCOMPARE(sentCustomer->familyName(), QStringLiteral("Haddad"));
    QCOMPARE(sentCustomer->fullName(), QStringLiteral("Rami Haddad"));
    QCOMPARE(customer->fullName(), QStringLiteral("Rami Haddad")); // in the data model's own record

    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.buttons(), QStringList{QStringLiteral("OK")});
    if (thanked) {
        QCOMPARE(popups.message(), UsedView::OfferThanks);
        QVERIFY(popups.pressOk());
        QTRY_COMPARE(stack(), QStringList{kFirstScreen});
        // The return after the thank-you keeps the visit's files.
        QTest::qWait(100);
        QVERIFY(usedFolderExists());
    } else {
        QCOMPARE(popups.message(), UsedView::OfferNotTaken);
        QVERIFY(popups.pressOk());
        QVERIFY(popups.waitForNoPopup());
        QCOMPARE(m_h->activeView(), screen);
    }
}

void TestUsedVehicles::gateListenerBelongsToTheScreen()
{
    auto* screen = openList(QStringLiteral("CARS"), serverList(QStringLiteral("CARS")));
    QVERIFY(tapRow(screen, 0));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), screen);
    QCOMPARE(Broadcaster::instance().listenerCount(UsedView::LoginEvent), 1);
    // Leaving the list takes its listener with it at once, not when the screen is deleted after its slide out: a
    // login finished meanwhile asks nothing over the screen returned to.
    m_h->navigator()->setAnimationsEnabled(true);
    QVERIFY(m_h->click(visibleNamed(m_h->window()->contentItem(), QStringLiteral("backImage"))));
    QCOMPARE(Broadcaster::instance().listenerCount(UsedView::LoginEvent), 0);
    DataModel::instance().setCustomer(m_server->store().demoCustomer());
    Broadcaster::broadcastEvent(Event(UsedView::LoginEvent), false);
    QTRY_COMPARE(stack(), QStringList{kFirstScreen});
    QTest::qWait(100); // nothing may be asked within this time: the fixed wait is the point
    QCOMPARE(m_h->popups().count(), 0);
}

void TestUsedVehicles::offerAnswerAfterLeaving()
{
    logInDemo(false);
    m_server->scriptDelay(QStringLiteral("SaveUsedList"), 400);
    auto* screen = openList(QStringLiteral("CARS"), serverList(QStringLiteral("CARS")));
    QVERIFY(tapRow(screen, 0));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_server->callCount(QStringLiteral("SaveUsedList")), 1);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    m_h->pressBackKey(); // hides the busy indicator and pops the list
    QTRY_COMPARE(stack(), QStringList{kFirstScreen});
    QTest::qWait(600); // the answer comes and must change nothing: the fixed wait is the point
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(stack(), QStringList{kFirstScreen});
}

// ---- ways out

void TestUsedVehicles::exitTable_data()
{
    QTest::addColumn<bool>("viaPhotos"); // ViewPhotos is open over the list first
    QTest::addColumn<QString>("way");    // "back", "home", "key"
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<bool>("endsVisit");

    const QStringList first{kFirstScreen};
    const QStringList list{kFirstScreen, QStringLiteral("UsedView")};
    QTest::newRow("list, own back button") << false << "back" << first << true;
    QTest::newRow("list, own home button") << false << "home" << first << true;
    QTest::newRow("list, hardware back key") << false << "key" << first << true;
    QTest::newRow("photos, home button") << true << "home" << first << true;
    QTest::newRow("photos, back button") << true << "back" << list << false;
    QTest::newRow("photos, hardware back key") << true << "key" << list << false;
}

void TestUsedVehicles::exitTable()
{
    QFETCH(bool, viaPhotos);
    QFETCH(QString, way);
    QFETCH(QStringList, stackAfter);
    QFETCH(bool, endsVisit);

    // The first vehicle's photos come from the sample server, but for a last one whose download is held open, as
    // is the second vehicle's photo.
    HeldPictures held;
    const QString heldUrl = held.url(QStringLiteral("late"));
    const ListPtr cars = serverList(QStringLiteral("CARS"));
    QSharedPointer<PhotoBean> heldTile(new PhotoBean);
    heldTile->setIconUrl(held.url(QStringLiteral("tile")));
    runtime::amf::listOf(runtime::amf::field(cars->at(0), QStringLiteral("photos")))
        ->append(runtime::amf::wrap(runtime::amf::ObjectPtr(heldTile)));
    QVariantList items{cars->at(0),
                       runtime::amf::wrap(runtime::amf::ObjectPtr(vehicle(QStringLiteral("Late"), {heldUrl})))};
    auto* screen = openList(QStringLiteral("CARS"), runtime::collections::ObservableList::create(items));
    QVERIFY(screen);
    const QString shownFile = fileFor(firstPhotoUrl(items.at(0)));
    QTRY_VERIFY(QFileInfo::exists(shownFile));
    QTRY_COMPARE(held.requests(), 1);
    auto* heldRow = rowAt(screen, 1);
    QVERIFY(heldRow);
    QPointer<LazyImage> heldImage = heldRow->image();
    QVERIFY(heldImage && heldImage->isLoading());

    if (viaPhotos) {
        QVERIFY(m_h->click(rowAt(screen, 0)->child(QStringLiteral("photoArea"))));
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("ViewPhotos"));
        auto* photos = m_h->activeAs<ViewPhotos>();
        QTRY_COMPARE(photos->tiles().size(), 4);
        QTRY_COMPARE(photos->tiles().at(0)->image()->state(), LazyImage::Showing);
        QTRY_COMPARE(held.requests(), 2);
    }
    addSentinels();

    // Leaving with the navigator's animations on, as in the app: the screens left live on during the slide.
    m_h->navigator()->setAnimationsEnabled(true);
    if (way == QLatin1String("key"))
        m_h->pressBackKey();
    else
        QVERIFY(m_h->click(visibleNamed(m_h->window()->contentItem(), way + QStringLiteral("Image"))));
    if (endsVisit) {
        // At once: the held download is over, the groups are empty and the folder is gone.
        QVERIFY(!heldImage || !heldImage->isLoading());
        QCOMPARE(CacheManager::instance().entryCount(UsedView::PictureGroup), 0);
        QCOMPARE(CacheManager::instance().entryCount(UsedView::PhotosGroup), 0);
        QVERIFY(!usedFolderExists());
    } else {
        QVERIFY(heldImage && heldImage->isLoading());
        QVERIFY(hasSentinel(UsedView::PictureGroup));
        QCOMPARE(CacheManager::instance().entryCount(UsedView::PhotosGroup), 0);
        QVERIFY(QFileInfo::exists(shownFile));
    }
    // The held picture is let go while the slide still runs.
    held.release();
    QTRY_COMPARE(stack(), stackAfter);
    QTest::qWait(500); // whatever was under way ends within this time: the fixed wait is the point
    if (endsVisit) {
        QVERIFY(!usedFolderExists());
        QCOMPARE(CacheManager::instance().entryCount(UsedView::PictureGroup), 0);
    } else {
        QTRY_VERIFY(QFileInfo::exists(fileFor(heldUrl))); // the list still shows it, and keeps it
        QVERIFY(QFileInfo::exists(shownFile));
        QVERIFY(hasSentinel(UsedView::PictureGroup));
        // The photos screen left ended its own loads: nothing comes into its group after it was cleared.
        QCOMPARE(CacheManager::instance().entryCount(UsedView::PhotosGroup), 0);
    }
}

QTEST_MAIN(TestUsedVehicles)
#include "tst_usedvehicles.moc"
