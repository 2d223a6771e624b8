#include "app/CustomSplashScreen.h"

#include "app/views/Home.h"

#include <QPainter>

namespace qor {

CustomSplashScreen::CustomSplashScreen(QQuickItem* parent)
    : PictureItem(parent)
{
    setObjectName(views::Home::kSplashScreen); // the home screen holds its fade-in while this is shown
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

void CustomSplashScreen::itemChange(ItemChange change, const ItemChangeData& data)
{
    PictureItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        m_fill.parentChanged();
}

} // namespace qor
