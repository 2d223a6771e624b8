#pragma once

// One tile of ViewPhotos: the photo (`lazyImageClass`, a LazyImage with the cache group "_ViewPhotos" and the
// picture folder "Qor/Used/") and its position among the vehicle's photos (`labelNumberOfPhotos`, "2 of 3").
// Holding a finger on the tile for 2500 ms asks "Do you want to save this picture?"; OK saves the shown picture
// through the app's picture saver.
//
//   auto* tile = new ViewPhotosInnerClass0(cell);
//   tile->setData(1, 3, photo);   // the photo at index 1 of 3: a PhotoBean, read by iconUrl
//
// The label is set for every photo; a photo without iconUrl shows no picture. The hold timer starts at a finger
// down (not while the picture shows "Tap To Refresh") and stops when the finger is lifted anywhere or taken away,
// by stopHold() (the screen calls it when it is deactivated), when the popup opens and with the tile. Tests step
// it by hand through a HoldTimerOverride.

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OneShotTimer.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ViewPhotosInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made by their screen.")
    Q_PROPERTY(QString numberOfPhotosText READ numberOfPhotosText NOTIFY dataChanged)
public:
    static inline const QString SaveQuestion = QStringLiteral("Do you want to save this picture?");
    static constexpr int HoldDuration = 2500;

    explicit ViewPhotosInnerClass0(QQuickItem* parent = nullptr);
    ~ViewPhotosInnerClass0() override;

    // "3 of 7" for the photo at `index` (from 0) of `count`.
    static QString positionText(int index, int count);

    void setData(int index, int count, const QVariant& photo);
    QVariant data() const { return m_photo; }
    QString numberOfPhotosText() const { return m_numberOfPhotosText; }
    velmora::components::LazyImage* image() const { return m_image; }
    runtime::ui::OneShotTimer* holdTimer() const { return m_holdTimer; }

    // Finger down on the tile, and the finger lifted (anywhere) or taken away by another item.
    Q_INVOKABLE void lazyImageClass_mouseDownHandler();
    Q_INVOKABLE void lazyImageClass_mouseUpHandler();
    // Stops a running hold without asking anything.
    void stopHold();
    // Ends a load of the picture still under way (the screen has gone): nothing more is shown or cached.
    void endLoad();

    // Makes the hold timers of the tiles made while it lives (tests step them by hand).
    class HoldTimerOverride : public runtime::ui::OneShotTimerKind::Override {
    public:
        explicit HoldTimerOverride(runtime::ui::OneShotTimer::Factory factory);
    };

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "ViewPhotosInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(ViewPhotosInnerClass0)
    void showPicture();
    void holdTimer_timerHandler();
    void savePicture(bool commit);

    runtime::ui::OneShotTimer* m_holdTimer = nullptr;
    QPointer<velmora::components::LazyImage> m_image;
    QVariant m_photo;
    QString m_numberOfPhotosText;
};

} // namespace qor::views
