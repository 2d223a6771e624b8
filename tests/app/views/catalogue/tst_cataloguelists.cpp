// The showroom's drill-down: category tiles, the brand, model and model-type lists, their one-child shortcuts,
// their action buttons, and their rebuilding when shown again. The catalogue is the sample server's, decoded
// from the getAllData answer; pictures behind URLs come from the sample server over loopback HTTP.

#include "app/Main.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/CategoryBean.h"
#include "app/beans/ProductBean.h"
#include "app/model/DataModel.h"
#include "app/renderers/ShowroomItemRenderer.h"
#include "app/views/BrandsList.h"
#include "app/views/CategorieList.h"
#include "app/views/CategorieListInnerClass0.h"
#include "app/views/ModelsList.h"
#include "app/views/ModelsTypeList.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/PlaceholderView.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemTree.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QPropertyAnimation>
#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::AllDataBean;
using qor::beans::ItemBean;
using qor::testsupport::childrenOf;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::itemNamed;
using qor::testsupport::nameOf;
using qor::testsupport::nodeAt;
using qor::testsupport::objectIn;
using qor::testsupport::SampleServerFixture;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::CategorieList;
using qor::views::CategorieListInnerClass0;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using runtime::device::DeviceFacts;
using runtime::ui::ViewClass;
using velmora::utils::CacheManager;
using App = qor::testsupport::CatalogueApp;

namespace {

// Two QImages of different pixel formats never compare equal, so both sides of every picture
// comparison go through this one format. A null image stays null, which pressReleaseOpensBrands
// relies on when it asks for isNull().
QImage normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Builds the expected picture straight from the bytes held in the node's field, independently of
// the picture cache. A field without bytes gives a null image.
QImage decoded(const QVariant& node, const char* field)
{
    const auto bytes = runtime::amf::bytesOf(runtime::amf::field(node, QString::fromLatin1(field)));
    return bytes ? normalized(QImage::fromData(*bytes)) : QImage();
}

// Reads the picture the cache holds for the element, not a grab of the window, so the size at
// which the tile draws it does not affect the comparison.
QImage shownOn(QQuickItem* element)
{
    return normalized(CacheManager::instance().picture(element));
}

// Waits until a list screen's list has slid in and laid out its rows.
bool listSettled(velmora::views::ListView* view)
{
    // A null view fails here instead of crashing, so callers can pass an unchecked cast or a
    // QPointer directly.
    if (!view || !view->list())
        return false;
    // Both conditions are needed: the list must have reached the top, and its move animation, if
    // there is one, must have stopped. Rows clicked while still sliding would be hit at
    // coordinates that no longer apply. The result is false when the wait times out.
    return QTest::qWaitFor([view] {
        return view->list()->y() == 0 &&
               (!view->moveEffect() || view->moveEffect()->state() == QAbstractAnimation::Stopped);
    });
}

// Rows are found by object name, so index 0 looks for "cell0" inside this view's own list and
// cannot pick up a row of another screen on the stack.
QQuickItem* cell(velmora::views::ListView* view, int index)
{
    return view ? itemNamed(view->list(), QStringLiteral("cell%1").arg(index)) : nullptr;
}

// Passes a null cell on as a null row, so that cell() and rowOf() can be chained and checked once
// at the end.
renderers::ShowroomItemRenderer* rowOf(QQuickItem* cell)
{
    return cell ? cell->findChild<renderers::ShowroomItemRenderer*>() : nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here. initTestCase runs once, while init
// and cleanup surround every case, including each single row of a _data table.
class TestCatalogueLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesFollowTheCategories();
    void onlyTrucksIsDisabled_data();
    void onlyTrucksIsDisabled();
    void pressSlideOffRelease();
    void pressReleaseOpensBrands();
    void tileSizes_data();
    void tileSizes();

    void roads_data();
    void roads();
    void listScreenTakesItsNode_data();
    void listScreenTakesItsNode();
    void actionButtons_data();
    void actionButtons();
    void actionBarPictures_data();
    void actionBarPictures();

    void categoriesRebuiltAfterReturn();
    void modelTypesRebuiltAfterReturn();

private:
    // Members are destroyed in reverse order of declaration, so the server goes before the
    // folders, mirroring the order in which initTestCase creates them.
    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<SampleServerFixture> m_server;
};

void TestCatalogueLists::initTestCase()
{
    m_folders = std::make_unique<TempFolders>();
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    model::DataModel::setEndpointForTests(m_server->endpoint());
}

void TestCatalogueLists::init()
{
    // A fresh catalogue per case, as the app decodes it from the server's answer: cases may reshape it.
    model::DataModel::resetForTesting();
    // Encoding and decoding yields new objects, detached from those in the server's store. A case
    // that renames a category or replaces children therefore changes only its own copy, and the
    // next init starts from the unchanged store.
    const auto answer = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    QVERIFY2(!answer.hasError(), qPrintable(answer.errorString()));
    // Confirms that the answer decoded into the typed bean and not merely into some generic
    // object, before the model is given it.
    QVERIFY(runtime::amf::recordOf<AllDataBean>(answer.value));
    model::DataModel::instance().setDataList(runtime::amf::objectOf(answer.value));
    // The cases below use fixed positions up to index 3 and compare tile counts with 4, so a
    // sample with another number of categories stops here.
    QCOMPARE(model::DataModel::instance().categories()->size(), 4);
}

// Several cases compare exact entry counts (0, 4 or 5), and the cache is one shared instance.
// Pictures left over from one case would be counted in the next, so both groups are emptied after
// each, whether it passed or failed.
void TestCatalogueLists::cleanup()
{
    for (const QString& group : {CategorieListInnerClass0::CacheGroup, renderers::ShowroomItemRenderer::CacheGroup})
        CacheManager::instance().clearCache(group);
}

void TestCatalogueLists::tilesFollowTheCategories()
{
    App app;
    // The application registers the showroom's screens: the home screen's showroom button reaches them by name.
    QVERIFY(!ViewClass::named(QStringLiteral("CategorieList")).isPlaceholder());
    auto* screen = qobject_cast<CategorieList*>(app.harness.push(ViewClass::named(QStringLiteral("CategorieList"))));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("SHOWROOM"));
    QVERIFY(!screen->hasActionContent()); // the application's back and home buttons
    // The home button comes first in the action bar although the screen brings no action content
    // of its own, so it must be the application's default.
    QCOMPARE(app.harness.navigator()->actionBar()->actionContent().value(0)->objectName(), QStringLiteral("homeImage"));

