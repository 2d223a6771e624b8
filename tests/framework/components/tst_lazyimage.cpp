// The lazy picture against real pictures served over loopback HTTP and real picture files: memory group, picture
// file, download, "Tap To Refresh" and retry, the newest request winning, hostile URLs, bodies that are no picture.

#include "PictureServer.h"

#include "framework/components/LazyImage.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemWindow.h"
#include "tests/support/TempFolders.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ItemWindow;
using qor::testsupport::TempFolders;
using runtime::amf::BytesPtr;
using velmora::components::LazyImage;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;

namespace {

// Sends LazyImage through its ways of getting a picture and checks what it shows, stores and
// requests. loadImage() looks in the memory group first, then in the picture file, and then
// downloads; a download is kept in both places, and a failed one leaves a label whose tap tries
// again. init() builds new temporary folders, a new server and a new window for each test, while
// the CacheManager is shared and has its groups emptied in cleanup(). Results that arrive later
// are polled, and things that must not happen are checked after a fixed wait.
const QString kGroup = QStringLiteral("_News");
const QString kFolder = QStringLiteral("Qor/News/");

// The white line runs from the top left to the bottom right corner, which leaves the other two
// corners in the plain colour. cornerOf() reads one of them.
QImage drawn(const QColor& color, QSize size = {120, 80})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(0, 0, size.width(), size.height());
    return image;
}

// PNG keeps colours exactly, so after encoding, storing and decoding the corner can be compared
// for equality.
QByteArray png(const QColor& color, QSize size = {120, 80})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawn(color, size).save(&buffer, "PNG");
    return bytes;
}

// Reads the top right pixel, (119, 0) in a picture of 120 x 80. A null picture gives an invalid
// colour, which equals none of the expected ones, so "nothing shown" fails a comparison instead of
// reading outside the image.
QColor cornerOf(const QImage& image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() - 1, 0);
}

// The iterator promises no order, so the list is sorted and two calls can be compared directly.
// Hidden files are included, so a leftover of that kind would be noticed too.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A row under the picture: counts the presses that reach it.
class TapCounter : public QQuickItem {
public:
    explicit TapCounter(QQuickItem* parent)
        : QQuickItem(parent)
    {
        // A plain QQuickItem accepts no mouse buttons, and the window would pass it by when it
        // delivers a press.
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // Accepting ends the delivery here, so one tap counts once.
        event->accept();
    }
};

} // namespace

class TestLazyImage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempFolders> m_storage;
    std::unique_ptr<ItemWindow> m_window;
    std::unique_ptr<PictureServer> m_server;
    // This item and the view below are children of the window's content item and are deleted with
    // the window. The pointers must not be used after cleanup() until init() has set them again.
    TapCounter* m_row = nullptr;
    LazyImage* m_view = nullptr;
    CacheManager& cache = CacheManager::instance();

    QString cacheFolder() const { return DataStorage::fileCache(); }
    // Asks LazyImage for the relative path, so the tests look where the view itself would read and
    // write.
    QString fileOf(const QString& url) const
    {
        return cacheFolder() + QLatin1Char('/') + LazyImage::pictureFilePath(kFolder, url);
    }
    // QVERIFY leaves just this helper when it fails: the test is marked as failed, but the caller
    // carries on with its next line.
    void writePictureFile(const QString& url, const QVariant& value)
    {
        QVERIFY(!DataManager::instance().writeData(cacheFolder(), kFolder + url, value).hasError());
    }
    QVariant readPictureFile(const QString& url) const
    {
        return DataManager::instance().readData(cacheFolder(), kFolder + url);
    }
    QColor shownCorner() const { return cornerOf(m_view->picture()); }
    // (100, 75) is the middle of the 200 x 150 view. With the view at (100, 50) the tap lands at
    // (200, 125), which also lies over the row beneath.
    QPoint viewCentre() const { return m_view->mapToScene(QPointF(100, 75)).toPoint(); }

