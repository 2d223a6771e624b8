#pragma once

// The photo gallery of one model type: a tab bar of the catalogue's gallery groups over a tile list of the pictures
// of the shown group; each cell shows its place in the series and offers to save its picture when held. Pushed by
// the model-type page with the model type's detail record:
//
//   pushView(ViewClass::named(QStringLiteral("Gallery")), detailRecord);   // a ModelTypeBean
//
// When made it puts its group filter on the data model's shared list of gallery groups (models of category 2 keep
// only group 2, the others every group but 0) and its record filter on the record's gallery records (the records of
// the shown group); both stay on those lists after the screen is gone. With one group left the single tab starts
// unselected; with none, or with no records, the list is empty. A tab tap clears the cache group "_Gallery"; leaving
// the screen does not (the main class clears it when the app goes to the background). The action bar is hidden,
// the screen has its own back button and is locked to landscape while on the stage; each push starts afresh.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class GalleryInnerClass0;

class Gallery : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QStringList tabNames READ tabNames NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool selectionRequired READ selectionRequired NOTIFY tabsChanged)
    Q_PROPERTY(QObject* picturesModel READ picturesModel CONSTANT)
    Q_PROPERTY(qreal cellWidth READ cellWidth NOTIFY cellSizeChanged)
    Q_PROPERTY(qreal cellHeight READ cellHeight NOTIFY cellSizeChanged)
public:
    static inline const QString PictureGroup = QStringLiteral("_Gallery");
    static inline const QString GroupFilterId = QStringLiteral("qor.views.Gallery.group");
    static inline const QString RecordFilterId = QStringLiteral("qor.views.Gallery.record");

    explicit Gallery(QQuickItem* parent = nullptr);
    ~Gallery() override;

    // The group filter for a model type's category, and the record filter for a group id.
    static runtime::collections::ObservableList::Filter groupFilter(double categoryId);
    static runtime::collections::ObservableList::Filter recordFilter(double groupId);

    runtime::amf::ListPtr galleryGroupsList() const { return m_galleryGroupsList; }
    runtime::amf::ListPtr galleryImage() const { return m_galleryImage; }
    // The pictures that imageList shows (each kept record's picture, in the records' order).
    runtime::amf::ListPtr pictures() const { return m_pictures; }
    // The id of the shown group; NaN with no group.
    double selectedGroup() const { return m_selectedGroup; }
    QStringList tabNames() const;
    // -1 while no tab is selected.
    int selectedTab() const { return m_selectedTab; }
    bool selectionRequired() const { return m_selectionRequired; }
    QObject* picturesModel() const;
    qreal cellWidth() const { return m_cellWidth; }
    qreal cellHeight() const { return m_cellHeight; }
    QString backButtonPictureName() const { return m_backButtonPictureName; }
    QList<GalleryInnerClass0*> cells() const;

    // `item` is the cell's item as the model gives it: a replaced item makes the cell again.
    Q_INVOKABLE QQuickItem* makeCell(QQuickItem* tile, int index, const QVariant& item = {});
    // A tap on the tab at `index`.
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    Q_INVOKABLE void backButton_clickHandler();

signals:
    void tabsChanged();
    void selectedTabChanged();
    void cellSizeChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Gallery.ui.qml"); }
    void creationCompleteHandler() override;
    void addedToStage() override;
    void onDeactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(Gallery)
    void showGroup();
    void updateCellSize();

    runtime::amf::ListPtr m_galleryGroupsList;
    runtime::amf::ListPtr m_galleryImage;
    runtime::amf::ListPtr m_pictures;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<GalleryInnerClass0>> m_cells;
    double m_selectedGroup = 0;
    int m_selectedTab = -1;
    bool m_selectionRequired = false;
    qreal m_cellWidth = 0;
    qreal m_cellHeight = 0;
    QString m_backButtonPictureName;
};

} // namespace qor::views
