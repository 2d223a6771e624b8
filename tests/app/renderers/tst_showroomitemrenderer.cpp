// The catalogue row: which controls each kind of item turns on, the brand links and what they open, the price
// texts, the pictures (logo bytes, URL pictures from the sample server, no request without a URL), and the
// device tables of sizes and fonts. The items are the sample server's catalogue, decoded from its answers.

#include "BuildSettings.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/ItemBean.h"
#include "app/beans/ProductBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/renderers/ShowroomItemRenderer.h"
#include "app/views/BrandsList.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ItemWindow.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPropertyAnimation>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::ItemBean;
using qor::beans::ProductBean;
using qor::renderers::ShowroomItemRenderer;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::itemNamed;
using qor::testsupport::nameOf;
using qor::testsupport::nodeAt;
using qor::testsupport::SampleServerFixture;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using runtime::amf::ListPtr;
using runtime::device::DeviceFacts;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using velmora::components::LazyImage;
using velmora::utils::CacheManager;
using Kind = ShowroomItemRenderer::Kind;

namespace {

// Passes every request on and keeps what was asked for.
class CountingAccessManager : public QNetworkAccessManager {
public:
    // In order of request. init() empties the list, so the counts in a test cover that test's data
    // row alone.
    QList<QUrl> urls;

protected:
    // QNetworkAccessManager sends its get, post and similar calls through this virtual, so one
    // override sees them whatever the caller used.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        // Noted before the request is passed on, so one that fails later is counted too.
        urls.append(request.url());
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};

// One social entry as the catalogue sends it; a null text is a missing URL.
struct Social {
    // Compared exactly, letter case included, with the name of the brand whose row is drawn.
    QString brand;
    QString facebook;
    QString twitter;
};

// Builds an untyped AMF object with the three fields that the row looks up by name. The shared
// pointer owns the object; the raw pointer beside it only serves to fill it.
QVariant socialEntry(const Social& social)
{
    runtime::amf::ObjectPtr object(new runtime::amf::GenericObject);
    auto* entry = static_cast<runtime::amf::GenericObject*>(object.data());
    entry->set(QStringLiteral("brandName"), social.brand);
    // A null QString becomes an AMF null, while an empty one stays an empty text. The tables use
    // both forms, and neither may turn a link on.
    entry->set(QStringLiteral("facebookUrl"),
               social.facebook.isNull() ? runtime::amf::null() : QVariant(social.facebook));
    entry->set(QStringLiteral("twitterUrl"), social.twitter.isNull() ? runtime::amf::null() : QVariant(social.twitter));
    return runtime::amf::wrap(object);
}

// A copy of a value as the app decodes it from the wire.
QVariant overTheWire(const QVariant& value)
{
    // Encoding and decoding also yields an independent object, so a test may change the result
    // without touching its source.
    const auto result = runtime::amf::decode(runtime::amf::encode(value));
    // A decoding error becomes an invalid QVariant.
    return result.hasError() ? QVariant() : result.value;
}

// QImage comparison takes the pixel format into account, and the same picture may be held in
// different formats after decoding and caching. Both sides are brought to ARGB32 first.
QImage normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

const QString kFacebook = QStringLiteral("https://www.facebook.com/StradaOfficial");
const QString kTwitter = QStringLiteral("https://twitter.com/Strada");

} // namespace

// QTest keeps column values by meta type, both for Social and for QList<Social>. The macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Social)

class TestShowroomItemRenderer : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once before the first test. init() and cleanup() run around each data row,
    // so a row starts with a fresh data model and a fresh window.
    void initTestCase();
    void init();
    void cleanup();

    void rowKinds_data();
    void rowKinds();
    void brandLogo();
    void urlPictures_data();
    void urlPictures();
    void noPictureAddress_data();
    void noPictureAddress();
    void productRows_data();
    void productRows();

    void geometryTable_data();
    void geometryTable();
    void productFontTable_data();
    void productFontTable();
    void rowHeight_data();
    void rowHeight();

    void linkTaps_data();
    void linkTaps();

    void renders_data();
    void renders();

private:
    ShowroomItemRenderer* row(const QVariant& item);

    // Members are destroyed in reverse order: the window goes first, then the server, and the
    // folders last.
    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<SampleServerFixture> m_server;
    // Owned through the QObject parent set in initTestCase(), not by a smart pointer; LazyImage is
    // handed the same object.
    CountingAccessManager* m_network = nullptr;
    std::unique_ptr<qor::testsupport::ItemWindow> m_window;
    QVariant m_product; // a product of the sample server, decoded
};