    const auto categories = model::DataModel::instance().categories();
    const auto tiles = screen->tiles();
    QCOMPARE(tiles.size(), categories->size());
    for (int i = 0; i < tiles.size(); ++i) {
        // Compares object identity, not content: each tile must hold the very object in the model,
        // in the model's order.
        QCOMPARE(objectIn(tiles[i]->category()), objectIn(categories->at(i)));
        QCOMPARE(tiles[i]->child(QStringLiteral("itemName"))->property("text").toString(), nameOf(categories->at(i)));
        const QImage expected = decoded(categories->at(i), "icon");
        // The tile's picture arrives after the screen is built, so the comparison is retried until
        // it matches or times out.
        QTRY_COMPARE(shownOn(tiles[i]->itemIcon()), expected);
    }
    // A lower bound only: at least one normal picture per tile must have been stored under the
    // tiles' own group.
    QVERIFY(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup) >= tiles.size());
}

// The rows vary case, length and a trailing blank around one name, pinning down that a tile is
// disabled by an exact match. "TRUCKS " with its blank still opens, as does "TRUCK".
void TestCatalogueLists::onlyTrucksIsDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("TRUCKS") << "TRUCKS" << false;
    QTest::newRow("Trucks") << "Trucks" << true;
    QTest::newRow("trucks") << "trucks" << true;
    QTest::newRow("TRUCK") << "TRUCK" << true;
    QTest::newRow("TRUCKS with a blank") << "TRUCKS " << true;
    QTest::newRow("BUSES") << "BUSES" << true;
}

