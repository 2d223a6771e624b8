#pragma once

// One photo tile of a body-repair category, 200 high: the photo and its delete button. A photo with `iconUrl` is
// loaded by its LazyImage in the group "_ViewPhotos" (no picture file); otherwise its `icon` bytes are decoded and
// shown; otherwise the tile shows no picture. A tap on a shown picture opens it full size on the screen.
//
//   auto* tile = new UploadViewPhotosInnerClass0(cell);
//   tile->setOuterDocument(screen);
//   tile->setPhoto(photo);                     // a PhotoBean

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class UploadViewPhotos;

class UploadViewPhotosInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made by their list.")
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
public:
    explicit UploadViewPhotosInnerClass0(QQuickItem* parent = nullptr);
    ~UploadViewPhotosInnerClass0() override;

    void setOuterDocument(UploadViewPhotos* screen) { m_outerDocument = screen; }
    void setPhoto(const QVariant& photo);
    QVariant photo() const { return m_photo; }
    velmora::components::LazyImage* image() const { return m_image; }
    // The picture element of the tile (what the full-size view copies).
    QQuickItem* picture() const { return m_image ? m_image->bitmapImage() : nullptr; }
    // Whether the tile shows a picture now.
    bool hasPicture() const;

    Q_INVOKABLE void deleteButton_clickHandler();
    Q_INVOKABLE void picture_clickHandler();

signals:
    void pictureChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "UploadViewPhotosInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(UploadViewPhotosInnerClass0)
    void showPhoto();

    QPointer<UploadViewPhotos> m_outerDocument;
    QPointer<velmora::components::LazyImage> m_image;
    QVariant m_photo;
};

} // namespace qor::views