void TestShowroomItemRenderer::initTestCase()
{
    // Without a fixed locale the grouping and decimal signs in texts such as "$12,345.67" would
    // follow the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the price texts' conventions
    m_folders = std::make_unique<TempFolders>();
    m_server = std::make_unique<SampleServerFixture>();
    QVERIFY(m_server->isRunning());
    model::DataModel::setEndpointForTests(m_server->endpoint());
    m_network = new CountingAccessManager;
    m_network->setParent(this);
    // Replaces the manager the pictures load through, which is what makes "no request was sent"
    // something a test can check.
    LazyImage::setNetworkAccessManager(m_network);
    // Read straight from the store in this process, so it adds nothing to the recorded requests.
    const auto products = m_server->store().catalogue().productsOfCategory(1);
    QVERIFY(products && !products->isEmpty());
    m_product = overTheWire(products->at(0));
    // Confirms that the decoded value arrives as a typed ProductBean and not as a generic object;
    // the product tests call its setters.
    QVERIFY(runtime::collections::itemAs<ProductBean>(m_product));
}

void TestShowroomItemRenderer::init()
{
    model::DataModel::resetForTesting();
    // Decoded anew for each data row. Tests overwrite parent names, logos and picture addresses in
    // the catalogue's beans, and those changes must not reach the next row.
    const QVariant answer =
        overTheWire(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData())));
    model::DataModel::instance().setDataList(runtime::amf::objectOf(answer));
    QVERIFY(model::DataModel::instance().categories());
    auto& styles = runtime::ui::StyleRegistry::instance();
    // The base for the font expectations: 24 + 6 = 30 for ordinary rows. renders() sets other
    // values, so it is put back here each time.
    styles.setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
    // rowHeight() and renders() leave a height behind. Unsetting it brings back the default of
    // 120.
    styles.unset(ShowroomItemRenderer::StyleSelector, QStringLiteral("rowHeight"));
    m_network->urls.clear();
    m_window = std::make_unique<qor::testsupport::ItemWindow>(QSize(480, 800));
    QVERIFY(m_window->showExposed());
}

void TestShowroomItemRenderer::cleanup()
{
    // The rows go with the window, before the cache group they draw from is emptied. linkTaps()
    // has already dropped the window, in which case the reset does nothing.
    m_window.reset();
    // A picture kept from one data row would let the next one show it without a download, and the
    // request counts would be wrong.
    CacheManager::instance().clearCache(ShowroomItemRenderer::CacheGroup);
}

// A row of the list width in the test window, given its item.
ShowroomItemRenderer* TestShowroomItemRenderer::row(const QVariant& item)
{
    // The content item becomes the parent, so the row lives until the window is reset and callers
    // never delete it.
    auto* made = new ShowroomItemRenderer(m_window->contentItem());
    made->setWidth(440);
    made->setItem(item);
    // Callers read positions, visibility and texts straight after this returns, so pending work
    // has to be done by then.
    qor::testsupport::PopupDriver::settle(m_window.get());
    return made;
}