void TestCatalogueLists::onlyTrucksIsDisabled()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    // The sample's truck category (index 2) takes the name of the case; its neighbours keep theirs.
    const auto categories = model::DataModel::instance().categories();
    auto* category = runtime::collections::itemAs<ItemBean>(categories->at(2));
    // The rename has to precede the push below, because the tiles read the category when the
    // screen is built.
    category->setName(name);
    const QStringList names = {nameOf(categories->at(0)), nameOf(categories->at(1)), name, nameOf(categories->at(3))};

    App app;
    auto* screen = app.harness.push<CategorieList>();
    const auto tiles = screen->tiles();
    QCOMPARE(tiles.size(), 4);
    for (int i = 0; i < tiles.size(); ++i) {
        // Applied to every tile, so the neighbours are checked too. For the case "Trucks" all four
        // are expected to be enabled; for "TRUCKS" only index 2 is not.
        const bool enabled = names[i] != QLatin1String("TRUCKS");
        QCOMPARE(tiles[i]->groupEnabled(), enabled);
        QCOMPARE(tiles[i]->child(QStringLiteral("vGroup"))->isEnabled(), enabled);
        // A disabled tile stays on display; it is not hidden or left out of the row count.
        QVERIFY(tiles[i]->isVisible());
    }
    QCOMPARE(tiles[2]->child(QStringLiteral("itemName"))->property("text").toString(), name);

    // The same click is sent whether or not the tile is enabled; the branches below tell whether
    // it led anywhere.
    QVERIFY(app.harness.click(tiles[2]->child(QStringLiteral("vGroup"))));
    QCoreApplication::processEvents();
    if (opens) {
        auto* brands = app.harness.activeAs<views::BrandsList>();
        QVERIFY(brands);
        // The brands screen receives the category object itself, so its title follows from the
        // name set above.
        QCOMPARE(objectIn(brands->viewData()), static_cast<QObject*>(category));
        QCOMPARE(brands->title(), name);
    } else {
        QCOMPARE(app.harness.activeView(), static_cast<runtime::ui::View*>(screen));
        // Two screens are the start screen and the category screen, so nothing was pushed on top.
        QCOMPARE(app.harness.navigator()->length(), 2);
        QVERIFY(!tiles[2]->showsSelectedIcon());
    }
}

void TestCatalogueLists::pressSlideOffRelease()
{
    App app;
    auto* screen = app.harness.push<CategorieList>();
    auto* tile = screen->tiles().value(0);
    QVERIFY(tile);
    QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));
    // The scene coordinates below are computed once and reused for press, move and release, so the
    // screen must have stopped moving before they are taken.
    app.harness.settle();

    auto* group = tile->child(QStringLiteral("vGroup"));
    QWindow* window = app.harness.window();
    const QPoint inside = group->mapToScene(QPointF(group->width() / 2, group->height() / 2)).toPoint();
    // This point lies 40 pixels beyond the right edge at the same height. In a group 100 wide, the
    // press lands at x = 50 and the slide ends at x = 140.
    const QPoint outside = group->mapToScene(QPointF(group->width() + 40, group->height() / 2)).toPoint();
    QVERIFY(!group->contains(group->mapFromScene(outside)));

    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    // The switch to the pressed state happens within the press event, so it is checked at once;
    // the picture itself may follow later and is retried.
    QVERIFY(tile->showsSelectedIcon());
    QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "selectedIcon"));
    // Makes sure the sample's two pictures really differ. If they were equal, the picture
    // comparisons before and after this could not tell the states apart.
    QVERIFY(shownOn(tile->itemIcon()) != decoded(tile->category(), "icon"));

    // The button is still held here. Leaving the group alone must bring the normal picture back,
    // without waiting for the release.
    QTest::mouseMove(window, outside);
    QVERIFY(!tile->showsSelectedIcon());
    QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));

    // A release outside the group does not count as a click: the screen stays on top and the stack
    // keeps its two entries.
    QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
    QCoreApplication::processEvents();
    QCOMPARE(app.harness.activeView(), static_cast<runtime::ui::View*>(screen));
    QCOMPARE(app.harness.navigator()->length(), 2);
    QCOMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));
}

