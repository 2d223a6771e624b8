#pragma once

// One picture cell of the gallery: the picture (`itemIcon`, decoded in the cache group "_Gallery") and its place in
// the list of pictures it belongs to (`labelNumberOfPhotos`, "3 of 12"). Holding a finger on the cell for 1500 ms
// asks "Do you want to save this picture?"; OK saves the shown picture through the app's picture saver.
//
//   auto* cell = new GalleryPhotoItemRenderer(tile);
//   cell->setDataProviderOfImages(pictures);   // the list that the gallery's tile list shows
//   cell->setPhotoSize(320, 200);              // widthPhoto, heigthPhoto
//   cell->setData(2, pictures->at(2));         // picture bytes; anything else shows no picture
//
// Each cell has one hold timer, restarted by every finger down and stopped by a finger up on the cell, by
// stopHold() (the gallery calls it when it is left) and with the cell. A finger lifted off the cell does not stop
// it. Tests step the timer by hand through a HoldTimerOverride.

#include "runtime/amf/Value.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OneShotTimer.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::renderers {

class GalleryPhotoItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cells are made by their gallery.")
    Q_PROPERTY(QString numberOfPhotosText READ numberOfPhotosText NOTIFY dataChanged)
    Q_PROPERTY(qreal widthPhoto READ widthPhoto NOTIFY photoSizeChanged)
    Q_PROPERTY(qreal heigthPhoto READ heigthPhoto NOTIFY photoSizeChanged)
public:
    static inline const QString PictureGroup = QStringLiteral("_Gallery");
    static inline const QString SaveQuestion = QStringLiteral("Do you want to save this picture?");
    static constexpr int HoldDuration = 1500;

    explicit GalleryPhotoItemRenderer(QQuickItem* parent = nullptr);
    ~GalleryPhotoItemRenderer() override;

    // The text of labelNumberOfPhotos for the item at `index` (from 0) of `count` pictures: "1 of 5".
    static QString positionText(int index, int count);

    void setDataProviderOfImages(const runtime::amf::ListPtr& pictures);
    runtime::amf::ListPtr dataProviderOfImages() const { return m_dataProviderOfImages; }
    // The cell's picture, the item at `index` of dataProviderOfImages: its position label, and the picture itself
    // when it is picture bytes. (The index is the list's own: equal items, such as two without a picture, each keep
    // their place.)
    void setData(int index, const QVariant& item);
    int index() const { return m_index; }
    QVariant data() const { return m_data; }
    void setPhotoSize(qreal width, qreal height);

    QString numberOfPhotosText() const { return m_numberOfPhotosText; }
    qreal widthPhoto() const { return m_widthPhoto; }
    qreal heigthPhoto() const { return m_heigthPhoto; }
    runtime::ui::OneShotTimer* holdTimer() const { return m_holdTimer; }

    // Finger down and finger up on the cell; `onCell` false when the finger was lifted elsewhere.
    Q_INVOKABLE void itemIcon_mouseDownHandler();
    Q_INVOKABLE void itemIcon_mouseUpHandler(bool onCell);
    // Stops a running hold without asking anything.
    void stopHold();

    // Makes the hold timers of the cells made while it lives (tests step them by hand).
    class HoldTimerOverride : public runtime::ui::OneShotTimerKind::Override {
    public:
        explicit HoldTimerOverride(runtime::ui::OneShotTimer::Factory factory);
    };

signals:
    void dataChanged();
    void photoSizeChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.renderers", "GalleryPhotoItemRenderer.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(GalleryPhotoItemRenderer)
    void showPicture();
    void holdTimer_timerHandler();
    void savePicture(bool commit);

    runtime::ui::OneShotTimer* m_holdTimer = nullptr;
    runtime::amf::ListPtr m_dataProviderOfImages;
    QVariant m_data;
    int m_index = -1;
    QString m_numberOfPhotosText;
    qreal m_widthPhoto = 0;
    qreal m_heigthPhoto = 0;
};

} // namespace qor::renderers