void TestShowroomItemRenderer::rowKinds_data()
{
    // A path of names through the catalogue: category, brand, model, model type.
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("parentName");   // null: as in the catalogue
    QTest::addColumn<QList<Social>>("social"); // empty with `sample` set: the catalogue's own entries
    // False replaces the catalogue's list with `social`, even when that is empty; true leaves the
    // catalogue's list alone.
    QTest::addColumn<bool>("sample");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name"); // null: the name label is hidden
    QTest::addColumn<bool>("facebook");
    QTest::addColumn<bool>("twitter");
    QTest::addColumn<bool>("zqd");

    const QString hidden;
    QTest::newRow("CARS brand: support label even with links")
        << "CARS/Velar" << QString() << QList<Social>() << true << Kind::Brand << hidden << false << false << true;
    // The Voltmoto entry is passed over, and the first Strada entry decides: its empty Twitter
    // text hides that link, although the third entry has an address. Entries for one brand are not
    // merged.
    QTest::newRow("BIKES brand, first entry Facebook only, later Twitter ignored")
        << "BIKES/Strada" << QString()
        << QList<Social>({{"Voltmoto", "https://www.facebook.com/V", "https://twitter.com/V"},
                          {"Strada", kFacebook, ""},
                          {"Strada", "", kTwitter}})
        << false << Kind::Brand << hidden << true << false << false;
    QTest::newRow("BIKES brand, Twitter only, Facebook missing")
        << "BIKES/Strada" << QString() << QList<Social>({{"Strada", QString(), kTwitter}}) << false << Kind::Brand
        << hidden << false << true << false;
    QTest::newRow("TRUCKS brand with both links")
        << "TRUCKS/Hauler" << QString() << QList<Social>() << true << Kind::Brand << hidden << true << true << false;
    QTest::newRow("BUSES brand with missing links") << "BUSES/Metroline" << QString() << QList<Social>() << true
                                                    << Kind::Brand << hidden << false << false << false;
    // The list is not empty here, but its one entry belongs to Strada, so Voltmoto gets no links.
    QTest::newRow("BIKES brand without entries")
        << "BIKES/Voltmoto" << QString() << QList<Social>({{"Strada", kFacebook, kTwitter}}) << false << Kind::Brand
        << hidden << false << false << false;
    QTest::newRow("brand name matched exactly")
        << "BIKES/Strada" << QString() << QList<Social>({{"strada", kFacebook, kTwitter}}) << false << Kind::Brand
        << hidden << false << false << false;
    // The item still sits under CARS. Changing its parent name alone turns the brand row into an
    // ordinary one, with a name label and no links.
    QTest::newRow("brand of another category")
        << "CARS/Velar"
        << "VANS" << QList<Social>() << true << Kind::Ordinary << "Velar" << false << false << false;
    // "Cars" is not "CARS": the parent name is matched with its letter case.
    QTest::newRow("category name in other letters")
        << "CARS/Kestrel"
        << "Cars" << QList<Social>() << true << Kind::Ordinary << "Kestrel" << false << false << false;
    QTest::newRow("model") << "CARS/Velar/Sprint" << QString() << QList<Social>() << true << Kind::Ordinary << "Sprint"
                           << false << false << false;
    QTest::newRow("model type") << "BIKES/Strada/Street 250/Street 250 Touring" << QString() << QList<Social>() << true
                                << Kind::Ordinary << "Street 250 Touring" << false << false << false;
}

void TestShowroomItemRenderer::rowKinds()
{
    QFETCH(QString, node);
    QFETCH(QString, parentName);
    QFETCH(QList<Social>, social);
    QFETCH(bool, sample);
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, facebook);
    QFETCH(bool, twitter);
    QFETCH(bool, zqd);

    const QVariant item = nodeAt(node);
    QVERIFY(item.isValid());
    // Has to happen before the row gets the item, since the kind is decided from the parent name.
    if (!parentName.isNull())
        runtime::collections::itemAs<ItemBean>(item)->setParentName(parentName);
    if (!sample) {
        QVariantList entries;
        for (const Social& entry : social)
            entries.append(socialEntry(entry));
        model::DataModel::instance().setSocialMediaBrandList(runtime::collections::ObservableList::create(entries));
    }

    auto* drawn = row(item);
    QCOMPARE(drawn->kind(), kind);
    // Checks both the row's own answer and the label on screen, so the two cannot drift apart.
    QCOMPARE(drawn->nameShown(), !name.isNull());
    QCOMPARE(drawn->child(QStringLiteral("itemName"))->isVisible(), !name.isNull());
    if (!name.isNull()) {
        QCOMPARE(drawn->child(QStringLiteral("itemName"))->property("text").toString(), name);
        QCOMPARE(drawn->nameFontSize(), 24 + 6);
    }
    QCOMPARE(drawn->child(QStringLiteral("facebook"))->isVisible(), facebook);
    QCOMPARE(drawn->child(QStringLiteral("twitter"))->isVisible(), twitter);
    QCOMPARE(drawn->child(QStringLiteral("zqd"))->isVisible(), zqd);
    // None of these kinds has a price, and the arrow is shown for all of them.
    QVERIFY(!drawn->child(QStringLiteral("itemPrice"))->isVisible());
    QVERIFY(drawn->child(QStringLiteral("arrow"))->isVisible());
    if (kind == Kind::Brand && node.startsWith(QLatin1String("BIKES"))) {
        // The entries kept for the taps: only the brand's own, in list order.
        for (const QVariant& entry : drawn->socialMedias()->items())
            QCOMPARE(runtime::amf::field(entry, QStringLiteral("brandName")).toString(), nameOf(item));
    }
    // Ordinary rows load their picture by address, whereas brand rows draw the logo bytes, see
    // brandLogo().
    if (kind == Kind::Ordinary)
        QCOMPARE(drawn->lazyImageClass()->url(), runtime::amf::field(item, QStringLiteral("iconUrl")).toString());
}

