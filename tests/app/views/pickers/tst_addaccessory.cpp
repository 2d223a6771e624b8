// The configurator's accessory picker over a product of the sample catalogue, its pictures from the sample server:
// the group tabs per category, ticks made across tabs and what Done stores (product order, an empty list, the ticks
// shown again at the next opening), what the back key and the back button leave untouched, copies that never touch
// the product's records, the row texts, the check-box row on its own (defaults, another flag field, no picture), and
// the full-size picture: row taps by picture state, taps while it is open, removal as that object, hold to save and
// a hold cut short by leaving.

#include "app/beans/AccessoryBean.h"
#include "app/renderers/CheckBoxItemRenderer.h"
#include "app/views/AddAccessory.h"
#include "app/views/AddAccessoryInnerClass0.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/components/LazyImage.h"
#include "framework/events/ButtonClickedEvent.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/FullSizePicture.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/app/views/pickers/SampleOffer.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"
#include "tests/support/ItemTree.h"

#include <QDirIterator>
#include <QLocale>
#include <QTcpServer>
#include <QTest>

using namespace qor;
using qor::beans::AccessoryBean;
using qor::beans::OfferBean;
using qor::beans::ProductBean;
using qor::renderers::CheckBoxItemRenderer;
using qor::testsupport::centreOf;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ServerScreenFixture;
using qor::views::AddAccessory;
using qor::views::AddAccessoryInnerClass0;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::StyleRegistry;
using runtime::ui::ViewClass;
using velmora::components::LazyImage;
using velmora::events::ButtonClickedEvent;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;
using velmora::views::FullSizePicture;

namespace {

// A tick list standing for "null" in the tables.
const QList<int> kNull = {-1};

// Reads source(), which holds all accessories whatever filter a list carries, so an index into the
// result is a place in the product's own order. The pointers are the product's records, not
// copies: rowTapsByPictureState() changes an icon through them.
QList<QSharedPointer<AccessoryBean>> accessoriesOf(const QSharedPointer<ProductBean>& product)
{
    QList<QSharedPointer<AccessoryBean>> out;
    for (const QVariant& item : product->accessories()->source())
        out.append(runtime::amf::recordOf<AccessoryBean>(item));
    return out;
}

// The ids of the product's accessories at these indexes, as an id list of the offer holds them.
ListPtr idsAt(const QSharedPointer<ProductBean>& product, const QList<int>& indexes)
{
    // A null list and an empty one mean different things here: {-1} gives a null pointer, while {}
    // falls through and gives a real list with no ids.
    if (indexes == kNull)
        return {};
    QVariantList ids;
    // The ids come out in the order of the indexes, not of the product: {4, 0} gives the id of
    // accessory 4 and then that of accessory 0. Each index must exist, as at() does not check it
    // in a release build.
    const auto accessories = accessoriesOf(product);
    for (int index : indexes)
        ids.append(accessories.at(index)->id());
    return ObservableList::create(ids);
}

// The list must not be null. Ids are turned into int so that two lists compare by number, whatever
// numeric type each QVariant holds.
QList<int> idsIn(const ListPtr& list)
{
    QList<int> out;
    for (const QVariant& id : list->source())
        out.append(id.toInt());
    return out;
}

// Counts the .jpg files at any depth below root, so a test need not know which folder a saved
// picture goes to. A root with none gives 0.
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

// Qt Test runs init() before and cleanup() after each test, and for a test with a _data twin
// before and after each of its rows, so every row starts with a new harness, product and offer.
// The harness, the server and the folders come from the fixture base.
class TestAddAccessory : public QObject, protected ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupTabs_data();
    void groupTabs();
    void ticksAcrossTabs_data();
    void ticksAcrossTabs();
    void rowTexts();
    void checkBoxRowOnItsOwn();
    void rowTapsByPictureState_data();
    void rowTapsByPictureState();
    void tapsWhileOpen_data();
    void tapsWhileOpen();
    void overlayRemovedAsThatObject();
    void holdToSave_data();
    void holdToSave();
    void holdAfterLeaving();
    void doneWidth_data();
    void doneWidth();

private:
    // Helpers, kept out of the private slots because Qt Test looks for its tests there.
    void useProductOfCategory(int category);
    AddAccessory* open();
    AddAccessoryInnerClass0* rowAt(int index) const;
    bool showTab(AddAccessory* screen, int tab);
    AddAccessory* openWithShownPicture();

