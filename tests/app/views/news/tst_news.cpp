// The news screens against the sample server in an offscreen window: the download at the first activation and at
// refresh ("getAllNews" in the server's call log), the brand bar and its position when the bar changes, the brand
// filter over the shared list (also when something else runs a pass), failed and missing downloads, the rows per
// device class, the details screen with its picture, the share e-mail (escaped, sent through "sendEmail"), the
// Facebook and Twitter pushes, and holding the picture to save it.

#include "app/beans/AllDataBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "app/views/News.h"
#include "app/views/NewsDetails.h"
#include "app/views/NewsInnerClass0.h"
#include "app/views/NewsShareMenu.h"
#include "app/views/ShareData.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "runtime/device/AppLifecycle.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/services/SecureStore.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "framework/utils/Utils.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QDateTime>
#include <QPropertyAnimation>
#include <QDir>
#include <QTest>

#include <memory>

using qor::model::AssetsModel;
using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::objectIn;
using qor::testsupport::plain;
using qor::views::EmailData;
using qor::views::EmailView;
using qor::views::News;
using qor::views::NewsDetails;
using qor::views::NewsInnerClass0;
using qor::views::ShareData;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::device::DeviceFacts;
using velmora::utils::CacheManager;
using Places = NewsInnerClass0::Places;

// QTest keeps the values of a data column in QVariants, so addColumn<Places>() and QFETCH(Places,
// ...) need this type known to the meta-type system. The macro specialises a global template,
// which is why it stands outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(NewsInnerClass0::Places)

namespace {

const QString kGetAllNews = QStringLiteral("getAllNews");
const QString kSendEmail = QStringLiteral("sendEmail");
// Noon in local time, so that the day stays the 30th when the date is shown in local time. A time
// near midnight or in another zone could turn into the neighbouring day and break the "30/11/2026"
// expected in the rows and in the details title.
const QDateTime kDate(QDate(2026, 11, 30), QTime(12, 0), Qt::LocalTime);

// A news item as the server sends one; "pic" names a picture of the sample server (empty: no picture).
QVariant newsItem(const QString& name, int brandId, const QString& description = QStringLiteral("Text"),
                  const QString& picture = {}, const QString& link = QStringLiteral("https://www.qor.example/n"))
{
    // An item without a picture carries an AMF null, not an empty string. rowsShowTheirItems uses
    // such an item to get a LazyImage in the Empty state.
    return plain({{QStringLiteral("name"), name},
                  {QStringLiteral("description"), description},
                  {QStringLiteral("date"), kDate},
                  {QStringLiteral("picture"), picture.isEmpty() ? runtime::amf::null() : QVariant(picture)},
                  {QStringLiteral("link"), link},
                  {QStringLiteral("brandId"), brandId},
                  {QStringLiteral("brandName"), QStringLiteral("Brand %1").arg(brandId)},
                  {QStringLiteral("fbImageUrl"), QStringLiteral("https://www.qor.example/fb.png")}});
}

// A category whose children are brands with these (name, id) pairs.
QVariant category(const QString& name, const QList<QPair<QString, int>>& brands)
{
    // With no brands this still makes a children list, only an empty one. The case of a category
    // that has no "children" field at all is built by hand in brandBar_data.
    QVariantList children;
    for (const auto& brand : brands)
        children.append(plain({{QStringLiteral("name"), brand.first}, {QStringLiteral("id"), brand.second}}));
    return plain({{QStringLiteral("name"), name},
                  {QStringLiteral("children"), runtime::amf::wrap(ObservableList::create(children))}});
}

ListPtr twoCategories()
{
    // The tests tap by position in the bar that comes from this list: 0 is the firm, 1 Velar (11),
    // 2 Kestrel (12), 3 Strada (21) and 4 Voltmoto (22). A brand added or moved here shifts the
    // expected results of the filter and reload tests.
    return ObservableList::create({category(QStringLiteral("CARS"), {{"Velar", 11}, {"Kestrel", 12}}),
                                   category(QStringLiteral("BIKES"), {{"Strada", 21}, {"Voltmoto", 22}})});
}

QStringList namesOf(const QList<News::Brand>& brands)
{
    // Name and id go into one string, as in "Velar#11", so a single comparison covers the names,
    // the ids and their order.
    QStringList names;
    for (const auto& brand : brands)
        names.append(brand.name + QLatin1Char('#') + QString::number(brand.id));
    return names;
}

// "name@brandId" of the visible items.
QStringList shown(const ListPtr& list)
{
    // A null list gives the same empty result as a list whose items are all filtered out. A test
    // that has to tell the two apart must look at newsList() itself, as noNewsAtAll does.
    QStringList out;
    for (const QVariant& item : list ? list->items() : QVariantList())
        out.append(qor::testsupport::nameOf(item) + QLatin1Char('@') +
                   QString::number(runtime::amf::field(item, QStringLiteral("brandId")).toInt()));
    return out;
}

QVariant listOf(const QVariantList& items)
{
    return runtime::amf::wrap(ObservableList::create(items));
}

} // namespace