void TestShowroomItemRenderer::brandLogo()
{
    const QVariant brand = nodeAt("TRUCKS/Titanworks");
    const auto icon = runtime::amf::bytesOf(runtime::amf::field(brand, QStringLiteral("icon")));
    QVERIFY(icon);
    auto* drawn = row(brand);
    auto* picture = drawn->lazyImageClass()->bitmapImage();
    QTRY_COMPARE(normalized(CacheManager::instance().picture(picture)), normalized(QImage::fromData(*icon)));
    // The cache key is made from the logo bytes, and the entry belongs to the renderer's own
    // group.
    QVERIFY(CacheManager::instance().contains(velmora::utils::CacheKey::bytes(icon), ShowroomItemRenderer::CacheGroup));
    // The logo comes from the bytes: the brand's picture address is not used.
    QVERIFY(drawn->lazyImageClass()->url().isEmpty());

    // A brand without logo bytes shows an empty picture.
    const QVariant other = nodeAt("TRUCKS/Hauler");
    // The bytes are taken away but a usable address is given, so a row that fell back to the
    // address would send a request and fail the count below.
    runtime::collections::itemAs<ItemBean>(other)->setIcon({});
    runtime::collections::itemAs<ItemBean>(other)->setIconUrl(m_server->origin() + "/QorServer/images/model-101.png");
    auto* empty = row(other);
    QTest::qWait(50); // no download may start within this time: the fixed wait is the point
    QVERIFY(CacheManager::instance().picture(empty->lazyImageClass()->bitmapImage()).isNull());
    // Covers both rows of this test: neither the logo nor its absence causes a request.
    QCOMPARE(m_network->urls.size(), 0);
}

void TestShowroomItemRenderer::urlPictures_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("folder");
    // Models and products share one cache group but use different folders.
    QTest::newRow("model") << false << "Qor/ShowRoom/";
    QTest::newRow("product") << true << "Qor/ProductList/";
}

void TestShowroomItemRenderer::urlPictures()
{
    QFETCH(bool, product);
    QFETCH(QString, folder);
    const QVariant item = product ? m_product : nodeAt("CARS/Aurion/Grand");
    const QString url = runtime::amf::field(item, QStringLiteral("iconUrl")).toString();
    // Guards the test itself: the address must lead to the sample server, not to an outside host.
    QVERIFY(url.startsWith(m_server->origin()));

    auto* drawn = row(item);
    LazyImage* image = drawn->lazyImageClass();
    QCOMPARE(image->objectName(), QStringLiteral("lazyImageClass"));
    QCOMPARE(image->url(), url);
    QCOMPARE(image->group(), ShowroomItemRenderer::CacheGroup);
    QCOMPARE(image->folder(), folder);
    // The download is asynchronous, so the state is polled. The checks after it rely on the
    // picture having arrived.
    QTRY_COMPARE(image->state(), LazyImage::Showing);
    // Compares the whole list: exactly one request, to exactly this address.
    QCOMPARE(m_network->urls, QList<QUrl>({QUrl(url)}));
    QVERIFY(CacheManager::instance().contains(velmora::utils::CacheKey::url(url), ShowroomItemRenderer::CacheGroup));
    QVERIFY(!image->picture().isNull());

    // A second row of the same item finds the picture in the group: no second download.
    auto* again = row(item);
    QTRY_COMPARE(again->lazyImageClass()->state(), LazyImage::Showing);
    // Still one, counting from the start of the data row; the first row is alive and its picture
    // is cached.
    QCOMPARE(m_network->urls.size(), 1);
}

void TestShowroomItemRenderer::noPictureAddress_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QVariant>("iconUrl");
    // An empty text and a missing one are different values: this QString is empty but not null,
    // the one in the next row is null.
    QTest::newRow("model, empty text") << "CARS/Velar/Tourer" << QVariant(QStringLiteral(""));
    QTest::newRow("model, missing") << "CARS/Velar/Tourer" << QVariant(QString());
    // The empty node path selects a copy of the sample product instead of a catalogue node.
    QTest::newRow("product, empty text") << "" << QVariant(QStringLiteral(""));
}