    // The offer points to this same product, so what a test changes on a record before open() is
    // what the picker finds, and what Done stores can be read back from m_offer.
    QSharedPointer<ProductBean> m_product;
    QSharedPointer<OfferBean> m_offer;
};

// Sets the default locale once for the whole run. The expected prices, such as $12,345.67, are
// written in the US form and must not depend on the machine's settings.
void TestAddAccessory::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The order matters: setUpScreens() has to succeed before m_server is used, and the app's harness
// then takes the place of the one the fixture made. The catalogue must be in the data model before
// a picker opens, since the picker takes its group list from there.
void TestAddAccessory::init()
{
    QVERIFY(setUpScreens());
    m_h = qor::testsupport::appHarness();
    qor::testsupport::loadCatalogue(*m_server);
    useProductOfCategory(1);
}

// The picture cache is one instance for the whole process, so the rows' pictures are dropped here;
// otherwise a later test would find those of an earlier one. The test's own records go before the
// screens are torn down.
void TestAddAccessory::cleanup()
{
    CacheManager::instance().clearCache(CheckBoxItemRenderer::PictureGroup);
    m_offer.reset();
    m_product.reset();
    tearDownScreens();
}

// Called by init() for category 1 and again by the tests that have a category column. Each call
// decodes a new copy of the details, so an icon or a tick set on an earlier product cannot carry
// over. It must run before open(), which hands over the offer current at that moment.
void TestAddAccessory::useProductOfCategory(int category)
{
    m_product = qor::testsupport::productOf(qor::testsupport::detailsCopy(*m_server, category));
    QVERIFY(m_product);
    QCOMPARE(m_product->accessories()->sourceSize(), 6); // the sample's: groups 1, 1, 2, 2, 3, 3
    m_offer = qor::testsupport::offerOn(m_product);
}

// The offer is wrapped, not decoded into a copy, so the picker works on m_offer itself. Callers
// check the result before they use it.
AddAccessory* TestAddAccessory::open()
{
    // By name, as the configurator pushes it.
    m_h->push(ViewClass::named(QStringLiteral("AddAccessory")), qor::testsupport::wrapped(m_offer));
    return m_h->activeAs<AddAccessory>();
}

// The index counts the rows of the tab now shown, not the product's accessories. The result is
// null when there is no such row, which showTab() relies on while it waits.
AddAccessoryInnerClass0* TestAddAccessory::rowAt(int index) const
{
    return qobject_cast<AddAccessoryInnerClass0*>(m_h->find(QStringLiteral("checkBoxRow%1").arg(index)));
}

// Taps the tab and waits for its rows.
bool TestAddAccessory::showTab(AddAccessory* screen, int tab)
{
    // A tab that is already selected is not tapped, so showTab(screen, 0) straight after opening
    // only waits.
    if (screen->selectedTab() != tab && !m_h->click(QStringLiteral("groupTab%1").arg(tab)))
        return false;
    // The selected tab alone is not enough, because rows of the previous tab may still be there.
    // The wait ends when row 0 holds the first record of the filtered list. Only row 0 is waited
    // for.
    return QTest::qWaitFor(
        [&] { return screen->selectedTab() == tab && rowAt(0) && rowAt(0)->data() == screen->accessories()->at(0); });
}

// ---- tabs and ticks

void TestAddAccessory::groupTabs_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("tabs");
    // The group id behind each tab, in the same order as the tab names.
    QTest::addColumn<QList<double>>("groups");

    QTest::newRow("category 1: every group but 0")
        << 1 << QStringList{"Exterior", "Interior", "Electronics"} << QList<double>{1, 2, 3};
    QTest::newRow("category 2: groups 1 and 3") << 2 << QStringList{"Exterior", "Electronics"} << QList<double>{1, 3};
    QTest::newRow("category 3: every group but 0")
        << 3 << QStringList{"Exterior", "Interior", "Electronics"} << QList<double>{1, 2, 3};
}

