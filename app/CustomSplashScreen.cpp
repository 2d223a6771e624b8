#include "app/CustomSplashScreen.h"

#include "app/views/Home.h"

#include <QPainter>

namespace qor {

CustomSplashScreen::CustomSplashScreen(QQuickItem* parent) : PictureItem(parent)
{
    setObjectName(views::Home::kSplashScreen); // the home screen holds its fade-in while this is shown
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
    // Chosen before the next frame, once the width and the height have both arrived: one decode per shape.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void CustomSplashScreen::updatePolish()
{
    PictureItem::updatePolish();
    if (!size().isEmpty())
        setSource(pictureFor(size()));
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