void TestShowroomItemRenderer::noPictureAddress()
{
    QFETCH(QString, node);
    QFETCH(QVariant, iconUrl);
    const QVariant item = node.isEmpty() ? overTheWire(m_product) : nodeAt(node);
    auto* record = runtime::collections::itemAs<ItemBean>(item);
    record->setIconUrl(iconUrl.toString());
    // Shows that the setter keeps the difference between empty and null, so the check after
    // drawing says something about the row and not about the bean.
    QCOMPARE(record->iconUrl().isNull(), iconUrl.toString().isNull());

    auto* drawn = row(item);
    QTest::qWait(50); // no download may start within this time: the fixed wait is the point
    // Drawing the row has turned an empty address into null in the bean itself, not just in the
    // row.
    QVERIFY(record->iconUrl().isNull());
    QCOMPARE(drawn->lazyImageClass()->state(), LazyImage::Empty);
    QVERIFY(drawn->lazyImageClass()->url().isEmpty());
    QCOMPARE(m_network->urls.size(), 0);
    QVERIFY(drawn->nameShown());
}

void TestShowroomItemRenderer::productRows_data()
{
    // In cents: 1234567 reads as $12,345.67. An amount of whole dollars drops the decimals, so
    // 2450000 reads as $24,500, and 0 stands for no price.
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("price"); // null: no price shown
    QTest::newRow("no price") << 0 << QString();
    QTest::newRow("whole dollars") << 2450000 << "$24,500";
    QTest::newRow("with cents") << 1234567 << "$12,345.67";
    QTest::newRow("below a dollar") << 99 << "$0.99";
}

void TestShowroomItemRenderer::productRows()
{
    QFETCH(int, amount);
    QFETCH(QString, price);
    const QVariant item = overTheWire(m_product);
    auto* product = runtime::collections::itemAs<ProductBean>(item);
    // Set on the decoded copy; m_product keeps its own amount for the other tests.
    product->setTotalStartingPriceAmount(amount);
    auto* drawn = row(item);

    QCOMPARE(drawn->kind(), Kind::Product);
    auto* name = drawn->child(QStringLiteral("itemName"));
    auto* priceLabel = drawn->child(QStringLiteral("itemPrice"));
    QCOMPARE(name->property("text").toString(), product->name() + " " + QString::number(product->makeYear()));
    QVERIFY(!name->property("font").value<QFont>().bold());
    QCOMPARE(priceLabel->isVisible(), !price.isNull());
    const qreal middle = drawn->height() / 2;
    // The label's position is relative to its own parent, so its centre is mapped into the row
    // before it is compared with the row's middle.
    const qreal nameCentre = name->mapToItem(drawn, QPointF(0, name->height() / 2)).y();
    if (price.isNull()) {
        // Without a price the name moves to the vertical centre. The tolerance of one pixel allows
        // for rounding when heights are odd.
        QVERIFY(qAbs(nameCentre - middle) <= 1);
    } else {
        QCOMPARE(priceLabel->property("text").toString(), price);
        QVERIFY(nameCentre < middle);
        QVERIFY(priceLabel->mapToItem(drawn, QPointF(0, priceLabel->height() / 2)).y() > middle);
    }
}

void TestShowroomItemRenderer::geometryTable_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QList<qreal>>("limits"); // picture left, max width, max height, name left, name right inset
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("linkPicture"); // the Facebook picture
    QTest::addColumn<qreal>("linkInset");

    // These three lists follow the order given at the `limits` column. This one serves devices
    // that are neither small nor dense, the next small ones, the last those from 400 dpi.
    const QList<qreal> laidOut = {10, 160, 0, 185, 50};
    const QList<qreal> small = {5, 100, 0, 120, 50};
    const QList<qreal> dense = {20, 288, 170, 320, 20};
    QTest::newRow("Android small") << DeviceFactsScope::android(480, 800, 160) << small << "arrow160"
                                   << "facebookIcon160" << 50.0;
    QTest::newRow("Android 240 dpi") << DeviceFactsScope::android(480, 854, 240) << laidOut << "arrow"
                                     << "facebookIcon" << 50.0;
    QTest::newRow("Android 400 dpi") << DeviceFactsScope::android(1080, 1920, 400) << dense << "arrow400"
                                     << "facebookIcon400" << 100.0;
    // Platform and density act separately: the arrow takes its small variant on an iPhone too, but
    // the link picture stays plain and the link inset is 70 at every density listed here.
    QTest::newRow("iPhone small") << DeviceFactsScope::iphone(QStringLiteral("6.1"), 320, 480, 163) << small
                                  << "arrow160"
                                  << "facebookIcon" << 70.0;
    QTest::newRow("iPhone 326 dpi") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << laidOut
                                    << "arrow"
                                    << "facebookIcon" << 70.0;
    QTest::newRow("iPhone 401 dpi") << DeviceFactsScope::iphone(QStringLiteral("8.0"), 1242, 2208, 401) << dense
                                    << "arrow400"
                                    << "facebookIcon" << 70.0;
}

