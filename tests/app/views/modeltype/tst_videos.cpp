// The video list: the rows' pictures and layouts per device class, a tap on a row opening only web addresses, the
// share icons pushing their screens with the video's share object (and never opening the video), rows without a
// picture, and the "_Videos" group dropped when the screen is left.

#include "app/Main.h"
#include "app/model/AssetsModel.h"
#include "app/views/Videos.h"
#include "app/views/VideosInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "server/SamplePictures.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QTest>

#include <memory>

using namespace qor;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::Videos;
using qor::views::VideosInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::device::DeviceFacts;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;
using velmora::utils::CacheManager;
using Layout = VideosInnerClass0::Layout;

// Lets a Layout travel through the test tables, whose cells are QVariants; addColumn and QFETCH of
// a Layout in deviceTable need it. It stands outside the unnamed namespace because the macro
// specialises a Qt template at global scope.
Q_DECLARE_METATYPE(VideosInnerClass0::Layout)

namespace {

// Portrait by default; the tests here that need another device class change the device facts, not
// this window size.
struct App : qor::testsupport::CatalogueApp {
    explicit App(QSize size = {480, 800})
        : CatalogueApp(size)
    {
    }
};

// Builds one record as a generic object with the fields name, image and videoUrl. The address is a
// QVariant rather than a string so that linkSchemes can also pass a null.
QVariant video(const QString& name, const QVariant& url, bool withImage = true)
{
    ObjectPtr object(new runtime::amf::GenericObject);
    // A typed view for setting fields; the shared pointer above keeps ownership, so this pointer
    // must not be deleted or kept.
    auto* record = static_cast<runtime::amf::GenericObject*>(object.data());
    record->set(QStringLiteral("name"), name);
    if (withImage) {
        record->set(QStringLiteral("image"),
                    runtime::amf::wrap(runtime::amf::BytesPtr::create(
                        qor::server::SamplePictures::tile(QColor(0x2060a0), name, {320, 180}))));
    } else {
        // The field is present and null, not left out, so the row meets a record that has an image
        // field with nothing in it.
        record->set(QStringLiteral("image"), runtime::amf::null());
    }
    record->set(QStringLiteral("videoUrl"), url);
    return runtime::amf::wrap(object);
}

QVariant videosWith(const QVariantList& records)
{
    return runtime::amf::wrap(ObservableList::create(records));
}

// The order matters to the tests: rowsAndPictures expects the row at index 1 to have no picture
// and counts two decoded ones, and shareIcons taps the row at index 2 and expects it to be
// "Interior".
QVariant threeVideos()
{
    return videosWith({video(QStringLiteral("Walkaround"), QStringLiteral("https://videos.qor.example/1-1.mp4")),
                       video(QStringLiteral("Test drive"), QStringLiteral("https://videos.qor.example/1-2.mp4"), false),
                       video(QStringLiteral("Interior"), QStringLiteral("http://videos.qor.example/1-3.mp4"))});
}

} // namespace

class TestVideos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deviceTable_data();
    void deviceTable();
    void rowsOnScreen_data();
    void rowsOnScreen();
    void linkSchemes_data();
    void linkSchemes();
    void shareIcons_data();
    void shareIcons();
    void rowsAndPictures();

private:
    // Members are destroyed in reverse order, so even without cleanup the override would go before
    // the opener whose raw pointer it was given.
    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<UrlOpener::Override> m_override;
};

// Qt Test runs this before each test function and, for the table-driven ones, before each row, so
// every row starts with an empty list of opened addresses.
void TestVideos::init()
{
    m_folders = std::make_unique<TempFolders>();
    m_opener = std::make_unique<RecordingUrlOpener>();
    // The override gets a plain pointer and m_opener keeps ownership, so the opener has to be
    // created first.
    m_override = std::make_unique<UrlOpener::Override>(m_opener.get());
}