// QTest runs init() and cleanup() around every data row, so each row starts with new screens and a
// new sample server from the fixture. DataModel and CacheManager are process-wide instances,
// though, and what a test puts there outlives its screens unless it is cleared. openNews() sets
// the categories anew for its test, and cleanup() empties the picture group.
class NewsTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void brandBar_data();
    void brandBar();
    void firstActivationDownloads();
    void filterRule_data();
    void filterRule();
    void filterHoldsForEveryPass();
    void barPositionOnReload_data();
    void barPositionOnReload();
    void failedRefreshKeepsRows();
    void noNewsAtAll();
    void rowsPerDevice_data();
    void rowsPerDevice();
    void rowsShowTheirItems();
    void rowOpensDetails();
    void emailTexts_data();
    void emailTexts();
    void sharedByEmailThroughTheServer();
    void sharePushes_data();
    void sharePushes();
    void holdToSave_data();
    void holdToSave();
    void backgroundDropsPictures();
    void detailsKeepPortraitOnPhones_data();
    void detailsKeepPortraitOnPhones();

private:
    News* openNews(const QVariantList& items, const ListPtr& categories = twoCategories());
    NewsDetails* openDetails(const QVariant& item);
    bool tapBrand(int index);
    // The picture address of a news item of the sample server.
    QString samplePicture(int index) const
    {
        return runtime::amf::field(m_server->store().catalogue().news()->at(index), QStringLiteral("picture"))
            .toString();
    }

    // Each recorder is declared before the override that points to it. Members are destroyed in
    // reverse order, so an override is gone before its recorder even when cleanup() did not get to
    // run.
    std::unique_ptr<runtime::services::RecordingUrlOpener> m_opener;
    std::unique_ptr<runtime::services::UrlOpener::Override> m_openerOverride;
    std::unique_ptr<runtime::services::RecordingSecureStore> m_store;
    std::unique_ptr<runtime::services::SecureStore::Override> m_storeOverride;
};

void NewsTest::init()
{
    // The share screens open no browser and read no keychain here.
    m_opener = std::make_unique<runtime::services::RecordingUrlOpener>();
    // The override gets a bare pointer, so the recorder must outlive it. Both overrides are in
    // place before setUpScreens(), so that no screen is built while the real browser or keychain
    // would answer.
    m_openerOverride = std::make_unique<runtime::services::UrlOpener::Override>(m_opener.get());
    m_store = std::make_unique<runtime::services::RecordingSecureStore>();
    m_storeOverride = std::make_unique<runtime::services::SecureStore::Override>(m_store.get());
    // When this check fails in init(), QTest does not run the test function, so the tests can rely
    // on m_h and m_server without checking them.
    QVERIFY(setUpScreens());
}

void NewsTest::cleanup()
{
    // The screens go first, while the recorders they may call still exist. After that the shared
    // picture group is emptied, because entries left in it would upset the entryCount() checks of
    // a later test. The overrides are then undone in the reverse order of init(), each before its
    // recorder.
    tearDownScreens();
    CacheManager::instance().clearCache(News::PictureGroup);
    m_storeOverride.reset();
    m_store.reset();
    m_openerOverride.reset();
    m_opener.reset();
}

News* NewsTest::openNews(const QVariantList& items, const ListPtr& categories)
{
    // Categories and answer are set before the push, because the push activates the screen and the
    // first activation starts the download. Set later, the bar and the rows could come from other
    // data.
    DataModel::instance().setCategories(categories);
    m_server->scriptResult(kGetAllNews, listOf(items));
    auto* screen = m_h->push<News>();
    // A list on the screen is the sign that the answer has been taken over. A failed push or a
    // wait that runs out gives a null pointer, so callers check the result with QVERIFY before
    // they use it.
    if (!screen || !QTest::qWaitFor([screen] { return screen->newsList() != nullptr; }))
        return nullptr;
    m_h->settle();
    return screen;
}

NewsDetails* NewsTest::openDetails(const QVariant& item)
{
    // The item goes in as the view data, as it does when a row is tapped, so the details tests
    // need neither the list screen nor a download.
    return m_h->push<NewsDetails>(item);
}

bool NewsTest::tapBrand(int index)
{
    // The bar may still be laying out after a selection or a reload, and a click needs the final
    // place of the tab. The number in "brandTab3" is the position in the bar, not the brand id.
    m_h->settle();
    return m_h->click(QStringLiteral("brandTab%1").arg(index));
}

// ---- the bar and the download

void NewsTest::brandBar_data()
{
    // The rows pin down how the bar is flattened: the firm comes first with id 0, then the brands
    // category by category in list order. Category names do not appear in it.
    QTest::addColumn<QVariantList>("categories");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("no categories") << QVariantList() << QStringList{"QOR#0"};
    QTest::newRow("two categories of two brands")
        << twoCategories()->source() << QStringList{"QOR#0", "Velar#11", "Kestrel#12", "Strada#21", "Voltmoto#22"};
    // An empty children list adds no entry and leaves no gap, so Hauler directly follows the firm.
    QTest::newRow("a category without brands")
        << QVariantList{category("BUSES", {}), category("TRUCKS", {{"Hauler", 31}})}
        << QStringList{"QOR#0", "Hauler#31"};
    // Here the "children" field is missing altogether. The category must be passed over without
    // stopping the walk, so that Velar of the next category still gets its place.
    QTest::newRow("a category with no children list")
        << QVariantList{plain({{QStringLiteral("name"), QStringLiteral("X")}}), category("CARS", {{"Velar", 11}})}
        << QStringList{"QOR#0", "Velar#11"};
}

