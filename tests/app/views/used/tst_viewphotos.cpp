// The photo tiles of one used vehicle: the position labels (also of a photo without address), the 2500 ms hold
// with a stepped timer (2499 and 2500 ms, a finger lifted anywhere, a screen left meanwhile), a failed picture that
// cannot be held until its retry succeeds, saving by OK, and the stage turned to landscape on a phone.

#include "tests/app/views/used/HeldPictures.h"

#include "app/Main.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/UsedVehicleBean.h"
#include "app/views/UsedVehicles.h"
#include "app/views/UsedView.h"
#include "app/views/ViewPhotos.h"
#include "app/views/ViewPhotosInnerClass0.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CacheManager.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"
#include "tests/support/ItemTree.h"
#include "tests/support/TempFolders.h"
#include "tests/support/SteppedHolds.h"

#include <QDirIterator>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::PhotoBean;
using qor::beans::UsedVehicleBean;
using qor::testsupport::centreOf;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::jpegFilesUnder;
using qor::testsupport::objectIn;
using qor::testsupport::ScreenHarness;
using qor::views::UsedView;
using qor::views::ViewPhotos;
using qor::views::ViewPhotosInnerClass0;
using runtime::device::Stage;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::ViewClass;
using velmora::components::LazyImage;
using velmora::utils::CacheManager;
using SteppedHolds = qor::testsupport::SteppedHolds<ViewPhotosInnerClass0::HoldTimerOverride>;

namespace {

const QString kFirstScreen = QStringLiteral("FirstScreen");

// Builds the vehicle record that the screen is opened with, wrapped as the value a push takes.
// Each entry of photoUrls becomes one photo, in the same order.
QVariant vehicleWith(const QStringList& photoUrls)
{
    QSharedPointer<UsedVehicleBean> record(new UsedVehicleBean);
    record->setCarDesc(QStringLiteral("Velar Tourer"));
    record->setYear(QStringLiteral("2018"));
    QVariantList photos;
    for (const QString& url : photoUrls) {
        QSharedPointer<PhotoBean> photo(new PhotoBean);
        // Tests for null, not for empty: a null string leaves iconUrl untouched, which is how
        // labels() gets a photo without address.
        if (!url.isNull())
            photo->setIconUrl(url);
        photos.append(runtime::amf::wrap(runtime::amf::ObjectPtr(photo)));
    }
    record->setPhotos(runtime::collections::ObservableList::create(photos));
    return runtime::amf::wrap(runtime::amf::ObjectPtr(record));
}

// Reads the photo list back out of a wrapped vehicle, so that a tile's data can be compared with
// the very objects it was opened with.
runtime::amf::ListPtr photosOf(const QVariant& vehicle)
{
    return runtime::amf::listOf(runtime::amf::field(vehicle, QStringLiteral("photos")));
}

// The cast gives null when the tile's timer is not the stepped kind. The tests that call this
// therefore create a SteppedHolds before they open the screen.
ManualOneShotTimer* timerOf(ViewPhotosInnerClass0* tile)
{
    return qobject_cast<ManualOneShotTimer*>(tile->holdTimer());
}

} // namespace

// Drives the screen with mouse and key events through the fixture's harness. Harness and picture
// server are rebuilt for each test and each data row, so no test depends on what another one left
// behind.
class TestViewPhotos : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labels_data();
    void labels();
    void hold_data();
    void hold();
    void leavingStopsTheHold_data();
    void leavingStopsTheHold();
    void failedPictureIsHeldOnlyAfterItsRetry();
    void okSavesThePicture();
    void landscapeOnAPhone();

private:
    ViewPhotos* open(const QVariant& vehicle);
    ViewPhotosInnerClass0* tileAt(ViewPhotos* screen, int index);

    // Created in init() and released in cleanup() after the screens, so it outlives the tiles that
    // load pictures from it.
    std::unique_ptr<HeldPictures> m_pictures;
};

void TestViewPhotos::init()
{
    QVERIFY(setUpScreens());
    // The old harness has to go first: with the assignment below alone, the new Main and harness
    // would be constructed while the old ones still existed.
    m_h.reset();
    auto* main = new qor::Main;
    m_h = std::make_unique<ScreenHarness>(QSize(800, 480), main);
    main->setFirstView(ViewClass::named(kFirstScreen));
    m_h->start();
    m_pictures = std::make_unique<HeldPictures>();
    m_pictures->setMode(HeldPictures::Mode::Serve);
}