void TestVideos::cleanup()
{
    // The override goes before its opener; in the other order it would for a moment refer to a
    // deleted object.
    m_override.reset();
    m_opener.reset();
    // The cache is one instance for the whole process. Pictures left by one test would otherwise
    // be counted by entryCount in the next.
    CacheManager::instance().clearCache(Videos::PictureGroup);
    m_folders.reset();
}

// Each row gives a set of device facts and the looks expected for it. Many rows are pairs that
// differ in one fact, so a failure points to the boundary that moved; keep the pairs together when
// adding rows.
void TestVideos::deviceTable_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("facebook");
    QTest::addColumn<QString>("twitter");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<qreal>("facebookRight");
    using F = DeviceFactsScope;
    // The same pixels and density as the next row with the sides swapped: 800 by 480 is compact
    // with a margin of 8, 480 by 800 is normal with 16. The pictures stay the same.
    QTest::newRow("Android 800x480 250 dpi") << F::android(800, 480, 250) << "arrow160"
                                             << "facebookIcon"
                                             << "twitterIcon" << Layout::Compact << 8.0;
    QTest::newRow("Android 480x800 250 dpi") << F::android(480, 800, 250) << "arrow160"
                                             << "facebookIcon"
                                             << "twitterIcon" << Layout::Normal << 16.0;
    // Set against the row above, only the density falls, from 250 to 160. That brings the small
    // share icons and turns the portrait screen compact.
    QTest::newRow("Android 480x800 160 dpi") << F::android(480, 800, 160) << "arrow160"
                                             << "facebookIcon160"
                                             << "twitterIcon160" << Layout::Compact << 8.0;
    // With the next row this pins the density boundary at 800 by 480: 299 still gives arrow160,
    // the compact layout and a margin of 8, while 300 gives arrow, the normal layout and 16.
    QTest::newRow("Android 800x480 299 dpi") << F::android(800, 480, 299) << "arrow160"
                                             << "facebookIcon"
                                             << "twitterIcon" << Layout::Compact << 8.0;
    QTest::newRow("Android 800x480 300 dpi") << F::android(800, 480, 300) << "arrow"
                                             << "facebookIcon"
                                             << "twitterIcon" << Layout::Normal << 16.0;
    QTest::newRow("Android 1080x1920 480 dpi") << F::android(1080, 1920, 480) << "arrow400"
                                               << "facebookIcon400"
                                               << "twitterIcon400" << Layout::AndroidLargeOrDense << 32.0;
    // Shares the layout and the margin of 32 with the row above but not its 400 pictures, so
    // layout and picture size are chosen separately.
    QTest::newRow("Android 1200x1920 320 dpi") << F::android(1200, 1920, 320) << "arrow"
                                               << "facebookIcon"
                                               << "twitterIcon" << Layout::AndroidLargeOrDense << 32.0;
    // 160 dpi again, as in the compact 480 by 800 row, but with more pixels: low density alone
    // does not make a screen compact.
    QTest::newRow("Android 1280x800 160 dpi") << F::android(1280, 800, 160) << "arrow"
                                              << "facebookIcon"
                                              << "twitterIcon" << Layout::Normal << 16.0;
    QTest::newRow("iPhone 320x480 163 dpi") << F::iphone(QStringLiteral("6.1"), 320, 480, 163) << "arrow160"
                                            << "facebookIcon"
                                            << "twitterIcon" << Layout::IosShort << 50.0;
    // Twice the pixels and density of the row above: the arrow changes, the short layout and its
    // margin of 50 do not.
    QTest::newRow("iPhone 640x960 326 dpi") << F::iphone(QStringLiteral("7.0.4"), 640, 960, 326) << "arrow"
                                            << "facebookIcon"
                                            << "twitterIcon" << Layout::IosShort << 50.0;
    // Differs from the row above in height alone: 1136 instead of 960 leaves the short layout, and
    // the margin drops from 50 to 16.
    QTest::newRow("iPhone 640x1136 326 dpi") << F::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << "arrow"
                                             << "facebookIcon"
                                             << "twitterIcon" << Layout::Normal << 16.0;
    // The arrow is the 400 one while the share icons stay plain, unlike the Android row of the
    // same pixel size, where all three change.
    QTest::newRow("iPhone 1080x1920 401 dpi") << F::iphone(QStringLiteral("8.0"), 1080, 1920, 401) << "arrow400"
                                              << "facebookIcon"
                                              << "twitterIcon" << Layout::Normal << 16.0;
    QTest::newRow("iPad 1536x2048 264 dpi") << F::ipad(QStringLiteral("6.1"), 1536, 2048, 264) << "arrow"
                                            << "facebookIcon"
                                            << "twitterIcon" << Layout::Normal << 16.0;
}

