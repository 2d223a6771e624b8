// The gallery: the group filter by category and the record filter by tab, both left on the shared lists; one group
// with an unselected tab; switching tabs and the "_Gallery" group; the position labels; the hold to save at 1.4 s
// and 1.5 s on a stepped timer, with one timer per cell that stops with its cell and its screen; empty and missing
// lists.

#include "app/Main.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/renderers/GalleryPhotoItemRenderer.h"
#include "app/views/Gallery.h"
#include "app/views/GalleryInnerClass0.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/OneShotTimer.h"
#include "server/SamplePictures.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"
#include "tests/support/ItemTree.h"
#include "tests/support/SteppedHolds.h"

#include <QDirIterator>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::ModelTypeBean;
using qor::model::DataModel;
using qor::renderers::GalleryPhotoItemRenderer;
using qor::testsupport::centreOf;
using qor::testsupport::jpegFilesUnder;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::Gallery;
using qor::views::GalleryInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::device::Stage;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::OneShotTimer;
using runtime::ui::ViewClass;
using velmora::utils::CacheManager;
using SteppedHolds = qor::testsupport::SteppedHolds<GalleryPhotoItemRenderer::HoldTimerOverride>;

namespace {

// Gives the shared test application a default size of 1024 by 600, wider than tall, so the tests
// below can write just App app.
struct App : qor::testsupport::CatalogueApp {
    explicit App(QSize size = {1024, 600})
        : CatalogueApp(size)
    {
    }
};

using qor::testsupport::plain;

// Group 0, "All", is offered like the others so that the tests can prove the screen leaves it out.
const QList<QPair<int, QString>> kGroups = {{0, "All"}, {1, "Exterior"}, {2, "Interior"}, {3, "Details"}};

// Builds a new group list with the entries of kGroups whose id is asked for. The order is that of
// kGroups, not of ids, and an unknown id adds nothing: {0, 1, 3} gives All, Exterior and Details.
// Ids are stored as doubles, the type the tests read them back as.
runtime::amf::ListPtr groupsList(const QList<int>& ids)
{
    QVariantList groups;
    for (const auto& [id, name] : kGroups) {
        if (ids.contains(id))
            groups.append(plain({{QStringLiteral("id"), double(id)}, {QStringLiteral("name"), name}}));
    }
    return ObservableList::create(groups);
}

// Makes the bytes of picture n of a group. Hue and label both depend on the two numbers, so
// pictures differ between groups as well as within one; the cache check in tabSwitch() looks
// pictures up by their bytes and needs that.
QVariant picture(int group, int n)
{
    // The remainder keeps the hue within the 0 to 359 that fromHsv accepts: group 2, picture 9
    // gives 140 + 225 = 365, which becomes 5.
    const QColor colour = QColor::fromHsv((group * 70 + n * 25) % 360, 160, 200);
    return runtime::amf::wrap(runtime::amf::BytesPtr::create(
        qor::server::SamplePictures::tile(colour, QStringLiteral("%1/%2").arg(group).arg(n), {240, 150})));
}

// `perGroup` pictures for each listed group id (group 0 included: the filters must drop it).
QVariant recordWith(double category, const QList<int>& groups, int perGroup = 2)
{
    QSharedPointer<ModelTypeBean> record(new ModelTypeBean);
    record->setId(2001);
    record->setName(QStringLiteral("Sportage 2.0"));
    // The category is a double so that a row can pass NaN for a record without a usable category.
    record->setCategoryId(category);
    QVariantList gallery;
    for (int group : groups) {
        for (int n = 0; n < perGroup; ++n)
            gallery.append(
                plain({{QStringLiteral("id"), double(group)}, {QStringLiteral("image"), picture(group, n)}}));
    }
    // Each record gets its own new list. The screen leaves a filter on it, so sharing one list
    // between records would carry the filter from one test to another.
    record->setModelTypeHasGalleryTypes(ObservableList::create(gallery));
    return runtime::amf::wrap(ObjectPtr(record));
}

// Returns the record's own list, not a copy: tests append to it before the push, and read the
// filter from it that the screen has set.
runtime::amf::ListPtr galleryOf(const QVariant& record)
{
    return runtime::amf::recordOf<ModelTypeBean>(record)->modelTypeHasGalleryTypes();
}

// The pictures of one group of the record, in order.
QVariantList picturesOf(const QVariant& record, int group)
{
    QVariantList out;
    // Reads source(), the unfiltered entries, so the expected pictures stay the same whatever
    // filter the screen has put on the list by then.
    for (const QVariant& item : galleryOf(record)->source()) {
        if (runtime::amf::field(item, QStringLiteral("id")).toDouble() == group)
            out.append(runtime::amf::field(item, QStringLiteral("image")));
    }
    return out;
}

// Collects the position labels of the live cells. They are sorted as text because the order in
// which cells are listed is not what is tested; expectedLabels() sorts the same way, so the two
// can be compared directly.
QStringList labelsOf(Gallery* screen)
{
    QStringList labels;
    for (auto* cell : screen->cells())
        labels.append(cell->numberOfPhotosText());
    labels.sort();
    return labels;
}

// The labels that a list of count pictures must show, one for each place. positionText() takes the
// place counted from 0. A label that is missing, doubled or made with a wrong total makes the
// sorted lists differ.
QStringList expectedLabels(int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels.append(GalleryPhotoItemRenderer::positionText(i, count));
    labels.sort();
    return labels;
}

// Gives the cell's hold timer as the stepped kind, or null if it is of another type. A test that
// uses it therefore creates its SteppedHolds before it pushes the screen that makes the cells.
ManualOneShotTimer* timerOf(GalleryPhotoItemRenderer* cell)
{
    return qobject_cast<ManualOneShotTimer*>(cell->holdTimer());
}

} // namespace

