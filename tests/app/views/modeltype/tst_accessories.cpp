// The accessories screen: the group filter per category, the tabs and the row filter, names and prices, the
// picture-cache clears at rows 20, 40 and 60, an empty list and no offered group, and the full-size picture: the
// row taps by picture state, the taps that close it, removal as that object, hold to save and a long press whose
// screen has gone.

#include "app/Main.h"
#include "app/beans/AccessoryBean.h"
#include "app/beans/ItemBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/DataModel.h"
#include "app/views/Accessories.h"
#include "app/views/AccessoriesInnerClass0.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/components/LazyImage.h"
#include "framework/datastorage/DataManager.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/FullSizePicture.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/ViewNavigator.h"
#include "server/SamplePictures.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"
#include "tests/support/ItemTree.h"

#include <QDirIterator>
#include <QLocale>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::AccessoryBean;
using qor::beans::ItemBean;
using qor::beans::ModelTypeBean;
using qor::model::DataModel;
using qor::testsupport::centreOf;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::Accessories;
using qor::views::AccessoriesInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::ViewClass;
using velmora::components::LazyImage;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;
using velmora::views::FullSizePicture;

namespace {

using App = qor::testsupport::CatalogueApp; // the app on an offscreen window, on "Start"

using qor::testsupport::plain;

// The catalogue's groups, in catalogue order, ids as reals.
void setGroups(const QList<QPair<double, QString>>& groups)
{
    // Each pair becomes a plain object with the fields id and name. The ids stay doubles because
    // selectedGroup() is compared as a double later on.
    QVariantList list;
    for (const auto& [id, name] : groups)
        list.append(plain({{"id", id}, {"name", name}}));
    DataModel::instance().setAccessoryGroupsList(ObservableList::create(list));
}

// The ids run 0, 3, 1, 2, out of numeric order on purpose to the checks: an expected {3, 1} holds
// only if the filter keeps catalogue order and does not sort.
void setCatalogueGroups()
{
    setGroups({{0, "All"}, {3, "Wheels"}, {1, "Interior"}, {2, "Exterior"}});
}

// Builds one accessory record whose visible text follows from its id: accessory(30, 3) has the
// type name "Part 30". The price is in cents, and an empty icon leaves the record without a
// picture URL.
QVariant accessory(int id, int group, int price = 0, const QString& icon = {})
{
    QSharedPointer<AccessoryBean> record(new AccessoryBean);
    record->setId(id);
    record->setGroupId(group);
    record->setItemName(QStringLiteral("K5 "));
    record->setTypeName(QStringLiteral("Part %1").arg(id));
    record->setPrice(price);
    record->setIcon(icon);
    return runtime::amf::wrap(ObjectPtr(record));
}

// Wraps an item that carries the accessories. With modelType the object is a ModelTypeBean held
// through the ItemBean pointer, so the screen has to tell the two apart by the object's real type.
// The default category 1 offers each group but 0.
QVariant itemWith(const QVariantList& accessories, double category = 1, bool modelType = false)
{
    QSharedPointer<ItemBean> item(modelType ? new ModelTypeBean : new ItemBean);
    item->setId(7);
    item->setName(QStringLiteral("K5"));
    item->setCategoryId(category);
    item->setAccessories(ObservableList::create(accessories));
    return runtime::amf::wrap(ObjectPtr(item));
}

// Reads one field of each item the list currently shows, so a filter on the list shortens the
// result. Everything is turned into int, so that ids kept as reals and ids kept as ints compare
// equal to literals such as QVariantList{3, 1}.
QVariantList ids(const runtime::collections::ListPtr& list, const QString& field = QStringLiteral("id"))
{
    QVariantList out;
    for (const QVariant& item : list->items())
        out.append(runtime::amf::field(item, field).toInt());
    return out;
}

// A picture file for the URL in the accessories' folder, so that the row shows it without the network.
void storePicture(const QString& url)
{
    // The path comes from the same LazyImage function and folder constant that name the
    // accessories' picture files. This has to run before the screen is pushed, since the row looks
    // for its picture when it is built.
    const QByteArray png = qor::server::SamplePictures::tile(QColor(0x1F4E8C), QStringLiteral("A"), {400, 300});
    DataManager::instance().writeData(DataStorage::fileCache(),
                                      LazyImage::pictureFilePath(Accessories::PictureFolder, url),
                                      runtime::amf::wrap(runtime::amf::BytesPtr::create(png)));
}

// Gives null when no item has that name or when the item is of another class, so callers can poll
// it with QTRY_VERIFY until the row is there.
AccessoriesInnerClass0* rowAt(App& app, int index)
{
    return qobject_cast<AccessoriesInnerClass0*>(app.harness.find(QStringLiteral("accessoryRow%1").arg(index)));
}

// Clicks a point of mainGroup beside the centred picture.
bool tapBesidePicture(App& app)
{
    // Takes the middle of the width and 10 above the bottom edge: in a group of 400 by 600 that is
    // (200, 590), below a centred picture that leaves a margin there. The return value says
    // nothing about the effect of the click; the caller checks that on the screen.
    QQuickItem* group = app.harness.find(QStringLiteral("mainGroup"));
    const QPoint point = group->mapToScene(QPointF(group->width() / 2, group->height() - 10)).toPoint();
    app.harness.settle();
    QTest::mouseClick(app.harness.window(), Qt::LeftButton, {}, point);
    return true;
}

// Counts the .jpg files at any depth under the root. The picture file that openWithPicture()
// stores is not counted, which is why a cancelled save can expect exactly 0.
int savedPictures(const QString& root)
{
    int count = 0;
    QDirIterator it(root, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each test function, so
// no row sees the folders, groups or cached pictures of the one before. Each _data() slot fills
// the table for the slot of the same name.
class TestAccessories : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale for the whole run, so that text formatted with it, such as
    // "$1,500", does not change with the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void groupFilter_data();
    void groupFilter();
    void namesAndPrices_data();
    void namesAndPrices();
    void clearsAtRows_data();
    void clearsAtRows();
    void nothingToShow_data();
    void nothingToShow();
    void rowTapsByPictureState_data();
    void rowTapsByPictureState();
    void tapsWhileOpen_data();
    void tapsWhileOpen();
    void overlayRemovedAsThatObject();
    void holdToSave_data();
    void holdToSave();
    void longPressAfterLeaving();

private:
    // Pushes the screen with one pictured row and waits until that picture shows. Gives null if it
    // does not, so callers check the result before they use it.
    Accessories* openWithPicture(App& app);
    // Made in init() and dropped in cleanup(), so each data row has its own root. holdToSave()
    // counts saved files under it.
    std::unique_ptr<TempFolders> m_folders;
};

// The folders come first and the groups last, after the model has been reset. nothingToShow()
// replaces the groups again, and does so before it creates its App.
void TestAccessories::init()
{
    m_folders = std::make_unique<TempFolders>();
    DataModel::resetForTesting();
    setCatalogueGroups();
}

void TestAccessories::cleanup()
{
    // The cache is one object for the whole process, so pictures and sentinels left by a test
    // would still be there for the next one.
    CacheManager::instance().clearCache(Accessories::PictureGroup);
    DataModel::resetForTesting();
    // Goes last, so the folders still exist while the cache and the model are being cleared.
    m_folders.reset();
}

// ---- groups and rows

void TestAccessories::groupFilter_data()
{
    // The column tap is the index of the tab to press, not a group id. With offered {3, 1, 2}, tap
    // 2 selects group 2 and tap 1 selects group 1.
    QTest::addColumn<double>("category");
    QTest::addColumn<QVariantList>("offered");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QVariantList>("firstRows");
    QTest::addColumn<int>("tap");
    QTest::addColumn<QVariantList>("tappedRows");

    // The groups 3, 1 and 2 shrink to 3 and 1, so "Wheels" is still the first tab and its rows 30
    // and 31 show at the start. Tab 1 is then "Interior", whose one accessory is 10.
    QTest::newRow("category 2: groups 1 and 3") << 2.0 << QVariantList{3, 1} << QStringList{"Wheels", "Interior"}
                                                << QVariantList{30, 31} << 1 << QVariantList{10};
    QTest::newRow("category 1: all but 0")
        << 1.0 << QVariantList{3, 1, 2} << QStringList{"Wheels", "Interior", "Exterior"} << QVariantList{30, 31} << 2
        << QVariantList{20, 21};
    // Taps the tab that is already selected. The rows stay 30 and 31, yet the pictures must be
    // dropped as for any other tab.
    QTest::newRow("category 3: all but 0")
        << 3.0 << QVariantList{3, 1, 2} << QStringList{"Wheels", "Interior", "Exterior"} << QVariantList{30, 31} << 0
        << QVariantList{30, 31};
}

void TestAccessories::groupFilter()
{
    QFETCH(double, category);
    QFETCH(QVariantList, offered);
    QFETCH(QStringList, tabs);
    QFETCH(QVariantList, firstRows);
    QFETCH(int, tap);
    QFETCH(QVariantList, tappedRows);

    // The tens digit of an id is its group, so 20 and 21 belong to group 2. Accessory 1 is in
    // group 0, which is not offered, so it must not turn up in any expected row list.
    const QVariantList all = {accessory(1, 0),  accessory(10, 1), accessory(20, 2),
                              accessory(21, 2), accessory(30, 3), accessory(31, 3)};
    const QVariant item = itemWith(all, category);
    App app;
    auto* screen = app.harness.push<Accessories>(item);
    QVERIFY(screen);
    QCOMPARE(screen->title(), Accessories::Title);
    // The filter is on the shared list itself.
    QCOMPARE(screen->accessoriesGroupList(), DataModel::instance().accessoryGroupsList());
    QCOMPARE(ids(DataModel::instance().accessoryGroupsList()), offered);
    // The first group left by the filter is selected without a tap.
    QCOMPARE(screen->selectedGroup(), offered.constFirst().toDouble());
    for (int i = 0; i < tabs.size(); ++i) {
        auto* tab = app.harness.find(QStringLiteral("groupTab%1").arg(i));
        QVERIFY(tab);
        QCOMPARE(tab->property("text").toString(), tabs.at(i));
    }
    // One index past the last expected tab has to be absent; the loop above would not notice an
    // extra tab.
    QVERIFY(!app.harness.find(QStringLiteral("groupTab%1").arg(tabs.size())));
    QCOMPARE(ids(screen->accessories()), firstRows);

    // A tiny image serves as a marker in the picture group. Without it a count of 0 after the tap
    // would prove nothing, because the group might have been empty already.
    CacheManager::instance().addToCache(CacheKey::url("sentinel"), QImage(2, 2, QImage::Format_RGB32),
                                        Accessories::PictureGroup);
    app.harness.settle();
    QVERIFY(app.harness.click(QStringLiteral("groupTab%1").arg(tap)));
    QCOMPARE(screen->selectedGroup(), offered.at(tap).toDouble());
    QCOMPARE(ids(screen->accessories()), tappedRows);
    // The rows are rebuilt after the tap, not necessarily during it, hence the polling. The row
    // must then hold the very entry at position 0 of the filtered list.
    QTRY_VERIFY(rowAt(app, 0));
    QCOMPARE(rowAt(app, 0)->data(), screen->accessories()->at(0));
    QCOMPARE(CacheManager::instance().entryCount(Accessories::PictureGroup), 0); // a tab tap drops the pictures

    // The filters stay on the shared lists after the screen is gone; leaving dropped the pictures too.
    CacheManager::instance().addToCache(CacheKey::url("sentinel"), QImage(2, 2, QImage::Format_RGB32),
                                        Accessories::PictureGroup);
    app.harness.pressBackKey();
    // Only the "Start" screen is left on the navigator once this one has been popped.
    QTRY_COMPARE(app.harness.navigator()->length(), 1);
    QCOMPARE(CacheManager::instance().entryCount(Accessories::PictureGroup), 0);
    QCOMPARE(ids(DataModel::instance().accessoryGroupsList()), offered);
    // The test still holds the item, so its accessories list can be read after the screen has
    // gone. It keeps the filter of the last tapped tab.
    QCOMPARE(ids(runtime::amf::listOf(runtime::amf::field(item, QStringLiteral("accessories")))), tappedRows);
}

void TestAccessories::namesAndPrices_data()
{
    // Prices are in cents: 150000 gives "$1,500", without decimals for whole dollars, and 1234567
    // gives "$12,345.67". Zero and negative prices give a single space, not an empty text. The
    // name has the "K5 - " prefix only when the item is not a model type.
    QTest::addColumn<bool>("modelType");
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("priceText");

    QTest::newRow("model type, priced") << true << 150000 << "Part 30"
                                        << "$1,500";
    QTest::newRow("model type, no price") << true << 0 << "Part 30"
                                          << " ";
    QTest::newRow("model, priced in cents") << false << 1234567 << "K5 - Part 30"
                                            << "$12,345.67";
    QTest::newRow("model, negative price") << false << -5 << "K5 - Part 30"
                                           << " ";
}

void TestAccessories::namesAndPrices()
{
    QFETCH(bool, modelType);
    QFETCH(int, price);
    QFETCH(QString, name);
    QFETCH(QString, priceText);

    App app;
    auto* screen = app.harness.push<Accessories>(itemWith({accessory(30, 3, price)}, 1, modelType));
    QCOMPARE(screen->isModelTypeDetails(), modelType);
    QTRY_VERIFY(rowAt(app, 0));
    // Both the row's own values and the texts of its labels are compared. Looking the labels up by
    // name is unambiguous because this list has a single row.
    QCOMPARE(rowAt(app, 0)->name(), name);
    QCOMPARE(rowAt(app, 0)->price(), priceText);
    QCOMPARE(app.harness.find(QStringLiteral("nameLabel"))->property("text").toString(), name);
    QCOMPARE(app.harness.find(QStringLiteral("priceLabel"))->property("text").toString(), priceText);
}

// The numbers in clears are row indexes counted from 0, so index 20 exists only from 21 rows on:
// 20 rows end at index 19 and clear nothing. With 90 rows index 80 is built too, and must not
// clear.
void TestAccessories::clearsAtRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("clears");
    QTest::newRow("19") << 19 << QList<int>{};
    QTest::newRow("exactly 20") << 20 << QList<int>{};
    QTest::newRow("21") << 21 << QList<int>{20};
    QTest::newRow("25") << 25 << QList<int>{20};
    QTest::newRow("41") << 41 << QList<int>{20, 40};
    QTest::newRow("61") << 61 << QList<int>{20, 40, 60};
    QTest::newRow("90") << 90 << QList<int>{20, 40, 60};
}

void TestAccessories::clearsAtRows()
{
    QFETCH(int, count);
    QFETCH(QList<int>, clears);

    QVariantList list;
    // The ids run from 100 to at most 189, so they do not collide with the 999 added below.
    for (int i = 0; i < count; ++i)
        list.append(accessory(100 + i, 3));
    list.append(accessory(999, 1)); // another group: not part of the shown list
    App app;
    auto* screen = app.harness.push<Accessories>(itemWith(list));
    QCOMPARE(screen->accessories()->size(), count);
    auto& cache = CacheManager::instance();
    // A bare item stands in for a list cell, so rows can be built one by one in a known order
    // instead of when the list view wants them. Being declared after the App, it is destroyed
    // before the screen it is attached to.
    QQuickItem cell;
    cell.setParentItem(screen);
    QList<int> seen;
    for (int i = 0; i < count; ++i) {
        // The marker is put back before every row. If it were added just once, the clear at row 20
        // would make rows 21, 22 and so on look like clears as well.
        cache.addToCache(CacheKey::url("sentinel"), QImage(2, 2, QImage::Format_RGB32), Accessories::PictureGroup);
        QVERIFY(screen->makeRow(&cell, i));
        if (!cache.contains(CacheKey::url("sentinel"), Accessories::PictureGroup))
            seen.append(i);
    }
    QCOMPARE(seen, clears);
}

void TestAccessories::nothingToShow_data()
{
    // When groups is false the test replaces the catalogue groups. The items cover an empty
    // accessories list, an ItemBean on which no list was set, and an invalid QVariant in place of
    // an item.
    QTest::addColumn<bool>("groups");
    QTest::addColumn<QVariant>("item");
    QTest::newRow("no accessories") << true << itemWith({});
    QTest::newRow("null accessories") << true << QVariant::fromValue(ObjectPtr(new ItemBean));
    QTest::newRow("no data") << true << QVariant();
    // Category 2 offers only groups 1 and 3, while the list set for this row holds 0 and 2, so the
    // filter leaves nothing.
    QTest::newRow("no offered group") << false << itemWith({accessory(1, 0), accessory(2, 2)}, 2);
    QTest::newRow("no group list") << false << itemWith({accessory(1, 0)});
}

void TestAccessories::nothingToShow()
{
    QFETCH(bool, groups);
    QFETCH(QVariant, item);
    if (!groups) {
        // Two rows share groups == false, so the row's tag decides between a null list and a list
        // from which nothing is offered. Renaming that tag would silently turn the first case into
        // the second.
        if (QByteArray(QTest::currentDataTag()) == "no group list")
            DataModel::instance().setAccessoryGroupsList({});
        else
            setGroups({{0, "All"}, {2, "Exterior"}});
    }
    App app;
    auto* screen = app.harness.push<Accessories>(item);
    QVERIFY(screen);
    QCOMPARE(screen->accessories()->size(), 0);
    QVERIFY(!rowAt(app, 0));
    if (!groups) {
        // NaN stands for no selected group. It has to be tested with isnan, because NaN is not
        // equal even to itself.
        QVERIFY(std::isnan(screen->selectedGroup()));
        QVERIFY(!app.harness.find(QStringLiteral("groupTab0")));
    }
    screen->buttonBar_changeHandler(0); // a stray tap changes nothing
    screen->buttonBar_changeHandler(-1);
    QCOMPARE(screen->accessories()->size(), 0);
    // A tap that brings no picture must leave the full-size view closed.
    screen->buttonClicked(nullptr);
    QVERIFY(!screen->fullSizeOpen());
}

// ---- the full-size picture

Accessories* TestAccessories::openWithPicture(App& app)
{
    // No test server answers at this address. The picture can appear only from the file stored
    // under the same URL, which therefore has to be written before the push.
    const QString url = QStringLiteral("http://127.0.0.1:1/QorServer/images/accessory-30.png");
    storePicture(url);
    auto* screen = app.harness.push<Accessories>(itemWith({accessory(30, 3, 1000, url), accessory(31, 3)}));
    // Waits up to five seconds, the default of qWaitFor. QVERIFY cannot be used here, since on
    // failure it returns without a value and this function has to return a pointer.
    if (!QTest::qWaitFor([&app] { return rowAt(app, 0) && rowAt(app, 0)->image()->state() == LazyImage::Showing; }))
        return nullptr;
    app.harness.settle();
    return screen;
}

void TestAccessories::rowTapsByPictureState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("opens");
    QTest::newRow("loaded") << "loaded" << true;
    QTest::newRow("loading") << "loading" << false;
    QTest::newRow("failed") << "failed" << false;
}