void TestAddAccessory::groupTabs()
{
    QFETCH(int, category);
    QFETCH(QStringList, tabs);
    QFETCH(QList<double>, groups);
    useProductOfCategory(category);

    auto* screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("ADD ACCESSORIES"));
    // The picker works on the data model's own list, not on a copy: the comparison is of pointers,
    // and the filter it sets shows on the shared list.
    const ListPtr shared = model::DataModel::instance().accessoryGroupsList();
    QCOMPARE(screen->accessoriesGroupList(), shared);
    QCOMPARE(shared->filterId(), AddAccessory::GroupFilterId);
    QCOMPARE(screen->groupNames(), tabs);
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(m_h->find(QStringLiteral("groupTab%1").arg(i))->property("text").toString(), tabs.at(i));
    // The name one past the last tab must not be found, which proves that there are no further
    // tabs.
    QVERIFY(!m_h->find(QStringLiteral("groupTab%1").arg(tabs.size())));

    auto& cache = CacheManager::instance();
    for (int tab = 0; tab < tabs.size(); ++tab) {
        // A planted entry whose disappearance shows that the cache group was emptied. It is added
        // again in every round because the tab tap of the round before has removed it. Tab 0 is
        // selected from the start, so no tap happens there and nothing is checked.
        cache.addToCache(CacheKey::url("sentinel"), QImage(2, 2, QImage::Format_RGB32),
                         CheckBoxItemRenderer::PictureGroup);
        QVERIFY(showTab(screen, tab));
        QCOMPARE(screen->selectedGroup(), groups.at(tab));
        // size() counts what the filter lets through: 2 of the 6 accessories, as each group has
        // two.
        QCOMPARE(screen->accessories()->size(), 2);
        for (const QVariant& row : screen->accessories()->items())
            QCOMPARE(runtime::amf::field(row, QStringLiteral("groupId")).toDouble(), groups.at(tab));
        if (tab > 0) // a tab tap drops the rows' pictures
            QVERIFY(!cache.contains(CacheKey::url("sentinel"), CheckBoxItemRenderer::PictureGroup));
    }

    // Leaving drops them too; the group filter stays on the shared list.
    cache.addToCache(CacheKey::url("sentinel"), QImage(2, 2, QImage::Format_RGB32), CheckBoxItemRenderer::PictureGroup);
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    // Stricter than looking for the planted entry: no picture at all may be left in the group.
    QCOMPARE(cache.entryCount(CheckBoxItemRenderer::PictureGroup), 0);
    QCOMPARE(shared->filterId(), AddAccessory::GroupFilterId);
    QCOMPARE(shared->size(), tabs.size());
}

void TestAddAccessory::ticksAcrossTabs_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("held");      // the product's accessories the offer holds at opening (kNull: null)
    QTest::addColumn<QList<QPoint>>("clicks"); // (tab, row), the even ones on the check box, the odd on the name
    QTest::addColumn<QString>("leave");        // "done", "backKey" or "backButton"
    QTest::addColumn<QList<int>>("stored");    // afterwards (kNull: null)

    QTest::newRow("Done with nothing ticked stores an empty list")
        << 1 << kNull << QList<QPoint>{} << "done" << QList<int>{};
    // In category 1 tab t shows accessories 2t and 2t + 1. The clicks (2, 1), (0, 1) and (1, 0)
    // therefore tick 5, 1 and 2, and Done stores them as 1, 2, 5, not in the order of the clicks.
    QTest::newRow("ticks under three tabs, stored in the product's order")
        << 1 << kNull << QList<QPoint>{{2, 1}, {0, 1}, {1, 0}} << "done" << QList<int>{1, 2, 5};
    // The first and third clicks hit the same row and cancel out, which leaves only (1, 1),
    // accessory 3.
    QTest::newRow("a tick undone on another visit of its tab")
        << 1 << kNull << QList<QPoint>{{0, 0}, {1, 1}, {0, 0}} << "done" << QList<int>{3};
    // Accessories 4 and 0 are ticked at opening. The click (2, 0) takes 4 away and (1, 0) adds 2,
    // so 0 and 2 remain.
    QTest::newRow("the stored ticks show again and can be undone")
        << 1 << QList<int>{4, 0} << QList<QPoint>{{2, 0}, {1, 0}} << "done" << QList<int>{0, 2};
    // The held ids belong to tabs 2 and 1, and only tab 0 is used. They must survive all the same,
    // and come out in the product's order although they were held as 5, 3.
    QTest::newRow("Done keeps stored ticks of tabs never shown")
        << 1 << QList<int>{5, 3} << QList<QPoint>{{0, 1}} << "done" << QList<int>{1, 3, 5};
    // With no tab for group 2, tab 1 shows group 3, which is accessories 4 and 5, so the click (1,
    // 1) ticks 5 and not 3.
    QTest::newRow("category 2: ticks in groups 1 and 3")
        << 2 << kNull << QList<QPoint>{{1, 1}, {0, 0}} << "done" << QList<int>{0, 5};
    // The clicks tick 2 and untick 0, so the offer would change if a tick were written to it at
    // once.
    QTest::newRow("back key keeps the earlier choice")
        << 1 << QList<int>{0, 4} << QList<QPoint>{{1, 0}, {0, 0}} << "backKey" << QList<int>{0, 4};
    QTest::newRow("back button keeps null") << 1 << kNull << QList<QPoint>{{0, 0}} << "backButton" << kNull;
}

