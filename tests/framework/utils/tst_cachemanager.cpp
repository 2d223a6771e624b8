// The memory groups of the picture cache: keys by URL, by embedded picture and by byte-array identity; decoding
// once per group and key; showing in picture elements; the newest request for an element wins.

#include "framework/utils/CacheManager.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/PictureItem.h"

#include <QBuffer>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <QThreadPool>
#include <QtTest>

using runtime::amf::BytesPtr;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;
using velmora::utils::EmbeddedPicture;

namespace {

// Paints the top left quarter white and leaves the rest in the given colour. For the default 40 by
// 30 that is x below 20 and y below 15, so the picture is not one flat colour while its bottom
// right corner still tells which picture it is.
QImage drawn(const QColor& color, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::white);
    return image;
}

// Encodes in memory: the buffer writes straight into the local array, which is then returned.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each call makes a new array object. Two calls with the same colour therefore give two different
// cache identities, which the tests use to force separate decodes.
BytesPtr pngBytes(const QColor& color)
{
    return BytesPtr::create(png(drawn(color)));
}

// Samples the bottom right pixel, (39, 29) for the default size, which lies outside the white
// quarter. A null image gives an invalid QColor, which differs from any real colour, so a retrying
// comparison can poll this until a picture arrives.
QColor colorAt(const QImage& image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() - 1, image.height() - 1);
}

} // namespace

// Tests run against the one shared cache, so entries and the decode count outlive a test function.
// Raw bytes are decoded on the global thread pool, and results reach the cache and the elements
// through the event loop of the test thread. Until a test processes events, a started decode has
// visibly changed nothing, and several checks below depend on that.
class TestCacheManager : public QObject {
    Q_OBJECT

private:
    CacheManager& cache = CacheManager::instance();
    // Guarded pointers, because a test may delete its element itself. The entry then turns null
    // and cleanup deletes nothing for it.
    QList<QPointer<QQuickItem>> m_elements;

