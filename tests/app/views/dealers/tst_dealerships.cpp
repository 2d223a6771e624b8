// The dealer list and a dealer's screen over the sample catalogue, in an offscreen window: the rows by device
// class, the texts of the details, the links opened outside (a recording opener in place of the browser and the
// dialler), the picture of the place loaded over HTTP from the sample server, and the held press that offers to
// save it.

#include "app/beans/AllDataBean.h"
#include "app/model/DataModel.h"
#include "app/renderers/DealerShipsItemRenderer.h"
#include "app/views/Dealerships.h"
#include "app/views/DealershipsDetails.h"
#include "app/views/DealershipsDetailsInnerClass0.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QTcpServer>
#include <QTest>

#include <memory>

using qor::model::DataModel;
using qor::renderers::DealerShipsItemRenderer;
using qor::testsupport::plain;
using qor::views::Dealerships;
using qor::views::DealershipsDetails;
using qor::views::DealershipsDetailsInnerClass0;
using runtime::collections::ObservableList;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;
using velmora::components::LazyImage;
using velmora::utils::CacheManager;

namespace {

// Name at the bottom of the navigator's stack before a test pushes anything. The expected stacks
// start with it, so a list on screen reads as {FirstScreen, Dealerships}.
const QString kFirstScreen = QStringLiteral("FirstScreen");

// Builds a dealer from three default fields plus the given ones. The given fields are appended
// after the defaults, and a repeated name replaces the default: {"name", "Without icon"} follows
// "QOR Test" in the list, and the row then shows "Without icon". Fields that are not given, such
// as icon or telephone, stay absent, which several tests depend on.
QVariant dealerWith(const QList<QPair<QString, QVariant>>& fields)
{
    QList<QPair<QString, QVariant>> all = {{"name", "QOR Test"}, {"city", "Byblos"}, {"address", "Old Souk 1"}};
    all += fields;
    return plain(all);
}

} // namespace

// Each test gets fresh screens and a fresh recording opener from init(). Tests that need another
// device take those screens down again and set them up under their own device facts, because sizes
// and pictures depend on the facts in force when a screen is made. The sample catalogue is not
// loaded by default; a test that needs it calls loadSampleCatalogue() before pushing a screen.
class DealershipsTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listShowsTheCataloguesDealers();
    void rowsByDeviceClass_data();
    void rowsByDeviceClass();
    void noCatalogueGivesAnEmptyList();
    void tapOpensTheDealerAndBackDecodesTheIconsAgain();
    void detailTexts_data();
    void detailTexts();
    void hoursStartByDeviceClass_data();
    void hoursStartByDeviceClass();
    void linksOpenOnlyWithTheirSchemes_data();
    void linksOpenOnlyWithTheirSchemes();
    void pictureOfThePlaceLoadsAndOffersToSave();
    void noPromptWhileLoadingOrFailed_data();
    void noPromptWhileLoadingOrFailed();

private:
    void loadSampleCatalogue();
    DealershipsDetails* openDetails(const QVariant& dealer);
    QList<DealerShipsItemRenderer*> rows(QQuickItem* screen) const;

    // Declared before the override that is given its raw pointer, so that even without cleanup()
    // the override would be destroyed first.
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<UrlOpener::Override> m_openerOverride;
};