void TestCatalogueLists::pressReleaseOpensBrands()
{
    // A category without a pressed picture shows an empty picture while pressed, then opens normally.
    const auto categories = model::DataModel::instance().categories();
    // Only the pressed picture is removed. The normal one stays, so the wait for it below still
    // works.
    runtime::collections::itemAs<beans::CategoryBean>(categories->at(0))->setSelectedIcon({});

    App app;
    auto* screen = app.harness.push<CategorieList>();
    auto* tile = screen->tiles().value(0);
    QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));
    app.harness.settle();
    auto* group = tile->child(QStringLiteral("vGroup"));
    const QPoint inside = group->mapToScene(QPointF(group->width() / 2, group->height() / 2)).toPoint();

    QTest::mousePress(app.harness.window(), Qt::LeftButton, {}, inside);
    // Checked without retrying: the normal picture has to vanish on the press itself, since there
    // is no pressed picture whose arrival could replace it.
    QVERIFY(shownOn(tile->itemIcon()).isNull());
    QTest::mouseRelease(app.harness.window(), Qt::LeftButton, {}, inside);
    QCoreApplication::processEvents();

    auto* brands = app.harness.activeAs<views::BrandsList>();
    QVERIFY(brands);
    QCOMPARE(objectIn(brands->viewData()), objectIn(categories->at(0)));
    // The names run from the bottom of the stack to the top.
    QCOMPARE(app.harness.navigator()->stackNames(), QStringList({"Start", "CategorieList", "BrandsList"}));
    // Covering the tiles empties their picture group.
    QCOMPARE(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup), 0);
}

// The font sizes are written as sums to show their parts: the small Android row gives 24 - 8 + 3 =
// 19, the 500 dpi row 37 and the iPhone row 31. The 399 and 400 dpi rows sit on either side of the
// limit where the fixed 144 pixel picture gives way to the picture's own size.
void TestCatalogueLists::tileSizes_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QSize>("size");   // invalid: the picture's own size
    QTest::addColumn<int>("fontSize"); // base of the device class + 3
    QTest::newRow("Android small") << DeviceFactsScope::android(480, 800, 160) << QSize(75, 75) << 24 - 8 + 3;
    QTest::newRow("Android 320 dpi") << DeviceFactsScope::android(720, 1280, 320) << QSize(144, 144) << 24 + 3;
    QTest::newRow("Android 399 dpi") << DeviceFactsScope::android(1080, 1920, 399) << QSize(144, 144) << 24 + 3;
    QTest::newRow("Android 400 dpi") << DeviceFactsScope::android(1080, 1920, 400) << QSize() << 24 + 3;
    QTest::newRow("Android 500 dpi") << DeviceFactsScope::android(1440, 2560, 500) << QSize() << 24 + 10 + 3;
    QTest::newRow("iPad") << DeviceFactsScope::ipad(QStringLiteral("6.1"), 1536, 2048, 264) << QSize(144, 144)
                          << 24 + 3;
    QTest::newRow("iPhone") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << QSize(200, 200)
                            << 24 + 4 + 3;
}

void TestCatalogueLists::tileSizes()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QSize, size);
    QFETCH(int, fontSize);
    // Has to be in place before the application and its screens are built, since they take their
    // sizes from the device facts. Being declared first, it is also destroyed last.
    DeviceFactsScope scope(facts);
    App app;
    auto* screen = app.harness.push<CategorieList>();
    auto* tile = screen->tiles().value(1);
    QVERIFY(tile);
    const QImage normal = decoded(tile->category(), "icon");
    QTRY_COMPARE(shownOn(tile->itemIcon()), normal);
    // A default QSize is invalid, so the 400 and 500 dpi rows fall back to the dimensions of the
    // decoded picture.
    const QSize expected = size.isValid() ? size : normal.size();
    // Retried separately from the picture, because the element's size may settle after the picture
    // is set.
    QTRY_COMPARE(tile->itemIcon()->size().toSize(), expected);
    QCOMPARE(tile->nameFontSize(), fontSize);
    QCOMPARE(tile->child(QStringLiteral("itemName"))->property("font").value<QFont>().pixelSize(), fontSize);

    // The pressed picture takes the same size once it is ready.
    tile->vGroup_mouseDownHandler();
    QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "selectedIcon"));
    QCOMPARE(tile->itemIcon()->size().toSize(), expected);
}