// Only a picture that is already showing may open at full size. Both other states are produced
// with real sockets on the local host, so no outside network is needed.
void TestAccessories::rowTapsByPictureState()
{
    QFETCH(QString, state);
    QFETCH(bool, opens);

    QTcpServer silent; // accepts and never answers: the picture keeps loading
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // Has to be read before close(), because serverPort() gives 0 once the server no longer
    // listens.
    const quint16 closedPort = closed.serverPort();
    closed.close(); // nothing listens there any more: the download fails at once

    App app;
    Accessories* screen = nullptr;
    if (state == QLatin1String("loaded")) {
        screen = openWithPicture(app);
    } else {
        const QString url = state == QLatin1String("loading")
                                ? QStringLiteral("http://127.0.0.1:%1/a.png").arg(silent.serverPort())
                                : QStringLiteral("http://127.0.0.1:%1/a.png").arg(closedPort);
        screen = app.harness.push<Accessories>(itemWith({accessory(30, 3, 0, url)}));
        QTRY_VERIFY(rowAt(app, 0));
        const auto wanted = state == QLatin1String("loading") ? LazyImage::Downloading : LazyImage::Failed;
        // The tap must come after the wanted state is reached; an earlier one would test whatever
        // state the row happened to be in.
        QTRY_COMPARE(rowAt(app, 0)->image()->state(), wanted);
        app.harness.settle();
    }
    QVERIFY(screen);
    // A tap on the row beside its picture.
    auto* row = rowAt(app, 0);
    // Aims 20 in from the right edge at half height: in a row of 400 by 80 that is (380, 40). The
    // whole row takes the tap, not just its picture.
    QTest::mouseClick(app.harness.window(), Qt::LeftButton, {},
                      row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint());
    QCOMPARE(screen->fullSizeOpen(), opens);
    // The list and the group holding the screen's content are disabled exactly while the picture
    // is open.
    QCOMPARE(app.harness.find(QStringLiteral("listCheck"))->isEnabled(), !opens);
    QCOMPARE(app.harness.find(QStringLiteral("group"))->isEnabled(), !opens);
    if (opens) {
        QVERIFY(screen->fullSizePicture());
        // The overlay hangs on mainGroup and not on "group": a disabled Qt Quick item disables its
        // children too, so inside "group" the picture could not take the tap that closes it.
        QCOMPARE(screen->fullSizePicture()->parentItem(), app.harness.find(QStringLiteral("mainGroup")));
    }
}