// Qt Test runs this after a failed test too. Screens are torn down before the picture server. The
// cache and the style registry are process-wide instances, so their contents would otherwise carry
// over into the next test.
void TestViewPhotos::cleanup()
{
    tearDownScreens();
    m_pictures.reset();
    CacheManager::instance().clearCache(UsedView::PictureGroup);
    CacheManager::instance().clearCache(UsedView::PhotosGroup);
    runtime::ui::StyleRegistry::instance().clear();
}

// Returns null when the pushed view is not a ViewPhotos.
ViewPhotos* TestViewPhotos::open(const QVariant& vehicle)
{
    auto* screen = qobject_cast<ViewPhotos*>(m_h->push(ViewClass::named(QStringLiteral("ViewPhotos")), vehicle));
    m_h->settle();
    return screen;
}

// Polls, because tiles may not exist yet when the screen has just opened. The index counts from 0
// and is matched by object name, not by position in tiles(): index 1 looks for "photoTile1", the
// second photo. Returns null once the wait times out, which is why the wait's own result can be
// dropped.
ViewPhotosInnerClass0* TestViewPhotos::tileAt(ViewPhotos* screen, int index)
{
    const QString name = QStringLiteral("photoTile%1").arg(index);
    ViewPhotosInnerClass0* found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (auto* tile : screen->tiles()) {
            if (tile->objectName() == name)
                found = tile;
        }
        return found != nullptr;
    });
    return found;
}

void TestViewPhotos::labels_data()
{
    QTest::addColumn<QStringList>("names"); // a null name: a photo without iconUrl
    // Runs parallel to names: entry i tells whether tile i is expected to show a picture.
    QTest::addColumn<QList<bool>>("pictured");

    QTest::newRow("three photos") << QStringList{"a", "b", "c"} << QList<bool>{true, true, true};
    QTest::newRow("the middle one without address")
        << QStringList{"a", QString(), "c"} << QList<bool>{true, false, true};
    QTest::newRow("one photo") << QStringList{"a"} << QList<bool>{true};
}

void TestViewPhotos::labels()
{
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, pictured);

    QStringList urls;
    // The addresses are made here and not in labels_data(), because Qt Test calls the data
    // function before init() has created m_pictures. Null names stay null on the way to
    // vehicleWith().
    for (const QString& name : names)
        urls.append(name.isNull() ? QString() : m_pictures->url(name));
    const QVariant vehicle = vehicleWith(urls);
    auto* screen = open(vehicle);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("Velar Tourer 2018"));
    const auto photos = photosOf(vehicle);
    for (int i = 0; i < names.size(); ++i) {
        auto* tile = tileAt(screen, i);
        QVERIFY(tile);
        // In the order of the vehicle's photos, each tile with its own photo.
        QCOMPARE(objectIn(tile->data()), objectIn(photos->at(i)));
        // A photo without address still counts: in the row with the missing one, tile 1 reads "2
        // of 3" and tile 2 reads "3 of 3".
        QCOMPARE(tile->numberOfPhotosText(), QStringLiteral("%1 of %2").arg(i + 1).arg(names.size()));
        auto* label = tile->child(QStringLiteral("labelNumberOfPhotos"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), tile->numberOfPhotosText());
        QVERIFY(tile->image());
        // Loading is asynchronous, so Showing is waited for. A tile without address has its image
        // item as well, but no picture in it.
        if (pictured.at(i))
            QTRY_COMPARE(tile->image()->state(), LazyImage::Showing);
        else
            QVERIFY(tile->image()->picture().isNull());
    }
}

void TestViewPhotos::hold_data()
{
    // In milliseconds of stepped time, not of real time.
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("liftedOnTile"); // else lifted elsewhere on the screen
    QTest::addColumn<bool>("asked");

    QTest::newRow("2.499 s, lifted") << 2499 << true << false;
    QTest::newRow("2.5 s") << 2500 << true << true;
    QTest::newRow("4 s") << 4000 << true << true;
    // hold() lets another 10000 ms pass after the lift. The 1000 ms before it make 11000 in total,
    // far beyond 2500, so a timer that survived the lift would be noticed.
    QTest::newRow("1 s, lifted off the tile, then more") << 1000 << false << false;
}

