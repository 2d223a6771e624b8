#pragma once

// A picture built into the app ("qrc:/assets/arrow.png"): the value that stands for an embedded picture class.
// Two values are the same picture when they name the same file; each instantiate() makes a new bitmap.
//
//   EmbeddedPicture arrow(QStringLiteral(":/assets/arrow.png"));
//   QImage bitmap = arrow.instantiate();        // null when the file is missing or does not decode
//   CacheManager::instance().loadClassFromCache(arrow, imageItem);   // decoded once per memory group

#include <QHashFunctions>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <QUrl>

namespace velmora::utils {

class EmbeddedPicture {
public:
    EmbeddedPicture() = default;
    // A resource path (":/assets/x.png") or a "qrc:" URL text.
    explicit EmbeddedPicture(const QString& resource);

    bool isNull() const { return m_resource.isEmpty(); }
    QString resource() const { return m_resource; } // ":/assets/x.png"
    QUrl url() const;                               // qrc:/assets/x.png
    QImage instantiate() const;

    bool operator==(const EmbeddedPicture& other) const = default;

private:
    QString m_resource;
};

inline size_t qHash(const EmbeddedPicture& picture, size_t seed = 0)
{
    return ::qHash(picture.resource(), seed);
}

} // namespace velmora::utils

Q_DECLARE_METATYPE(velmora::utils::EmbeddedPicture)
