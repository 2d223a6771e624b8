#include "app/CustomSplashScreen.h"

#include <QPainter>

namespace qor {

CustomSplashScreen::CustomSplashScreen(QQuickItem* parent) : PictureItem(parent)
{
    setFillMode(FillMode::Letterbox);
    setFillColor(Qt::black);
    setZ(100000);
    m_fill.setEnabled(true);
}

CustomSplashScreen::~CustomSplashScreen() = default;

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

void CustomSplashScreen::itemChange(ItemChange change, const ItemChangeData& data)
{
    PictureItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        m_fill.parentChanged();
}

} // namespace qor