void NewsTest::brandBar()
{
    QFETCH(QVariantList, categories);
    QFETCH(QStringList, entries);
    // The static function is checked alone first. If this line fails, the fault lies in the
    // flattening and not in the download or the screen.
    QCOMPARE(namesOf(News::brandsOf(ObservableList::create(categories))), entries);

    // The screen's bar after its download, and again after a reload.
    auto* screen = openNews({newsItem("A", 11)}, ObservableList::create(categories));
    QVERIFY(screen);
    QCOMPARE(namesOf(screen->allBrandName()), entries);
    QCOMPARE(screen->selectedIndex(), 0);
    // The refresh is a second call to the server, so its answer is scripted before the tap that
    // starts it.
    m_server->scriptResult(kGetAllNews, listOf({newsItem("A", 11)}));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    // loads() counts the activation as 1 and the refresh as 2, and it also reaches 2 when the
    // refresh fails, as failedRefreshKeepsRows shows. The busy indicator is awaited as well, so
    // that the bar is read after the reload has ended.
    QTRY_COMPARE(screen->loads(), 2);
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(namesOf(screen->allBrandName()), entries);
    m_h->settle();
    for (int i = 0; i < entries.size(); ++i)
        QVERIFY(m_h->find(QStringLiteral("brandTab%1").arg(i)));
    // With five entries the tabs are brandTab0 to brandTab4, so brandTab5 must not exist. This
    // catches a reload that adds to the old tabs instead of replacing them.
    QVERIFY(!m_h->find(QStringLiteral("brandTab%1").arg(entries.size())));
}

void NewsTest::firstActivationDownloads()
{
    // The sample catalogue and its news, as the app holds them after the catalogue download.
    auto& catalogue = m_server->store().catalogue();
    // Encoding and decoding gives DataModel its own objects in the shape a download has. Without
    // the round trip it would share its lists with the server's catalogue, and a filter set by the
    // screen would change the very list that the sizes below are compared with.
    DataModel::instance().setDataList(runtime::amf::objectOf(
        runtime::amf::decode(runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(catalogue.allData()))))
            .value));
    // The delay keeps the answer back long enough for the busy indicator to be seen directly after
    // the push. With an immediate answer the two checks below would depend on timing.
    m_server->scriptDelay(kGetAllNews, 300);
    auto* screen = m_h->push<News>();
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("NEWS"));
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->skin()->busyIndicator()->showPercentage());
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // This compares the list pointers, not the contents: the screen works on the list held by
    // DataModel, so a filter set on one is seen through the other.
    QCOMPARE(screen->newsList(), DataModel::instance().news());

    QCOMPARE(m_server->callCount(kGetAllNews), 1);
    const auto call = m_server->lastCall(kGetAllNews);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.operation, kGetAllNews);
    QCOMPARE(call.arguments, QVariantList());

    // The bar: the firm, then every brand of the sample catalogue; the firm tab shows each name once.
    const auto brands = News::brandsOf(DataModel::instance().categories());
    // Guards the next comparison, which would prove little if the sample catalogue gave only the
    // firm entry.
    QVERIFY(brands.size() > 5);
    QCOMPARE(namesOf(screen->allBrandName()), namesOf(brands));
    QCOMPARE(screen->newsList()->sourceSize(), catalogue.news()->sourceSize());
    // sourceSize() counts without the filter, size() with it. One campaign is in the sample news
    // under two brands with the same name, so the firm tab shows one item fewer than the source
    // holds.
    QCOMPARE(screen->newsList()->size(), catalogue.news()->sourceSize() - 1); // the campaign of two brands
    QCOMPARE(screen->newsList()->filterId(), News::FilterId);

    // A second activation loads nothing.
    m_h->push(runtime::ui::ViewClass::named(QStringLiteral("Other")));
    m_h->navigator()->popView();
    QTRY_COMPARE(m_h->activeView(), screen);
    QCOMPARE(m_server->callCount(kGetAllNews), 1);
}

// ---- the filter

void NewsTest::filterRule_data()
{
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QList<int>>("taps"); // bar positions tapped in order
    QTest::addColumn<QStringList>("visible");

    // "Offer" comes three times, for brands 11, 12 and 21. On the firm tab the first one wins and
    // Offer@12 and Offer@21 are hidden, which leaves Offer@11 and Other@21.
    const QVariantList alike = {newsItem("Offer", 11), newsItem("Offer", 12), newsItem("Other", 21),
                                newsItem("Offer", 21)};
    QTest::newRow("firm: three alike show once, the first")
        << alike << QList<int>{} << QStringList{"Offer@11", "Other@21"};
    // Position 3 is Strada with id 21. A brand tab does not drop equal names across brands:
    // Offer@21 shows here although the firm tab hides it, and the items keep their source order.
    QTest::newRow("a brand: only its items") << alike << QList<int>{3} << QStringList{"Other@21", "Offer@21"};
    QTest::newRow("a brand whose name another brand has") << alike << QList<int>{2} << QStringList{"Offer@12"};
    QTest::newRow("a brand without news") << alike << QList<int>{4} << QStringList{};
    QTest::newRow("firm again after a brand") << alike << QList<int>{3, 0} << QStringList{"Offer@11", "Other@21"};
    // A second pass of the firm rule has to give the same rows as the first. Names remembered from
    // the earlier pass would hide Offer@11 and Other@21 as repeats.
    QTest::newRow("the firm tapped twice") << alike << QList<int>{0, 0} << QStringList{"Offer@11", "Other@21"};
    QTest::newRow("no news") << QVariantList() << QList<int>{1} << QStringList{};
}