// Drives the real gallery screen through the test harness. The group list lives in the shared
// DataModel and the screen leaves its filter there, so init() puts in a new list before each row
// and cleanup() takes it out again.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void filters_data();
    void filters();
    void filtersStayOnTheSharedLists();
    void oneGroup();
    void tabSwitch();
    void hold_data();
    void hold();
    void oneTimerPerCell();
    void holdEndsWithCellAndScreen();
    void okSavesThePicture();
    void cellWithoutPicture();
    void backButtonPicture_data();
    void backButtonPicture();

private:
    std::unique_ptr<TempFolders> m_folders;
};

void TestGallery::init()
{
    m_folders = std::make_unique<TempFolders>();
    Stage::instance().reset();
    // A list built anew has no filter yet, so what an earlier gallery set cannot change which tabs
    // this run sees.
    DataModel::instance().setGalleryGroupsList(groupsList({0, 1, 2, 3}));
}

void TestGallery::cleanup()
{
    // The gallery keeps its decoded pictures in the cache after it is left. Without clearing the
    // group here, the entry counts in tabSwitch() would include pictures of other tests.
    CacheManager::instance().clearCache(Gallery::PictureGroup);
    DataModel::instance().setGalleryGroupsList({});
    m_folders.reset();
}

void TestGallery::filters_data()
{
    QTest::addColumn<QVariant>("groups"); // QList<int>; "none" for no list at all
    QTest::addColumn<double>("category");
    QTest::addColumn<QList<int>>("recordGroups");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("selectedTab");
    QTest::addColumn<double>("selectedGroup"); // NaN: none
    QTest::addColumn<int>("pictures");
    const QList<int> all = {0, 1, 2, 3};
    // NaN serves twice: as the expected group where none is selected, and as the input of the row
    // without a category.
    const double none = std::nan("");
    // Of the four groups offered, 0 is dropped and three tabs remain. The first is selected, and
    // recordWith() makes two pictures per group, hence 2.
    QTest::newRow("category 1: every group but 0")
        << QVariant::fromValue(all) << 1.0 << all << QStringList{"Exterior", "Interior", "Details"} << 0 << 1.0 << 2;
    QTest::newRow("category 3: every group but 0")
        << QVariant::fromValue(all) << 3.0 << all << QStringList{"Exterior", "Interior", "Details"} << 0 << 1.0 << 2;
    // With a single tab nothing is selected in the bar (-1), yet group 2 is the shown group and
    // its two pictures are listed.
    QTest::newRow("category 2: only group 2, unselected")
        << QVariant::fromValue(all) << 2.0 << all << QStringList{"Interior"} << -1 << 2.0 << 2;
    QTest::newRow("no category") << QVariant::fromValue(all) << none << all
                                 << QStringList{"Exterior", "Interior", "Details"} << 0 << 1.0 << 2;
    // The tabs come from the group list, not from the record: Exterior stays selected with no
    // pictures, and the screen does not move on to a group that has some.
    QTest::newRow("no record of the shown group") << QVariant::fromValue(all) << 1.0 << QList<int>{2, 3}
                                                  << QStringList{"Exterior", "Interior", "Details"} << 0 << 1.0 << 0;
    QTest::newRow("no gallery records") << QVariant::fromValue(all) << 1.0 << QList<int>{}
                                        << QStringList{"Exterior", "Interior", "Details"} << 0 << 1.0 << 0;
    // The record holds eight pictures here, but without a tab there is no shown group and so none
    // of them is listed.
    QTest::newRow("only group 0 offered")
        << QVariant::fromValue(QList<int>{0}) << 1.0 << all << QStringList{} << -1 << none << 0;
    // Category 2 keeps group 2 alone, and this list does not offer it, so no tab is left.
    QTest::newRow("category 2 without group 2")
        << QVariant::fromValue(QList<int>{0, 1, 3}) << 2.0 << all << QStringList{} << -1 << none << 0;
    // This row has a list without entries and the next has no list object; both must end in the
    // same empty screen.
    QTest::newRow("empty group list") << QVariant::fromValue(QList<int>{}) << 1.0 << all << QStringList{} << -1 << none
                                      << 0;
    QTest::newRow("no group list") << QVariant(QStringLiteral("none")) << 1.0 << all << QStringList{} << -1 << none
                                   << 0;
}