void TestAccessories::tapsWhileOpen_data()
{
    QTest::addColumn<QString>("tap");
    QTest::newRow("beside the picture") << "beside";
    QTest::newRow("on a tab") << "tab";
    QTest::newRow("short tap on the picture") << "picture";
}

void TestAccessories::tapsWhileOpen()
{
    QFETCH(QString, tap);
    App app;
    auto* screen = openWithPicture(app);
    QVERIFY(screen);
    // Opens the picture by calling the handler directly, so this test does not depend on where a
    // row takes its taps.
    screen->buttonClicked(rowAt(app, 0)->image()->bitmapImage());
    QVERIFY(screen->fullSizeOpen());
    // The guarded pointer turns null when the overlay is deleted. fullSizeOpen() changes at once,
    // but the object may go only when events are processed, so its end is polled for below.
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    const double group = screen->selectedGroup();
    app.harness.settle();
    if (tap == QLatin1String("beside"))
        tapBesidePicture(app);
    else if (tap == QLatin1String("tab"))
        QTest::mouseClick(app.harness.window(), Qt::LeftButton, {},
                          centreOf(app.harness.find(QStringLiteral("groupTab0"))));
    else
        QTest::mouseClick(app.harness.window(), Qt::LeftButton, {}, centreOf(overlay));
    // Closed; the tab took no tap while the picture was open.
    QVERIFY(!screen->fullSizeOpen());
    QTRY_VERIFY(!overlay);
    QCOMPARE(screen->selectedGroup(), group);
    QVERIFY(app.harness.find(QStringLiteral("listCheck"))->isEnabled());
    QVERIFY(app.harness.find(QStringLiteral("group"))->isEnabled());
    // A short tap must close the picture without asking whether to save it.
    QCOMPARE(app.harness.popups().count(), 0);
}