void TestShowroomItemRenderer::geometryTable()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QList<qreal>, limits);
    QFETCH(QString, arrow);
    QFETCH(QString, linkPicture);
    QFETCH(qreal, linkInset);
    // Must stand before the row is made, which takes its sizes from these facts, and stays in
    // force until the test returns.
    DeviceFactsScope scope(facts);
    auto* drawn = row(nodeAt("BIKES/Strada"));
    QCOMPARE(QList<qreal>({drawn->pictureLeft(), drawn->pictureMaxWidth(), drawn->pictureMaxHeight(), drawn->nameLeft(),
                           drawn->nameRightInset()}),
             limits);
    QCOMPARE(drawn->arrowPictureName(), arrow);
    QCOMPARE(drawn->facebookSource(), model::AssetsModel::picture(linkPicture).url());
    QCOMPARE(drawn->linkRightInset(), linkInset);

    // The layout follows the limits.
    auto* holder = drawn->child(QStringLiteral("lazyImageHolder"));
    QCOMPARE(holder->x(), limits[0]);
    QCOMPARE(holder->width(), limits[1]);
    QCOMPARE(drawn->child(QStringLiteral("textColumn"))->x(), limits[3]);
    auto* facebook = drawn->child(QStringLiteral("facebook"));
    // The distance from the link's right edge to the row's. In a row of 440 with an inset of 50,
    // that edge lies at 390.
    QCOMPARE(drawn->width() - (facebook->x() + facebook->width()), linkInset);
    auto* arrowPicture = drawn->child(QStringLiteral("arrow"));
    const QImage expected = model::AssetsModel::picture(arrow).instantiate();
    QCOMPARE(normalized(CacheManager::instance().picture(arrowPicture)), normalized(expected));
    // The arrow is kept in the global group, apart from the item pictures, so the clearing in
    // cleanup() does not touch it.
    QVERIFY(CacheManager::instance().contains(velmora::utils::CacheKey::picture(model::AssetsModel::picture(arrow)),
                                              CacheManager::GlobalGroup));
}

void TestShowroomItemRenderer::productFontTable_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<int>("fontSize"); // with a base font size of 24
    // Product names use an offset from the base that depends on the device: 24 - 3 = 21 here, 24 -
    // 2 = 22 on the large Android screen, 24 + 6 = 30 on tablets.
    QTest::newRow("Android small") << DeviceFactsScope::android(480, 800, 160) << 21;
    QTest::newRow("Android large") << DeviceFactsScope::android(800, 1280, 320) << 22;
    QTest::newRow("Android tablet, neither small nor large") << DeviceFactsScope::android(1024, 600, 160) << 30;
    QTest::newRow("Android phone") << DeviceFactsScope::android(480, 854, 240) << 21;
    QTest::newRow("iPad") << DeviceFactsScope::ipad(QStringLiteral("6.1"), 1536, 2048, 264) << 30;
    QTest::newRow("iPhone") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << 21;
}

void TestShowroomItemRenderer::productFontTable()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(int, fontSize);
    DeviceFactsScope scope(facts);
    auto* product = row(overTheWire(m_product));
    QCOMPARE(product->nameFontSize(), fontSize);
    // The computed size has to reach the label, as pixels rather than points.
    QCOMPARE(product->child(QStringLiteral("itemName"))->property("font").value<QFont>().pixelSize(), fontSize);
    // Other rows keep the base plus 6 on every device.
    QCOMPARE(row(nodeAt("CARS/Velar/Sprint"))->nameFontSize(), 30);
}

void TestShowroomItemRenderer::rowHeight_data()
{
    QTest::addColumn<QVariant>("style");
    QTest::addColumn<qreal>("height");
    // An invalid variant means the style is never set, so the row uses its default.
    QTest::newRow("unset") << QVariant() << 120.0;
    QTest::newRow("small Android") << QVariant(90) << 90.0;
    QTest::newRow("500 dpi Android") << QVariant(180) << 180.0;
}

