#pragma once

// The photos of one body-repair category: a tile per photo (`list`), the add button `add`, which offers the
// photo library and, on a device with a camera, the camera (the bottom menu `chooseAPhoto`), a delete button per
// tile, and a full-size view of a tapped photo (held: saved to the device). Pushed by the body-repair screen with
// one category item { name, photos }:
//
//   pushView(ViewClass::named(QStringLiteral("UploadViewPhotos")), category);
//
// `photos` is the booking's own list: a new photo (PhotoBean with the picture bytes and file type) is appended to
// it and a deleted one removed from it at once. The screen has one CameraUtil; it stops waiting for the picker or
// camera when the screen leaves the navigator, so a late answer adds nothing. Photos with a URL are decoded in the
// cache group "_ViewPhotos", cleared when the application goes to the background.

#include "framework/views/AbstractView.h"
#include "app/Component/FullSizeViewer.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace velmora::components {
class CameraUtil;
struct CameraEvent;
} // namespace velmora::components

namespace qor::views {

class UploadViewPhotosMenu;

class UploadViewPhotos : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* photosModel READ photosModel CONSTANT)
    Q_PROPERTY(bool fullSizeOpen READ fullSizeOpen NOTIFY fullSizeOpenChanged)
    Q_PROPERTY(int columns READ columns NOTIFY geometryChanged)
public:
    static inline const QString TitleSuffix = QStringLiteral(" Upload/View Photos");
    static inline const QString PictureGroup = QStringLiteral("_ViewPhotos");
    static inline const QString MenuTitle = QStringLiteral("Choose A Photo");
    static inline const QString ChooseFromLibrary = QStringLiteral("Choose From Library");
    static inline const QString CaptureAPhoto = QStringLiteral("Capture A Photo");
    static inline const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this picture?");
    // Pictures wider than this are shown full size as a copy scaled by FullSizeScale.
    static constexpr int FullSizeMaxWidth = 2000;
    static constexpr double FullSizeScale = 0.4;
    static constexpr qreal kTileHeight = 200;
    static constexpr qreal kMinTileWidth = 220;

    explicit UploadViewPhotos(QQuickItem* parent = nullptr);
    ~UploadViewPhotos() override;

    QVariant category() const { return viewData(); }
    // The category's photos: the booking's list itself (an empty list of the screen's own without one).
    runtime::collections::ListPtr photos() const { return m_photos; }
    QObject* photosModel() const;
    velmora::components::CameraUtil* cameraUtil() const { return m_camera; }
    // The photo-source menu, made at the first tap on `add`.
    UploadViewPhotosMenu* chooseAPhoto() const { return m_menu; }
    int columns() const;

    bool fullSizeOpen() const { return m_fullSize->isOpen(); }
    // The open full-size picture (null when none) and the position that showFullSizePic answered for it.
    velmora::views::FullSizePicture* fullSizePicture() const { return m_fullSize->overlay(); }
    int fullSizePosition() const { return m_fullSize->position(); }

    // The photo-source items: 1 "Choose From Library", and 2 "Capture A Photo" when the device has a camera.
    static runtime::collections::ListPtr photoSources();

    // The add button: opens the photo-source menu.
    Q_INVOKABLE void ChooseAPhotoFunction();
    // A tap on a photo-source entry: closes the menu, then browses the library or takes a picture.
    void listOfSelection_clickHandler(const QVariant& entry);
    // Asks, then removes that photo (by identity) from the category's photos.
    void DeletePhoto(const QVariant& photo);
    // A tap on a tile's picture: shows it full size over `mainGroup` (a copy at 0.4 when wider than 2000 pixels);
    // the photo list and `add` take no taps until it closes.
    void buttonClicked(QQuickItem* picture);
    // The tap on `mainGroup` while the full-size picture shows: closes it.
    Q_INVOKABLE void mainGroup_clickHandler();
    // `item` is the cell's item as the model gives it: a replaced item makes the tile again.
    Q_INVOKABLE QQuickItem* makeTile(QQuickItem* cell, int index, const QVariant& item = {});

signals:
    void fullSizeOpenChanged();
    void geometryChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "UploadViewPhotos.ui.qml"); }
    void creationCompleteHandler() override;
    void onRemoved() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(UploadViewPhotos)

    void fileReady(const velmora::components::CameraEvent& event);
    void applicationDeactivated();

    runtime::collections::ListPtr m_photos;
    runtime::collections::ObservableListModel* m_model = nullptr;
    velmora::components::CameraUtil* m_camera = nullptr;
    UploadViewPhotosMenu* m_menu = nullptr;
    Component::FullSizeViewer* m_fullSize = new Component::FullSizeViewer(this, 0);
};

} // namespace qor::views