// Opens the picker with the held ids, checks its copies, makes the clicks and leaves. It then
// checks the offer and the product, and after Done opens the picker once more to see the stored
// ticks.
void TestAddAccessory::ticksAcrossTabs()
{
    QFETCH(int, category);
    QFETCH(QList<int>, held);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QString, leave);
    QFETCH(QList<int>, stored);
    useProductOfCategory(category);

    // Kept as a pointer, so that later checks can tell the very list the offer held from another
    // list with equal ids.
    const ListPtr heldIds = idsAt(m_product, held);
    m_offer->setAccessoriesIds(heldIds);
    const auto originals = accessoriesOf(m_product);
    const QVariantList productList = m_product->accessories()->source();

    auto* screen = open();
    QVERIFY(screen);
    // Copies, one per accessory in the product's order, ticked by the offer's ids.
    const QVariantList copies = screen->accessories()->source();
    QCOMPARE(copies.size(), originals.size());
    for (int i = 0; i < copies.size(); ++i) {
        const auto copy = runtime::amf::recordOf<AccessoryBean>(copies.at(i));
        // Shared pointers compare by address, so this proves a separate record; the checks after
        // it prove that its content matches.
        QVERIFY(copy && copy != originals.at(i));
        QCOMPARE(copy->id(), originals.at(i)->id());
        QCOMPARE(copy->groupId(), originals.at(i)->groupId());
        QCOMPARE(copy->selected(), held != kNull && held.contains(i));
    }

    for (int i = 0; i < clicks.size(); ++i) {
        const QPoint click = clicks.at(i);
        QVERIFY(showTab(screen, click.x()));
        // Fetched anew for every click, since a change of tab can give the rows other records or
        // replace them.
        auto* row = rowAt(click.y());
        QVERIFY(row);
        const auto copy = runtime::amf::recordOf<AccessoryBean>(row->data());
        const bool before = copy->selected();
        QCOMPARE(row->checked(), before);
        QCOMPARE(row->child(QStringLiteral("checkBox"))->property("checked").toBool(), before);
        QVERIFY(m_h->click(row->child(i % 2 == 0 ? QStringLiteral("checkBox") : QStringLiteral("itemName"))));
        // One click has to show in three places: the picker's record, the row's own state and the
        // check box drawn in it. A tap on the name must do the same as one on the box.
        QCOMPARE(copy->selected(), !before);
        QCOMPARE(row->checked(), !before);
        QCOMPARE(row->child(QStringLiteral("checkBox"))->property("checked").toBool(), !before);
        QVERIFY(!screen->fullSizeOpen());
    }
    // Nothing reaches the offer before Done.
    QCOMPARE(m_offer->accessoriesIds(), heldIds);

    // The picker is deleted some time after the view has changed, so a plain pointer could dangle.
    // The guard turns null on deletion, and that is waited for separately.
    QPointer<AddAccessory> guard(screen);
    if (leave == QLatin1String("done"))
        QVERIFY(m_h->click(QStringLiteral("doneButton")));
    else if (leave == QLatin1String("backKey"))
        m_h->pressBackKey();
    else
        QVERIFY(m_h->click(QStringLiteral("backImage")));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    QTRY_VERIFY(!guard);

    if (stored == kNull) {
        QVERIFY(m_offer->accessoriesIds().isNull());
    } else if (leave != QLatin1String("done")) {
        QCOMPARE(m_offer->accessoriesIds(), heldIds); // the very list it held
    } else {
        QVERIFY(m_offer->accessoriesIds());
        // Done puts a new list in the offer and does not alter the one it held, so other holders
        // of the old list see no change.
        QVERIFY(m_offer->accessoriesIds() != heldIds);
        QCOMPARE(idsIn(m_offer->accessoriesIds()), idsIn(idsAt(m_product, stored)));
    }
    // The product's own records and list are as they were.
    QCOMPARE(m_product->accessories()->source(), productList);
    // The group filter sits on the picker's own list. On the product's list it would hide
    // accessories from everything else that uses the product.
    QVERIFY(!m_product->accessories()->hasFilter());
    for (const auto& original : originals)
        QVERIFY(!original->selected());

    // The next opening shows what was stored.
    if (leave == QLatin1String("done")) {
        auto* again = open();
        QVERIFY(again && again != guard);
        QList<int> ticked;
        const QVariantList shown = again->accessories()->source();
        // Collects the places in ascending order, so the stored column has to list its indexes in
        // ascending order too.
        for (int i = 0; i < shown.size(); ++i) {
            if (runtime::amf::recordOf<AccessoryBean>(shown.at(i))->selected())
                ticked.append(i);
        }
        QCOMPARE(ticked, stored);
    }
}