    // A picture element as the layouts declare it.
    QQuickItem* makeElement()
    {
        // The component is needed just for creation and goes away with this call. The element
        // lives on until cleanup, since the list above is what tracks it. Its own "cache: false"
        // keeps Qt Quick's picture cache out of the results.
        QQmlComponent component(runtime::ui::sharedEngine());
        component.setData("import QtQuick\nImage { cache: false }", QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        Q_ASSERT(item);
        m_elements.append(item);
        return item;
    }

    // Lets every running decode end and its result arrive.
    static void settle()
    {
        // The order matters. Waiting first makes sure each worker has finished and handed over its
        // result; delivering events before that could miss a late one. The wait itself runs no
        // event loop here, so the two calls below are what bring the results in.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static QColor shownColor(QQuickItem* element) { return colorAt(CacheManager::instance().picture(element)); }

private slots:
    // Runs after each test function and each data row. A decode still under way cannot leak into
    // the next test, because clearing a group also keeps older decodes from storing into it, as
    // aDecodeUnderWayDoesNotRefillAClearedGroup checks.
    void cleanup()
    {
        // The default-constructed name stands for the default group. Together with A and B these
        // are the groups the tests store into; a test that stores into another one has to add it
        // here, or its entries stay for the next test.
        for (const auto& group : {QString(), QStringLiteral("A"), QStringLiteral("B")})
            cache.clearCache(group);
        qDeleteAll(m_elements);
        m_elements.clear();
    }

    // Each row stores one entry and then asks for a possibly different key or group. The words for
    // "stored" and "looked" are names in the hash that keys() builds, so a new word here needs an
    // entry there.
    void keys_data()
    {
        QTest::addColumn<QString>("stored"); // how the entry is stored
        QTest::addColumn<QString>("storedGroup");
        QTest::addColumn<QString>("looked"); // how it is looked up
        QTest::addColumn<QString>("lookedGroup");
        QTest::addColumn<bool>("found");

        QTest::newRow("same URL text") << "url"
                                       << "A"
                                       << "url"
                                       << "A" << true;
        QTest::newRow("other URL text") << "url"
                                        << "A"
                                        << "otherUrl"
                                        << "A" << false;
        QTest::newRow("URL in another group") << "url"
                                              << "A"
                                              << "url"
                                              << "B" << false;
        QTest::newRow("null group is _Global") << "url"
                                               << ""
                                               << "url"
                                               << "_Global" << true;
        QTest::newRow("_Global by name is the default group") << "url"
                                                              << "_Global"
                                                              << "url"
                                                              << "" << true;
        QTest::newRow("same byte array") << "bytes"
                                         << "A"
                                         << "bytes"
                                         << "A" << true;
        // Array keys go by identity and not by content, so an equal copy misses.
        QTest::newRow("equal copy of the array") << "bytes"
                                                 << "A"
                                                 << "copy"
                                                 << "A" << false;
        QTest::newRow("same embedded picture") << "picture"
                                               << "A"
                                               << "picture"
                                               << "A" << true;
        // The second picture is built from the "qrc:/" spelling of the same resource path, and
        // both spellings must give one key.
        QTest::newRow("same picture made again") << "picture"
                                                 << "A"
                                                 << "pictureAgain"
                                                 << "A" << true;
        QTest::newRow("another embedded picture") << "picture"
                                                  << "A"
                                                  << "otherPicture"
                                                  << "A" << false;
        // The kinds of key are kept apart. A URL key made from exactly the text of the picture's
        // resource must not find the entry stored for the picture.
        QTest::newRow("URL text equal to a picture's file") << "picture"
                                                            << "A"
                                                            << "pictureAsUrl"
                                                            << "A" << false;
    }

    void keys()
    {
        QFETCH(QString, stored);
        QFETCH(QString, storedGroup);
        QFETCH(QString, looked);
        QFETCH(QString, lookedGroup);
        QFETCH(bool, found);

        const BytesPtr bytes = pngBytes(Qt::red);
        // A new QByteArray object with the same content. Qt's implicit sharing lets both objects
        // point at the same characters, so a key taken from the character buffer would wrongly
        // match; the key has to follow the array object.
        const BytesPtr copy = BytesPtr::create(*bytes);
        const QString url = QStringLiteral("http://127.0.0.1/p/a.png");
        const EmbeddedPicture arrow(QStringLiteral(":/assets/arrow.png"));
        // All keys are made up front while both arrays are alive, so the two array objects are
        // sure to have different addresses.
        const QHash<QString, CacheKey> keys{
            {"url", CacheKey::url(url)},
            {"otherUrl", CacheKey::url(url + QLatin1Char('?'))},
            {"bytes", CacheKey::bytes(bytes)},
            {"copy", CacheKey::bytes(copy)},
            {"picture", CacheKey::picture(arrow)},
            {"pictureAgain", CacheKey::picture(EmbeddedPicture(QStringLiteral("qrc:/assets/arrow.png")))},
            {"otherPicture", CacheKey::picture(EmbeddedPicture(QStringLiteral(":/assets/share.png")))},
            {"pictureAsUrl", CacheKey::url(arrow.resource())},
        };

        auto* element = makeElement();
        // Each kind of entry goes in by its own route: bytes through a decode, an embedded picture
        // through loadClassFromCache, a URL as a ready image. The element matters to the first two
        // calls.
        if (stored == "bytes") {
            cache.loadFromCache(bytes, element, storedGroup);
            // This is the one route that needs waiting, as the entry appears when the decode's
            // result arrives. The other two store before they return.
            QTRY_VERIFY(cache.contains(keys[stored], storedGroup));
        } else if (stored == "picture") {
            cache.loadClassFromCache(arrow, element, storedGroup);
        } else {
            cache.addToCache(keys[stored], drawn(Qt::blue), storedGroup);
        }
        QCOMPARE(cache.contains(keys[looked], lookedGroup), found);
        // The condition is evaluated as a whole before the "? 1 : 0". A lookup in the same group
        // counts 1 even if the key misses, as in "other URL text". "null group is _Global" has two
        // different group texts but finds the same key, so it also counts 1. "URL in another
        // group" fails both parts and gives 0, which shows that the lookup added nothing.
        QCOMPARE(cache.entryCount(lookedGroup), lookedGroup == storedGroup || (found && looked == stored) ? 1 : 0);
    }

    void urlPictureShowsOnlyWhenCached()
    {
        const QString url = QStringLiteral("http://127.0.0.1/p/b.png");
        auto* element = makeElement();
        // A miss returns false and leaves the element as it was; the caller has to get the picture
        // by other means.
        QVERIFY(!cache.loadImageFromCache(url, element, "A"));
        QCOMPARE(element->property("source").toUrl(), QUrl());

        cache.addToCache(CacheKey::url(url), drawn(Qt::green), "A");
        QCOMPARE(element->property("source").toUrl(), QUrl()); // storing a decoded picture touches no element
        QVERIFY(cache.loadImageFromCache(url, element, "A"));
        QCOMPARE(element->property("status").toInt(), 1); // Image.Ready: the element shows it at once
        QCOMPARE(shownColor(element), QColor(Qt::green));
        // 40 is the default width of drawn(), so the element took its natural size from the cached
        // picture.
        QCOMPARE(element->property("implicitWidth").toReal(), 40.0);
    }

    void bytesAreDecodedOncePerGroupAndArray()
    {
        const BytesPtr bytes = pngBytes(Qt::red);
        auto* first = makeElement();
        // The count keeps growing over the whole run, so it is compared with a starting value
        // instead of with fixed numbers.
        const int before = cache.decodeCount();

        cache.loadFromCache(bytes, first, "A");
        // Holds even if the worker is already done, since no events have been processed since the
        // request.
        QCOMPARE(first->property("source").toUrl(), QUrl()); // decoding ends later
        QTRY_COMPARE(shownColor(first), QColor(Qt::red));

        auto* second = makeElement();
        cache.loadFromCache(bytes, second, "A");
        QCOMPARE(shownColor(second), QColor(Qt::red)); // at once, from the group
        QCOMPARE(cache.decodeCount(), before + 1);

        cache.loadFromCache(BytesPtr::create(*bytes), second, "A"); // an equal copy is decoded again
        // The count rises when a decode is requested, not when it ends, so it can be checked
        // without waiting.
        QCOMPARE(cache.decodeCount(), before + 2);
        cache.loadFromCache(bytes, makeElement(), "B"); // and so is the same array in another group
        QCOMPARE(cache.decodeCount(), before + 3);
        // Group A ends with two entries, the first array and its copy, though both look the same.
        // The hit for the second element added none.
        QTRY_COMPARE(cache.entryCount("A"), 2);
        QTRY_COMPARE(cache.entryCount("B"), 1);
    }

    void addToCacheDecodesBytesThenShowsAndStores()
    {
        const QString url = QStringLiteral("http://127.0.0.1/p/c.png");
        auto* element = makeElement();
        cache.addToCache(CacheKey::url(url), pngBytes(Qt::blue), element, "A");
        // Checked before any events run, so the entry cannot be there yet. It appears together
        // with the picture on the element.
        QVERIFY(!cache.contains(CacheKey::url(url), "A"));
        QTRY_COMPARE(shownColor(element), QColor(Qt::blue));
        QVERIFY(cache.contains(CacheKey::url(url), "A"));

        // a later entry under the same key replaces the older one
        cache.addToCache(CacheKey::url(url), pngBytes(Qt::yellow), nullptr, "A");
        // Waits for the colour and not for the key, because the key is already present with the
        // blue picture and contains() would succeed at once.
        QTRY_COMPARE(colorAt(cache.cached(CacheKey::url(url), "A")), QColor(Qt::yellow));
        QCOMPARE(cache.entryCount("A"), 1);
        QCOMPARE(shownColor(element), QColor(Qt::blue)); // no element was given
    }

    void bytesThatAreNoPictureShowAndStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<html>not found</html>");
        // 40 bytes hold the 8-byte PNG signature, the 25-byte header chunk and 7 bytes of what
        // follows. The data is recognisable as PNG but has no pixels, unlike the other rows, which
        // fail at the signature.
        QTest::newRow("truncated PNG") << png(drawn(Qt::red)).left(40);
    }

    void bytesThatAreNoPictureShowAndStoreNothing()
    {
        QFETCH(QByteArray, bytes);
        auto* element = makeElement();
        // The element gets a picture first, from group B so that A stays empty. With something
        // shown, the test can tell "left alone" from "reset to nothing".
        cache.loadClassFromCache(EmbeddedPicture(QStringLiteral(":/assets/arrow.png")), element, "B");
        const QUrl shown = element->property("source").toUrl();
        const BytesPtr bad = BytesPtr::create(bytes);
        const int before = cache.decodeCount();
        cache.loadFromCache(bad, element, "A");
        // Even an empty array counts as a decode; nothing is sorted out before the attempt.
        QCOMPARE(cache.decodeCount(), before + 1);
        // The expected outcome is that nothing changes, so there is no condition to poll for. The
        // checks below mean something only after the failed result has been handled.
        settle();
        QCOMPARE(cache.entryCount("A"), 0);
        QCOMPARE(element->property("source").toUrl(), shown);
    }

    void embeddedPictureIsMadeOncePerGroup()
    {
        const EmbeddedPicture arrow(QStringLiteral(":/assets/arrow.png"));
        auto* a = makeElement();
        auto* b = makeElement();
        cache.loadClassFromCache(arrow, a);
        QCOMPARE(cache.entryCount(CacheManager::GlobalGroup), 1);
        cache.loadClassFromCache(arrow, b);
        QCOMPARE(cache.entryCount(CacheManager::GlobalGroup), 1);
        // QImage copies that share their pixels have the same cacheKey, so equal keys prove that
        // the picture was not built a second time. Comparing pixels would not show that.
        QCOMPARE(cache.picture(a).cacheKey(), cache.picture(b).cacheKey()); // the same bitmap
        QCOMPARE(cache.picture(a).size(), QSize(24, 40));
        QCOMPARE(a->property("status").toInt(), 1);

        cache.loadClassFromCache(arrow, b, "A"); // another group makes its own
        QVERIFY(cache.picture(b).cacheKey() != cache.picture(a).cacheKey());
    }

    void clearingAGroupKeepsShownPictures()
    {
        const QString url = QStringLiteral("http://127.0.0.1/p/d.png");
        auto* element = makeElement();
        cache.addToCache(CacheKey::url(url), drawn(Qt::cyan), "A");
        QVERIFY(cache.loadImageFromCache(url, element, "A"));

        // Clearing a group that has no entries must neither fail nor touch its neighbours.
        cache.clearCache(QStringLiteral("never used")); // does nothing
        QCOMPARE(cache.entryCount("A"), 1);

        cache.clearCache("A");
        QCOMPARE(cache.entryCount("A"), 0);
        // Asks with a new element, so the first one is left out of it and can show below that it
        // kept its picture after the entry went.
        QVERIFY(!cache.loadImageFromCache(url, makeElement(), "A"));
        QCOMPARE(shownColor(element), QColor(Qt::cyan));
        QCOMPARE(element->property("status").toInt(), 1);
    }

    void aDecodeUnderWayDoesNotRefillAClearedGroup()
    {
        // The screen is left (its group cleared) while one of its pictures is still being decoded.
        auto* element = makeElement();
        cache.loadFromCache(pngBytes(Qt::magenta), element, "A");
        // No events have run since the request, so the result cannot have been stored yet. The
        // clearing therefore comes before the storing on each run, however fast the worker is.
        cache.clearCache("A");
        settle();
        QCOMPARE(cache.entryCount("A"), 0);

        // a decode started after the clearing stores as usual
        cache.loadFromCache(pngBytes(Qt::magenta), element, "A");
        settle();
        QCOMPARE(cache.entryCount("A"), 1);
    }

    void clearingTheDefaultGroupByName()
    {
        // No group is named here, so the entry goes to the default group, which entryCount()
        // without an argument counts as well.
        cache.loadClassFromCache(EmbeddedPicture(QStringLiteral(":/assets/arrow.png")), makeElement());
        QCOMPARE(cache.entryCount(), 1);
        cache.clearCache(QStringLiteral("_Global"));
        QCOMPARE(cache.entryCount(), 0);
    }

    void newestRequestForAnElementWins()
    {
        auto* element = makeElement();
        // an older decode still running when a newer picture is shown at once
        cache.loadFromCache(pngBytes(Qt::red), element, "A");
        // An embedded picture is shown before the call returns, so it overtakes the decode
        // requested just before it.
        cache.loadClassFromCache(EmbeddedPicture(QStringLiteral(":/assets/share.png")), element, "A");
        const QImage share = cache.picture(element);
        // Two entries are the share picture and the red array. Waiting for the second one proves
        // that the older result has been handled before the next line looks at the element.
        QTRY_COMPARE(cache.entryCount("A"), 2);                        // the older decode ended and was stored ...
        QCOMPARE(cache.picture(element).cacheKey(), share.cacheKey()); // ... but not shown

        // two decodes in a row: whichever ends first, the element ends with the second
        for (int round = 0; round < 5; ++round) {
            // At 800 by 600 the red picture takes more work than the 40 by 30 blue one, so it may
            // well end last. Several rounds give both orders a chance.
            cache.loadFromCache(BytesPtr::create(png(drawn(Qt::red, {800, 600}))), element, "B");
            cache.loadFromCache(pngBytes(Qt::blue), element, "B");
            // Each round stores two new arrays, so the count goes 2, 4, 6, 8, 10. Waiting for both
            // makes sure no red result is still to come when the colour is checked.
            QTRY_COMPARE(cache.entryCount("B"), 2 * (round + 1));
            QCOMPARE(shownColor(element), QColor(Qt::blue));
        }

        // cancelPending voids a running request without showing anything
        auto* other = makeElement();
        cache.loadFromCache(pngBytes(Qt::green), other, "A");
        cache.cancelPending(other);
        // The third entry joins the share and red pictures. Cancelling voids the showing but not
        // the storing, so the decode's work is still there for a later request.
        QTRY_COMPARE(cache.entryCount("A"), 3);
        QVERIFY(cache.picture(other).isNull());
    }

    void pictureItemElements()
    {
        // A PictureItem holds its image directly, whereas the Image elements above are driven
        // through their source. The cache must handle both, and picture() must read back from
        // both.
        runtime::ui::PictureItem item;
        cache.loadFromCache(pngBytes(Qt::darkGreen), &item, "A");
        QTRY_COMPARE(colorAt(item.image()), QColor(Qt::darkGreen));
        QCOMPARE(colorAt(cache.picture(&item)), QColor(Qt::darkGreen));
        cache.loadClassFromCache(EmbeddedPicture(QStringLiteral(":/assets/arrow.png")), &item, "A");
        QCOMPARE(item.image().size(), QSize(24, 40));
        cache.clearPicture(&item);
        QVERIFY(item.image().isNull());
    }

    void elementGoneBeforeTheDecodeEnds()
    {
        // The test deletes this element itself, and the guarded pointer in m_elements turns null
        // with it, so cleanup does not delete it again.
        QPointer<QQuickItem> element = makeElement();
        const BytesPtr bytes = pngBytes(Qt::magenta);
        cache.loadFromCache(bytes, element, "A");
        delete element.data();
        QTRY_VERIFY(cache.contains(CacheKey::bytes(bytes), "A")); // stored, shown nowhere, no crash
    }

    // Keys follow an array's identity, so a new array at a dead one's address could be mistaken
    // for it. The test provokes this: it stores a red picture, drops its array, gets a green array
    // at the same address and checks that the red entry is not found.
    void aDeadArrayIsNotFoundAtItsOldAddress()
    {
        // arrays allocated apart from their shared pointer's count, as a decoder may make them
        BytesPtr first(new QByteArray(png(drawn(Qt::red))));
        // Kept for comparing addresses and not dereferenced, since the array is gone after the
        // reset below.
        const QByteArray* address = first.data();
        cache.loadFromCache(first, makeElement(), "A");
        QTRY_VERIFY(cache.contains(CacheKey::bytes(first), "A"));
        // Drops the test's own reference. If anything else still held the array, its address could
        // not be handed out again and the test would end in the skip below.
        first.reset();

        // the allocator usually hands the same address to the next array of the same size
        QList<BytesPtr> tries;
        BytesPtr reused;
        // Arrays at other addresses are kept in the list, so the allocator cannot offer those same
        // addresses again on the next round. The loop gives up after 64.
        for (int i = 0; i < 64 && !reused; ++i) {
            BytesPtr candidate(new QByteArray(png(drawn(Qt::green))));
            if (candidate.data() == address)
                reused = candidate;
            else
                tries.append(candidate);
        }
        // Address reuse is up to the allocator. Without it there is nothing to check, so the test
        // skips instead of failing.
        if (!reused)
            QSKIP("the allocator gave no array the old address");
        // The key has the same address as the dead array's key, and the lookup must still miss.
        QVERIFY(!cache.contains(CacheKey::bytes(reused), "A"));
        auto* element = makeElement();
        cache.loadFromCache(reused, element, "A");
        QTRY_COMPARE(shownColor(element), QColor(Qt::green)); // never the dead array's red picture
    }
};

// The tests create Quick elements, so they need a GUI application and not just a core one.
QTEST_MAIN(TestCacheManager)
#include "tst_cachemanager.moc"
