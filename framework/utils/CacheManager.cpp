/*
 * Keeps decoded pictures in named groups and shows them in picture elements. A load asks find
 * first; on a miss an embedded picture is made on the spot, while bytes go through decodeInto and
 * decode to a worker thread and come back later on the event loop. Request numbers decide whether
 * a late result may still be shown, group generations whether it may still be stored, and tokens
 * name the shown pictures in image URLs. The maps have no lock except m_pictures, which the image
 * provider reads under m_tokenLock.
 */
#include "framework/utils/CacheManager.h"

#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/PictureItem.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QtConcurrent/QtConcurrentRun>

namespace velmora::utils {

namespace {

// Serves the pictures that the cache shows in picture elements.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        // May run on a loader thread, so it uses only pictureForToken, which locks. An unknown
        // token gives a null picture.
        QImage picture = CacheManager::instance().pictureForToken(id);
        // Fitted inside the requested size: 200x100 asked for as 50x50 becomes 50x25.
        if (!picture.isNull() && requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0)
            picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size)
            *size = picture.size();
        return picture;
    }
};

void ensureProvider(QQuickItem* element)
{
    QQmlEngine* engine = qmlEngine(element);
    if (!engine)
        engine = runtime::ui::sharedEngine();
    // A provider belongs to the engine it is added to, which takes ownership, so each engine gets
    // its own, once.
    if (!engine->imageProvider(CacheManager::providerName()))
        engine->addImageProvider(CacheManager::providerName(), new PictureProvider);
}

