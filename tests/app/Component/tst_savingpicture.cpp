// Saving a shown picture: on Android a JPEG file named by the time under Pictures/QorPhoto/ of the documents
// folder, "Saved" closing itself, the refresh notice and the saver's listener; a failed write; nothing to save;
// on iOS the photo album (a recording fake), its refusal and bytes that are no picture.

#include "app/Component/SavingPicture.h"
#include "framework/events/Broadcaster.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "runtime/services/PhotoAlbum.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using qor::Component::SavingPicture;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using runtime::services::PhotoAlbum;
using runtime::services::RecordingPhotoAlbum;
using velmora::components::GallerySavingPicture;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::utils::CacheManager;

namespace {

const QString kRefresh = QStringLiteral("refreshAndroidGallery");

// The format has an alpha channel, which the iOS test looks for again in the picture that reaches
// the album.
QImage testPicture(QSize size = {120, 80})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    return picture;
}

// Encodes the picture as PNG, so bytes that were saved unchanged can be told from a picture that
// the saver encoded as JPEG.
runtime::amf::BytesPtr pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return runtime::amf::BytesPtr::create(bytes);
}

// Counts the refresh notices that reach the bus.
struct RefreshListener : QObject {
    int heard = 0;
    RefreshListener()
    {
        // The listener is registered under the name "count" with this object as its owner. It adds
        // one to the listener count of kRefresh, which is why the Android tests expect 1 and not 0
        // after a saving.
        Broadcaster::addBroadcastListener(kRefresh, this, QStringLiteral("count"), [this](const Event&) { ++heard; });
    }
};

QStringList savedFiles(const TempFolders& folders)
{
    // A folder that does not exist gives an empty list, so tests that expect no file need not
    // create it first.
    QDir dir(folders.documents() + QStringLiteral("/Pictures/QorPhoto"));
    return dir.entryList(QDir::Files);
}

} // namespace

class TestSavingPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void androidWritesTheFile_data();
    void androidWritesTheFile();
    void androidNothingToSave();
    void androidFailedWrite();
    void iosUsesTheAlbum_data();
    void iosUsesTheAlbum();
    void iosBytesThatAreNoPicture();

private:
    std::unique_ptr<TempFolders> m_folders;
};

void TestSavingPicture::init()
{
    // Each test gets new folders, so the file counts below are not affected by what an earlier
    // test saved.
    m_folders = std::make_unique<TempFolders>();
    GallerySavingPicture::setImageFile(QStringLiteral("QorPhoto/"));
}

void TestSavingPicture::cleanup()
{
    // The image folder is a static setting that outlives a test, so it is cleared again here.
    GallerySavingPicture::setImageFile({});
    m_folders.reset();
}

void TestSavingPicture::androidWritesTheFile_data()
{
    QTest::addColumn<bool>("fromBytes");
    QTest::newRow("picture bytes, saved unchanged") << true;
    QTest::newRow("shown picture, saved as JPEG") << false;
}

void TestSavingPicture::androidWritesTheFile()
{
    QFETCH(bool, fromBytes);
    DeviceFactsScope android(DeviceFactsScope::android(480, 800, 240));
    ScreenHarness h;
    h.start();
    RefreshListener bus;
    const QImage picture = testPicture();
    const auto bytes = pngBytes(picture);
    QQuickItem element(h.window()->contentItem());
    // Records the picture as the one the element shows. The saver built from the element alone
    // takes its picture from there.
    CacheManager::instance().showPicture(&element, picture);

    // The two clock readings enclose the constructor, which does the whole Android saving before
    // it returns. The time in the file name must therefore lie between them.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The saver deletes itself when it is done, so a QPointer is needed to notice that. The file
    // path is copied out below while the saver still exists.
    QPointer<SavingPicture> saver =
        fromBytes ? new SavingPicture(bytes, &element) : new SavingPicture(&element, &element);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(saver->isSaved());
    const QString file = saver->file();

    // Named by the save time in milliseconds, in QorPhoto/ inside Pictures/ of the documents folder.
    const QStringList files = savedFiles(*m_folders);
    QCOMPARE(files.size(), 1);
    QCOMPARE(file, m_folders->documents() + QStringLiteral("/Pictures/QorPhoto/") + files.first());
    QVERIFY(files.first().endsWith(QLatin1String(".jpg")));
    // Dropping the four characters of ".jpg" leaves the milliseconds: "1700000000000.jpg" gives
    // 1700000000000. A name that is no number would give 0 and fail the range check.
    const qint64 stamp = files.first().chopped(4).toLongLong();
    QVERIFY(stamp >= before && stamp <= after);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    // Given bytes must arrive in the file one for one. JPEG is lossy, so for the encoded picture
    // only the size is compared.
    if (fromBytes)
        QCOMPARE(content, *bytes);
    else
        QCOMPARE(QImage::fromData(content, "jpeg").size(), picture.size());

    // "Saved", without buttons, gone by itself after a second; one notice; the saver's listener is gone.
    QVERIFY(h.popups().waitForPopup());
    QCOMPARE(h.popups().message(), GallerySavingPicture::SavedMessage);
    QCOMPARE(h.popups().buttons(), QStringList());
    QCOMPARE(bus.heard, 1);
    QCOMPARE(Broadcaster::instance().listenerCount(kRefresh), 1); // only the test's own
    QVERIFY(h.popups().waitForNoPopup(2000));
    QTRY_VERIFY(!saver); // it lives for one saving
}