void TestShowroomItemRenderer::rowHeight()
{
    QFETCH(QVariant, style);
    QFETCH(qreal, height);
    // Set before the row exists, because a row reads the style once.
    if (style.isValid())
        runtime::ui::StyleRegistry::instance().setValue(ShowroomItemRenderer::StyleSelector,
                                                        QStringLiteral("rowHeight"), style);
    auto* drawn = row(nodeAt("CARS/Velar"));
    QCOMPARE(drawn->height(), height);
    // Read once: a later change of the style leaves the row as it is.
    runtime::ui::StyleRegistry::instance().setValue(ShowroomItemRenderer::StyleSelector, QStringLiteral("rowHeight"),
                                                    300);
    QCOMPARE(drawn->height(), height);
}

void TestShowroomItemRenderer::linkTaps_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<Social>("entry");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened"); // null: nothing opened
    // The target window handed to the opener: empty for the social pages, "_self" for the support
    // site.
    QTest::addColumn<QString>("window");

    const Social both{"Strada", kFacebook, kTwitter};
    QTest::newRow("Facebook page") << "BIKES/Strada" << both << "facebook" << kFacebook << "";
    QTest::newRow("Twitter page") << "BIKES/Strada" << both << "twitter" << kTwitter << "";
    QTest::newRow("plain http page") << "BIKES/Strada" << Social{"Strada", "http://facebook.example/strada", ""}
                                     << "facebook"
                                     << "http://facebook.example/strada"
                                     << "";
    // The address scheme decides. http and https pages are opened; the script, file and mail
    // addresses in these rows are refused, even though the link is shown and can be tapped.
    QTest::newRow("script link not opened")
        << "BIKES/Strada" << Social{"Strada", "javascript:alert(document.cookie)", ""} << "facebook" << QString() << "";
    QTest::newRow("file link not opened")
        << "BIKES/Strada" << Social{"Strada", "", "file:///etc/passwd"} << "twitter" << QString() << "";
    QTest::newRow("mail link not opened as a page")
        << "BIKES/Strada" << Social{"Strada", "mailto:someone@example.com", ""} << "facebook" << QString() << "";
    // The entry has both social links, yet a CARS brand offers the support label, and the tap
    // opens the configured site rather than either link.
    QTest::newRow("brand support site") << "CARS/Velar" << Social{"Velar", kFacebook, kTwitter} << "zqd"
                                        << QString::fromUtf8(buildsettings::supportSite) << "_self";
}

void TestShowroomItemRenderer::linkTaps()
{
    QFETCH(QString, brand);
    QFETCH(Social, entry);
    QFETCH(QString, control);
    QFETCH(QString, opened);
    QFETCH(QString, window);
    // The harness brings its own screen, so the plain window from init() is not needed here.
    m_window.reset();
    // Replaced before the list is opened, since its rows look up their links when they get their
    // items.
    model::DataModel::instance().setSocialMediaBrandList(
        runtime::collections::ObservableList::create({socialEntry(entry)}));

    // Declared before the override that points to it, so it is destroyed after it. The links land
    // in this record instead of a browser.
    RecordingUrlOpener opener;
    UrlOpener::Override installed(&opener);
    ScreenHarness harness;
    // Puts a first view on the stack. With the brands list pushed on top, the length is 2, which
    // is checked after the tap.
    harness.start(runtime::ui::ViewClass::named(QStringLiteral("Start")));
    const QVariant node = nodeAt(brand);
    // The part before the first slash: "BIKES/Strada" gives "BIKES", whose children fill the list.
    const QVariant category = nodeAt(brand.section(QLatin1Char('/'), 0, 0));
    auto* list = harness.push<views::BrandsList>(category);
    QVERIFY(list);
    // The inner list may not exist yet, hence the pointer check first. The tap waits until the
    // list has reached its resting position.
    QVERIFY(QTest::qWaitFor([list] { return list->list() && list->list()->y() == 0; }));
    // Cells are named after their position, so the brand's index among the category's children
    // finds its cell.
    const int index = runtime::amf::listOf(runtime::amf::field(category, QStringLiteral("children")))->indexOf(node);
    auto* cell = itemNamed(list->list(), QStringLiteral("cell%1").arg(index));
    QVERIFY(cell);
    auto* drawn = cell->findChild<ShowroomItemRenderer*>();
    QVERIFY(drawn);

    QVERIFY(harness.click(drawn->child(control)));
    QCoreApplication::processEvents();
    if (opened.isNull()) {
        QVERIFY(opener.opened().isEmpty());
        // One refused link proves that the tap reached the opener. An empty list of opened links
        // alone would also fit a tap that missed.
        QCOMPARE(opener.refusedLinks().size(), 1);
    } else {
        QCOMPARE(opener.opened().size(), 1);
        QCOMPARE(opener.opened()[0].url, QUrl(opened));
        QCOMPARE(opener.opened()[0].window, window);
    }
    // The tap stays on the link: the list opens nothing and still listens.
    QCOMPARE(harness.navigator()->length(), 2);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(harness.activeView(), static_cast<runtime::ui::View*>(list));
    QVERIFY(list->listensForTaps());

    // A tap beside the links, on the logo, opens the brand's models.
    QVERIFY(harness.click(drawn->child(QStringLiteral("lazyImageHolder"))));
    QCoreApplication::processEvents();
    QCOMPARE(harness.activeView()->viewClassName(), QStringLiteral("ModelsList"));
}

