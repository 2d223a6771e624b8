#include "runtime/ui/PictureItem.h"

#include <QPainter>

namespace runtime::ui {

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

PictureItem::~PictureItem() = default;

QImage PictureItem::load(const QUrl& url)
{
    QString path;
    if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.toString();
    return path.isEmpty() ? QImage() : QImage(path);
}

void PictureItem::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    setImage(load(source));
}

void PictureItem::setImage(const QImage& image)
{
    m_image = image;
    setImplicitSize(image.width(), image.height());
    emit imageChanged();
    update();
}

void PictureItem::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    update();
}

QRectF PictureItem::paintedRect() const
{
    const QRectF box(0, 0, width(), height());
    if (m_image.isNull() || m_fillMode == FillMode::Stretch || box.isEmpty())
        return box;
    QSizeF size = m_image.size();
    size.scale(box.size(), m_fillMode == FillMode::Letterbox ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

void PictureItem::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipRect(QRectF(0, 0, width(), height()));
    painter->drawImage(paintedRect(), m_image);
}

} // namespace runtime::ui