void NewsTest::filterRule()
{
    QFETCH(QVariantList, items);
    QFETCH(QList<int>, taps);
    QFETCH(QStringList, visible);

    auto* screen = openNews(items);
    QVERIFY(screen);
    // The list is fetched once, before the taps, and read after them. A tap therefore has to
    // filter this same list again; a new list on the screen would leave this one with the old
    // rows.
    const ListPtr list = screen->newsList();
    for (int tap : taps) {
        // Every round puts one picture into the group before it taps. Without that entry the count
        // of 0 after the tap would hold even if the tap cleared nothing.
        CacheManager::instance().addToCache(velmora::utils::CacheKey::url(QStringLiteral("http://x/n.png")),
                                            QImage(4, 4, QImage::Format_RGB32), News::PictureGroup);
        QVERIFY(tapBrand(tap));
        QCOMPARE(screen->selectedIndex(), tap);
        QCOMPARE(CacheManager::instance().entryCount(News::PictureGroup), 0); // a tap drops the pictures
    }
    QCOMPARE(shown(list), visible);
    m_h->settle();
    // The view's own row count is compared too, since the list could be right while the view still
    // shows the rows of an earlier filter.
    QCOMPARE(m_h->find(QStringLiteral("listNews"))->property("count").toInt(), visible.size());
    // The tapped tab shows as the selected one, and only it.
    const int selected = taps.isEmpty() ? 0 : taps.constLast();
    for (int i = 0; i < screen->allBrandName().size(); ++i)
        QCOMPARE(m_h->find(QStringLiteral("brandTab%1").arg(i))->property("checked").toBool(), i == selected);
    QCOMPARE(m_server->callCount(kGetAllNews), 1); // taps download nothing
}

void NewsTest::filterHoldsForEveryPass()
{
    // The list is shared: another pass over it (a refresh, an item added) keeps the rule.
    auto* screen = openNews({newsItem("Offer", 11), newsItem("Offer", 12), newsItem("Other", 21)});
    QVERIFY(screen);
    const ListPtr list = screen->newsList();
    QCOMPARE(shown(list), (QStringList{"Offer@11", "Other@21"}));
    // Two passes directly after each other show that the names already seen are collected anew in
    // each pass. If they were kept, the second pass would take Offer@11 for a repeat and hide it.
    list->refresh();
    list->refresh();
    QCOMPARE(shown(list), (QStringList{"Offer@11", "Other@21"}));
    // Other@22 goes behind Other@21 and stays hidden as a repeat of its name. New@12 goes to the
    // front and shows there, as its name is new.
    list->append(newsItem("Other", 22));
    list->insert(0, newsItem("New", 12));
    QCOMPARE(shown(list), (QStringList{"New@12", "Offer@11", "Other@21"}));
    list->removeAt(1); // the first "Offer" goes: the next one shows
    QCOMPARE(shown(list), (QStringList{"New@12", "Offer@12", "Other@21"}));

    // The filter stays on the list after the screen is gone, and holds no screen.
    m_h->navigator()->popView();
    QTRY_VERIFY(m_h->activeView() != screen);
    // Runs the pending deleteLater() calls now, so that a popped screen waiting for them is
    // destroyed before the list is filtered again. The refresh below then shows whether the filter
    // works without it. The local ListPtr keeps the list itself alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(list->filterId(), News::FilterId);
    list->refresh();
    QCOMPARE(shown(list), (QStringList{"New@12", "Offer@12", "Other@21"}));
}

void NewsTest::barPositionOnReload_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QVariantList>("newCategories");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("visible");
    // Position 3 is Strada (21) before and after the reload, so the one item of brand 21 stays
    // visible.
    QTest::newRow("the same bar keeps the position") << 3 << twoCategories()->source() << 3 << QStringList{"S@21"};
    // In the new order the bar is firm, Strada, Voltmoto, Velar, Kestrel. Position 3 held Strada
    // and now holds Velar (11), so V@11 shows in place of S@21.
    QTest::newRow("a bar in a new order keeps the position, not the brand")
        << 3
        << QVariantList{category("BIKES", {{"Strada", 21}, {"Voltmoto", 22}}),
                        category("CARS", {{"Velar", 11}, {"Kestrel", 12}})}
        << 3 << QStringList{"V@11"};
    // The new bar has three entries, so the last position is 2. The selected 4 is cut to 2, which
    // is Kestrel (12).
    QTest::newRow("a shorter bar takes its last entry")
        << 4 << QVariantList{category("CARS", {{"Velar", 11}, {"Kestrel", 12}})} << 2 << QStringList{"K@12"};
    // With one entry the position falls to 0, the firm. Its rule hides none of the three items,
    // because their names differ.
    QTest::newRow("only the firm left") << 4 << QVariantList{} << 0 << QStringList{"V@11", "K@12", "S@21"};
}