void TestGallery::filters()
{
    QFETCH(QVariant, groups);
    QFETCH(double, category);
    QFETCH(QList<int>, recordGroups);
    QFETCH(QStringList, tabs);
    QFETCH(int, selectedTab);
    QFETCH(double, selectedGroup);
    QFETCH(int, pictures);
    // The text "none" becomes a null list. A variant that holds a list of ints has no text form,
    // so it gives an empty string and goes to groupsList().
    DataModel::instance().setGalleryGroupsList(
        groups.toString() == QStringLiteral("none") ? runtime::amf::ListPtr() : groupsList(groups.value<QList<int>>()));
    App app;
    auto* screen = app.harness.push<Gallery>(recordWith(category, recordGroups));
    QVERIFY(screen);
    QVERIFY(!screen->actionBarVisible());
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Landscape);
    QCOMPARE(screen->tabNames(), tabs);
    QCOMPARE(screen->selectedTab(), selectedTab);
    // A selection is demanded from two tabs upwards; with one tab or none the bar may stay
    // unselected.
    QCOMPARE(screen->selectionRequired(), tabs.size() > 1);
    // NaN does not equal itself, so the rows without a group are checked with isnan.
    if (std::isnan(selectedGroup))
        QVERIFY(std::isnan(screen->selectedGroup()));
    else
        QCOMPARE(screen->selectedGroup(), selectedGroup);
    QCOMPARE(screen->pictures()->size(), pictures);

    // The tab bar shows the kept groups, the tile list one cell per picture, each counted in the list.
    auto* bar = app.harness.find(QStringLiteral("buttonBar"));
    // Bar and tiles may fill after the push has returned, so their counts are polled for before
    // single tabs and labels are read.
    QTRY_COMPARE(bar->property("count").toInt(), int(tabs.size()));
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(app.harness.find(QStringLiteral("tab%1").arg(i))->property("text").toString(), tabs.at(i));
    QTRY_COMPARE(screen->cells().size(), pictures);
    QCOMPARE(labelsOf(screen), expectedLabels(pictures));
    QCOMPARE(app.harness.find(QStringLiteral("imageList"))->property("count").toInt(), pictures);
}

void TestGallery::filtersStayOnTheSharedLists()
{
    // The handle is taken before the push, so the checks after the pop look at the same list
    // object that the screen has filtered.
    const auto shared = DataModel::instance().galleryGroupsList();
    const QVariant record = recordWith(2, {0, 1, 2, 3});
    App app;
    auto* screen = app.harness.push<Gallery>(record);
    QCOMPARE(screen->galleryGroupsList(), shared);
    QCOMPARE(screen->galleryImage(), galleryOf(record));
    screen->popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));

    // Left on the data model's list: only group 2 shows until another gallery sets its own.
    QCOMPARE(shared->filterId(), Gallery::GroupFilterId);
    // size() counts what the filter lets through and sourceSize() what the list really holds: one
    // group is visible, and all four are still there.
    QCOMPARE(shared->size(), 1);
    QCOMPARE(runtime::amf::field(shared->at(0), QStringLiteral("id")).toDouble(), 2.0);
    QCOMPARE(shared->sourceSize(), 4);
    // And on the record's gallery records: those of group 2.
    QCOMPARE(galleryOf(record)->filterId(), Gallery::RecordFilterId);
    // Two of the eight records belong to group 2.
    QCOMPARE(galleryOf(record)->size(), 2);

    auto* other = app.harness.push<Gallery>(recordWith(1, {0, 1, 2, 3}));
    QVERIFY(other != screen);
    // The new gallery replaces the old filter instead of adding to it: category 1 brings groups 1
    // and 3 back, for three in all. Combined with the old filter it would be one.
    QCOMPARE(shared->size(), 3);
    QCOMPARE(other->selectedTab(), 0);
}