void TestVideos::deviceTable()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, arrow);
    QFETCH(QString, facebook);
    QFETCH(QString, twitter);
    QFETCH(Layout, layout);
    QFETCH(qreal, facebookRight);
    // The looks follow from the facts passed in, so this table needs neither an app nor a
    // DeviceFactsScope.
    const auto looks = VideosInnerClass0::looksFor(facts);
    QCOMPARE(looks.arrow, arrow);
    QCOMPARE(looks.facebook, facebook);
    QCOMPARE(looks.twitter, twitter);
    QCOMPARE(looks.layout, layout);
    QCOMPARE(looks.facebookRightMargin, facebookRight);
    // Compares two truth values, so it checks both directions: a compact layout must limit the
    // picture to 100 or less, and every other layout must allow more than 100.
    QCOMPARE(looks.pictureMaxWidth <= 100, layout == Layout::Compact);
}

// One device for each of the margins 8, 16 and 50. The test compares the looks from deviceTable
// with what a real row shows.
void TestVideos::rowsOnScreen_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<qreal>("facebookRight");
    QTest::newRow("Android 800x480 250 dpi") << DeviceFactsScope::android(800, 480, 250) << true << 8.0;
    QTest::newRow("Android 480x800 250 dpi") << DeviceFactsScope::android(480, 800, 250) << false << 16.0;
    QTest::newRow("iPhone 640x960") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 960, 326) << false
                                    << 50.0;
}

void TestVideos::rowsOnScreen()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(bool, compact);
    QFETCH(qreal, facebookRight);
    // Put in place before the app is built, so that the screen is created under these facts. Being
    // declared first, it is also destroyed last, after the app.
    DeviceFactsScope scope(facts);
    App app;
    // Set before the screen is pushed, so that the rows are built with it; the height of 130
    // checked below comes from here and not from the app's own styles.
    runtime::ui::StyleRegistry::instance().setValue(VideosInnerClass0::StyleSelector, QStringLiteral("rowHeight"), 130);
    auto* screen = app.harness.push<Videos>(threeVideos());
    QTRY_COMPARE(screen->rows().size(), 3);
    // Positions and widths are read below, so the layout has to come to rest first.
    app.harness.settle();
    auto* row = screen->rows().first();
    QCOMPARE(row->compactLayout(), compact);
    QCOMPARE(row->height(), 130.0);
    const auto looks = VideosInnerClass0::looksFor(facts);
    // The row shows the pictures its device class names.
    auto& cache = CacheManager::instance();
    // Both sides are brought to one pixel format, because two QImages of different formats compare
    // as unequal even when they look the same.
    const auto shown = [&](const char* item) {
        return cache.picture(row->child(QString::fromLatin1(item))).convertToFormat(QImage::Format_ARGB32);
    };
    const auto asset = [](const QString& name) {
        return QImage(qor::model::AssetsModel::picture(name).resource()).convertToFormat(QImage::Format_ARGB32);
    };
    // Polled, since a picture may arrive after the row itself; a plain comparison could run too
    // early.
    QTRY_COMPARE(shown("arrow"), asset(looks.arrow));
    QTRY_COMPARE(shown("facebookIcon"), asset(looks.facebook));
    QTRY_COMPARE(shown("twitterIcon"), asset(looks.twitter));
    auto* facebook = row->child(QStringLiteral("facebook"));
    // The gap between the icon's right edge and the row's: an icon ending at 472 in a row 480 wide
    // gives 8.
    QCOMPARE(row->width() - (facebook->x() + facebook->width()), facebookRight);
    // The limit of 100 is checked for compact rows; in the other layouts the picture merely has to
    // fit in the row.
    QVERIFY(row->child(QStringLiteral("itemIcon"))->width() <= (compact ? 100 : row->width()));
    QCOMPARE(row->childProperty(QStringLiteral("itemName"), "text").toString(), QStringLiteral("Walkaround"));
}