void NewsTest::barPositionOnReload()
{
    QFETCH(int, selected);
    QFETCH(QVariantList, newCategories);
    QFETCH(int, expected);
    QFETCH(QStringList, visible);

    const QVariantList items = {newsItem("V", 11), newsItem("K", 12), newsItem("S", 21)};
    auto* screen = openNews(items);
    QVERIFY(screen);
    QVERIFY(tapBrand(selected));
    QCOMPARE(screen->selectedIndex(), selected);

    // The new categories are stored before the refresh is tapped, so the reload finds them when it
    // sets up the bar.
    DataModel::instance().setCategories(ObservableList::create(newCategories));
    m_server->scriptResult(kGetAllNews, listOf(items));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_COMPARE(m_server->callCount(kGetAllNews), 2);
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Each category in these rows has two brands, so the bar has 1 + 2 × categories entries: 5 for
    // two categories, 3 for one and 1 for none. A data row with another number of brands would
    // need another formula. The cast gives both sides of the comparison the same type.
    QTRY_COMPARE(screen->allBrandName().size(), qsizetype(newCategories.isEmpty() ? 1 : 1 + 2 * newCategories.size()));
    QCOMPARE(screen->selectedIndex(), expected);
    QCOMPARE(shown(screen->newsList()), visible);
    m_h->settle();
    // The position is held twice, in the screen and in the bar control. A cut made in only one of
    // them would filter by one brand and highlight another.
    QCOMPARE(m_h->find(QStringLiteral("buttonBar"))->property("currentIndex").toInt(), expected);
    // The clamped entry answers taps like any other.
    QVERIFY(tapBrand(0));
    QCOMPARE(shown(screen->newsList()), (QStringList{"V@11", "K@12", "S@21"}));
}

void NewsTest::failedRefreshKeepsRows()
{
    auto* screen = openNews({newsItem("V", 11), newsItem("K", 12)});
    QVERIFY(screen);
    // Kestrel is chosen before the fault, so that the checks below can tell a kept selection from
    // one that fell back to the firm.
    QVERIFY(tapBrand(2));
    const ListPtr list = screen->newsList();
    m_server->scriptFault(kGetAllNews, QStringLiteral("Server.Processing"), QStringLiteral("No news"));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_COMPARE(m_server->callCount(kGetAllNews), 2);
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QTRY_COMPARE(screen->loads(), 2);
    // That something does not appear cannot be waited for, so this leaves time for a late message
    // before the popups are counted.
    QTest::qWait(100);
    QCOMPARE(m_h->popups().count(), 0);
    // Same pointer as before the fault: the failed refresh neither replaced the list nor cleared
    // it, and its filter still shows K@12.
    QCOMPARE(screen->newsList(), list);
    QCOMPARE(screen->selectedIndex(), 2);
    QCOMPARE(shown(list), (QStringList{"K@12"}));
}

void NewsTest::noNewsAtAll()
{
    // No stored catalogue and a failed download: no rows, and the bar taps do nothing.
    m_server->scriptFault(kGetAllNews, QStringLiteral("Server.Processing"), QStringLiteral("No news"));
    DataModel::instance().setCategories(twoCategories());
    auto* screen = m_h->push<News>();
    QVERIFY(screen);
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QTRY_COMPARE(m_server->callCount(kGetAllNews), 1);
    QVERIFY(!screen->newsList());
    QCOMPARE(m_h->popups().count(), 0);
    m_h->settle();
    // The tab exists and takes the click, because the bar comes from the categories and not from
    // the news. Without a list the selection nevertheless stays on the firm.
    QVERIFY(tapBrand(1));
    QCOMPARE(screen->selectedIndex(), 0);
    QCOMPARE(m_h->find(QStringLiteral("listNews"))->property("count").toInt(), 0);
}

// ---- rows

void NewsTest::rowsPerDevice_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<Places>("places");
    QTest::addColumn<QString>("homeIcon");
    QTest::addColumn<QString>("refreshIcon");
    QTest::addColumn<qreal>("tabWidth");
    using F = DeviceFactsScope;
    // The default values of Places are the expected layout for the medium Android and both iPhone
    // rows. The large layout differs from it in just two fields.
    const Places layout;
    Places large = layout;
    large.dateTop = 60;
    large.descriptionTop = 100;
    // These two are filled by position, so the numbers follow the order in which Places declares
    // its fields. Reordering those fields would change the meaning of the numbers without a
    // compile error.
    const Places small{5, 120, 20, 40, 60};
    const Places dense{20, 320, 100, 80, 150};
    QTest::newRow("Android small") << F::android(480, 800, 160) << "arrow160" << small << "homeIcon160"
                                   << "refreshIcon160" << 0.0;
    QTest::newRow("Android medium") << F::android(480, 800, 240) << "arrow" << layout << "homeIcon"
                                    << "refreshIcon" << 0.0;
    QTest::newRow("Android large") << F::android(1280, 800, 320) << "arrow" << large << "homeIcon"
                                   << "refreshIcon" << 0.0;
    QTest::newRow("Android dense") << F::android(1080, 1920, 480) << "arrow400" << dense << "homeIcon400"
                                   << "refreshIcon400" << 250.0;
    // This screen is both dense and large, and the expected values are those of the dense row:
    // density is decided before size.
    QTest::newRow("Android dense and large") << F::android(2560, 1600, 400) << "arrow400" << dense << "homeIcon400"
                                             << "refreshIcon400" << 250.0;
    QTest::newRow("iPhone") << F::iphone("7.0", 640, 1136, 326) << "arrow" << layout << "homeIcon"
                            << "refreshIcon" << 0.0;
    // The choices are separate on iOS: a dense iPhone takes the arrow400 picture but keeps the
    // default places, the plain header icons and no fixed tab width. Deriving all four from one
    // density test would break this row.
    QTest::newRow("dense iPhone") << F::iphone("8.0", 1242, 2208, 401) << "arrow400" << layout << "homeIcon"
                                  << "refreshIcon" << 0.0;
}