void TestSavingPicture::androidNothingToSave()
{
    DeviceFactsScope android(DeviceFactsScope::android(480, 800, 240));
    ScreenHarness h;
    h.start();
    RefreshListener bus;
    QQuickItem empty(h.window()->contentItem()); // shows no picture
    auto* saver = new SavingPicture(&empty, &empty);
    QVERIFY(!saver->isSaved());
    // Nothing stored: no popup, no notice, and the saver is not left listening.
    QCOMPARE(Broadcaster::instance().listenerCount(kRefresh), 1);
    // Gives the event loop time to deliver a late popup or notice before their absence is checked.
    QTest::qWait(100);
    QCOMPARE(h.popups().count(), 0);
    QCOMPARE(bus.heard, 0);
    QVERIFY(savedFiles(*m_folders).isEmpty());

    // A later saving's notice reaches only live listeners.
    new SavingPicture(pngBytes(testPicture()), &empty);
    // The count is 1 and not 2 because the failed first saver neither sent a notice nor stayed
    // subscribed.
    QCOMPARE(bus.heard, 1);
    QCOMPARE(Broadcaster::instance().listenerCount(kRefresh), 1);
}

void TestSavingPicture::androidFailedWrite()
{
    DeviceFactsScope android(DeviceFactsScope::android(480, 800, 240));
    ScreenHarness h;
    h.start();
    RefreshListener bus;
    // "Pictures" is a file: the folder cannot be made, the picture cannot be written.
    QDir().mkpath(m_folders->documents());
    // An ordinary file takes the name of the folder the saver needs, which makes the write fail
    // without depending on access rights.
    QFile blocker(m_folders->documents() + QStringLiteral("/Pictures"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QObject owner;
    auto* saver = new SavingPicture(pngBytes(testPicture()), &owner);
    QVERIFY(!saver->isSaved());
    QVERIFY(saver->file().isEmpty());
    QVERIFY(h.popups().waitForPopup());
    QCOMPARE(h.popups().message(), GallerySavingPicture::WriteFailedMessage);
    // A failure stays until the user confirms it with OK, unlike the "Saved" message, which has no
    // buttons and closes itself.
    QCOMPARE(h.popups().buttons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(bus.heard, 0);
    QCOMPARE(Broadcaster::instance().listenerCount(kRefresh), 1);
}

void TestSavingPicture::iosUsesTheAlbum_data()
{
    QTest::addColumn<bool>("fromBytes");
    QTest::addColumn<bool>("accepting");
    // The rows cover both sources of the picture with an accepting album, and a refusal for the
    // shown picture.
    QTest::newRow("shown picture, added") << false << true;
    QTest::newRow("bytes, added") << true << true;
    QTest::newRow("shown picture, refused") << false << false;
}

void TestSavingPicture::iosUsesTheAlbum()
{
    QFETCH(bool, fromBytes);
    QFETCH(bool, accepting);
    DeviceFactsScope iphone(DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326));
    ScreenHarness h;
    h.start();
    RecordingPhotoAlbum album;
    album.setAccepting(accepting);
    // Puts the recording fake in place of the device's album. The fake is declared first, so it
    // outlives the override that points to it.
    PhotoAlbum::Override use(&album);
    // No test listener is registered here, so the count is compared with its value before the
    // saving and not with a fixed number.
    const int listenersBefore = Broadcaster::instance().listenerCount(kRefresh);
    const QImage picture = testPicture({90, 60});
    QQuickItem element(h.window()->contentItem());
    CacheManager::instance().showPicture(&element, picture);

    QObject owner;
    QPointer<SavingPicture> saver =
        fromBytes ? new SavingPicture(pngBytes(picture), &owner) : new SavingPicture(&element, &owner);
    QCOMPARE(Broadcaster::instance().listenerCount(kRefresh), listenersBefore); // nothing subscribed on iOS
    // The addition may arrive through the event loop after the constructor has returned, so it is
    // waited for and not checked at once.
    QTRY_COMPARE(album.additions(), 1);
    QVERIFY(h.popups().waitForPopup());
    if (accepting) {
        QCOMPARE(album.pictures().size(), 1);
        QCOMPARE(album.pictures().first().size(), picture.size());
        QVERIFY(album.pictures().first().hasAlphaChannel());
        QCOMPARE(h.popups().message(), GallerySavingPicture::SavedMessage);
        QCOMPARE(h.popups().buttons(), QStringList());
        QVERIFY(h.popups().waitForNoPopup(2000));
    } else {
        QCOMPARE(h.popups().message(), GallerySavingPicture::AlbumRefusedMessage);
        QCOMPARE(h.popups().buttons(), QStringList{QStringLiteral("OK")});
    }
    // The saver goes away after a refusal as well as after a success.
    QTRY_VERIFY(!saver);
    QVERIFY(savedFiles(*m_folders).isEmpty());
}

void TestSavingPicture::iosBytesThatAreNoPicture()
{
    DeviceFactsScope iphone(DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326));
    ScreenHarness h;
    h.start();
    RecordingPhotoAlbum album;
    PhotoAlbum::Override use(&album);
    QObject owner;
    QPointer<SavingPicture> saver = new SavingPicture(runtime::amf::BytesPtr::create("not a picture"), &owner);
    // Bytes that cannot be decoded still end the saver's life. The album and the popups are
    // checked after that, when nothing more can come from it.
    QTRY_VERIFY(!saver);
    QCOMPARE(album.additions(), 0);
    QCOMPARE(h.popups().count(), 0);
}

// The harness opens a window, so this needs the main function that creates a GUI application.
QTEST_MAIN(TestSavingPicture)
#include "tst_savingpicture.moc"