void DealershipsTest::initTestCase()
{
    // The base size that the font checks read back and add to: with 24, a dealer's name in the
    // list is 27 pixels and the headings of the details are 29. Set once, since nothing in this
    // class changes it.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void DealershipsTest::init()
{
    // The recorder is in place before any screen exists, so a tap on a link in a test ends in its
    // lists and starts neither browser nor dialler.
    m_opener = std::make_unique<RecordingUrlOpener>();
    m_openerOverride = std::make_unique<UrlOpener::Override>(m_opener.get());
    QVERIFY(setUpScreens());
}

void DealershipsTest::cleanup()
{
    // The screens go first, while the cache and the opener they use are still there. The override
    // is reset before the recorder, because it was handed the recorder's raw pointer and must not
    // outlast it.
    tearDownScreens();
    // The cache manager is shared by all tests of the process. Icons left in this group would
    // upset the next test that waits for exactly four entries.
    CacheManager::instance().clearCache(DealerShipsItemRenderer::CacheGroup);
    m_openerOverride.reset();
    m_opener.reset();
}

// Encodes the sample server's catalogue and decodes it again, so the screens work on objects as
// they come out of the codec and not on the server's own beans. A failed check here marks the test
// as failed but ends just this helper, not the test that called it.
void DealershipsTest::loadSampleCatalogue()
{
    // As the app decodes the server's answer.
    const auto answer = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    QVERIFY2(!answer.hasError(), qPrintable(answer.errorString()));
    // Handing over the decoded answer is also what fills showrooms(), which the list takes its
    // dealers from; the next check makes sure of it.
    DataModel::instance().setDataList(runtime::amf::objectOf(answer.value));
    QVERIFY(DataModel::instance().showrooms());
}

// Pushes the details directly, without the list, with the dealer as the view's data. The result is
// null if the pushed view is of another class, so callers check it before use.
DealershipsDetails* DealershipsTest::openDetails(const QVariant& dealer)
{
    return qobject_cast<DealershipsDetails*>(m_h->push(ViewClass::of<DealershipsDetails>(), dealer));
}

// Collects the dealer rows below a screen by walking the tree of visual children breadth first.
// Rows are found by their class, at whatever depth the list puts them. With no rows the result is
// empty. The tree is walked afresh on each call, so the tests can poll this until the rows have
// been made.
QList<DealerShipsItemRenderer*> DealershipsTest::rows(QQuickItem* screen) const
{
    QList<DealerShipsItemRenderer*> found;
    QList<QQuickItem*> pending{screen};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (auto* row = qobject_cast<DealerShipsItemRenderer*>(item))
            found.append(row);
        pending += item->childItems();
    }
    // The order of child items need not be the order on screen, so the rows are sorted from top to
    // bottom. Scene coordinates make rows with different parents comparable. After this,
    // rows(list).at(1) is the second dealer the customer sees.
    std::sort(found.begin(), found.end(),
              [](auto* a, auto* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return found;
}

// ---- the list

void DealershipsTest::listShowsTheCataloguesDealers()
{
    loadSampleCatalogue();
    auto* list = qobject_cast<Dealerships*>(m_h->push(ViewClass::named(QStringLiteral("Dealerships"))));
    QVERIFY(list);
    QCOMPARE(list->title(), QStringLiteral("DEALERS"));
    // Both sides are pointers: the list shows the data model's own list of dealers, not a copy of
    // it.
    QCOMPARE(list->dataProvider(), DataModel::instance().showrooms());
    // Polled, since the rows may be made some time after push() has returned.
    QTRY_COMPARE(rows(list).size(), DataModel::instance().showrooms()->size());
    QStringList names;
    for (auto* row : rows(list)) {
        names.append(row->nameText());
        QVERIFY(row->iconShown()); // every sample dealer has icon bytes
    }
    QCOMPARE(names, (QStringList{"QOR Beirut Showroom", "QOR Jounieh", "QOR Tripoli", "QOR Saida Trucks & Buses"}));
    // One entry for each of the four sample dealers. Icons are keyed by their bytes, so this also
    // needs four different icons in the sample catalogue; two equal ones would share an entry.
    QTRY_COMPARE(CacheManager::instance().entryCount(DealerShipsItemRenderer::CacheGroup), 4);
}

// One device per class of row. The name starts 20 past the icon's greatest width on the first two
// (100 + 20 = 120, 160 + 20 = 180) and 52 past it on the dense one (288 + 52 = 340), which is also
// the one with an icon height of its own.
void DealershipsTest::rowsByDeviceClass_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<qreal>("nameLeft");
    QTest::addColumn<qreal>("iconWidth");
    QTest::addColumn<qreal>("iconHeight"); // 0: the row's
    QTest::addColumn<qreal>("rowHeight");

    QTest::newRow("small") << qreal(160) << 320 << 480 << "arrow160" << qreal(120) << qreal(100) << qreal(0)
                           << qreal(70);
    QTest::newRow("ordinary") << qreal(240) << 480 << 800 << "arrow" << qreal(180) << qreal(160) << qreal(0)
                              << qreal(120);
    QTest::newRow("dense") << qreal(540) << 1080 << 1920 << "arrow400" << qreal(340) << qreal(288) << qreal(200)
                           << qreal(260);
}

void DealershipsTest::rowsByDeviceClass()
{
    QFETCH(qreal, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, arrow);
    QFETCH(qreal, nameLeft);
    QFETCH(qreal, iconWidth);
    QFETCH(qreal, iconHeight);
    QFETCH(qreal, rowHeight);
    // init() has already made screens for the default device. They are replaced here, with the new
    // facts set in between, so that nothing measured below was laid out for the old ones. The
    // scope is local and ends with this function, before cleanup() takes the screens down.
    tearDownScreens();
    qor::testsupport::DeviceFactsScope facts(
        {QStringLiteral("linux 3.4"), QStringLiteral("AND 6.4"), dpi, width, height});
    QVERIFY(setUpScreens());
    // The first dealer has icon bytes that are no picture, so the measures checked below come from
    // the device class and not from the size of a decoded image. The second has no icon field at
    // all.
    DataModel::instance().setShowrooms(ObservableList::create(
        {dealerWith({{"icon", runtime::amf::wrap(runtime::amf::BytesPtr(new QByteArray("not decoded")))}}),
         dealerWith({{"name", "Without icon"}})}));
    auto* list = m_h->push(ViewClass::named(QStringLiteral("Dealerships")));
    QTRY_COMPARE(rows(list).size(), 2);
    auto* withIcon = rows(list).at(0);
    auto* without = rows(list).at(1);
    QCOMPARE(withIcon->arrowPictureName(), arrow);
    QCOMPARE(withIcon->nameLeft(), nameLeft);
    QCOMPARE(withIcon->iconMaxWidth(), iconWidth);
    QCOMPARE(withIcon->iconMaxHeight(), iconHeight);
    QCOMPARE(withIcon->height(), rowHeight);
    // Three above the base size in every device class: 24 + 3 = 27.
    QCOMPARE(withIcon->nameFontSize(),
             int(runtime::ui::StyleRegistry::instance().value("global", "fontSize").toInt() + 3));
    // Without an icon the name moves to the left edge, at 10 whatever the device class, instead of
    // leaving the icon's column empty.
    QVERIFY(!without->iconShown());
    QCOMPARE(without->nameLeft(), qreal(10));
    QCOMPARE(without->nameText(), QStringLiteral("Without icon"));
}

void DealershipsTest::noCatalogueGivesAnEmptyList()
{
    // Depends on no catalogue being left over from an earlier test. The data model may hold no
    // list or an empty one; the screen has to cope with both.
    QVERIFY(!DataModel::instance().showrooms() || DataModel::instance().showrooms()->isEmpty());
    auto* list = qobject_cast<Dealerships*>(m_h->push(ViewClass::named(QStringLiteral("Dealerships"))));
    QVERIFY(list);
    // Even then the screen has a list of its own to show, with no entries, rather than a null one.
    QVERIFY(list->dataProvider());
    QCOMPARE(list->dataProvider()->size(), 0);
    QCOMPARE(rows(list).size(), 0);
}

// Follows the rows' icons through the cache: decoded when the list opens, dropped when the details
// replace it, decoded again when the back key returns to it. The checks on the stack in between
// show which screen is active at each step.
void DealershipsTest::tapOpensTheDealerAndBackDecodesTheIconsAgain()
{
    loadSampleCatalogue();
    auto& cache = CacheManager::instance();
    auto* list = qobject_cast<Dealerships*>(m_h->push(ViewClass::named(QStringLiteral("Dealerships"))));
    QVERIFY(list);
    QTRY_COMPARE(cache.entryCount(DealerShipsItemRenderer::CacheGroup), 4);
    // The click goes to where the row is at that moment, so the test waits until the list has
    // stopped moving.
    QTRY_COMPARE(list->list()->y(), qreal(0)); // slid in
    // A running total, so the later check compares against this value and not against a fixed
    // number.
    const int decoded = cache.decodeCount();

    // The second row from the top is entry 1 of showrooms(), the dealer named QOR Jounieh.
    QVERIFY(m_h->click(rows(list).at(1)));
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Dealerships", "DealershipsDetails"}));
    auto* details = m_h->activeAs<DealershipsDetails>();
    QVERIFY(details);
    // Compares the objects behind the two values: the details work on the very dealer from the
    // catalogue, not on one that merely has the same fields.
    QCOMPARE(qor::testsupport::objectIn(details->dealer()),
             qor::testsupport::objectIn(DataModel::instance().showrooms()->at(1)));
    QCOMPARE(details->title(), QStringLiteral("QOR Jounieh"));
    // Leaving the list emptied the rows' group (the details' picture may have come into it since).
    QVERIFY(!cache.contains(velmora::utils::CacheKey::bytes(runtime::amf::bytesOf(
                                runtime::amf::field(DataModel::instance().showrooms()->at(0), "icon"))),
                            DealerShipsItemRenderer::CacheGroup));

    m_h->pressBackKey();
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Dealerships"}));
    // At least four more, not exactly four, because the details' picture may have been decoded and
    // counted in the meantime. From a total of 4 before the tap, 8 or more is expected here.
    QTRY_VERIFY(cache.decodeCount() >= decoded + 4); // the list made again decodes its icons again
    QTRY_VERIFY(cache.contains(velmora::utils::CacheKey::bytes(runtime::amf::bytesOf(
                                   runtime::amf::field(DataModel::instance().showrooms()->at(0), "icon"))),
                               DealerShipsItemRenderer::CacheGroup));
}

// ---- the details

void DealershipsTest::detailTexts_data()
{
    // The dealer goes in as the view's data; the other columns are the texts expected on screen.
    // An empty hours list means that no row of opening hours is made.
    QTest::addColumn<QVariant>("dealer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("brands");
    QTest::addColumn<QStringList>("hours"); // "day|hours"

    // Each entry is {day, opening, closing}, made into a plain object with those three fields and
    // wrapped as a list the way the codec delivers one.
    const auto hours = [](const QList<QStringList>& entries) {
        QVariantList list;
        for (const auto& entry : entries)
            list.append(plain({{"day", entry.at(0)}, {"openingHours", entry.at(1)}, {"closingHours", entry.at(2)}}));
        return runtime::amf::wrap(ObservableList::create(list));
    };
    // City and address are joined with nothing between them: "Byblos" and "Old Souk 1" give
    // "ByblosOld Souk 1". The hours are taken as they stand too: "saturday " keeps its small
    // letter and its trailing space, and "9" and "13h" become "9 - 13h".
    QTest::newRow("city runs into the address")
        << dealerWith({{"brandsName", "Velar, Kestrel"},
                       {"expandedOpeningHours", hours({{"Monday", "08:30", "18:00"}, {"saturday ", "9", "13h"}})}})
        << "QOR Test"
        << "ByblosOld Souk 1"
        << "Velar, Kestrel" << QStringList{"Monday|08:30 - 18:00", "saturday |9 - 13h"};
    // Server texts with tags or entities must appear character by character, in the title and in
    // the joined address as well as in the brands.
    QTest::newRow("markup shows as text")
        << plain({{"name", "<b>Bold</b>"}, {"city", "<i>"}, {"address", "&amp;"}, {"brandsName", "<img src=x>"}})
        << "<b>Bold</b>"
        << "<i>&amp;"
        << "<img src=x>" << QStringList{};
    QTest::newRow("nothing but a name") << plain({{"name", "Bare"}}) << "Bare"
                                        << ""
                                        << "" << QStringList{};
    // A null field counts as a missing one. The title falls back to "DEALER", the null city adds
    // nothing in front of "Main Road", and null hours make no rows.
    QTest::newRow("null fields") << plain({{"name", runtime::amf::null()},
                                           {"city", runtime::amf::null()},
                                           {"address", "Main Road"},
                                           {"expandedOpeningHours", runtime::amf::null()}})
                                 << "DEALER"
                                 << "Main Road"
                                 << "" << QStringList{};
}

void DealershipsTest::detailTexts()
{
    QFETCH(QVariant, dealer);
    QFETCH(QString, title);
    QFETCH(QString, address);
    QFETCH(QString, brands);
    QFETCH(QStringList, hours);
    auto* details = openDetails(dealer);
    QVERIFY(details);
    QCOMPARE(details->title(), title);
    QCOMPARE(details->childProperty(QStringLiteral("cityAdress"), "text").toString(), address);
    // The text property returns the same string whatever the format, so the comparison above
    // cannot tell whether markup would be rendered. The format has to be checked by itself.
    QCOMPARE(details->childProperty(QStringLiteral("cityAdress"), "textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(details->childProperty(QStringLiteral("showroomBrands"), "text").toString(), brands);
    m_h->settle();
    QStringList shown;
    // The rows are named hoursRow0, hoursRow1 and so on without gaps. The loop ends at the first
    // name not found, so comparing the collected list also proves the number of rows.
    for (int i = 0;; ++i) {
        auto* row = qobject_cast<DealershipsDetailsInnerClass0*>(
            qor::testsupport::itemNamed(details, QStringLiteral("hoursRow%1").arg(i)));
        if (!row)
            break;
        shown.append(row->childProperty(QStringLiteral("day"), "text").toString() + '|' +
                     row->childProperty(QStringLiteral("hours"), "text").toString());
    }
    QCOMPARE(shown, hours);
    // With the base size of 24, both headings are 29 pixels.
    const int base = runtime::ui::StyleRegistry::instance().value("global", "fontSize").toInt();
    QCOMPARE(details->childProperty(QStringLiteral("locationName"), "font").value<QFont>().pixelSize(), base + 5);
    QCOMPARE(details->childProperty(QStringLiteral("locationHours"), "font").value<QFont>().pixelSize(), base + 5);
    // The picture component exists even for a dealer without a picture; it just stays in its empty
    // state.
    QVERIFY(details->lazyImageClass());
    QCOMPARE(details->lazyImageClass()->state(), LazyImage::Empty); // no locationPic: nothing loaded
}

// A left of -1 is what hoursLeftForDevice() itself returns for a device without a fixed place for
// the hours. buttonFont is a difference: -3 on the small Android screen means 24 - 3 = 21 pixels.
void DealershipsTest::hoursStartByDeviceClass_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("left");
    QTest::addColumn<int>("buttonFont"); // against the base size

    QTest::newRow("android large") << "linux 3.4" << qreal(320) << 1200 << 1920 << qreal(65) << 0;
    QTest::newRow("android dense and large") << "linux 3.4" << qreal(480) << 1080 << 1920 << qreal(90) << 0;
    QTest::newRow("android small") << "linux 3.4" << qreal(160) << 320 << 480 << qreal(-1) << -3;
    QTest::newRow("iphone") << "iphone os 7.0" << qreal(326) << 640 << 1136 << qreal(70) << 0;
    QTest::newRow("ipad") << "ipad os 7.0" << qreal(132) << 768 << 1024 << qreal(-1) << 0;
}

void DealershipsTest::hoursStartByDeviceClass()
{
    QFETCH(QString, os);
    QFETCH(qreal, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qreal, left);
    QFETCH(int, buttonFont);
    tearDownScreens();
    qor::testsupport::DeviceFactsScope facts({os, QStringLiteral("6.4"), dpi, width, height});
    QVERIFY(setUpScreens());
    // A static function that depends on the device facts alone, so it can be checked before the
    // details are opened.
    QCOMPARE(DealershipsDetailsInnerClass0::hoursLeftForDevice(), left);
    auto* details = openDetails(dealerWith(
        {{"expandedOpeningHours", runtime::amf::wrap(ObservableList::create(
                                      {plain({{"day", "Mon"}, {"openingHours", "8"}, {"closingHours", "5"}})}))}}));
    QVERIFY(details);
    m_h->settle();
    auto* row = qobject_cast<DealershipsDetailsInnerClass0*>(qor::testsupport::itemNamed(details, "hoursRow0"));
    QVERIFY(row);
    // At that place, unless the day's text reaches further: the hours never cover it.
    QQuickItem* day = row->child(QStringLiteral("day"));
    // The first place free for the hours: where the day's text ends at its natural width, plus a
    // gap of 16. On the iPhone, with its fixed place of 70, a day at 0 that is 40 wide ends at 56
    // and the hours start at 70; one that is 60 wide ends at 76 and pushes them to 76.
    const qreal dayEnd = day->x() + day->implicitWidth() + 16;
    // With a fixed place the exact position is known. Without one, all that is checked is that the
    // hours start clear of the day's text.
    if (left >= 0)
        QCOMPARE(row->child(QStringLiteral("hours"))->x(), std::max(left, dayEnd));
    else
        QVERIFY(row->child(QStringLiteral("hours"))->x() >= dayEnd);
    const int base = runtime::ui::StyleRegistry::instance().value("global", "fontSize").toInt();
    QCOMPARE(details->buttonFontSize(), base + buttonFont);
}

// Each row tries one map link and one telephone number, which do not affect each other. Map links
// are opened with http or https and a host, and refused otherwise. Telephone texts are reduced to
// what can be dialled and put behind "tel:".
void DealershipsTest::linksOpenOnlyWithTheirSchemes_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("telephone");
    QTest::addColumn<QString>("mapOpened"); // empty: refused
    QTest::addColumn<QString>("telOpened"); // empty: nothing dialled

    // The spaces go but the leading plus stays: "+961 1 400100" becomes tel:+9611400100.
    QTest::newRow("sample dealer") << "https://maps.example.com/?q=QOR+Beirut"
                                   << "+961 1 400100"
                                   << "https://maps.example.com/?q=QOR+Beirut"
                                   << "tel:+9611400100";
    // Brackets and hyphens are dropped like spaces, and the leading zero is kept.
    QTest::newRow("plain http") << "http://maps.example.com/x"
                                << "(09) 640-200"
                                << "http://maps.example.com/x"
                                << "tel:09640200";
    // The # is part of what is dialled, so it is kept, but written as %23: a bare # would begin
    // the fragment of the URL and cut the number off after 06430.
    QTest::newRow("script") << "javascript:alert(1)"
                            << "06 430#300"
                            << ""
                            << "tel:06430%23300";
    // A number that already has the prefix does not get a second one.
    QTest::newRow("a file") << "file:///etc/passwd"
                            << "tel:06 430 300"
                            << ""
                            << "tel:06430300";
    // A scheme that suits the telephone button is still refused for the map. In the telephone
    // field "sms:" does not survive: the digits that remain are dialled with tel.
    QTest::newRow("a dialler link as map") << "tel:123"
                                           << "sms:06"
                                           << ""
                                           << "tel:06";
    QTest::newRow("mail") << "mailto:a@example.com"
                          << ""
                          << ""
                          << "";
    // An allowed scheme is not enough for a map link, the host must be there as well. A telephone
    // text without any digits, like "none", dials nothing.
    QTest::newRow("no host") << "https:///path"
                             << "none"
                             << ""
                             << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

// Taps both buttons of one details screen in turn and reads from the recorder what was opened and
// what was refused.
void DealershipsTest::linksOpenOnlyWithTheirSchemes()
{
    QFETCH(QString, map);
    QFETCH(QString, telephone);
    QFETCH(QString, mapOpened);
    QFETCH(QString, telOpened);
    auto* details = openDetails(dealerWith({{"urlGoogleMap", map}, {"telephone", telephone}}));
    QVERIFY(details);
    QVERIFY(m_h->click(QStringLiteral("showOnMap")));
    QCOMPARE(m_opener->opened().size(), mapOpened.isEmpty() ? 0 : 1);
    // A refused map link is recorded unchanged, exactly once, and nothing is opened in its place.
    if (!mapOpened.isEmpty())
        QCOMPARE(m_opener->opened().constLast().url.toString(), mapOpened);
    else
        QCOMPARE(m_opener->refusedLinks(), QStringList{map});
    // Starts the recorder afresh, so the counts below belong to the telephone button alone.
    m_opener->clear();
    QVERIFY(m_h->click(QStringLiteral("contactStore")));
    QCOMPARE(m_opener->opened().size(), telOpened.isEmpty() ? 0 : 1);
    // Compared in its fully encoded form, in which the %23 of a # is spelled out.
    if (!telOpened.isEmpty())
        QCOMPARE(m_opener->opened().constLast().url.toString(QUrl::FullyEncoded), telOpened);
    // A text with nothing to dial never reaches the opener; it is not handed over and then
    // refused. This is why the list is empty in every row, including those where nothing was
    // opened.
    QVERIFY(m_opener->refusedLinks().isEmpty());
    QCOMPARE(m_h->navigator()->activeView(), details);
}

void DealershipsTest::pictureOfThePlaceLoadsAndOffersToSave()
{
    loadSampleCatalogue();
    const QVariant dealer = DataModel::instance().showrooms()->at(0);
    const QString url = runtime::amf::field(dealer, "locationPic").toString();
    // The picture has to come from the local sample server, otherwise the test would depend on the
    // network.
    QVERIFY(url.startsWith(m_server->origin()));
    auto* details = openDetails(dealer);
    QVERIFY(details);
    LazyImage* picture = details->lazyImageClass();
    QVERIFY(picture);
    QCOMPARE(picture->url(), url);
    QCOMPARE(picture->group(), QStringLiteral("_DealerShipsItemRenderer"));
    QCOMPARE(picture->folder(), QStringLiteral("Qor/Dealers/"));
    // The picture travels over HTTP and is then decoded, hence the longer wait. The press checks
    // below need it showing, since no question is offered in other states.
    QTRY_COMPARE_WITH_TIMEOUT(picture->state(), LazyImage::Showing, 10000);
    QVERIFY(!picture->picture().isNull());

    // Released before the delay: no question.
    QTimer* timer = details->saveTimer();
    // Checked before the test shortens it: the customer has to hold the picture for one second.
    // Single shot, so one hold asks one question.
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isSingleShot());
    QQuickItem* area = m_h->find(QStringLiteral("pictureArea"));
    QVERIFY(area);
    m_h->settle();
    // Mouse events are sent to the window, so the centre is mapped from the area to the scene.
    // This comes after settle(), once the layout has its final geometry.
    const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    // Press and release follow each other directly, far below the second. The release must stop
    // the timer, or the question would come up after the finger has gone.
    QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(timer->isActive());
    QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, centre);
    QVERIFY(!timer->isActive());
    QCOMPARE(m_h->popups().count(), 0);

    // Held until the timer fires: the question; Cancel saves nothing, OK saves.
    timer->setInterval(30);
    // Cancel comes first because it leaves no popup behind. After OK the "Saved" message stays up,
    // and a second pass would find it in place of the question.
    for (bool ok : {false, true}) {
        QTest::mousePress(m_h->window(), Qt::LeftButton, {}, centre);
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), QStringLiteral("Do you want to save this picture?"));
        QCOMPARE(m_h->popups().buttons(), (QStringList{"OK", "Cancel"}));
        // The timer has fired and, being single shot, is idle again while the question is open.
        QVERIFY(!timer->isActive());
        QVERIFY(ok ? m_h->popups().pressOk() : m_h->popups().pressCancel());
        // Released after the answer, so that the next pass begins with a new press.
        QTest::mouseRelease(m_h->window(), Qt::LeftButton, {}, centre);
        // Cancel leaves no popup, OK leads to "Saved", and this wait accepts either. What the last
        // pass, the one with OK, must end in is checked after the loop.
        QTRY_VERIFY(m_h->popups().count() == 0 || m_h->popups().message() == QStringLiteral("Saved"));
    }
    QTRY_COMPARE(m_h->popups().message(), QStringLiteral("Saved"));
}