void NewsTest::rowsPerDevice()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, arrow);
    QFETCH(Places, places);
    QFETCH(QString, homeIcon);
    QFETCH(QString, refreshIcon);
    QFETCH(qreal, tabWidth);

    // placesForDevice() takes no argument, so the facts must be replaced before it is called and
    // before the screen and its rows are built. The scope object has to live until the last check.
    DeviceFactsScope scope(facts);
    QCOMPARE(NewsInnerClass0::placesForDevice(), places);
    auto* screen = openNews({newsItem("V", 11)});
    QVERIFY(screen);
    QCOMPARE(screen->homeIconSource(), AssetsModel::picture(homeIcon).url());
    QCOMPARE(screen->refreshIconSource(), AssetsModel::picture(refreshIcon).url());
    QCOMPARE(screen->brandTabWidth(), tabWidth);
    QTRY_COMPARE(screen->rows().size(), 1);
    auto* row = screen->rows().constFirst();
    QCOMPARE(row->arrowName(), arrow);
    QCOMPARE(row->arrowSource(), AssetsModel::picture(arrow).url());
    QCOMPARE(row->descriptionFontSize(), velmora::utils::Utils::decrementFontSize(3));
    QCOMPARE(row->child(QStringLiteral("imageHolder"))->x(), places.pictureLeft);
    QCOMPARE(row->child(QStringLiteral("dateLabel"))->y(), places.dateTop);
    QCOMPARE(row->child(QStringLiteral("descriptionLabel"))->x(), places.textLeft);
    QCOMPARE(row->child(QStringLiteral("descriptionLabel"))->width(),
             row->width() - places.textLeft - places.textRight);
    // 0 stands for no fixed tab width, which leaves nothing to measure. For 250 the laid-out tab
    // is measured as well, because brandTabWidth() alone does not show that the bar uses the
    // value.
    if (tabWidth > 0) {
        m_h->settle();
        QCOMPARE(m_h->find(QStringLiteral("brandTab1"))->width(), tabWidth);
    }
}

void NewsTest::rowsShowTheirItems()
{
    const QString picture = samplePicture(0);
    auto* screen = openNews({newsItem("With picture", 11, "<b>Not bold</b>", picture), newsItem("Without", 12)});
    QVERIFY(screen);
    QTRY_COMPARE(screen->rows().size(), 2);
    const auto rows = screen->rows();
    QCOMPARE(rows[0]->name(), QStringLiteral("With picture"));
    QCOMPARE(rows[0]->description(), QStringLiteral("<b>Not bold</b>"));
    QCOMPARE(rows[0]->dateText(), QStringLiteral("30/11/2026"));
    // The default AutoText of a Qt Quick text would render the tags as bold text. PlainText shows
    // a description from the server exactly as it was sent.
    QCOMPARE(rows[0]->child(QStringLiteral("descriptionLabel"))->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(rows[0]->image()->url(), picture);
    QCOMPARE(rows[0]->image()->group(), QStringLiteral("_News"));
    QCOMPARE(rows[0]->image()->folder(), QStringLiteral("Qor/News/"));
    QCOMPARE(rows[1]->image()->state(), velmora::components::LazyImage::Empty);
    QVERIFY(rows[1]->image()->url().isEmpty());
    // The height comes from the style when the style sets one, otherwise from the constant. The
    // test makes the same choice, so it holds with and without that style entry.
    const auto rowHeight =
        runtime::ui::StyleRegistry::instance().value(NewsInnerClass0::StyleName, QStringLiteral("rowHeight"));
    QCOMPARE(rows[0]->height(), rowHeight.isValid() ? rowHeight.toReal() : NewsInnerClass0::kDefaultRowHeight);
}

void NewsTest::rowOpensDetails()
{
    const QString picture = samplePicture(1);
    auto* screen = openNews({newsItem("First", 11), newsItem("Second", 12, "Full text", picture)});
    QVERIFY(screen);
    // With Kestrel chosen, "Second" is the only row: position 0 in the filtered list but position
    // 1 in the source. A row that looked up its item by source position would open "First".
    QVERIFY(tapBrand(2));
    QTRY_COMPARE(screen->rows().size(), 1);
    const QVariant item = screen->newsList()->at(0);
    QVERIFY(m_h->click(screen->rows().constFirst()));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("NewsDetails"));
    auto* details = m_h->activeAs<NewsDetails>();
    QVERIFY(details);
    // Compares the objects inside the two variants, so the details screen must have been given the
    // tapped item itself and not another one with similar fields.
    QCOMPARE(objectIn(details->viewData()), objectIn(item));
    QCOMPARE(details->title(), QStringLiteral("Second 30/11/2026"));
    QCOMPARE(details->child(QStringLiteral("itemDescription"))->property("text").toString(),
             QStringLiteral("Full text"));
    QVERIFY(details->lazyImage());
    QCOMPARE(details->lazyImage()->objectName(), QStringLiteral("lazyImageClass"));
    QCOMPARE(details->lazyImage()->url(), picture);
    QCOMPARE(details->lazyImage()->group(), News::PictureGroup);
    QCOMPARE(details->lazyImage()->folder(), News::PictureFolder);
    // Waits for the picture to be loaded from the sample server, which shows more than a correct
    // address: the download through this screen works too.
    QTRY_COMPARE(details->lazyImage()->state(), velmora::components::LazyImage::Showing);

    // Back on the list: alive, with its brand and filter.
    m_h->navigator()->popView();
    QTRY_COMPARE(m_h->activeView(), screen);
    QCOMPARE(screen->selectedIndex(), 2);
    QCOMPARE(shown(screen->newsList()), (QStringList{"Second@12"}));
    QCOMPARE(m_server->callCount(kGetAllNews), 1);
}