void TestAccessories::overlayRemovedAsThatObject()
{
    App app;
    auto* screen = openWithPicture(app);
    QVERIFY(screen);
    QQuickItem* mainGroup = app.harness.find(QStringLiteral("mainGroup"));
    screen->buttonClicked(rowAt(app, 0)->image()->bitmapImage());
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    QVERIFY(overlay);
    // The stored position is right at the moment of opening, which is what makes the change of
    // order below meaningful.
    QCOMPARE(mainGroup->childItems().indexOf(overlay), screen->fullSizePosition());
    // Another child goes in front of the overlay in the child order: the position no longer names it.
    auto* other = new QQuickItem(mainGroup);
    // The new item becomes child 0 and moves the others up by one. If the children were group and
    // overlay, with position 1, they are now other, group and overlay, and position 1 names group.
    // Removal by position would take out the wrong item.
    other->setObjectName(QStringLiteral("other"));
    other->stackBefore(mainGroup->childItems().constFirst());
    QPointer<QQuickItem> otherGuard(other);
    QPointer<QQuickItem> group = app.harness.find(QStringLiteral("group"));
    screen->mainGroup_clickHandler();
    QTRY_VERIFY(!overlay);
    // Both bystanders must survive, and group must still have its parent: taking it out of
    // mainGroup without deleting it would be just as wrong.
    QVERIFY(otherGuard);
    QVERIFY(group);
    QCOMPARE(group->parentItem(), mainGroup);
    QVERIFY(!screen->fullSizeOpen());
}