void TestAddAccessory::rowTexts()
{
    auto* screen = open();
    QVERIFY(screen);
    QVERIFY(showTab(screen, 2)); // Electronics: 28000, then a price of 0
    const auto originals = accessoriesOf(m_product);
    // Prices are held in hundredths: 28000 shows as $280, and a whole amount has no decimals. A
    // price of 0 is still shown, as $0.
    const QStringList prices = {QStringLiteral("$280"), QStringLiteral("$0")};
    for (int i = 0; i < 2; ++i) {
        // showTab() has waited for row 0 only, so row 1 may still be on its way.
        QTRY_VERIFY(rowAt(i));
        auto* row = rowAt(i);
        QCOMPARE(row->labelField(), QStringLiteral("productName"));
        QVERIFY(row->showIcon());
        // Electronics is the third group, so its two rows are accessories 4 and 5 of the product.
        QCOMPARE(row->child(QStringLiteral("itemName"))->property("text").toString(),
                 originals.at(4 + i)->productName());
        QCOMPARE(row->child(QStringLiteral("itemPrice"))->property("text").toString(), prices.at(i));
        QCOMPARE(row->child(QStringLiteral("itemName"))->property("font").value<QFont>().pixelSize(),
                 int(velmora::utils::Utils::baseFontSize()) + 3);
        QCOMPARE(
            row->height(),
            StyleRegistry::instance().value(CheckBoxItemRenderer::StyleSelector, QStringLiteral("rowHeight")).toReal());
        // Its picture comes from the sample server into the rows' group and folder.
        QCOMPARE(row->lazyImageClass()->url(), originals.at(4 + i)->icon());
        QCOMPARE(row->lazyImageClass()->group(), QStringLiteral("_CheckBoxItemRenderer"));
        QCOMPARE(row->lazyImageClass()->folder(), QStringLiteral("Qor/Accessory/"));
        QTRY_COMPARE(row->lazyImageClass()->state(), LazyImage::Showing);
    }
}