// ---- sharing

void NewsTest::emailTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("bodyText"); // between "Dear Friend,<br><br>" and the footer
    // The description and the sentence about the website are joined without a space or a line
    // break between them, hence "check.Please" in the expected text.
    QTest::newRow("plain") << "Summer check"
                           << "A free check."
                           << "https://www.qor.example/news/5"
                           << "A free check.Please visit our website for more details: https://www.qor.example/news/5";
    // The description and the link are both escaped in the HTML body, including & and the quotes
    // inside the address. The tags of the description arrive as visible text instead of becoming
    // part of the mail's markup.
    QTest::newRow("markup in the texts is escaped")
        << "<b>Bold</b> & co"
        << "Trucks & buses <script>alert(1)</script>"
        << "https://www.qor.example/?a=1&b=\"2\""
        << "Trucks &amp; buses &lt;script&gt;alert(1)&lt;/script&gt;Please visit our website for more details: "
           "https://www.qor.example/?a=1&amp;b=&quot;2&quot;";
}

void NewsTest::emailTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, link);
    QFETCH(QString, bodyText);

    // emailData() needs no screen, so the texts are checked straight from an item. Passing the
    // result through EmailData::from() covers the form in which the e-mail screen receives it.
    const EmailData email = EmailData::from(NewsDetails::emailData(newsItem(name, 11, description, {}, link)));
    QCOMPARE(email.subject, QStringLiteral("QOR/") + name); // a plain-text field: not escaped
    QCOMPARE(email.content, QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>") + bodyText +
                                EmailData::footer() + QStringLiteral("</body></html>"));
}

void NewsTest::sharedByEmailThroughTheServer()
{
    const QVariant item = newsItem("Fleet offer", 31, "Five trucks & more.", {}, "https://www.qor.example/news/4");
    auto* details = openDetails(item);
    QVERIFY(details);
    // "additionalIcon" is the header button of whichever screen is active: it refreshes on the
    // news list, opens the share menu here and sends on the e-mail form.
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_VERIFY(m_h->skin()->isMenuOpen());
    QCOMPARE(details->shareMenu()->objectName(), QStringLiteral("shareMenu"));
    m_h->settle();
    QVERIFY(m_h->click(QStringLiteral("email")));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("EmailView"));
    QVERIFY(!m_h->skin()->isMenuOpen());
    auto* email = m_h->activeAs<EmailView>();
    QVERIFY(email);
    const EmailData expected = EmailData::from(NewsDetails::emailData(item));
    QCOMPARE(email->emailData().subject, QStringLiteral("QOR/Fleet offer"));
    // The menu slides away before the form takes taps.
    QTRY_VERIFY(!m_h->skin()->menuEffect() || m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
    QVERIFY(typeIn(email, QStringLiteral("fromTextInput"), QStringLiteral("me@example.com")));
    QVERIFY(typeIn(email, QStringLiteral("toTextInput"), QStringLiteral("friend@example.com")));
    // The same button name as above, now on the e-mail form. The click must come after EmailView
    // has become active and both addresses are typed in.
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_COMPARE(m_server->callCount(kSendEmail), 1);
    const auto call = m_server->lastCall(kSendEmail);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.operation, kSendEmail);
    // The server takes the arguments by position: sender, recipient, a third one that is empty
    // here, subject and HTML body. A changed order would still be a valid call with the wrong
    // contents, so each place is checked.
    QCOMPARE(call.arguments.size(), 5);
    QCOMPARE(call.arguments.at(0).toString(), QStringLiteral("me@example.com"));
    QCOMPARE(call.arguments.at(1).toString(), QStringLiteral("friend@example.com"));
    QCOMPARE(call.arguments.at(2).toString(), QString());
    QCOMPARE(call.arguments.at(3).toString(), QStringLiteral("QOR/Fleet offer"));
    QCOMPARE(call.arguments.at(4).toString(), expected.content);
    // The expected body comes from the same function as the sent one, so comparing the two would
    // not notice missing escaping. This fixed text does.
    QVERIFY(expected.content.contains(QStringLiteral("Five trucks &amp; more.Please visit our website")));
    // Sent: back on the details screen.
    QTRY_COMPARE(m_h->activeView(), details);
}

void NewsTest::sharePushes_data()
{
    // Only the two entries that hand over ShareData are here. The e-mail entry pushes EmailData
    // and has its own test.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screenClass");
    QTest::newRow("facebook") << "facebook"
                              << "Facebook";
    QTest::newRow("twitter") << "twitter"
                             << "Twitter";
}