void TestGallery::oneGroup()
{
    const QVariant record = recordWith(2, {1, 2}, 3);
    App app;
    auto* screen = app.harness.push<Gallery>(record);
    auto* bar = app.harness.find(QStringLiteral("buttonBar"));
    QCOMPARE(screen->selectedTab(), -1);
    QVERIFY(!screen->selectionRequired());
    QTRY_COMPARE(bar->property("count").toInt(), 1);
    QCOMPARE(bar->property("currentIndex").toInt(), -1);
    QCOMPARE(app.harness.find(QStringLiteral("tab0"))->property("checked").toBool(), false);
    // The group's pictures are listed although no tab is checked.
    QCOMPARE(screen->pictures()->items(), picturesOf(record, 2));
    QTRY_COMPARE(screen->cells().size(), 3);

    // Tapping the lone tab selects it and changes nothing else: group and pictures stay, and three
    // cells are expected again.
    QVERIFY(app.harness.click(QStringLiteral("tab0")));
    QCOMPARE(screen->selectedTab(), 0);
    QCOMPARE(bar->property("currentIndex").toInt(), 0);
    QCOMPARE(screen->selectedGroup(), 2.0);
    QCOMPARE(screen->pictures()->items(), picturesOf(record, 2));
    QTRY_COMPARE(screen->cells().size(), 3);
    QCOMPARE(labelsOf(screen), expectedLabels(3));
}