// A tapped brand or model with exactly one child is skipped in favour of that child. With "keep"
// at 1, Velar retains only Sprint, so the tap opens ModelsTypeList for Sprint instead of
// ModelsList for Velar. None or several children open the item's own screen. Model types have no
// such shortcut: even with one product they are passed on themselves.
void TestCatalogueLists::roads_data()
{
    QTest::addColumn<QString>("screen");     // the list screen pushed with the node
    QTest::addColumn<QString>("node");       // path of names to that node
    QTest::addColumn<int>("row");            // the tapped row
    QTest::addColumn<int>("keep");           // children left on the tapped item (-1: as in the sample)
    QTest::addColumn<QString>("opened");     // the screen class pushed
    QTest::addColumn<bool>("withChild");     // pushed with the tapped item's only child (else the item)
    QTest::addColumn<QString>("openedWith"); // the name of the node it was pushed with

    QTest::newRow("brand with two models") << "BrandsList"
                                           << "CARS" << 0 << -1 << "ModelsList" << false << "Velar";
    QTest::newRow("brand with one model") << "BrandsList"
                                          << "CARS" << 0 << 1 << "ModelsTypeList" << true << "Sprint";
    QTest::newRow("brand without models") << "BrandsList"
                                          << "BIKES" << 1 << 0 << "ModelsList" << false << "Voltmoto";
    QTest::newRow("model with two model types") << "ModelsList"
                                                << "CARS/Kestrel" << 1 << -1 << "ModelsTypeList" << false << "K5";
    QTest::newRow("model with one model type")
        << "ModelsList"
        << "CARS/Kestrel" << 1 << 1 << "ModelTypeDetails" << true << "K5 1.6 Comfort";
    QTest::newRow("model type without products")
        << "ModelsTypeList"
        << "BUSES/Metroline/Urban 12" << 1 << -1 << "ModelTypeDetails" << false << "Urban 12 Hybrid";
    QTest::newRow("model type with one product")
        << "ModelsTypeList"
        << "BUSES/Metroline/Urban 12" << 0 << 1 << "ModelTypeDetails" << false << "Urban 12 Diesel";
}

void TestCatalogueLists::roads()
{
    QFETCH(QString, screen);
    QFETCH(QString, node);
    QFETCH(int, row);
    QFETCH(int, keep);
    QFETCH(QString, opened);
    QFETCH(bool, withChild);
    QFETCH(QString, openedWith);

    const QVariant shown = nodeAt(node);
    QVERIFY(shown.isValid());
    const QVariant tapped = childrenOf(shown)->at(row);
    // The children are cut down before the screen is pushed. With -1 the sample is left as it is;
    // with 0 the item gets an empty list, not a missing one.
    if (keep >= 0) {
        ListPtr children = childrenOf(tapped);
        QVariantList kept = children ? children->source().mid(0, keep) : QVariantList();
        if (kept.size() < keep) // a model type of the catalogue has no products yet: give it one
            kept.append(runtime::amf::wrap(ObjectPtr(new beans::ProductBean)));
        // A new list is set on the item, so the list it had before is not itself shortened.
        runtime::collections::itemAs<ItemBean>(tapped)->setChildren(runtime::collections::ObservableList::create(kept));
    }
    // Evaluated after the reshaping, because the only child must be taken from the new list. For
    // the K5 row with one child left, this is "K5 1.6 Comfort".
    const QVariant expectedData = withChild ? childrenOf(tapped)->at(0) : tapped;
    // Checks the sample data itself, so that a renamed or reordered catalogue fails here and not
    // as a navigation error further down.
    QCOMPARE(nameOf(expectedData), openedWith);

    App app;
    auto* list = qobject_cast<velmora::views::ListView*>(app.harness.push(ViewClass::named(screen), shown));
    QVERIFY(list);
    QVERIFY(listSettled(list));
    // A missing row gives a null cell, and the click is then expected to report failure.
    QVERIFY(app.harness.click(cell(list, row)));
    QCoreApplication::processEvents();

    auto* next = app.harness.activeView();
    QVERIFY(next);
    QCOMPARE(next->viewClassName(), opened);
    QCOMPARE(objectIn(next->viewData()), objectIn(expectedData));
    // The start screen, the list pushed above and the one screen opened by the tap. A shortcut
    // must not leave the skipped list on the stack, so the length is 3 in either case.
    QCOMPARE(app.harness.navigator()->length(), 3);
    // ModelTypeDetails is not a list screen, so title and rows are compared for the other two
    // targets only.
    if (opened != QLatin1String("ModelTypeDetails")) {
        QCOMPARE(next->title(), openedWith);
        auto* nextList = qobject_cast<velmora::views::ListView*>(next);
        QVERIFY(nextList);
        // Compares pointers: the opened list works on the node's own child list, not on a copy.
        QCOMPARE(nextList->dataProvider().data(), childrenOf(expectedData).data());
    }
}