void NewsTest::sharePushes()
{
    QFETCH(QString, entry);
    QFETCH(QString, screenClass);

    const QVariant item = newsItem("Award", 12);
    auto* details = openDetails(item);
    QVERIFY(details);
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_VERIFY(m_h->skin()->isMenuOpen());
    m_h->settle();
    QVERIFY(m_h->click(entry));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), screenClass);
    QVERIFY(!m_h->skin()->isMenuOpen());
    const ShareData share = ShareData::from(m_h->activeView()->viewData());
    // The target screen picks its payload by these flags, so exactly one kind may be set. The
    // payloads of the other kinds must stay invalid, and isShared starts out false.
    QVERIFY(!share.isShared);
    QVERIFY(share.isNews);
    QVERIFY(!share.isModelType);
    QVERIFY(!share.isVideo);
    QCOMPARE(objectIn(share.newsShare), objectIn(item));
    QVERIFY(!share.appInfo.isValid());
    QVERIFY(!share.modelTypeShare.isValid());
    QVERIFY(!share.videoShare.isValid());
}

// ---- saving the picture

void NewsTest::holdToSave_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    // The time that counts as a hold lies between 300 and 1300 ms. For the short press no question
    // comes up, so its answerOk value is not used.
    QTest::newRow("short press") << 300 << true << false << false;
    QTest::newRow("held, OK") << 1300 << true << true << true;
    QTest::newRow("held, Cancel") << 1300 << false << true << false;
}

void NewsTest::holdToSave()
{
    QFETCH(int, holdMs);
    QFETCH(bool, answerOk);
    QFETCH(bool, asked);
    QFETCH(bool, saved);

    const QString picture = samplePicture(2);
    auto* details = openDetails(newsItem("Test days", 21, "Ride it.", picture));
    QVERIFY(details);
    // The picture has to be on screen before it is pressed, since its download from the sample
    // server is still running when the details screen opens.
    QTRY_COMPARE(details->lazyImage()->state(), velmora::components::LazyImage::Showing);
    m_h->settle();
    QQuickItem* area = details->child(QStringLiteral("pictureArea"));
    QVERIFY(area);
    // The window takes mouse events in scene coordinates, while the size of the area is in its
    // own. Without the mapping the press would land near the top left corner of the window.
    const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    // Press and release are sent apart, with a wait that keeps the event loop running between
    // them. That lets the hold timer fire, which one mouse click or a blocking sleep would not.
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(details->isHolding());
    QTest::qWait(holdMs);
    QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(!details->isHolding());
    if (!asked) {
        // The menu slides away before the form takes taps.
        QTRY_VERIFY(!m_h->skin()->menuEffect() || m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
        QCOMPARE(m_h->popups().count(), 0);
        return;
    }
    // The question may come up a little after the release, so it is awaited. The short press has
    // already returned above.
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), QStringLiteral("Do you want to save this picture?"));
    QVERIFY(m_h->popups().hasCancel());
    // The path lies under the test's own documents folder, so pictures saved by the app elsewhere
    // do not count. A folder that does not exist lists as empty, which lets the Cancel row expect
    // 0 files even though nothing was created.
    const QDir pictures(m_folders->documents() + QStringLiteral("/Pictures/") +
                        velmora::components::GallerySavingPicture::imageFile());
    QVERIFY(answerOk ? m_h->popups().pressOk() : m_h->popups().pressCancel());
    if (saved) {
        // Saving may end after the button press returns, so the file is waited for. In the other
        // branch a fixed wait gives an unwanted save the time to show up.
        QTRY_COMPARE(pictures.entryList(QDir::Files).size(), 1);
    } else {
        QTest::qWait(200);
        QCOMPARE(pictures.entryList(QDir::Files).size(), 0);
    }
}

void NewsTest::backgroundDropsPictures()
{
    auto* screen = openNews({newsItem("V", 11)});
    QVERIFY(screen);
    CacheManager::instance().addToCache(velmora::utils::CacheKey::url(QStringLiteral("http://x/n.png")),
                                        QImage(4, 4, QImage::Format_RGB32), News::PictureGroup);
    // Shows that the picture really is in the group, so that the 0 after suspending comes from the
    // suspension.
    QCOMPARE(CacheManager::instance().entryCount(News::PictureGroup), 1);
    m_h->application()->lifecycle()->simulate(Qt::ApplicationSuspended);
    QCOMPARE(CacheManager::instance().entryCount(News::PictureGroup), 0);
    m_h->application()->lifecycle()->simulate(Qt::ApplicationActive);
    QCOMPARE(m_server->callCount(kGetAllNews), 1); // coming back loads nothing
}

void NewsTest::detailsKeepPortraitOnPhones_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("state");
    QTest::newRow("phone") << DeviceFactsScope::android(480, 800, 240) << "portrait";
    QTest::newRow("tablet") << DeviceFactsScope::android(1280, 800, 160) << "landscape";
}

void NewsTest::detailsKeepPortraitOnPhones()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, state);
    DeviceFactsScope scope(facts);
    auto* details = openDetails(newsItem("V", 11));
    QVERIFY(details);
    // Asks for the turn directly, as an offscreen window does not rotate. The phone must refuse
    // the new "landscape" and stay in "portrait", while the tablet follows it.
    details->stateChanged(QStringLiteral("portrait"), QStringLiteral("landscape"), true);
    QCOMPARE(details->viewState(), state);
}

// The test class with its Q_OBJECT stands in this source and not in a header, so the moc output is
// included at the end, after the class is complete. Without it the program would lack the class's
// meta-object, through which QTest finds the slots.
QTEST_MAIN(NewsTest)
#include "tst_news.moc"
