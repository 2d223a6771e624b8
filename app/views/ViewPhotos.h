#pragma once

// The photos of one used vehicle, one tile each (ViewPhotosInnerClass0) in a tile list, on a stage turned to
// landscape on every device. Pushed by UsedView's rows with the vehicle record:
//
//   pushView(ViewClass::named(QStringLiteral("ViewPhotos")), vehicle);   // a UsedVehicleBean
//
// Each tile says where its photo stands ("2 of 3") and offers to save it when held for 2500 ms. The home button
// (`homeImage`) returns to Home and ends the used-vehicle visit (UsedView::endVisit: its pictures in memory and
// on disk); the application's back button and the hardware back key return to UsedView, which keeps its pictures
// and files. Each deactivation clears the cache group "_ViewPhotos" and stops a hold under way; once the screen has
// left the navigator its tiles load nothing more, so the group stays empty.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class ViewPhotosInnerClass0;

class ViewPhotos : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* photosModel READ photosModel CONSTANT)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(qreal tileWidth READ tileWidth NOTIFY tileSizeChanged)
    Q_PROPERTY(qreal tileHeight READ tileHeight NOTIFY tileSizeChanged)
public:
    static inline const QString DefaultTitle = QStringLiteral("PHOTOS");

    explicit ViewPhotos(QQuickItem* parent = nullptr);
    ~ViewPhotos() override;

    runtime::amf::ListPtr photos() const { return m_photos; }
    QObject* photosModel() const;
    QUrl homeIconSource() const;
    qreal tileWidth() const { return m_tileWidth; }
    qreal tileHeight() const { return m_tileHeight; }
    QList<ViewPhotosInnerClass0*> tiles() const;

    // `item` is the cell's item as the model gives it: a replaced item makes the tile again.
    Q_INVOKABLE QQuickItem* makeTile(QQuickItem* cell, int index, const QVariant& item = {});
    Q_INVOKABLE void homeImage_clickHandler();

signals:
    void tileSizeChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ViewPhotos.ui.qml"); }
    void creationCompleteHandler() override;
    void layoutReady() override;
    void addedToStage() override;
    void onDeactivated() override;
    void onRemoved() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ViewPhotos)
    void updateTileSize();

    runtime::amf::ListPtr m_photos;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<ViewPhotosInnerClass0>> m_tiles;
    QString m_homeIconName;
    qreal m_tileWidth = 0;
    qreal m_tileHeight = 0;
};

} // namespace qor::views