void TestCatalogueLists::listScreenTakesItsNode_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("brands") << "BrandsList"
                            << "CARS" << QStringList({"Velar", "Kestrel", "Aurion"});
    QTest::newRow("models") << "ModelsList"
                            << "BIKES/Strada" << QStringList({"Street 250", "Adventure 800"});
    QTest::newRow("model types") << "ModelsTypeList"
                                 << "TRUCKS/Hauler/H26" << QStringList({"H26 4x2", "H26 6x4"});
}

void TestCatalogueLists::listScreenTakesItsNode()
{
    QFETCH(QString, screen);
    QFETCH(QString, node);
    QFETCH(QStringList, rows);
    const QVariant shown = nodeAt(node);
    App app;
    auto* list = qobject_cast<velmora::views::ListView*>(app.harness.push(ViewClass::named(screen), shown));
    QVERIFY(list);
    // The title is the last name on the path, so "TRUCKS/Hauler/H26" must show "H26".
    QCOMPARE(list->title(), node.section(QLatin1Char('/'), -1));
    QCOMPARE(app.harness.navigator()->actionBar()->title(), list->title());
    QCOMPARE(list->leftListPadding(), 20.0);
    QCOMPARE(list->rightListPadding(), 20.0);
    QCOMPARE(list->dataProvider().data(), childrenOf(shown).data());
    QVERIFY(listSettled(list));
    QCOMPARE(list->list()->x(), 20.0);
    // The list loses 20 on each side, hence 40 in all.
    QCOMPARE(list->list()->width(), list->width() - 40);
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = rowOf(cell(list, i));
        QVERIFY2(row, qPrintable(QStringLiteral("row %1").arg(i)));
        // Identity and name are both checked: the first ties the row to the node's child at that
        // position, the second ties that child to the expected sample name.
        QCOMPARE(objectIn(row->item()), objectIn(childrenOf(shown)->at(i)));
        QCOMPARE(nameOf(row->item()), rows[i]);
    }
}

// Each row uses a node one level deeper than the one before, so every list screen is tested with
// the kind of node it normally shows.
void TestCatalogueLists::actionButtons_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("node");
    QTest::newRow("brands: the category") << "BrandsList"
                                          << "BIKES";
    QTest::newRow("models: the brand, not a model") << "ModelsList"
                                                    << "BIKES/Strada";
    QTest::newRow("model types: the model") << "ModelsTypeList"
                                            << "BIKES/Strada/Street 250";
}

void TestCatalogueLists::actionButtons()
{
    QFETCH(QString, screen);
    QFETCH(QString, node);
    const QVariant shown = nodeAt(node);
    App app;
    auto* list = app.harness.push(ViewClass::named(screen), shown);
    QVERIFY(qobject_cast<views::CatalogueListView*>(list));
    QStringList names;
    for (auto* item : app.harness.navigator()->actionBar()->actionContent())
        names.append(item->objectName());
    // The order matters as well as the names: home first, then the accessories button, which the
    // category screen does not have.
    QCOMPARE(names, QStringList({"homeImage", "additionalIcon"}));
    QCOMPARE(app.harness.navigator()->actionBar()->navigationContent().value(0)->objectName(),
             QStringLiteral("backImage"));

    QVERIFY(app.harness.click(QStringLiteral("additionalIcon")));
    QCoreApplication::processEvents();
    auto* accessories = app.harness.activeView();
    QVERIFY(accessories);
    QCOMPARE(accessories->viewClassName(), QStringLiteral("Accessories"));
    // Accessories belong to the node whose list is shown, not to one of its rows: from the list of
    // Strada's models they open for Strada.
    QCOMPARE(objectIn(accessories->viewData()), objectIn(shown));

    // Back to the list (built anew), then its home button returns to the first screen.
    app.harness.navigator()->popView();
    QCoreApplication::processEvents();
    // Compared by class name, because the list shown now is a new object and the pointer taken
    // above must not be used any more.
    QCOMPARE(app.harness.activeView()->viewClassName(), screen);
    QVERIFY(app.harness.click(QStringLiteral("homeImage")));
    QCoreApplication::processEvents();
    // Home clears the whole stack down to its first screen instead of pushing another one on top.
    QCOMPARE(app.harness.navigator()->length(), 1);
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
}

