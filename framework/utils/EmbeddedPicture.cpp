/*
 * Stores a picture's resource path in the ":/" form whichever spelling it was given, so both
 * spellings compare equal, and derives the URL and the bitmap from that path.
 */
#include "framework/utils/EmbeddedPicture.h"

#include <QImageReader>

namespace velmora::utils {

EmbeddedPicture::EmbeddedPicture(const QString& resource)
{
    if (resource.startsWith(QLatin1String("qrc:")))
        m_resource = QLatin1Char(':') + QUrl(resource).path();
    else
        m_resource = resource;
}

QUrl EmbeddedPicture::url() const
{
    if (isNull())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // The leading colon is dropped: ":/assets/x.png" becomes "/assets/x.png".
    url.setPath(m_resource.mid(1));
    return url;
}

QImage EmbeddedPicture::instantiate() const
{
    if (isNull())
        return {};
    QImageReader reader(m_resource);
    return reader.read();
}

} // namespace velmora::utils
