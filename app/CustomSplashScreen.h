#pragma once

// The splash picture shown while the app starts: a landscape picture and a tall phone picture, scaled with
// letterbox (the whole picture visible, proportions kept) on black. The tall one serves portrait windows. The
// picture is chosen at the polish before a frame, so a window whose width and height change one after the other
// reads only the picture of its final shape.
//
//   qor::CustomSplashScreen splash(window.contentItem());   // covers the window until hide()
//   ... start the app ...
//   splash.hide();

#include "runtime/ui/ParentFill.h"
#include "runtime/ui/PictureItem.h"

namespace qor {

class CustomSplashScreen : public runtime::ui::PictureItem {
    Q_OBJECT
public:
    static inline const QString kLandscapePicture = QStringLiteral("qrc:/assets/splashscreenqorlandscape.png");
    static inline const QString kTallPicture = QStringLiteral("qrc:/assets/Default_568h.png");

    explicit CustomSplashScreen(QQuickItem* parent = nullptr);
    ~CustomSplashScreen() override;

    // The picture for a window of this size: the landscape picture when wider than tall, else the tall one.
    static QUrl pictureFor(QSizeF size);
    void hide();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    Q_DISABLE_COPY(CustomSplashScreen)

    runtime::ui::ParentFill m_fill{this};
};

} // namespace qor