// The rows separate the conditions. Turning 480x800 to 800x480 changes nothing, while 600x1024 at
// the same density already takes the plain pictures. The iPhone rows stay plain at both densities,
// so the suffixed names are an Android matter.
void TestCatalogueLists::actionBarPictures_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("accessories");
    QTest::newRow("Android small") << DeviceFactsScope::android(480, 800, 160) << "homeIcon160"
                                   << "tire160";
    QTest::newRow("Android small, wide") << DeviceFactsScope::android(800, 480, 160) << "homeIcon160"
                                         << "tire160";
    QTest::newRow("Android 400 dpi") << DeviceFactsScope::android(1080, 1920, 400) << "homeIcon400"
                                     << "tire400";
    QTest::newRow("Android 320 dpi") << DeviceFactsScope::android(720, 1280, 320) << "homeIcon"
                                     << "tire";
    QTest::newRow("Android 600x1024 at 160 dpi") << DeviceFactsScope::android(600, 1024, 160) << "homeIcon"
                                                 << "tire";
    QTest::newRow("iPhone at 160 dpi") << DeviceFactsScope::iphone(QStringLiteral("6.1"), 320, 480, 163) << "homeIcon"
                                       << "tire";
    QTest::newRow("iPhone at 401 dpi") << DeviceFactsScope::iphone(QStringLiteral("8.0"), 1242, 2208, 401) << "homeIcon"
                                       << "tire";
}

void TestCatalogueLists::actionBarPictures()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, home);
    QFETCH(QString, accessories);
    DeviceFactsScope scope(facts);
    App app;
    auto* list = qobject_cast<views::CatalogueListView*>(app.harness.push<views::ModelsList>(nodeAt("CARS/Velar")));
    QVERIFY(list);
    QCOMPARE(list->homeIconName(), home);
    QCOMPARE(list->additionalIconName(), accessories);
    // The address is formed from the name alone, so "homeIcon160" becomes
    // "qrc:/assets/homeIcon160.png".
    QCOMPARE(list->homeIconSource(), QUrl(QStringLiteral("qrc:/assets/%1.png").arg(home)));
    QCOMPARE(list->additionalIconSource(), QUrl(QStringLiteral("qrc:/assets/%1.png").arg(accessories)));
}