void TestGallery::tabSwitch()
{
    const QVariant record = recordWith(1, {0, 1, 2, 3}, 3);
    // The extra picture comes after those of group 3, so group 2 is no longer one unbroken run and
    // has to be picked by id. It also gives group 2 four pictures against three, so waiting for
    // four cells cannot succeed on the old ones.
    galleryOf(record)->append(plain({{QStringLiteral("id"), 2.0}, {QStringLiteral("image"), picture(2, 9)}}));
    App app;
    auto* screen = app.harness.push<Gallery>(record);
    QCOMPARE(screen->pictures()->items(), picturesOf(record, 1));
    QTRY_COMPARE(screen->cells().size(), 3);
    auto& cache = CacheManager::instance();
    // One cache entry per visible picture. The test waits for them all so that the drop after the
    // tab tap has something to drop.
    QTRY_COMPARE(cache.entryCount(Gallery::PictureGroup), 3);
    // Decoded here from the record itself, so the picture on the cell is compared with an
    // independent copy.
    const QImage first = QImage::fromData(*runtime::amf::bytesOf(picturesOf(record, 1).at(0)));
    auto* cell0 = screen->cells().at(0);
    QTRY_COMPARE(cache.picture(cell0->child(QStringLiteral("itemIcon"))).convertToFormat(QImage::Format_ARGB32),
                 first.convertToFormat(QImage::Format_ARGB32));

    // The second tab: group 2's four pictures, counted from 1 again; the group's pictures were dropped first.
    QVERIFY(app.harness.click(QStringLiteral("tab1")));
    QCOMPARE(screen->selectedTab(), 1);
    QCOMPARE(screen->selectedGroup(), 2.0);
    QCOMPARE(screen->pictures()->items(), picturesOf(record, 2));
    QTRY_COMPARE(screen->cells().size(), 4);
    QCOMPARE(labelsOf(screen), expectedLabels(4));
    // The cache is asked by the picture's bytes, so this finds the entry whichever cell used it.
    QVERIFY(!cache.contains(velmora::utils::CacheKey::bytes(runtime::amf::bytesOf(picturesOf(record, 1).at(0))),
                            Gallery::PictureGroup));
    // Four, not seven: were the three pictures of the first tab kept, the count would be 3 + 4.
    QTRY_COMPARE(cache.entryCount(Gallery::PictureGroup), 4);

    QVERIFY(app.harness.click(QStringLiteral("tab2")));
    QCOMPARE(screen->selectedGroup(), 3.0);
    QTRY_COMPARE(screen->cells().size(), 3);
    QTRY_COMPARE(cache.entryCount(Gallery::PictureGroup), 3);

    // Leaving keeps the decoded pictures.
    screen->popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    // Switching tabs drops the cached pictures, but leaving the screen does not, so the three of
    // the last tab are still counted.
    QCOMPARE(cache.entryCount(Gallery::PictureGroup), 3);

    // The back button, and a new push starting on the first group.
    auto* again = app.harness.push<Gallery>(record);
    QCOMPARE(again->selectedTab(), 0);
    QCOMPARE(again->selectedGroup(), 1.0);
    QVERIFY(app.harness.click(QStringLiteral("backButton")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
}

// The rows lie around the limit: 1499 ms must not ask and 1500 ms must. In the last row the finger
// leaves the cell before it lifts, which does not end the hold, so the remaining 100 ms bring up
// the question.
void TestGallery::hold_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("liftedOnCell");
    QTest::addColumn<bool>("asked");
    QTest::newRow("1.4 s, lifted") << 1400 << true << false;
    QTest::newRow("1.499 s, lifted") << 1499 << true << false;
    QTest::newRow("1.5 s") << 1500 << true << true;
    QTest::newRow("3 s") << 3000 << true << true;
    QTest::newRow("1.4 s, lifted off the cell, then 0.1 s more") << 1400 << false << true;
}

void TestGallery::hold()
{
    QFETCH(int, held);
    QFETCH(bool, liftedOnCell);
    QFETCH(bool, asked);
    // Declared before the app, so the stepped timers are in place when the cells are made and
    // outlive the app: locals are destroyed in reverse order.
    SteppedHolds holds;
    App app;
    auto* screen = app.harness.push<Gallery>(recordWith(1, {1, 2}));
    QTRY_COMPARE(screen->cells().size(), 2);
    // The press goes to a point in the window, so the layout has to be at rest before a cell's
    // centre is taken.
    app.harness.settle();
    auto* cell = screen->cells().at(1);
    auto* window = app.harness.window();
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(cell));
    QVERIFY(timerOf(cell)->isActive());
    QCOMPARE(timerOf(cell)->interval(), GalleryPhotoItemRenderer::HoldDuration);
    // From the limit on, the question must come while the finger is still down, so time moves on
    // before the release.
    if (held >= GalleryPhotoItemRenderer::HoldDuration) {
        holds.advance(held);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(cell));
    } else {
        holds.advance(held);
        // The tab is used as a point that surely lies outside the cell.
        const QPoint release = liftedOnCell ? centreOf(cell) : centreOf(app.harness.find(QStringLiteral("tab0")));
        // The pointer is moved off first, so the release does not land on the cell and end the
        // hold.
        if (!liftedOnCell)
            QTest::mouseMove(window, release);
        QTest::mouseRelease(window, Qt::LeftButton, {}, release);
        // Runs up to the limit exactly: 1400 + 100 or 1499 + 1. A hold that the release has
        // stopped stays silent, and the 5 s after that show that nothing comes late.
        holds.advance(GalleryPhotoItemRenderer::HoldDuration - held);
        holds.advance(5000);
    }
    auto popups = app.harness.popups();
    if (!asked) {
        // That no popup comes cannot be waited for, so the event loop gets 50 ms in which one
        // could appear.
        QTest::qWait(50);
        QCOMPARE(popups.count(), 0);
        return;
    }
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.message(), GalleryPhotoItemRenderer::SaveQuestion);
    QCOMPARE(popups.buttons(), QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    // Once it has fired the timer is at rest, although the cell is still there.
    QVERIFY(!timerOf(cell)->isActive());
    holds.advance(10000); // one prompt per hold
    QCOMPARE(popups.count(), 1);
    QVERIFY(popups.pressCancel());
    QVERIFY(popups.waitForNoPopup());
    // Cancel must write nothing; the documents folder looked at here is the temporary one made in
    // init().
    QVERIFY(jpegFilesUnder(m_folders->documents()).isEmpty());
}