void TestAccessories::holdToSave_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK saves") << true;
    QTest::newRow("Cancel saves nothing") << false;
}

void TestAccessories::holdToSave()
{
    QFETCH(bool, ok);
    App app;
    QPointer<ManualOneShotTimer> timer;
    // The factory has to be in place before the press that asks for a timer. The test keeps only a
    // guarded pointer; the timer itself belongs to the parent passed in.
    app.harness.application()->setLongPressTimerFactory([&timer](QObject* parent) {
        timer = new ManualOneShotTimer(parent);
        return timer.data();
    });
    auto* screen = openWithPicture(app);
    QVERIFY(screen);
    screen->buttonClicked(rowAt(app, 0)->image()->bitmapImage());
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    app.harness.settle();
    const QPoint centre = centreOf(overlay);
    QTest::mousePress(app.harness.window(), Qt::LeftButton, {}, centre);
    // Checking the pointer first keeps a press that created no timer from ending in a null access;
    // it fails the test instead.
    QVERIFY(timer && timer->isActive());
    // Moves the timer on by hand, so the hold elapses without real waiting and the question comes
    // up while the button is still down.
    timer->advance(1000);
    QCOMPARE(app.harness.popups().message(), QStringLiteral("Do you want to save this picture?"));
    QTest::mouseRelease(app.harness.window(), Qt::LeftButton, {}, centre);
    QVERIFY(screen->fullSizeOpen()); // a held press does not close it
    // Either answer closes the picture. They differ in the file count and in the message that
    // follows.
    QVERIFY(ok ? app.harness.popups().pressOk() : app.harness.popups().pressCancel());
    QVERIFY(!screen->fullSizeOpen());
    QTRY_VERIFY(!overlay);
    QCOMPARE(savedPictures(m_folders->root()), ok ? 1 : 0);
    if (ok) {
        // OK leads to a second popup that reports the saved picture, so the test waits for it.
        // After Cancel there must be none.
        QVERIFY(app.harness.popups().waitForPopup());
        QCOMPARE(app.harness.popups().message(), velmora::components::GallerySavingPicture::SavedMessage);
    } else {
        QCOMPARE(app.harness.popups().count(), 0);
    }
}