void TestCatalogueLists::categoriesRebuiltAfterReturn()
{
    App app;
    // A QPointer turns null when the screen is destroyed, which is what the test waits for after
    // leaving it.
    QPointer<CategorieList> first = app.harness.push<CategorieList>();
    QVERIFY(first);
    // These are plain pointers to tiles owned by the first screen. They may be used only until
    // that screen is dropped; the later steps fetch the tiles of the new screen.
    const auto firstTiles = first->tiles();
    // Both pictures of the tile decoded, so that no decode ends after the screen has been left.
    for (auto* tile : firstTiles)
        QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));
    // Calling the handlers directly loads the pressed picture without a click, so the screen stays
    // where it is.
    firstTiles[1]->vGroup_mouseDownHandler();
    QTRY_COMPARE(shownOn(firstTiles[1]->itemIcon()), decoded(firstTiles[1]->category(), "selectedIcon"));
    firstTiles[1]->vGroup_mouseOutHandler();
    // Four normal pictures plus the one pressed picture loaded above; returning to the normal
    // state does not remove it.
    QCOMPARE(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup), 5);

    QVERIFY(app.harness.click(firstTiles[1]->child(QStringLiteral("vGroup"))));
    QCoreApplication::processEvents();
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("BrandsList"));
    QTRY_VERIFY(first.isNull()); // a covered category screen is dropped
    QCOMPARE(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup), 0);

    app.harness.pressBackKey();
    auto* again = app.harness.activeAs<CategorieList>();
    QVERIFY(again);
    const auto tiles = again->tiles();
    QCOMPARE(tiles.size(), 4);
    const auto categories = model::DataModel::instance().categories();
    for (int i = 0; i < tiles.size(); ++i)
        QCOMPARE(objectIn(tiles[i]->category()), objectIn(categories->at(i)));
    // The group was emptied when the first screen was covered, so this picture has to be loaded
    // again for the new tile.
    QTRY_COMPARE(shownOn(tiles[1]->itemIcon()), decoded(categories->at(1), "icon"));

    // The new screen opens a category again.
    tiles[3]->vGroup_mouseDownHandler();
    QTRY_COMPARE(shownOn(tiles[3]->itemIcon()), decoded(tiles[3]->category(), "selectedIcon"));
    QVERIFY(app.harness.click(tiles[3]->child(QStringLiteral("vGroup"))));
    QCoreApplication::processEvents();
    QCOMPARE(app.harness.activeView()->title(), QStringLiteral("BUSES"));

    // Popping the category screen itself empties the group too.
    app.harness.pressBackKey();
    auto* third = app.harness.activeAs<CategorieList>();
    QVERIFY(third);
    for (auto* tile : third->tiles())
        QTRY_COMPARE(shownOn(tile->itemIcon()), decoded(tile->category(), "icon"));
    // Exactly four: the pressed picture of tile 3 went with the second screen, and no tile of this
    // one has been pressed.
    QCOMPARE(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup), 4);
    app.harness.pressBackKey();
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    QCOMPARE(CacheManager::instance().entryCount(CategorieListInnerClass0::CacheGroup), 0);
}

void TestCatalogueLists::modelTypesRebuiltAfterReturn()
{
    const QVariant model = nodeAt("CARS/Aurion/City");
    App app;
    QPointer<velmora::views::ListView> first = app.harness.push<views::ModelsTypeList>(model);
    QVERIFY(listSettled(first));
    // The rows' pictures come from the sample server into the rows' group.
    auto* row = rowOf(cell(first, 0));
    QVERIFY(row);
    // Waiting for the finished picture ensures there is something in the group, so that the zero
    // after leaving shows a real clearing.
    QTRY_COMPARE(row->lazyImageClass()->state(), velmora::components::LazyImage::Showing);
    QVERIFY(CacheManager::instance().entryCount(renderers::ShowroomItemRenderer::CacheGroup) > 0);

    QVERIFY(app.harness.click(cell(first, 0)));
    QCoreApplication::processEvents();
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("ModelTypeDetails"));
    // The covered list is destroyed, so the model node has to outlive it: the back step below
    // needs it to build the replacement.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(CacheManager::instance().entryCount(renderers::ShowroomItemRenderer::CacheGroup), 0);

    app.harness.pressBackKey();
    auto* again = app.harness.activeAs<views::ModelsTypeList>();
    QVERIFY(again);
    // The new screen gets the same node object as the first, and below the same child list, so
    // nothing is fetched or copied for the return.
    QCOMPARE(objectIn(again->viewData()), objectIn(model));
    QCOMPARE(again->dataProvider().data(), childrenOf(model).data());
    // Tap handling has to be connected anew for the rebuilt screen. The click on the second row
    // below then proves it works, with another item than the first time.
    QVERIFY(again->listensForTaps());
    QVERIFY(listSettled(again));
    QVERIFY(app.harness.click(cell(again, 1)));
    QCoreApplication::processEvents();
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("ModelTypeDetails"));
    QCOMPARE(objectIn(app.harness.activeView()->viewData()), objectIn(childrenOf(model)->at(1)));
}

// Supplies main() with the application object that items and windows need. The moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCatalogueLists)
#include "tst_cataloguelists.moc"