void TestViewPhotos::hold()
{
    QFETCH(int, held);
    QFETCH(bool, liftedOnTile);
    QFETCH(bool, asked);

    // In place before the screen opens, so that the tiles' timers are stepped ones and time passes
    // only through advance().
    SteppedHolds holds;
    auto* screen = open(vehicleWith({m_pictures->url("a"), m_pictures->url("b")}));
    auto* tile = tileAt(screen, 1);
    QVERIFY(tile);
    // The press must wait for the picture, since a tile whose picture is not showing may not start
    // a hold.
    QTRY_COMPARE(tile->image()->state(), LazyImage::Showing);
    m_h->settle();
    auto* window = m_h->window();
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(tile));
    QVERIFY(timerOf(tile)->isActive());
    QCOMPARE(timerOf(tile)->interval(), ViewPhotosInnerClass0::HoldDuration);
    holds.advance(held);
    // Below the limit the lift comes while the timer still runs and must stop it. From 2500 ms on,
    // advance() has already fired it and the lift follows afterwards.
    if (held < ViewPhotosInnerClass0::HoldDuration) {
        // The other place is 5 pixels in from the bottom right corner, (795, 475) in a window of
        // 800 x 480. The move is sent first, so the finger is seen to travel there before it is
        // lifted.
        const QPoint release = liftedOnTile ? centreOf(tile) : QPoint(window->width() - 5, window->height() - 5);
        if (!liftedOnTile)
            QTest::mouseMove(window, release);
        QTest::mouseRelease(window, Qt::LeftButton, {}, release);
        QVERIFY(!timerOf(tile)->isActive());
        holds.advance(10000);
    } else {
        QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(tile));
    }
    auto popups = m_h->popups();
    if (!asked) {
        // Gives the event loop time to bring up a popup that should not come; counting at once
        // could miss it.
        QTest::qWait(50);
        QCOMPARE(popups.count(), 0);
        return;
    }
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.message(), ViewPhotosInnerClass0::SaveQuestion);
    QCOMPARE(popups.buttons(), QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QVERIFY(!timerOf(tile)->isActive());
    holds.advance(10000); // one question per hold
    QCOMPARE(popups.count(), 1);
    QVERIFY(popups.pressCancel());
    QVERIFY(popups.waitForNoPopup());
    // Cancel must not leave a picture in the documents folder.
    QVERIFY(jpegFilesUnder(m_folders->documents()).isEmpty());
}

void TestViewPhotos::leavingStopsTheHold_data()
{
    QTest::addColumn<QString>("way"); // "cover", "key", "home"
    QTest::newRow("another screen covers it") << "cover";
    QTest::newRow("hardware back key") << "key";
    QTest::newRow("home button") << "home";
}

void TestViewPhotos::leavingStopsTheHold()
{
    QFETCH(QString, way);
    SteppedHolds holds;
    auto* screen = open(vehicleWith({m_pictures->url("a")}));
    auto* tile = tileAt(screen, 0);
    QTRY_COMPARE(tile->image()->state(), LazyImage::Showing);
    // Makes the zero checked after leaving meaningful: the group has to be filled first.
    QVERIFY(CacheManager::instance().entryCount(UsedView::PhotosGroup) > 0);
    m_h->settle();
    // The timer may be destroyed together with its screen. QPointer then turns null, and the check
    // below accepts either a vanished or a stopped timer.
    QPointer<ManualOneShotTimer> timer = timerOf(tile);
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centreOf(tile));
    // The hold is still pending when the screen is left, with 1500 of its 2500 ms to go.
    holds.advance(1000);
    if (way == QLatin1String("cover"))
        m_h->push(ViewClass::named(QStringLiteral("Cover")));
    else if (way == QLatin1String("key"))
        m_h->pressBackKey();
    else
        QVERIFY(m_h->click(m_h->find(QStringLiteral("homeImage"))));
    // Compares the pointer only, without touching the screen, which may be gone by now.
    QTRY_VERIFY(m_h->activeView() != screen);
    QVERIFY(!timer || !timer->isActive());
    QCOMPARE(CacheManager::instance().entryCount(UsedView::PhotosGroup), 0); // cleared at every deactivation
    // Ends the press that was still down while the screen changed; the time stepped next would
    // complete the hold if its timer were still running.
    QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, QPoint(5, 5));
    holds.advance(10000);
    QTest::qWait(50);
    QCOMPARE(m_h->popups().count(), 0);
}