void TestAddAccessory::checkBoxRowOnItsOwn()
{
    // The row's defaults on a plain object: "name" shown, "selected" ticked, the picture shown.
    const QVariant item = qor::testsupport::plain({{"name", QStringLiteral("Roof box")},
                                                   {"price", 1234567},
                                                   {"selected", true},
                                                   {"chosen", false},
                                                   {"icon", QString()}});
    // Has to be set before the row makes its layout, as the height is taken at that moment. 260
    // differs from the 110 put back at the end, so the check cannot pass on the usual height.
    StyleRegistry::instance().setValue(CheckBoxItemRenderer::StyleSelector, QStringLiteral("rowHeight"), 260);
    QQuickItem* holder = m_h->activeView();
    auto* row = new CheckBoxItemRenderer(holder);
    row->setWidth(480);
    // No list sizes or lays out this row, so its width and layout are set up by hand before it
    // gets its data.
    row->ensureLayout();
    row->setData(item);
    QCOMPARE(row->labelField(), QStringLiteral("name"));
    QVERIFY(row->showIcon());
    QCOMPARE(row->checkBoxLabelField(), QStringLiteral("selected"));
    QCOMPARE(row->height(), 260.0); // read when the layout is made
    QCOMPARE(row->name(), QStringLiteral("Roof box"));
    QCOMPARE(row->price(), QStringLiteral("$12,345.67"));
    QVERIFY(row->checked());
    // No picture to show: a tap on the picture is a tap on the row.
    QCOMPARE(row->lazyImageClass()->state(), LazyImage::Empty);
    row->picture_clickHandler();
    QVERIFY(!row->checked());
    // The tick is written through to the object the row was given, not just kept in the row.
    QCOMPARE(runtime::amf::field(item, QStringLiteral("selected")).toBool(), false);

    // Another flag field and no picture: the name starts 10 from the left.
    row->setCheckBoxLabelField(QStringLiteral("chosen"));
    row->setShowIcon(false);
    // Lets the changed fields and the hidden picture take effect before positions are read and
    // clicks are sent.
    m_h->settle();
    QVERIFY(!row->checked());
    QVERIFY(!row->child(QStringLiteral("imageHolder"))->isVisible());
    QCOMPARE(row->child(QStringLiteral("itemName"))->mapToItem(row, QPointF(0, 0)).x(), 10.0);
    QVERIFY(m_h->click(row->child(QStringLiteral("itemName"))));
    QVERIFY(row->checked());
    QCOMPARE(runtime::amf::field(item, QStringLiteral("chosen")).toBool(), true);
    // The click went to "chosen" alone; "selected" still holds the false from the tap before.
    QCOMPARE(runtime::amf::field(item, QStringLiteral("selected")).toBool(), false);
    delete row;
    StyleRegistry::instance().setValue(CheckBoxItemRenderer::StyleSelector, QStringLiteral("rowHeight"), 110);
}

// ---- the full-size picture

void TestAddAccessory::rowTapsByPictureState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("shown: opens, no tick") << "shown" << true << false;
    QTest::newRow("loading: ticks the row") << "loading" << false << true;
    // A failed picture takes the tap for itself, so the row is neither ticked nor enlarged.
    QTest::newRow("failed: its own retry") << "failed" << false << false;
}

void TestAddAccessory::rowTapsByPictureState()
{
    QFETCH(QString, state);
    QFETCH(bool, opens);
    QFETCH(bool, toggles);

    QTcpServer silent; // accepts and never answers: the picture keeps loading
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Nothing listens on this port, so the connection is refused and the picture ends up as
    // failed.
    const quint16 closedPort = qor::testsupport::SampleServerFixture::unusedPort();
    // This is the product's own record, so its icon has to be changed before open(): the picker
    // copies the records when it opens. In the "shown" case the icon stays as the sample has it.
    auto first = accessoriesOf(m_product).at(0);
    if (state == QLatin1String("loading"))
        first->setIcon(QStringLiteral("http://127.0.0.1:%1/a.png").arg(silent.serverPort()));
    else if (state == QLatin1String("failed"))
        first->setIcon(QStringLiteral("http://127.0.0.1:%1/a.png").arg(closedPort));

    auto* screen = open();
    QVERIFY(screen);
    QTRY_VERIFY(rowAt(0));
    auto* row = rowAt(0);
    const auto wanted = state == QLatin1String("shown")     ? LazyImage::Showing
                        : state == QLatin1String("loading") ? LazyImage::Downloading
                                                            : LazyImage::Failed;
    // The tap's effect depends on the state at that moment, so the state must be reached first.
    QTRY_COMPARE(row->lazyImageClass()->state(), wanted);
    if (state == QLatin1String("loading"))
        QTRY_VERIFY(row->lazyImageClass()->isBusy());

    // What bubbles up to the list.
    QObject context;
    QList<ButtonClickedEvent> seen;
    // The listener sits on the list, not on the row, so it records only what bubbles up. A tick or
    // a retry sends no such event, hence the count of 0 in those cases.
    QQuickItem* list = screen->child(QStringLiteral("listCheck"));
    ButtonClickedEvent::addListener(list, &context, [&seen](ButtonClickedEvent& event) { seen.append(event); });

    QVERIFY(m_h->click(row->child(QStringLiteral("imageHolder"))));
    QCOMPARE(screen->fullSizeOpen(), opens);
    QCOMPARE(row->checked(), toggles);
    QCOMPARE(seen.size(), opens ? 1 : 0);
    if (opens) {
        // The event carries the picture and no record. Its target is still the row although it is
        // heard on the list.
        QVERIFY(!seen.at(0).item().isValid());
        QCOMPARE(seen.at(0).itemImage(), row->lazyImageClass()->bitmapImage());
        QVERIFY(seen.at(0).bubbles());
        QVERIFY(seen.at(0).cancelable());
        QCOMPARE(seen.at(0).target(), static_cast<QQuickItem*>(row));
        QCOMPARE(screen->fullSizePicture()->parentItem(), screen->child(QStringLiteral("mainGroup")));
    }
    // These parts are disabled while the picture is open, so that a tap meant to close it cannot
    // also tick a row, change the tab or press Done.
    for (const char* name : {"listCheck", "group", "doneButton"})
        QCOMPARE(screen->child(QString::fromLatin1(name))->isEnabled(), !opens);
}