void TestVideos::linkSchemes_data()
{
    QTest::addColumn<QVariant>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QVariant(QStringLiteral("https://videos.qor.example/1-1.mp4")) << true;
    QTest::newRow("http") << QVariant(QStringLiteral("http://videos.qor.example/1-1.mp4")) << true;
    // Schemes are compared without regard to case, and QUrl turns this one into lower case, so it
    // must open like the https row.
    QTest::newRow("HTTPS in capitals") << QVariant(QStringLiteral("HTTPS://videos.qor.example/a")) << true;
    QTest::newRow("javascript") << QVariant(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("file") << QVariant(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("tel") << QVariant(QStringLiteral("tel:+96170000000")) << false;
    QTest::newRow("mailto") << QVariant(QStringLiteral("mailto:a@b.example")) << false;
    QTest::newRow("an app's scheme") << QVariant(QStringLiteral("vnd.youtube:abc")) << false;
    // Looks like a host to a reader, but to QUrl it is a relative path with an empty scheme, so it
    // counts as no web address.
    QTest::newRow("no scheme") << QVariant(QStringLiteral("videos.qor.example/1.mp4")) << false;
    QTest::newRow("empty") << QVariant(QString()) << false;
    // A null value rather than an empty string, which reaches the screen by another type than the
    // row above.
    QTest::newRow("null") << runtime::amf::null() << false;
}

void TestVideos::linkSchemes()
{
    QFETCH(QVariant, url);
    QFETCH(bool, opened);
    App app;
    auto* screen = app.harness.push<Videos>(videosWith({video(QStringLiteral("One"), url)}));
    QTRY_COMPARE(screen->rows().size(), 1);
    // The tap lands on the name, not on a share icon, so it is the row's own action that is
    // tested.
    QVERIFY(app.harness.click(screen->rows().first()->child(QStringLiteral("itemName"))));
    QCOMPARE(m_opener->opened().size(), opened ? 1 : 0);
    // Reached with one entry in the list when opened is true, since a failed comparison above
    // returns from the test. Both sides are QUrls, so the capitals of the HTTPS row make no
    // difference.
    if (opened)
        QCOMPARE(m_opener->opened().first().url, QUrl(url.toString()));
    // Opened or refused, a tap on the row pushes no screen.
    QCOMPARE(app.harness.activeView(), screen);
}

// The icon is the name of the row's child to tap; screenClass is the class name of the view that
// has to become active.
void TestVideos::shareIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("screenClass");
    QTest::newRow("facebook") << "facebook"
                              << "Facebook";
    QTest::newRow("twitter") << "twitter"
                             << "Twitter";
}

void TestVideos::shareIcons()
{
    QFETCH(QString, icon);
    QFETCH(QString, screenClass);
    App app;
    const QVariant data = threeVideos();
    auto* screen = app.harness.push<Videos>(data);
    QCOMPARE(screen->title(), QStringLiteral("VIDEO"));
    QTRY_COMPARE(screen->rows().size(), 3);
    // The last row rather than the first, so that a screen that passed on the wrong record would
    // be noticed.
    auto* row = screen->rows().at(2);
    const QVariant record = row->data();
    QVERIFY(app.harness.click(row->child(icon)));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), screenClass);
    // The share screen may open its own log-in page; the video itself is never opened.
    const QUrl video(runtime::amf::field(record, QStringLiteral("videoUrl")).toString());
    for (const auto& request : m_opener->opened())
        QVERIFY(request.url != video);
    const QVariant share = app.harness.activeView()->viewData();
    // The share object carries four flags; a video sets isVideo alone, and the three others have
    // to be false.
    QCOMPARE(runtime::amf::field(share, QStringLiteral("isShared")).toBool(), false);
    QCOMPARE(runtime::amf::field(share, QStringLiteral("isNews")).toBool(), false);
    QCOMPARE(runtime::amf::field(share, QStringLiteral("isModelType")).toBool(), false);
    QCOMPARE(runtime::amf::field(share, QStringLiteral("isVideo")).toBool(), true);
    // Compares the objects themselves and not their fields: the share screen gets the very record
    // of the row.
    QCOMPARE(runtime::amf::objectOf(runtime::amf::field(share, QStringLiteral("videoShare"))),
             runtime::amf::objectOf(record));

    // Back: the same screen and list.
    velmora::views::ApplicationManager::popView();
    // Compares pointers, so the list screen must have been kept while the share screen was on top,
    // not built anew.
    QTRY_COMPARE(app.harness.activeView(), screen);
    QCOMPARE(screen->videos(), runtime::amf::listOf(data));
    QTRY_COMPARE(screen->rows().size(), 3);
    QCOMPARE(screen->rows().at(2)->name(), QStringLiteral("Interior"));
}