void TestViewPhotos::failedPictureIsHeldOnlyAfterItsRetry()
{
    SteppedHolds holds;
    // Set before the screen opens, because opening already makes the first request.
    m_pictures->setMode(HeldPictures::Mode::NotFound);
    auto* screen = open(vehicleWith({m_pictures->url("a")}));
    auto* tile = tileAt(screen, 0);
    QTRY_VERIFY(tile->image()->isFailed());
    m_h->settle();
    auto* window = m_h->window();
    // While "Tap To Refresh" shows, a press starts nothing: neither on the label nor on the picture.
    for (QQuickItem* item :
         {tile->child(QStringLiteral("labelNumberOfPhotos")), static_cast<QQuickItem*>(tile->image())}) {
        QTest::mousePress(window, Qt::LeftButton, {}, centreOf(item));
        QVERIFY(!timerOf(tile)->isActive());
        QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(item));
    }
    // The first of the two requests came from opening the screen, so the tap on the label made
    // none.
    QTRY_COMPARE(m_pictures->requests(), 2); // the tap on the picture was its retry, which failed again
    QTRY_VERIFY(tile->image()->isFailed());
    // A retry that succeeds: now the picture can be held.
    m_pictures->setMode(HeldPictures::Mode::Serve);
    QVERIFY(m_h->click(tile->image()));
    QTRY_COMPARE(tile->image()->state(), LazyImage::Showing);
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(tile->image()));
    QVERIFY(timerOf(tile)->isActive());
    holds.advance(ViewPhotosInnerClass0::HoldDuration);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(tile->image()));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), ViewPhotosInnerClass0::SaveQuestion);
}

void TestViewPhotos::okSavesThePicture()
{
    SteppedHolds holds;
    auto* screen = open(vehicleWith({m_pictures->url("a")}));
    auto* tile = tileAt(screen, 0);
    QTRY_COMPARE(tile->image()->state(), LazyImage::Showing);
    m_h->settle();
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centreOf(tile));
    holds.advance(ViewPhotosInnerClass0::HoldDuration);
    QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, centreOf(tile));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QVERIFY(popups.pressOk());
    // The message is the signal that saving is done. The folder is read only once below, so this
    // wait has to come first.
    QTRY_COMPARE(popups.message(), velmora::components::GallerySavingPicture::SavedMessage);
    const QStringList files = jpegFilesUnder(m_folders->documents());
    QCOMPARE(files.size(), 1);
    // A file that cannot be decoded gives a null image of size 0 x 0 and fails the comparison.
    QImage saved(files.constFirst());
    QCOMPARE(saved.size(), QSize(160, 100)); // the held server's picture, as shown
}

void TestViewPhotos::landscapeOnAPhone()
{
    // Stays in force until the test returns. init() built its screens before these facts applied,
    // so they are torn down and set up again under them.
    DeviceFactsScope scope(DeviceFactsScope::android(480, 800, 240));
    tearDownScreens();
    QVERIFY(setUpScreens());
    // A portrait screen beneath the photos, so that the back key has somewhere to return to and
    // the turn can be seen in both directions.
    auto* list = m_h->push(ViewClass::named(QStringLiteral("UsedView")),
                           views::UsedVehicles::usedViewData(QStringLiteral("CARS"), {}));
    QVERIFY(list);
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Portrait);
    open(vehicleWith({m_pictures->url("a")}));
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Landscape);
    m_h->pressBackKey();
    // The orientation is checked only once the list is active again.
    QTRY_COMPARE(m_h->activeView(), list);
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Portrait);
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestViewPhotos)
#include "tst_viewphotos.moc"