// Gives null when any step fails, a picture that does not load in time included, so callers need
// only one check. The click's own result is not used, because fullSizeOpen() tells whether it
// worked.
AddAccessory* TestAddAccessory::openWithShownPicture()
{
    auto* screen = open();
    if (!screen ||
        !QTest::qWaitFor([this] { return rowAt(0) && rowAt(0)->lazyImageClass()->state() == LazyImage::Showing; }))
        return nullptr;
    m_h->settle();
    m_h->click(rowAt(0)->child(QStringLiteral("imageHolder")));
    return screen->fullSizeOpen() ? screen : nullptr;
}

void TestAddAccessory::tapsWhileOpen_data()
{
    QTest::addColumn<QString>("tap");
    QTest::newRow("beside the picture") << "beside";
    QTest::newRow("on Done") << "doneButton";
    QTest::newRow("on a tab") << "groupTab1";
    QTest::newRow("on a row") << "checkBoxRow1";
    QTest::newRow("short tap on the picture") << "picture";
}

void TestAddAccessory::tapsWhileOpen()
{
    QFETCH(QString, tap);
    auto* screen = openWithShownPicture();
    QVERIFY(screen);
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    QVERIFY(overlay);
    m_h->settle();
    QPoint point;
    if (tap == QLatin1String("beside")) {
        QQuickItem* group = screen->child(QStringLiteral("mainGroup"));
        // Halfway across and 10 below the top edge of the group.
        point = group->mapToScene(QPointF(group->width() / 2, 10)).toPoint();
    } else if (tap == QLatin1String("picture")) {
        point = centreOf(overlay);
    } else {
        point = centreOf(m_h->find(tap));
    }
    // Sent to the window at a point and not to an item, so the scene itself decides who gets the
    // tap while the picture lies over the rest.
    QTest::mouseClick(m_h->window(), Qt::LeftButton, {}, point);

    // Closed, and the tap did nothing else.
    QVERIFY(!screen->fullSizeOpen());
    // The picture counts as closed at once, but its object may be deleted later, so the deletion
    // is waited for.
    QTRY_VERIFY(!overlay);
    QCOMPARE(m_h->activeView(), screen);
    QCOMPARE(screen->selectedTab(), 0);
    QVERIFY(!rowAt(0)->checked());
    QVERIFY(!rowAt(1)->checked());
    // Done stores a list even when nothing is ticked, so a null here proves that Done did not run.
    QVERIFY(m_offer->accessoriesIds().isNull());
    for (const char* name : {"listCheck", "group", "doneButton"})
        QVERIFY(screen->child(QString::fromLatin1(name))->isEnabled());
    QCOMPARE(m_h->popups().count(), 0);
}

void TestAddAccessory::overlayRemovedAsThatObject()
{
    auto* screen = openWithShownPicture();
    QVERIFY(screen);
    QQuickItem* mainGroup = screen->child(QStringLiteral("mainGroup"));
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    QCOMPARE(mainGroup->childItems().indexOf(overlay), screen->fullSizePosition());
    // Another child goes in front of the overlay in the child order: the position no longer names it.
    QPointer<QQuickItem> other = new QQuickItem(mainGroup);
    // Every child moves up by one place. If the overlay was at position 3 it is now at 4, and
    // removal by the remembered position would take the item that used to be just below it.
    other->stackBefore(mainGroup->childItems().constFirst());
    QPointer<QQuickItem> group = screen->child(QStringLiteral("group"));
    QPointer<QQuickItem> done = screen->child(QStringLiteral("doneBar"));
    screen->mainGroup_clickHandler();
    QTRY_VERIFY(!overlay);
    // Its neighbours must outlive the removal: only the overlay may go.
    QVERIFY(other && group && done);
    QCOMPARE(group->parentItem(), mainGroup);
    QVERIFY(!screen->fullSizeOpen());
}

