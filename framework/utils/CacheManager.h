#pragma once

// The in-memory picture cache: decoded pictures kept in named groups, one group per screen or list, so a picture
// is decoded once per group and a screen drops its pictures when it is left.
//
//   auto& cache = CacheManager::instance();
//   cache.loadClassFromCache(AssetsModel::picture("arrow"), arrowItem);         // group "_Global"
//   cache.loadFromCache(item->icon(), iconItem, QStringLiteral("_Categories")); // bytes, by identity
//   if (!cache.loadImageFromCache(url, imageItem, QStringLiteral("_News"))) ...  // URL pictures (LazyImage)
//   cache.clearCache(QStringLiteral("_News"));                                  // the screen is left
//
// A picture element is a QML Image of a layout (`Image { objectName: "bitmapImage"; cache: false }`), shown
// through the image provider "image://velmora/…" of the element's engine, or a runtime::ui::PictureItem, given
// the bitmap itself. picture() reads back what an element shows (for the full-size view and for saving). Decoding runs
// off the GUI thread and ends later on the event loop; when an element is given a newer picture meanwhile, the older
// result is not shown. A group named null or "" is the group "_Global".

#include "framework/utils/EmbeddedPicture.h"
#include "runtime/amf/Value.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QWeakPointer>

#include <functional>

namespace velmora::utils {

// The key of one entry of a group: a URL text, an embedded picture, or a byte array by the identity of its
// shared object (another array with the same content is another key).
class CacheKey {
public:
    enum Kind { None, Url, Picture, Bytes };

    CacheKey() = default;
    static CacheKey url(const QString& url);
    static CacheKey picture(const EmbeddedPicture& picture);
    static CacheKey bytes(const runtime::amf::BytesPtr& bytes);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == None; }
    QString text() const { return m_text; }
    const QByteArray* bytesIdentity() const { return m_bytes; }

    bool operator==(const CacheKey& other) const
    {
        return m_kind == other.m_kind && m_text == other.m_text && m_bytes == other.m_bytes;
    }

private:
    Kind m_kind = None;
    QString m_text;                      // the URL, or the embedded picture's resource
    const QByteArray* m_bytes = nullptr; // the array's identity (compared, never read)
};

inline size_t qHash(const CacheKey& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind()), key.text(), quintptr(key.bytesIdentity()));
}

class CacheManager : public QObject {
    Q_OBJECT
public:
    static inline const QString GlobalGroup = QStringLiteral("_Global");

    static CacheManager& instance();
    ~CacheManager() override;

    // When the group holds a picture under the URL, shows it in the element and answers true; else false and
    // nothing changes.
    bool loadImageFromCache(const QString& url, QQuickItem* element, const QString& group = {});
    // Bytes: decoded (later), then shown in the element when one is given and stored under the key, replacing an
    // older entry. A decode that fails shows and stores nothing.
    void addToCache(const CacheKey& key, const runtime::amf::BytesPtr& bytes, QQuickItem* element = nullptr,
                    const QString& group = {});
    // A decoded picture: stored under the key at once; no element is touched.
    void addToCache(const CacheKey& key, const QImage& picture, const QString& group = {});
    // Shows the embedded picture; its first use in a group makes the bitmap and stores it under the picture.
    void loadClassFromCache(const EmbeddedPicture& picture, QQuickItem* element, const QString& group = {});
    // Shows picture bytes: at once when the group holds an entry for this very array, else decoded (later), shown
    // and stored under the array.
    void loadFromCache(const runtime::amf::BytesPtr& bytes, QQuickItem* element, const QString& group = {});
    // Removes every entry of the group; a name never used does nothing. Elements keep showing their pictures.
    void clearCache(const QString& group = {});

    // Reading the groups.
    bool contains(const CacheKey& key, const QString& group = {}) const;
    QImage cached(const CacheKey& key, const QString& group = {}) const;
    int entryCount(const QString& group = {}) const;
    // Decodes of picture bytes started so far (a picture is decoded once per group and key).
    int decodeCount() const { return m_decodeCount; }

    // Decodes picture bytes as a picture only, off the GUI thread; `done` runs later on the event loop with the
    // picture (null when the bytes are not a picture), unless `context` is gone by then.
    void decode(const QByteArray& bytes, QObject* context, std::function<void(const QImage&)> done);

    // The picture element: what it shows, showing and clearing it. Each of these, and every request started for
    // the element, makes older unfinished requests for it void (the newest request wins).
    QImage picture(const QQuickItem* element) const;
    void showPicture(QQuickItem* element, const QImage& picture);
    void clearPicture(QQuickItem* element);
    void cancelPending(QQuickItem* element);

    // The image provider's side (any thread).
    QImage pictureForToken(const QString& token) const;
    static QString providerName() { return QStringLiteral("velmora"); }

private:
    CacheManager();
    Q_DISABLE_COPY(CacheManager)

    struct Entry {
        QImage picture;
        QWeakPointer<QByteArray> bytes; // byte-array keys: the array itself, to tell a reused address apart
    };
    using Group = QHash<CacheKey, Entry>;

    static QString groupName(const QString& group);
    const Entry* find(const CacheKey& key, const QString& group) const;
    void store(const CacheKey& key, const QImage& picture, const runtime::amf::BytesPtr& bytes, const QString& group);
    quint64 nextRequest(QQuickItem* element);
    bool isCurrent(const QQuickItem* element, quint64 request) const;
    void track(QQuickItem* element);
    void forget(QObject* element);
    void decodeInto(const CacheKey& key, const runtime::amf::BytesPtr& bytes, QQuickItem* element,
                    const QString& group);

    QHash<QString, Group> m_groups;
    // Grows at each clearing of a group: a decode started before the clearing does not fill the group again.
    QHash<QString, quint64> m_generations;
    QHash<const QObject*, quint64> m_requests; // element -> its newest request
    QHash<const QObject*, QString> m_tokens;   // element -> the token of the picture it shows
    QSet<const QObject*> m_tracked;
    quint64 m_requestSerial = 0;
    quint64 m_tokenSerial = 0;
    int m_decodeCount = 0;

    mutable QMutex m_tokenLock;        // guards m_pictures, read by the image provider
    QHash<QString, QImage> m_pictures; // token -> picture shown
};

} // namespace velmora::utils