void TestGallery::oneTimerPerCell()
{
    SteppedHolds holds;
    App app;
    auto* screen = app.harness.push<Gallery>(recordWith(1, {1}));
    QTRY_COMPARE(screen->cells().size(), 2);
    app.harness.settle();
    auto* cell = screen->cells().at(0);
    auto* window = app.harness.window();
    // Counted after the cells exist, so any timer created by a press would show as a higher number
    // at the end.
    const int timersBefore = int(holds.timers.size());
    // A finger lifted off the cell leaves its hold running; the next finger down starts it over, and lifted on the
    // cell stops it: nothing is asked.
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(cell));
    holds.advance(1000);
    const QPoint elsewhere = centreOf(app.harness.find(QStringLiteral("tab0")));
    QTest::mouseMove(window, elsewhere);
    QTest::mouseRelease(window, Qt::LeftButton, {}, elsewhere);
    // The first hold now stands at 1000 + 400 = 1400 ms and has not fired yet.
    holds.advance(400);
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(cell));
    // Without a new start the hold would be at 1800 ms and the question would be up; counted from
    // the second press it is at 400 ms.
    holds.advance(400);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(cell));
    holds.advance(5000);
    QTest::qWait(50);
    QCOMPARE(app.harness.popups().count(), 0);
    QCOMPARE(int(holds.timers.size()), timersBefore);
    // A press uses the timer that the cell already owns, so after two presses the cell still has a
    // single one.
    QCOMPARE(cell->findChildren<OneShotTimer*>().size(), 1);
}

// Three ways to lose a running hold: another screen on top, the cell replaced, the screen popped.
// In each the clock is stepped 5 s further, well past the limit, and no question may appear.
void TestGallery::holdEndsWithCellAndScreen()
{
    SteppedHolds holds;
    App app;
    auto* screen = app.harness.push<Gallery>(recordWith(1, {1, 2}));
    QTRY_COMPARE(screen->cells().size(), 2);
    app.harness.settle();
    auto* window = app.harness.window();

    // The screen is covered while a hold runs: nothing is asked, then or later.
    auto* cell = screen->cells().at(0);
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(cell));
    holds.advance(1000);
    app.harness.push(ViewClass::named(QStringLiteral("Cover")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Cover"));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(5, 5));
    // Being covered has stopped the timer itself, so coming back to the screen later cannot resume
    // the hold.
    QVERIFY(!timerOf(cell)->isActive());
    holds.advance(5000);
    QTest::qWait(50);
    QCOMPARE(app.harness.popups().count(), 0);
    velmora::views::ApplicationManager::popView();
    // Popping the cover brings back the same screen object, so the test can go on using it.
    QTRY_COMPARE(app.harness.activeView(), screen);

    // The cell goes (a tab tap makes the cells again) while its hold runs.
    app.harness.settle();
    // QPointer turns null when its object is deleted, so the test can watch cell and timer go
    // without touching freed memory.
    QPointer<GalleryInnerClass0> gone = screen->cells().at(0);
    QPointer<ManualOneShotTimer> goneTimer = timerOf(gone);
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(gone));
    QTest::mouseMove(window, centreOf(app.harness.find(QStringLiteral("tab1"))));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(app.harness.find(QStringLiteral("tab1"))));
    // Makes sure that the hold really outlived the lift; otherwise the checks below would pass
    // without testing anything.
    QVERIFY(goneTimer && goneTimer->isActive());
    // The tab is changed through the handler, so no further mouse event reaches the cell and its
    // hold is still running when the cell is replaced.
    screen->buttonBar_changeHandler(1);
    QTRY_VERIFY(!gone);
    // The timer has to go along with its cell; if it lived on, it could still fire with no cell
    // behind it.
    QTRY_VERIFY(!goneTimer);
    holds.advance(5000);
    QTest::qWait(50);
    QCOMPARE(app.harness.popups().count(), 0);

    // The screen goes while a hold runs.
    QTRY_COMPARE(screen->cells().size(), 2);
    app.harness.settle();
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(screen->cells().at(1)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(5, 5)); // off the cell: the hold still runs
    screen->popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    holds.advance(5000);
    QTest::qWait(50);
    QCOMPARE(app.harness.popups().count(), 0);
}