private slots:
    void init()
    {
        // The temporary folders must stand before DataStorage::init(), which sets up the storage
        // that cacheFolder() asks for.
        m_storage = std::make_unique<TempFolders>(false);
        QVERIFY(m_storage->isValid());
        QVERIFY(DataStorage::init());
        QVERIFY(!cacheFolder().isEmpty());

        m_server = std::make_unique<PictureServer>();
        QVERIFY(m_server->port() != 0);

        runtime::ui::StyleRegistry::instance().clear();
        // The two base values from which later expectations follow: a label font of 20 - 4 = 16
        // and a spinner of 80 / 2 = 40.
        runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 20);
        runtime::ui::StyleRegistry::instance().setValue("global", "busyIndicatorWidth", 80);
        m_window = std::make_unique<ItemWindow>(QSize(400, 300));
        // Made before the view and therefore stacked beneath it: a press reaches the row when the
        // view lets it through.
        m_row = new TapCounter(m_window->contentItem());
        m_row->setSize({400, 300});
        m_view = new LazyImage(m_window->contentItem());
        // By default the view takes the size of its parent, here the whole window; it has to be
        // switched off before a size of its own can hold.
        m_view->setFillsParent(false);
        m_view->setSize({200, 150});
        m_view->setPosition({100, 50});
        QVERIFY(m_window->showExposed());
    }

    void cleanup()
    {
        // The window goes first, so that the views and their downloads end while the server is
        // still there. The folders go last, when no view is left that could read or write in them.
        m_window.reset();
        m_server.reset();
        for (const auto& group : {kGroup, QStringLiteral("_Other")})
            cache.clearCache(group);
        m_storage.reset();
    }

    void memoryHitShowsAtOnceWithoutFileOrRequest()
    {
        const QString url = m_server->url("/p/memory.png");
        m_server->serve("/p/memory.png", png(Qt::red));
        writePictureFile(url, runtime::amf::wrap(BytesPtr::create(png(Qt::green)))); // must not be read
        // Each source has its own colour, red on the server, green in the file and blue in memory,
        // so the corner tells which one was used.
        cache.addToCache(CacheKey::url(url), drawn(Qt::blue), kGroup);
        bool spinnerShown = false;
        // Watches each change of state during loadImage(), so a spinner that appears and vanishes
        // before the call returns is noticed as well.
        connect(m_view, &LazyImage::stateChanged, this, [&] { spinnerShown = spinnerShown || m_view->isBusy(); });

        m_view->loadImage(url, kGroup, kFolder);
        // Compared without waiting: a picture in memory must be shown before loadImage() returns.
        QCOMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::blue));
        QVERIFY(!spinnerShown);
        QTest::qWait(100); // no request may start within this time: the fixed wait is the point
        QCOMPARE(m_server->totalHits(), 0);
        QCOMPARE(shownCorner(), QColor(Qt::blue));
        QCOMPARE(m_view->bitmapImage()->property("status").toInt(), 1); // Image.Ready
    }

    void fileHitShowsWithoutRequest()
    {
        const QString url = m_server->url("/p/file.png");
        m_server->serve("/p/file.png", png(Qt::red));
        writePictureFile(url, runtime::amf::wrap(BytesPtr::create(png(Qt::green))));

        m_view->loadImage(url, kGroup, kFolder);
        QVERIFY(!m_view->isBusy()); // reading a file shows no spinner
        // The file is read without blocking the caller, so the state is polled; the server's count
        // then shows that no request was made.
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::green));
        QCOMPARE(m_server->totalHits(), 0);
        QVERIFY(cache.contains(CacheKey::url(url), kGroup)); // and the group has it now

        // a second view in the same group takes it from memory
        auto* other = new LazyImage(m_window->contentItem());
        other->loadImage(url, kGroup, kFolder);
        // The first view has put the picture into the group, so the second one shows it at once,
        // without a wait.
        QCOMPARE(other->state(), LazyImage::Showing);
    }

    void downloadIsStoredThenShown()
    {
        const QString url = m_server->url("/p/download.png?size=large");
        const QByteArray body = png(Qt::darkCyan);
        m_server->serve("/p/download.png?size=large", body);

        m_view->loadImage(url, kGroup, kFolder);
        // The picture is in neither memory nor a file, so the download is already under way when
        // loadImage() returns. The spinner has to show from this moment until the picture does.
        QCOMPARE(m_view->state(), LazyImage::Downloading);
        QVERIFY(m_view->isBusy());
        QVERIFY(m_view->busyIndicator()->isVisible());
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QVERIFY(!m_view->isBusy());
        QVERIFY(!m_view->busyIndicator()->isVisible());
        QCOMPARE(shownCorner(), QColor(Qt::darkCyan));
        QCOMPARE(m_server->hits("/p/download.png?size=large"), 1);
        QVERIFY(cache.contains(CacheKey::url(url), kGroup));

        // the picture file: the folder followed by the whole URL, one AMF 3 byte array with the bytes received
        const QString expected =
            QStringLiteral("Qor/News/http:/127.0.0.1:%1/p/download.png?size=large").arg(m_server->port());
        // The two slashes after "http:" become one level, and the query stays in the file name.
        // Comparing the whole list also proves that no temporary or second file was left behind.
        QCOMPARE(filesUnder(cacheFolder()), QStringList{expected});
        QFile file(cacheFolder() + QLatin1Char('/') + expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // char may be signed, so both sides go through quint8. In AMF 3 this first byte marks a
        // byte array.
        QCOMPARE(quint8(stored.at(0)), quint8(0x0C));
        const auto bytes = runtime::amf::bytesOf(readPictureFile(url));
        QVERIFY(bytes);
        // The file holds the bytes as the server sent them, not the picture encoded anew.
        QCOMPARE(*bytes, body);

        // a new view in another group finds the file: no second request
        auto* other = new LazyImage(m_window->contentItem());
        // The second group does not hold the picture, so memory misses and the file has to serve
        // it.
        other->loadImage(url, QStringLiteral("_Other"), kFolder);
        QTRY_COMPARE(other->state(), LazyImage::Showing);
        QCOMPARE(m_server->hits("/p/download.png?size=large"), 1);
    }

    void withoutFolderNothingTouchesTheCacheFolder()
    {
        const QString url = m_server->url("/p/nofolder.png");
        m_server->serve("/p/nofolder.png", png(Qt::magenta));
        // A green picture is planted where the view would look if it had a folder, so reading it
        // by mistake would show in the corner's colour.
        writePictureFile(url, runtime::amf::wrap(BytesPtr::create(png(Qt::green))));
        const QStringList before = filesUnder(cacheFolder());

        // An empty folder switches off the picture file for both reading and writing; the memory
        // group is still given.
        m_view->loadImage(url, kGroup, QString());
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::magenta)); // downloaded, the file was not read
        QCOMPARE(filesUnder(cacheFolder()), before);  // and nothing was written
    }

    void unusableFilesCountAsMissing_data()
    {
        QTest::addColumn<QVariant>("content");
        QTest::addColumn<bool>("rawFile");
        QTest::newRow("empty byte array") << runtime::amf::wrap(BytesPtr::create()) << false;
        QTest::newRow("null") << runtime::amf::null() << false;
        QTest::newRow("a text, not bytes") << QVariant(QStringLiteral("picture")) << false;
        QTest::newRow("bytes that are no picture") << runtime::amf::wrap(BytesPtr::create("<html/>")) << false;
        // These bytes go into the file as they are, because writeData() would encode them properly
        // and the file would then decode.
        QTest::newRow("a file that does not decode") << QVariant(QByteArray("\x0C\xFF\xFF\xFF\xFF garbage")) << true;
    }

    void unusableFilesCountAsMissing()
    {
        QFETCH(QVariant, content);
        QFETCH(bool, rawFile);
        const QString url = m_server->url("/p/damaged.png");
        const QByteArray body = png(Qt::darkYellow);
        m_server->serve("/p/damaged.png", body);
        if (rawFile) {
            writePictureFile(url, runtime::amf::null()); // makes the folders
            QFile file(fileOf(url));
            // Truncating removes the encoded null that was written to make the folders, so nothing
            // but the damaged bytes remains.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content.toByteArray());
        } else {
            writePictureFile(url, content);
        }

        m_view->loadImage(url, kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::darkYellow));
        // One request in each data row: the useless file neither blocks the download nor causes a
        // second one. The checks below show that the good bytes have replaced it.
        QCOMPARE(m_server->hits("/p/damaged.png"), 1);
        const auto stored = runtime::amf::bytesOf(readPictureFile(url)); // written again
        QVERIFY(stored);
        QCOMPARE(*stored, body);
    }

    void failureThenTapToRefreshThenRetry()
    {
        const QString url = m_server->url("/p/flaky.png");
        // After the body come the status, the delay in milliseconds and the content type.
        m_server->serve("/p/flaky.png", "busy", 503, 0, "text/plain");
        QVERIFY(!m_view->refreshLabel()); // made at the first failure

        m_view->loadImage(url, kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);
        QQuickItem* label = m_view->refreshLabel();
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->property("text").toString(), QStringLiteral("Tap To Refresh"));
        QCOMPARE(label->property("maximumLineCount").toInt(), 2);
        QCOMPARE(label->width(), m_view->width());
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 16); // base 20 - 4
        QVERIFY(m_view->picture().isNull());
        QVERIFY(!m_view->isBusy());
        QVERIFY(m_view->hasLabelFunction());
        // The body of an error reply must not become a picture file, or the next load would read
        // it in place of the picture.
        QVERIFY(filesUnder(cacheFolder()).isEmpty());

        // a second failure through a tap: the same label, and the tap stays on the view
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, viewCentre());
        QCOMPARE(m_row->presses, 0);
        // The view is already Failed before the tap, so waiting for that state alone could succeed
        // at once. The second request is awaited first, and then the second failure.
        QTRY_COMPARE(m_server->hits("/p/flaky.png"), 2);
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);
        // The label is made once and used again; a second failure must not stack another one on
        // top.
        QCOMPARE(m_view->refreshLabel(), label);

        // the server is back: the next tap retries the same URL, group and folder
        m_server->serve("/p/flaky.png", png(Qt::darkGreen));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, viewCentre());
        QCOMPARE(m_row->presses, 0);
        // The label goes away with the tap itself, not when the retry ends, so this is checked
        // without waiting.
        QVERIFY(!label->isVisible());
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::darkGreen));
        QVERIFY(cache.contains(CacheKey::url(url), kGroup));
        QVERIFY(runtime::amf::bytesOf(readPictureFile(url)));
        QVERIFY(!label->isVisible());

        // a showing view lets taps through to its row
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, viewCentre());
        QCOMPARE(m_row->presses, 1);
        // Two failed requests and one good one make 3. The last tap went to the row and started no
        // fourth.
        QCOMPARE(m_server->hits("/p/flaky.png"), 3);
    }

    void newLoadOnAFailedViewStopsTheOldRetry()
    {
        // Nothing is served under this path, so the load fails and leaves the view waiting for a
        // tap.
        m_view->loadImage(m_server->url("/p/missing.png"), kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);

        const QString url = m_server->url("/p/other.png");
        cache.addToCache(CacheKey::url(url), drawn(Qt::gray), kGroup);
        m_view->loadImage(url, kGroup, kFolder);
        QCOMPARE(m_view->state(), LazyImage::Showing);
        // The label that offered to retry the first URL is hidden as soon as the new picture
        // shows, and the tap below passes through to the row instead of asking for the old URL
        // again.
        QVERIFY(!m_view->refreshLabel()->isVisible());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, viewCentre());
        QCOMPARE(m_row->presses, 1);
        QTest::qWait(100); // no retry may start within this time: the fixed wait is the point
        QCOMPARE(m_server->hits("/p/missing.png"), 1);
    }

    void newestRequestWins_data()
    {
        QTest::addColumn<QString>("newer"); // how the newer picture arrives
        QTest::newRow("a faster download") << "download";
        QTest::newRow("the memory group") << "memory";
        QTest::newRow("a picture file") << "file";
    }

    void newestRequestWins()
    {
        QFETCH(QString, newer);
        const QString slowUrl = m_server->url("/p/slow.png");
        const QString newUrl = m_server->url("/p/new.png");
        // The reply is held back for 400 ms, long enough for the newer picture to be shown first.
        m_server->serve("/p/slow.png", png(Qt::red), 200, 400);
        m_server->serve("/p/new.png", png(Qt::blue));
        if (newer == "memory")
            cache.addToCache(CacheKey::url(newUrl), drawn(Qt::blue), kGroup);
        else if (newer == "file")
            writePictureFile(newUrl, runtime::amf::wrap(BytesPtr::create(png(Qt::blue))));

        m_view->loadImage(slowUrl, kGroup, kFolder);
        // Waits until the slow request has reached the server. A newer load started earlier might
        // replace it before it was sent, and there would be no open download to abort.
        QTRY_COMPARE(m_server->hits("/p/slow.png"), 1);
        m_view->loadImage(newUrl, kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::blue));
        QCOMPARE(m_view->url(), newUrl);

        // the older reply was aborted: it is never shown, stored or written, however long we wait
        QTRY_COMPARE(m_server->dropped(), 1);
        QTest::qWait(600); // past the slow reply's end: the fixed wait is the point
        QCOMPARE(shownCorner(), QColor(Qt::blue));
        QVERIFY(!cache.contains(CacheKey::url(slowUrl), kGroup));
        // The picture file is checked along with memory: an older reply that is written but not
        // shown would still turn up at a later load.
        QVERIFY(!QFile::exists(fileOf(slowUrl)));
    }

    void bytesOrEmbeddedPictureReplaceAURLPicture_data()
    {
        QTest::addColumn<bool>("bytes");
        QTest::newRow("record bytes") << true;
        QTest::newRow("embedded picture") << false;
    }

    void bytesOrEmbeddedPictureReplaceAURLPicture()
    {
        QFETCH(bool, bytes);
        // a failed view, then a row recycled onto a slow URL, then onto a record without URL
        m_view->loadImage(m_server->url("/p/missing.png"), kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);
        m_server->serve("/p/slow.png", png(Qt::red), 200, 300);
        m_view->loadImage(m_server->url("/p/slow.png"), kGroup, kFolder);
        // As in newestRequestWins(), the slow download must be under way before it is replaced, or
        // there is nothing to drop.
        QTRY_COMPARE(m_server->hits("/p/slow.png"), 1);
        if (bytes) {
            m_view->loadBytes(BytesPtr::create(png(Qt::darkMagenta)), kGroup);
            // Bytes are decoded later and so polled, whereas the embedded picture in the other
            // branch must show before loadPicture() returns.
            QTRY_COMPARE(shownCorner(), QColor(Qt::darkMagenta));
        } else {
            QTemporaryFile arrow;
            QVERIFY(arrow.open());
            QVERIFY(drawn(Qt::darkMagenta).save(&arrow, "PNG"));
            // Closing writes out what is still buffered, so loadPicture() finds the whole picture.
            // The file itself is removed when this block ends, and the checks after it need the
            // picture to stay shown all the same.
            arrow.close();
            m_view->loadPicture(velmora::utils::EmbeddedPicture(arrow.fileName()), kGroup);
            QCOMPARE(shownCorner(), QColor(Qt::darkMagenta));
        }
        QCOMPARE(m_view->state(), LazyImage::Showing);
        // The label from the first failure must be hidden as well, though neither replacement goes
        // through loadImage().
        QVERIFY(!m_view->refreshLabel()->isVisible());
        QTRY_COMPARE(m_server->dropped(), 1);
        QTest::qWait(400); // past the dropped reply's end: the fixed wait is the point
        QCOMPARE(shownCorner(), QColor(Qt::darkMagenta));
    }

    void destroyedViewAbortsItsDownload()
    {
        m_server->serve("/p/late.png", png(Qt::red), 200, 300);
        m_view->loadImage(m_server->url("/p/late.png"), kGroup, kFolder);
        QTRY_COMPARE(m_server->hits("/p/late.png"), 1);
        delete m_view;
        // The window would have deleted the view in cleanup(); deleting it here takes it out of
        // the window, and the null keeps the old address from being used.
        m_view = nullptr;
        QTRY_COMPARE(m_server->dropped(), 1);
        QTest::qWait(400); // past the dropped reply's end: the fixed wait is the point
        QVERIFY(!cache.contains(CacheKey::url(m_server->url("/p/late.png")), kGroup));
        QVERIFY(filesUnder(cacheFolder()).isEmpty());
    }

    void stalledDownloadEndsInTapToRefresh_data()
    {
        QTest::addColumn<int>("atOnce"); // bytes of the picture sent at once; -1: no answer at all
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted, never answered") << -1 << 0 << 200 << true;
        QTest::newRow("half the picture, then nothing") << 0 << 0 << 200 << true;
        // The timeout measures silence, not the whole download. The last 15 bytes at 100 ms each
        // take 1.5 s, five times the timeout of 300 ms, but no pause is longer than 100 ms, so the
        // picture arrives.
        QTest::newRow("a byte every 100 ms with a 300 ms timeout") << 0 << 100 << 300 << false;
    }

    void stalledDownloadEndsInTapToRefresh()
    {
        QFETCH(int, atOnce);
        QFETCH(int, trickleMs);
        QFETCH(int, timeoutMs);
        QFETCH(bool, fails);
        const QByteArray picture = png(Qt::darkCyan);
        const QString url = m_server->url("/p/stuck.png");
        // A delay of 600000 ms is ten minutes, far beyond the test's run, so the server accepts
        // the request and then stays silent.
        if (atOnce < 0)
            m_server->serve("/p/stuck.png", picture, 200, 600000);
        else if (trickleMs > 0)
            m_server->serveSlowly("/p/stuck.png", picture, int(picture.size()) - 15, trickleMs); // 1.5 s in all
        else
            m_server->serveSlowly("/p/stuck.png", picture, int(picture.size()) / 2);
        // Set before loadImage(), so that the short timeout already holds for this download.
        m_view->setStallTimeout(timeoutMs);
        m_view->loadImage(url, kGroup, kFolder);
        QVERIFY(m_view->isBusy());
        if (!fails) {
            QTRY_COMPARE(m_view->state(), LazyImage::Showing);
            QCOMPARE(shownCorner(), QColor(Qt::darkCyan));
            QVERIFY(runtime::amf::bytesOf(readPictureFile(url)));
            // The slow but steady download ends here; the checks below are for the rows that
            // stall.
            return;
        }
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);
        QVERIFY(!m_view->isBusy());
        QVERIFY(m_view->refreshLabel());
        QVERIFY(m_view->refreshLabel()->isVisible());
        QCOMPARE(m_view->refreshLabel()->property("text").toString(), LazyImage::RefreshText);
        QVERIFY(m_view->picture().isNull());
        QVERIFY(!cache.contains(CacheKey::url(url), kGroup));
        // Half a picture must leave no file, not even a partial one, or a later load would find
        // it.
        QVERIFY(filesUnder(cacheFolder()).isEmpty());
        QTRY_COMPARE(m_server->dropped(), 1); // the download was aborted, not left open

        // the server is back: a tap retries
        m_server->serve("/p/stuck.png", picture);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, viewCentre());
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::darkCyan));
        QCOMPARE(m_row->presses, 0);
    }

    void bodyThatIsNoPictureIsNeitherShownNorStored()
    {
        const QString url = m_server->url("/p/page.png");
        m_server->serve("/p/page.png", "<html><body>Sign in first</body></html>", 200, 0, "text/html");
        m_view->loadImage(url, kGroup, kFolder);
        // Status 200 alone is not enough: a body that is no picture ends like a failed download,
        // with the label and without a trace in memory or on disk.
        QTRY_COMPARE(m_view->state(), LazyImage::Failed);
        QVERIFY(m_view->picture().isNull());
        QVERIFY(m_view->refreshLabel()->isVisible());
        QVERIFY(!cache.contains(CacheKey::url(url), kGroup));
        QVERIFY(filesUnder(cacheFolder()).isEmpty());
    }

    void hostileUrls_data()
    {
        QTest::addColumn<QString>("url"); // {origin} is the server's "http://127.0.0.1:<port>"
        QTest::addColumn<QString>(
            "planted"); // a picture file where a careless path would lead; {host} "127.0.0.1:<port>"
        QTest::addColumn<bool>("fetched");

        // Joined carelessly, the path is Qor/News/http:/{host}/p/../../../escape.png. The three
        // steps up remove "p", the host and "http:", which leaves the planted Qor/News/escape.png.
        QTest::newRow("dot-dot segments") << "{origin}/p/../../../escape.png"
                                          << "Qor/News/escape.png" << false;
        // Four steps up from Qor/News/http:/{host} end in the cache folder itself, beside files
        // that are not pictures.
        QTest::newRow("dot-dot to the cache root") << "{origin}/../../../../AllData"
                                                   << "AllData" << false;
        QTest::newRow("dot segment") << "{origin}/p/./dot.png"
                                     << "Qor/News/http:/{host}/p/dot.png" << false;
        // Decoded and resolved as a web path, /p/../../x.png becomes /x.png, since such a path
        // cannot climb above the host. The encoded form has to be refused like the plain one.
        QTest::newRow("encoded dot-dot") << "{origin}/p/%2e%2e/%2E%2E/x.png"
                                         << "Qor/News/http:/{host}/x.png" << false;
        // The three rows from here on have schemes other than http and https. They must be refused
        // before any file or request, although a picture file lies ready under each name.
        QTest::newRow("file scheme") << "file:///etc/hostname"
                                     << "Qor/News/file:/etc/hostname" << false;
        QTest::newRow("ftp scheme") << "ftp://127.0.0.1/a.png"
                                    << "Qor/News/ftp:/127.0.0.1/a.png" << false;
        QTest::newRow("qrc scheme") << "qrc:/assets/arrow.png"
                                    << "Qor/News/qrc:/assets/arrow.png" << false;
        // Dots after the question mark do not change which resource is asked for, so the picture
        // is downloaded and shown. As part of a file name they would be path steps, so no file is
        // written.
        QTest::newRow("dot-dot in the query only") << "{origin}/p/q.png?next=/../../x"
                                                   << "Qor/News/x" << true;
    }

    void hostileUrls()
    {
        QFETCH(QString, url);
        QFETCH(QString, planted);
        QFETCH(bool, fetched);
        const QString host = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        // The port differs from run to run, so the data rows hold placeholders that are filled in
        // once the server is up.
        url.replace(QLatin1String("{origin}"), m_server->origin());
        planted.replace(QLatin1String("{host}"), host);
        m_server->serve("/p/q.png?next=/../../x", png(Qt::darkBlue));
        QVERIFY(!DataManager::instance()
                     .writeData(cacheFolder(), planted, runtime::amf::wrap(BytesPtr::create(png(Qt::green))))
                     .hasError());
        // Lists the whole storage root, not just the cache folder, so a file written outside the
        // cache would be noticed too.
        const QStringList before = filesUnder(m_storage->root());

        m_view->loadImage(url, kGroup, kFolder);
        if (fetched) {
            QTRY_COMPARE(m_view->state(), LazyImage::Showing);
            QCOMPARE(shownCorner(), QColor(Qt::darkBlue));
            QCOMPARE(m_server->totalHits(), 1);
        } else {
            // A refused URL ends in the same state as a failed download, so the user sees the
            // usual label.
            QTRY_COMPARE(m_view->state(), LazyImage::Failed);
            QTest::qWait(50); // no request may start within this time: the fixed wait is the point
            QCOMPARE(m_server->totalHits(), 0);
        }
        QVERIFY(shownCorner() != QColor(Qt::green));     // the planted file was never read
        QCOMPARE(filesUnder(m_storage->root()), before); // and nothing was written anywhere
    }

    // Catalogue records give picture addresses as typed, blanks included; the download sends them encoded.
    void urlsWithBlanksAreFetchedAndStored_data()
    {
        QTest::addColumn<QString>("path");    // as the record gives it
        QTest::addColumn<QString>("request"); // as the server receives it
        QTest::newRow("blank in the file name") << "/p/Model X.png"
                                                << "/p/Model%20X.png";
        QTest::newRow("blank in a folder and the query") << "/p/new cars/a.png?v=1 2"
                                                         << "/p/new%20cars/a.png?v=1%202";
    }

    void urlsWithBlanksAreFetchedAndStored()
    {
        QFETCH(QString, path);
        QFETCH(QString, request);
        // The URL keeps its blanks here; the server is told to answer under the encoded form
        // alone.
        const QString url = m_server->url(path);
        m_server->serve(request, png(Qt::darkRed));

        m_view->loadImage(url, kGroup, kFolder);
        QTRY_COMPARE(m_view->state(), LazyImage::Showing);
        QCOMPARE(shownCorner(), QColor(Qt::darkRed));
        // The whole list is compared: one request, encoded exactly once. A blank sent as it is, or
        // "%20" encoded again to "%2520", would fail.
        QCOMPARE(m_server->requests(), QStringList{request});
        QVERIFY(runtime::amf::bytesOf(readPictureFile(url)));

        // the next run finds the picture file under the address as the record gives it
        cache.clearCache(kGroup);
        auto* other = new LazyImage(m_window->contentItem());
        other->loadImage(url, kGroup, kFolder);
        QTRY_COMPARE(other->state(), LazyImage::Showing);
        QCOMPARE(m_server->totalHits(), 1);
    }

    void pictureFilePaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path"); // null: no picture file

        QTest::newRow("plain") << "Qor/News/"
                               << "http://h:8080/a/b.png"
                               << "Qor/News/http:/h:8080/a/b.png";
        QTest::newRow("https with query") << "Qor/Used/"
                                          << "https://h/p.jpg?w=2"
                                          << "Qor/Used/https:/h/p.jpg?w=2";
        QTest::newRow("empty segments add no level") << "Qor/ShowRoom/"
                                                     << "http://h//a///b.png"
                                                     << "Qor/ShowRoom/http:/h/a/b.png";
        // Put together as plain text this would give "Qor/Dealershttp:/h/d.png", a name beside the
        // folder and not inside it, so it gets no picture file.
        QTest::newRow("folder text without its slash: not inside it") << "Qor/Dealers"
                                                                      << "http://h/d.png" << QString();
        QTest::newRow("no folder") << ""
                                   << "http://h/a.png" << QString();
        QTest::newRow("no URL") << "Qor/News/"
                                << "" << QString();
        // With empty segments dropped the path would end in "a", which is a folder for other
        // pictures of that host, so a URL like this names no file.
        QTest::newRow("trailing slash names no file") << "Qor/News/"
                                                      << "http://h/a/" << QString();
        QTest::newRow("dot-dot") << "Qor/News/"
                                 << "http://h/a/../../b.png" << QString();
        QTest::newRow("dot") << "Qor/News/"
                             << "http://h/./b.png" << QString();
        QTest::newRow("not a web scheme") << "Qor/News/"
                                          << "file:///etc/passwd" << QString();
        QTest::newRow("no scheme") << "Qor/News/"
                                   << "h/a.png" << QString();
        QTest::newRow("dot-dot folder") << "../Qor/"
                                        << "http://h/a.png" << QString();
        // System calls end a path at the nul character, so this name would be cut to ".../h/a" and
        // meet the file of another URL.
        QTest::newRow("nul character") << "Qor/News/"
                                       << QStringLiteral("http://h/a").append(QChar(0)).append(QStringLiteral("b.png"))
                                       << QString();
    }

    void pictureFilePaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, url);
        QFETCH(QString, path);
        const QString made = LazyImage::pictureFilePath(folder, url);
        QCOMPARE(made, path);
        // QCOMPARE treats a null and an empty QString as equal. "No picture file" is a null
        // string, so that is compared separately.
        QCOMPARE(made.isNull(), path.isNull());
    }

    void nullUrlShowsNothing()
    {
        m_view->loadImage(QString(), kGroup, kFolder);
        // No URL is not a failure: the view stays empty, and no label invites a tap that would
        // have nothing to load.
        QCOMPARE(m_view->state(), LazyImage::Empty);
        QVERIFY(!m_view->isBusy());
        QVERIFY(!m_view->refreshLabel());
        QCOMPARE(m_server->totalHits(), 0);
    }

    void sizesAndLook_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<qreal>("expectedWidth");

        QTest::newRow("plain maximum width") << "linux 6.1" << 1080 << 1920 << 300.0 << 150.0;
        // At 160 dpi on a small Android screen the 90 of setMaxWidth160() replaces the general
        // 150; the next row, at 480 dpi, takes the 300 of setMaxWidth400().
        QTest::newRow("small android screen") << "android 4.4" << 480 << 800 << 160.0 << 90.0;
        QTest::newRow("dense android screen") << "android 4.4" << 1080 << 1920 << 480.0 << 300.0;
        // 401 dpi is dense as well, but the density widths are for Android, so the general 150
        // stays.
        QTest::newRow("dense iOS screen keeps it") << "iphone os 7.0" << 1242 << 2208 << 401.0 << 150.0;
    }

    void sizesAndLook()
    {
        QFETCH(QString, os);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        QFETCH(qreal, expectedWidth);
        LazyImage* view = nullptr;
        {
            // The facts hold for this block alone. The view is made and given its limits inside
            // it, and the sizes checked afterwards must be the ones chosen under these facts.
            const DeviceFactsScope facts({os, QStringLiteral("LNX 6.4"), dpi, width, height});
            view = new LazyImage(m_window->contentItem());
            view->setFillsParent(false);
            view->setHeight(100);
            view->setMaxWidth(150);
            view->setMaxWidth160(90);
            view->setMaxWidth400(300);
            view->setMaxHeight(80);
        }
        QCOMPARE(view->width(), expectedWidth);
        QCOMPARE(view->bitmapImage()->width(), expectedWidth);
        // The view is 100 high, but the maximum height of 80 limits the picture.
        QCOMPARE(view->bitmapImage()->height(), 80.0);
        QCOMPARE(view->busyIndicator()->width(), 40.0); // half the busyIndicatorWidth style

        view->setBusyIndicatorSymbolColor(QStringLiteral("#ff8800"));
        QCOMPARE(view->spinnerColor(), QColor("#ff8800"));
        // Gives the style a colour that differs from the one set below, so each comparison shows
        // which of the two was used.
        runtime::ui::StyleRegistry::instance().setValue("global", "tapToRefreshColor", QStringLiteral("#123456"));
        view->setTapToRefreshColor(QStringLiteral(" ")); // a blank is no colour: the style's
        QCOMPARE(view->refreshColor(), QColor("#123456"));
        view->setTapToRefreshColor(QStringLiteral("#aa0000"));
        QCOMPARE(view->refreshColor(), QColor("#aa0000"));
        view->setHorizontalAlign(QStringLiteral("left"));
        QCOMPARE(view->bitmapImage()->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
    }

    void followsItsHolderThroughReparentingAndDestruction()
    {
        auto* first = new QQuickItem(m_window->contentItem());
        first->setSize({300, 120});
        auto* second = new QQuickItem(m_window->contentItem());
        second->setSize({180, 60});
        // A QPointer turns null when its object is destroyed, so the test can see the deletion
        // without touching freed memory.
        QPointer<LazyImage> view = new LazyImage(first);
        // The view has no size of its own and fills its holder from the moment it is made.
        QCOMPARE(view->size(), QSizeF(300, 120));
        first->setSize({320, 140});
        QCOMPARE(view->size(), QSizeF(320, 140));

        view->setParentItem(second);
        QCOMPARE(view->size(), QSizeF(180, 60));
        first->setSize({500, 400}); // the old holder no longer sizes it
        QCOMPARE(view->size(), QSizeF(180, 60));
        // Changes one dimension after the move, to show that the view now listens to its new
        // holder and not just that it copied the size once.
        second->setHeight(90);
        QCOMPARE(view->size(), QSizeF(180, 90));

        // Destroyed while it still has a parent: the base class's destructor detaches it from its parent after
        // this class is gone, so nothing of the view may run then.
        delete view.data();
        QVERIFY(view.isNull());
        // Resizes the holder after the view is gone: a connection left behind would now run on a
        // destroyed object.
        second->setSize({10, 10});
        QCOMPARE(second->childItems().size(), 0);

        // Destroyed with its holder.
        view = new LazyImage(first);
        delete first;
        QVERIFY(view.isNull());
    }

    void renderToPng()
    {
        // a look at the three faces: downloading, showing, "Tap To Refresh"
        m_window->resize(660, 200);
        // The view made by init() would otherwise lie across the three new ones in the picture.
        m_view->setVisible(false);
        // Held back for 3 s, so the first view is still downloading when the other two are done.
        m_server->serve("/p/slow.png", png(Qt::red), 200, 3000);
        m_server->serve("/p/shown.png", png(QColor("#1f6fc5"), {240, 160}));
        QList<LazyImage*> views;
        for (int i = 0; i < 3; ++i) {
            auto* view = new LazyImage(m_window->contentItem());
            view->setFillsParent(false);
            view->setSize({200, 150});
            view->setPosition(QPointF(10 + i * 215, 25));
            views << view;
        }
        views[0]->loadImage(m_server->url("/p/slow.png"), kGroup, QString());
        views[1]->loadImage(m_server->url("/p/shown.png"), kGroup, kFolder);
        views[2]->loadImage(m_server->url("/p/none.png"), kGroup, kFolder);
        QTRY_COMPARE(views[1]->state(), LazyImage::Showing);
        QTRY_COMPARE(views[2]->state(), LazyImage::Failed);
        // Checked after the waits, right before the grab: had the slow picture arrived by now, the
        // first face would be missing from the picture.
        QVERIFY(views[0]->isBusy());
        QTest::qWait(200); // the spinner turns a little
        const QImage grab = m_window->grabWindow();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
        QDir().mkpath(dir);
        QVERIFY(grab.save(dir + QStringLiteral("/lazyimages.png")));
        // x is 225 + 30 and y is 25 + 75: inside the second view, near its left edge and halfway
        // down, away from the white line that runs from corner to corner.
        const QColor shown = grab.pixelColor(215 + 10 + 30, 25 + 75);
        QVERIFY2(shown.blue() > 150 && shown.red() < 80, qPrintable(shown.name()));
    }
};

QTEST_MAIN(TestLazyImage)
#include "tst_lazyimage.moc"