void DealershipsTest::noPromptWhileLoadingOrFailed_data()
{
    QTest::addColumn<bool>("failing");
    QTest::newRow("still loading") << false;
    QTest::newRow("failed") << true;
}

// Brings the picture into a state other than showing, then calls the press handler directly. The
// question is prevented at its start: the timer is not even started.
void DealershipsTest::noPromptWhileLoadingOrFailed()
{
    QFETCH(bool, failing);
    QTcpServer silent; // takes the connection and never answers
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    // Nobody listens on the unused port, so the connection is refused and the picture fails. The
    // silent server does listen, so the connection is made, the request stays unanswered and the
    // picture goes on loading.
    const QString url =
        failing ? QStringLiteral("http://127.0.0.1:%1/p.png").arg(qor::testsupport::SampleServerFixture::unusedPort())
                : QStringLiteral("http://127.0.0.1:%1/p.png").arg(silent.serverPort());
    auto* details = openDetails(dealerWith({{"locationPic", url}}));
    QVERIFY(details);
    LazyImage* picture = details->lazyImageClass();
    if (failing)
        QTRY_COMPARE(picture->state(), LazyImage::Failed);
    else
        QTRY_VERIFY(picture->isBusy());
    // Ten milliseconds, so that a timer started by mistake would not need a whole second to show
    // itself.
    details->saveTimer()->setInterval(10);
    details->picture_pressHandler();
    QVERIFY(!details->saveTimer()->isActive());
    QCOMPARE(m_h->popups().count(), 0);
    // A release without a running timer must be harmless too, as it follows every press on a
    // picture that is not showing.
    details->picture_releaseHandler();
}

// The test class is declared in this source file and not in a header, so its generated meta-object
// code has to be included here, after the class.
QTEST_MAIN(DealershipsTest)
#include "tst_dealerships.moc"