void TestShowroomItemRenderer::renders_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("file");
    // Tall enough for six rows from y = 10: 10 + 6 * 120 = 730 of 800 with the default height, and
    // 10 + 6 * 180 = 1090 of 1300 on the dense screen.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QVariant>("rowHeight"); // what the main class sets for the device class
    QTest::addColumn<int>("fontSize");       // likewise, the base font size
    QTest::newRow("Android phone") << DeviceFactsScope::android(480, 854, 240) << "rows-phone.png" << QSize(480, 800)
                                   << QVariant() << 24;
    QTest::newRow("Android small") << DeviceFactsScope::android(480, 800, 160) << "rows-small.png" << QSize(480, 800)
                                   << QVariant(90) << 16;
    QTest::newRow("Android 500 dpi") << DeviceFactsScope::android(1080, 1920, 500) << "rows-dense.png"
                                     << QSize(1080, 1300) << QVariant(180) << 34;
}

// Every kind of row, drawn offscreen; written to QOR_RENDER_DIR for a look.
void TestShowroomItemRenderer::renders()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, file);
    QFETCH(QSize, window);
    QFETCH(QVariant, rowHeight);
    QFETCH(int, fontSize);
    DeviceFactsScope scope(facts);
    // Replaces the 24 from init(). Both styles are set before the rows are made, as the rows read
    // them while being built.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), fontSize);
    if (rowHeight.isValid())
        runtime::ui::StyleRegistry::instance().setValue(ShowroomItemRenderer::StyleSelector,
                                                        QStringLiteral("rowHeight"), rowHeight);
    const QVariant priced = overTheWire(m_product);
    // A second decoded copy, so that removing its price leaves the priced one as it is.
    const QVariant unpriced = overTheWire(m_product);
    runtime::collections::itemAs<ProductBean>(unpriced)->setTotalStartingPriceAmount(0);
    // The order matters below: index 3 is the model and index 4 the priced product, the two that
    // are awaited by name.
    const QVariantList items = {nodeAt("CARS/Velar"),
                                nodeAt("BIKES/Strada"),
                                nodeAt("BUSES/Metroline"),
                                nodeAt("CARS/Aurion/Grand"),
                                priced,
                                unpriced};
    m_window->resize(window);
    m_window->setColor(QColor(0x12, 0x3a, 0x63));
    qreal y = 10;
    QList<ShowroomItemRenderer*> rows;
    for (const QVariant& item : items) {
        auto* drawn = row(item);
        // Overrides the 440 set by row(), leaving 20 pixels free on either side: a window of 1080
        // gives rows of 1040.
        drawn->setWidth(window.width() - 40);
        drawn->setX(20);
        drawn->setY(y);
        // Uses the height the row really has, so the rows stack without gaps whatever the style
        // says.
        y += drawn->height();
        rows.append(drawn);
    }
    QTRY_COMPARE(rows[3]->lazyImageClass()->state(), LazyImage::Showing);
    QTRY_COMPARE(rows[4]->lazyImageClass()->state(), LazyImage::Showing);
    // Brand rows may have no picture to show, so for the rest it is enough that nothing is still
    // downloading when the window is captured.
    for (auto* shown : rows)
        QTRY_VERIFY(shown->lazyImageClass()->state() != LazyImage::Downloading);
    const QImage shot = m_window->grabWindow();
    QVERIFY(!shot.isNull());
    // Unset gives an empty text, and then no file is written; the rows are still drawn and
    // captured.
    const QString folder = qEnvironmentVariable("QOR_RENDER_DIR");
    if (!folder.isEmpty()) {
        // Creates missing parent folders too and succeeds if the folder is already there.
        QDir().mkpath(folder);
        QVERIFY(shot.save(folder + QLatin1Char('/') + file));
    }
}

QTEST_MAIN(TestShowroomItemRenderer)
#include "tst_showroomitemrenderer.moc"