void TestAddAccessory::holdToSave_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK saves") << true;
    QTest::newRow("Cancel saves nothing") << false;
}

void TestAddAccessory::holdToSave()
{
    QFETCH(bool, ok);
    QPointer<ManualOneShotTimer> timer;
    // Set before the picture is opened and pressed, so the hold is timed by a timer that moves
    // only when the test calls advance(). The test needs no real waiting and can stop just short
    // of the limit.
    m_h->application()->setLongPressTimerFactory([&timer](QObject* parent) {
        timer = new ManualOneShotTimer(parent);
        return timer.data();
    });
    auto* screen = openWithShownPicture();
    QVERIFY(screen);
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    m_h->settle();
    const QPoint centre = centreOf(overlay);
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(timer && timer->isActive());
    // 999 is not yet a hold; one more makes 1000 and brings up the question.
    timer->advance(999);
    QCOMPARE(m_h->popups().count(), 0);
    timer->advance(1);
    QCOMPARE(m_h->popups().message(), QStringLiteral("Do you want to save this picture?"));
    QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(screen->fullSizeOpen()); // a held press does not close it
    // Either answer closes the picture; they differ only in whether a file is written.
    QVERIFY(ok ? m_h->popups().pressOk() : m_h->popups().pressCancel());
    QVERIFY(!screen->fullSizeOpen());
    QTRY_VERIFY(!overlay);
    QVERIFY(screen->child(QStringLiteral("doneButton"))->isEnabled());
    QCOMPARE(savedPictures(m_folders->root()), ok ? 1 : 0);
    // A save is followed by a second popup that reports it, while Cancel ends without one.
    if (ok) {
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), velmora::components::GallerySavingPicture::SavedMessage);
    } else {
        QCOMPARE(m_h->popups().count(), 0);
    }
    QVERIFY(m_offer->accessoriesIds().isNull());
}

void TestAddAccessory::holdAfterLeaving()
{
    QPointer<ManualOneShotTimer> timer;
    m_h->application()->setLongPressTimerFactory([&timer](QObject* parent) {
        timer = new ManualOneShotTimer(parent);
        return timer.data();
    });
    QPointer<AddAccessory> screen = openWithShownPicture();
    QVERIFY(screen);
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    m_h->settle();
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centreOf(overlay));
    QVERIFY(timer && timer->isActive());
    // The back key while the finger is down: the picker goes, and its overlay and hold timer with it.
    m_h->pressBackKey();
    QTRY_VERIFY(!screen);
    QTRY_VERIFY(!overlay);
    // With the timer gone, the question cannot come up later over another screen.
    QVERIFY(!timer);
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(m_offer->accessoriesIds().isNull());
}

void TestAddAccessory::doneWidth_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("dense");
    QTest::newRow("240 dpi") << 240 << false;
    QTest::newRow("399 dpi") << 399 << false;
    // The limit itself counts as dense, so the rows lie on both sides of it: 399 is not dense and
    // 400 is.
    QTest::newRow("400 dpi") << 400 << true;
    QTest::newRow("480 dpi") << 480 << true;
}

void TestAddAccessory::doneWidth()
{
    QFETCH(int, dpi);
    QFETCH(bool, dense);
    // In force before the new harness is built, so that the app and the picker start with these
    // device facts. The harness that init() made was built without them.
    DeviceFactsScope scope(DeviceFactsScope::android(1080, 1920, dpi));
    m_h = qor::testsupport::appHarness({1080, 1200});
    auto* screen = open();
    QVERIFY(screen);
    m_h->settle();
    // The button is exactly 500 wide at 400 dpi and above. Below that the check asks only that it
    // is not 500, whatever width it has.
    QCOMPARE(screen->child(QStringLiteral("doneButton"))->width() == 500, dense);
}

QTEST_MAIN(TestAddAccessory)
#include "tst_addaccessory.moc"