void TestGallery::okSavesThePicture()
{
    SteppedHolds holds;
    const QVariant record = recordWith(1, {1});
    App app;
    auto* screen = app.harness.push<Gallery>(record);
    QTRY_COMPARE(screen->cells().size(), 2);
    app.harness.settle();
    auto* cell = screen->cells().at(0);
    // The hold starts once the picture is on the cell, so there is something to save when OK is
    // pressed.
    QTRY_VERIFY(!CacheManager::instance().picture(cell->child(QStringLiteral("itemIcon"))).isNull());
    QTest::mousePress(app.harness.window(), Qt::LeftButton, {}, centreOf(cell));
    holds.advance(GalleryPhotoItemRenderer::HoldDuration);
    QTest::mouseRelease(app.harness.window(), Qt::LeftButton, {}, centreOf(cell));
    auto popups = app.harness.popups();
    QVERIFY(popups.waitForPopup());
    QVERIFY(popups.pressOk());
    // The popup changes to the saved message when the work is done, so the folder is searched
    // after that and not straight after the tap on OK.
    QTRY_COMPARE(popups.message(), velmora::components::GallerySavingPicture::SavedMessage);
    const QStringList files = jpegFilesUnder(m_folders->documents());
    QCOMPARE(files.size(), 1);
    const QImage saved(files.first());
    const QImage shown = QImage::fromData(*runtime::amf::bytesOf(picturesOf(record, 1).at(0)));
    // JPEG is lossy and the pixels need not match the original, so the size, 240 by 150, is what
    // gets compared.
    QCOMPARE(saved.size(), shown.size());
}

// Two cells with a picture, two whose image is null and one without an image field make five
// cells. The three without a picture still count in the labels, so the total is 5 for all of them.
void TestGallery::cellWithoutPicture()
{
    const QVariant record = recordWith(1, {1}, 2);
    galleryOf(record)->append(plain({{QStringLiteral("id"), 1.0}, {QStringLiteral("image"), runtime::amf::null()}}));
    galleryOf(record)->append(plain({{QStringLiteral("id"), 1.0}, {QStringLiteral("image"), runtime::amf::null()}}));
    // Here the field is absent, while the two records before have it with a null value.
    galleryOf(record)->append(plain({{QStringLiteral("id"), 1.0}}));
    App app;
    auto* screen = app.harness.push<Gallery>(record);
    QTRY_COMPARE(screen->cells().size(), 5);
    // Equal items (two null pictures) each keep their own place.
    QCOMPARE(labelsOf(screen), expectedLabels(5));
    // Gives the two real pictures time to arrive, so that exactly three cells are left empty.
    QTest::qWait(100);
    int empty = 0;
    for (auto* cell : screen->cells())
        empty += CacheManager::instance().picture(cell->child(QStringLiteral("itemIcon"))).isNull() ? 1 : 0;
    QCOMPARE(empty, 3);
}

// Of the rows here, Android at 160 and 400 dpi get a picture of their own, while Android at 240
// dpi and both iPhones fall back to the plain one.
void TestGallery::backButtonPicture_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<QString>("picture");
    using F = qor::testsupport::DeviceFactsScope;
    QTest::newRow("Android small") << F::android(800, 480, 160) << "backbutton160";
    QTest::newRow("Android 400 dpi") << F::android(1920, 1080, 400) << "backbutton400";
    QTest::newRow("Android other") << F::android(1280, 800, 240) << "backbutton";
    QTest::newRow("iPhone small") << F::iphone(QStringLiteral("6.1"), 480, 320, 163) << "backbutton";
    QTest::newRow("iPhone dense") << F::iphone(QStringLiteral("8.0"), 1920, 1080, 401) << "backbutton";
}

void TestGallery::backButtonPicture()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, picture);
    // The scope must exist before the app, so that the screen is built under these device facts,
    // and it is destroyed after the app.
    qor::testsupport::DeviceFactsScope scope(facts);
    App app;
    auto* screen = app.harness.push<Gallery>(recordWith(1, {1}));
    QCOMPARE(screen->backButtonPictureName(), picture);
    auto* icon = app.harness.find(QStringLiteral("backButtonIcon"));
    // The expected image is loaded directly from the asset, so the test covers what the icon
    // really shows as well as the name that was chosen.
    const QImage expected = QImage(qor::model::AssetsModel::picture(picture).resource());
    QTRY_COMPARE(CacheManager::instance().picture(icon).convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
}

// As the test class has Q_OBJECT and lives in this source file, the moc output is included below
// it; without that include the build fails at link time.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