QImage decodePicture(const QByteArray& bytes)
{
    // The platform's picture decoder, reading a picture only.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

CacheKey CacheKey::url(const QString& url)
{
    CacheKey key;
    key.m_kind = Url;
    key.m_text = url;
    return key;
}

CacheKey CacheKey::picture(const EmbeddedPicture& picture)
{
    CacheKey key;
    key.m_kind = Picture;
    key.m_text = picture.resource();
    return key;
}

CacheKey CacheKey::bytes(const runtime::amf::BytesPtr& bytes)
{
    CacheKey key;
    // A null array gives the None key, which find never matches and store refuses.
    if (!bytes)
        return key;
    key.m_kind = Bytes;
    key.m_bytes = bytes.data();
    return key;
}

CacheManager& CacheManager::instance()
{
    static CacheManager* manager = new CacheManager; // lives for the whole run, after every view
    return *manager;
}

CacheManager::CacheManager() = default;

CacheManager::~CacheManager() = default;

QString CacheManager::groupName(const QString& group)
{
    return group.isEmpty() ? GlobalGroup : group;
}

const CacheManager::Entry* CacheManager::find(const CacheKey& key, const QString& group) const
{
    const auto groupIt = m_groups.constFind(groupName(group));
    if (groupIt == m_groups.cend() || key.isNull())
        return nullptr;
    const auto it = groupIt->constFind(key);
    if (it == groupIt->cend())
        return nullptr;
    // A byte-array key is only good while its array lives: a new array at the same address is another key.
    if (key.kind() == CacheKey::Bytes && it->bytes.toStrongRef().data() != key.bytesIdentity())
        return nullptr;
    // Points into the group's hash, so it has to be used before the next store or clearCache.
    return &*it;
}

void CacheManager::store(const CacheKey& key, const QImage& picture, const runtime::amf::BytesPtr& bytes,
                         const QString& group)
{
    // A failed picture leaves no entry, so a later load tries again.
    if (key.isNull() || picture.isNull())
        return;
    Entry entry;
    entry.picture = picture;
    // Held weakly, so the cache does not keep the array alive; once it is gone, find rejects the
    // entry.
    if (key.kind() == CacheKey::Bytes)
        entry.bytes = bytes.toWeakRef();
    m_groups[groupName(group)].insert(key, entry);
}

bool CacheManager::loadImageFromCache(const QString& url, QQuickItem* element, const QString& group)
{
    const Entry* entry = find(CacheKey::url(url), group);
    if (!entry)
        return false;
    showPicture(element, entry->picture);
    return true;
}

void CacheManager::addToCache(const CacheKey& key, const runtime::amf::BytesPtr& bytes, QQuickItem* element,
                              const QString& group)
{
    if (!bytes)
        return;
    decodeInto(key, bytes, element, group);
}

void CacheManager::addToCache(const CacheKey& key, const QImage& picture, const QString& group)
{
    store(key, picture, {}, group);
}

void CacheManager::loadClassFromCache(const EmbeddedPicture& picture, QQuickItem* element, const QString& group)
{
    if (picture.isNull())
        return;
    const CacheKey key = CacheKey::picture(picture);
    if (const Entry* entry = find(key, group)) {
        showPicture(element, entry->picture);
        return;
    }
    const QImage bitmap = picture.instantiate();
    // When the bitmap is null, store refuses it and showPicture clears the element.
    store(key, bitmap, {}, group);
    showPicture(element, bitmap);
}

void CacheManager::loadFromCache(const runtime::amf::BytesPtr& bytes, QQuickItem* element, const QString& group)
{
    if (!bytes)
        return;
    const CacheKey key = CacheKey::bytes(bytes);
    if (const Entry* entry = find(key, group)) {
        showPicture(element, entry->picture);
        return;
    }
    decodeInto(key, bytes, element, group);
}

void CacheManager::decodeInto(const CacheKey& key, const runtime::amf::BytesPtr& bytes, QQuickItem* element,
                              const QString& group)
{
    // Taken when the decode starts, so older requests for the element are void from now on. Real
    // numbers start at 1; 0 stands for no element.
    const quint64 request = element ? nextRequest(element) : 0;
    QPointer<QQuickItem> target(element);
    // The array itself is held until the decode ends, so its identity stays its own meanwhile.
    runtime::amf::BytesPtr held = bytes;
    // If clearCache raises this from 0 to 1 during the decode, the result is no longer stored, but
    // it can still be shown.
    const quint64 generation = m_generations.value(groupName(group));
    decode(*bytes, this, [this, key, held, target, request, group, generation](const QImage& picture) {
        // The element keeps what it showed before.
        if (picture.isNull())
            return;
        if (m_generations.value(groupName(group)) == generation)
            store(key, picture, held, group);
        // With requests 7 and then 8 for one element, the result of 7 may be stored but is not
        // shown.
        if (target && isCurrent(target, request))
            showPicture(target, picture);
    });
}

void CacheManager::clearCache(const QString& group)
{
    m_groups.remove(groupName(group));
    // Raised even when the group has no entries, because a first decode for it may be running.
    ++m_generations[groupName(group)];
}

bool CacheManager::contains(const CacheKey& key, const QString& group) const
{
    return find(key, group);
}

QImage CacheManager::cached(const CacheKey& key, const QString& group) const
{
    const Entry* entry = find(key, group);
    return entry ? entry->picture : QImage();
}

int CacheManager::entryCount(const QString& group) const
{
    const auto it = m_groups.constFind(groupName(group));
    // Counts the entries as they lie in the hash, including those whose byte array is gone.
    return it == m_groups.cend() ? 0 : int(it->size());
}

void CacheManager::decode(const QByteArray& bytes, QObject* context, std::function<void(const QImage&)> done)
{
    ++m_decodeCount;
    auto* watcher = new QFutureWatcher<QImage>(context);
    // Connected before setFuture, so a quick decode cannot finish unnoticed. The watcher is a
    // child of `context` and dies with it, which is what keeps `done` from running afterwards.
    connect(watcher, &QFutureWatcher<QImage>::finished, watcher, [watcher, done = std::move(done)] {
        const QImage picture = watcher->result();
        // Deleted later, since this code runs inside the watcher's own signal.
        watcher->deleteLater();
        done(picture);
    });
    // A copy of the bytes: the decoder never sees later edits of the caller's array.
    watcher->setFuture(QtConcurrent::run(decodePicture, QByteArray(bytes)));
}

QImage CacheManager::picture(const QQuickItem* element) const
{
    // A PictureItem holds its bitmap itself and never gets a token; other elements are looked up
    // by theirs.
    if (const auto* item = qobject_cast<const runtime::ui::PictureItem*>(element))
        return item->image();
    const QString token = m_tokens.value(element);
    return token.isEmpty() ? QImage() : pictureForToken(token);
}

void CacheManager::showPicture(QQuickItem* element, const QImage& picture)
{
    if (!element)
        return;
    if (picture.isNull()) {
        clearPicture(element);
        return;
    }
    // Voids decodes still running for the element, so that they cannot replace this picture later.
    nextRequest(element);
    if (auto* item = qobject_cast<runtime::ui::PictureItem*>(element)) {
        item->setImage(picture);
        return;
    }
    ensureProvider(element);
    // A new token makes a new URL, so the element loads again. The picture is in m_pictures before
    // `source` changes, because the provider may be asked at once. Going from token 4 to 5 drops
    // the picture of 4.
    const QString token = QString::number(++m_tokenSerial);
    {
        QMutexLocker lock(&m_tokenLock);
        m_pictures.insert(token, picture);
        m_pictures.remove(m_tokens.value(element));
    }
    m_tokens.insert(element, token);
    element->setProperty("source", QUrl(QStringLiteral("image://%1/%2").arg(providerName(), token)));
}

void CacheManager::clearPicture(QQuickItem* element)
{
    if (!element)
        return;
    nextRequest(element);
    if (auto* item = qobject_cast<runtime::ui::PictureItem*>(element)) {
        item->setImage({});
        return;
    }
    // take also removes the element's token, so picture() then finds nothing for it.
    const QString token = m_tokens.take(element);
    if (!token.isEmpty()) {
        QMutexLocker lock(&m_tokenLock);
        m_pictures.remove(token);
    }
    element->setProperty("source", QUrl());
}

void CacheManager::cancelPending(QQuickItem* element)
{
    if (element)
        nextRequest(element);
}

QImage CacheManager::pictureForToken(const QString& token) const
{
    QMutexLocker lock(&m_tokenLock);
    return m_pictures.value(token);
}

quint64 CacheManager::nextRequest(QQuickItem* element)
{
    track(element);
    // One count serves all elements, so a new element at a reused address cannot match an old
    // request.
    const quint64 request = ++m_requestSerial;
    m_requests.insert(element, request);
    return request;
}

bool CacheManager::isCurrent(const QQuickItem* element, quint64 request) const
{
    return m_requests.value(element) == request;
}

void CacheManager::track(QQuickItem* element)
{
    // Without this check each request would add another connection to `destroyed`.
    if (m_tracked.contains(element))
        return;
    m_tracked.insert(element);
    connect(element, &QObject::destroyed, this, &CacheManager::forget);
}

void CacheManager::forget(QObject* element)
{
    // The address serves only as a key here, as the item part of the object is already destroyed.
    // Entries left behind would pass to a new element made at the same address.
    m_tracked.remove(element);
    m_requests.remove(element);
    const QString token = m_tokens.take(element);
    if (!token.isEmpty()) {
        QMutexLocker lock(&m_tokenLock);
        m_pictures.remove(token);
    }
}

} // namespace velmora::utils