void TestVideos::rowsAndPictures()
{
    App app;
    const QVariant data = threeVideos();
    auto* screen = app.harness.push<Videos>(data);
    QTRY_COMPARE(screen->rows().size(), 3);
    auto& cache = CacheManager::instance();
    const auto rows = screen->rows();
    QCOMPARE(rows.at(0)->name(), QStringLiteral("Walkaround"));
    QCOMPARE(rows.at(1)->name(), QStringLiteral("Test drive"));
    // With bytes the picture shows, decoded in "_Videos"; without, the row shows its name and no picture.
    QTRY_VERIFY(!cache.picture(rows.at(0)->child(QStringLiteral("itemIcon"))).isNull());
    // Two entries for three rows: "Walkaround" and "Interior" have bytes, "Test drive" has none
    // and takes no place in the group.
    QTRY_COMPARE(cache.entryCount(Videos::PictureGroup), 2);
    QVERIFY(cache.picture(rows.at(1)->child(QStringLiteral("itemIcon"))).isNull());
    QVERIFY(app.harness.find(QStringLiteral("videoRow1"))->isVisible());

    // Left: the group is dropped.
    velmora::views::ApplicationManager::popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    // Checked at once, without polling: by the time the start screen is active the group has to be
    // empty already.
    QCOMPARE(cache.entryCount(Videos::PictureGroup), 0);

    // Null data and an empty list: an empty screen.
    auto* none = app.harness.push<Videos>();
    // Pushed with no data at all; the screen must still be created, with no rows.
    QVERIFY(none);
    QCOMPARE(none->rows().size(), 0);
    velmora::views::ApplicationManager::popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    auto* empty = app.harness.push<Videos>(videosWith({}));
    QVERIFY(empty);
    // Read from the list item itself, so that it is the list's own model that is known to be
    // empty.
    QCOMPARE(app.harness.find(QStringLiteral("listVideos"))->property("count").toInt(), 0);
}

// Supplies main(). The class has Q_OBJECT inside a .cpp, so its generated moc code has to be
// included below, after the class.
QTEST_MAIN(TestVideos)
#include "tst_videos.moc"
