#include "app/CustomSplashScreen.h"

#include <QPainter>

namespace qor {

CustomSplashScreen::CustomSplashScreen(QQuickItem* parent) : PictureItem(parent)
{
    setFillMode(FillMode::Letterbox);
    setFillColor(Qt::black);
    setZ(100000);
    fitParent();
    connect(this, &QQuickItem::parentChanged, this, &CustomSplashScreen::fitParent);
}

CustomSplashScreen::~CustomSplashScreen()
{
    disconnect(this, &QQuickItem::parentChanged, this, &CustomSplashScreen::fitParent);
    disconnect(m_widthConnection);
    disconnect(m_heightConnection);
}

QUrl CustomSplashScreen::pictureFor(QSizeF size)
{
    return QUrl(size.width() > size.height() ? kLandscapePicture : kTallPicture);
}

void CustomSplashScreen::hide()
{
    setVisible(false);
}

void CustomSplashScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PictureItem::geometryChange(newGeometry, oldGeometry);
    setSource(pictureFor(newGeometry.size()));
}

void CustomSplashScreen::fitParent()
{
    disconnect(m_widthConnection);
    disconnect(m_heightConnection);
    auto* p = parentItem();
    if (!p)
        return;
    setSize(p->size());
    m_widthConnection = connect(p, &QQuickItem::widthChanged, this, [this, p] { setWidth(p->width()); });
    m_heightConnection = connect(p, &QQuickItem::heightChanged, this, [this, p] { setHeight(p->height()); });
}

} // namespace qor