// The button stays down while the screen is left, so the running timer would be the one thing able
// to raise the save question afterwards.
void TestAccessories::longPressAfterLeaving()
{
    App app;
    QPointer<ManualOneShotTimer> timer;
    app.harness.application()->setLongPressTimerFactory([&timer](QObject* parent) {
        timer = new ManualOneShotTimer(parent);
        return timer.data();
    });
    auto* screen = openWithPicture(app);
    QVERIFY(screen);
    screen->buttonClicked(rowAt(app, 0)->image()->bitmapImage());
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    app.harness.settle();
    QTest::mousePress(app.harness.window(), Qt::LeftButton, {}, centreOf(overlay));
    QVERIFY(timer && timer->isActive());
    // Watches the screen itself, since the raw pointer dangles once the navigator has destroyed
    // it.
    QPointer<Accessories> guard(screen);
    app.harness.pressBackKey();
    QTRY_VERIFY(!guard);
    // The timer went with the screen's overlay: no question comes for a screen that has gone.
    QTRY_VERIFY(!overlay);
    // Checked only after the overlay has gone. A null pointer shows that the timer was deleted,
    // not merely stopped, so it cannot fire later.
    QVERIFY(!timer);
    QCOMPARE(app.harness.popups().count(), 0);
}

// Supplies main() and runs the slots of the class. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file, not in a header.
QTEST_MAIN(TestAccessories)
#include "tst_accessories.moc"
