/*
 * Shows the pictures of a model type in a grid, split into groups that the user picks by tab.
 * Creation filters the group list and takes the gallery records from the view data; showGroup()
 * then narrows those records to the selected group and copies their images into m_pictures, which
 * feeds the grid's model. makeCell() fills the layout's tiles with cells that read from the same
 * list. A change of the view's width recalculates the cell size and reaches existing cells through
 * cellSizeChanged.
 */
#include "app/views/Gallery.h"

#include "app/beans/BeanValues.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/GalleryInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/device/Stage.h"

#include <cmath>

namespace qor::views {

namespace {

using model::AssetsModel;
using runtime::collections::ObservableList;
using runtime::device::Stage;
using velmora::utils::CacheManager;

// The property under which a tile remembers its cell, so that makeCell() can replace it.
constexpr const char* kCellProperty = "galleryCell";
constexpr qreal kCellPadding = 16;
constexpr qreal kLabelRoom = 40;

double idOf(const QVariant& record)
{
    return beans::realOf(runtime::amf::field(record, QStringLiteral("id")));
}

} // namespace

Gallery::Gallery(QQuickItem* parent)
    : AbstractView(parent)
{
    setActionBarVisible(false);
    // Empty until the screen has been made (the layout reads the tabs first).
    m_galleryGroupsList = ObservableList::create();
    m_galleryImage = ObservableList::create();
    m_pictures = ObservableList::create();
    // The model is bound to this very list object. New pictures must therefore go in through
    // setSource(); assigning another list to m_pictures would leave the model on the old one.
    m_model = new runtime::collections::ObservableListModel(m_pictures, this);
    m_backButtonPictureName =
        AssetsModel::variantName(QStringLiteral("backbutton"), AssetsModel::VariantRule::ActionBarIcon);
}

Gallery::~Gallery() = default;

// For groups with ids 0, 1, 2 and 3, category 2 leaves only group 2, and any other category leaves
// 1, 2 and 3. A NaN category, used when there is no record, compares unequal to 2 and takes the
// second branch.
ObservableList::Filter Gallery::groupFilter(double categoryId)
{
    if (categoryId == 2)
        return [](const QVariant& group) { return idOf(group) == 2; };
    return [](const QVariant& group) { return idOf(group) != 0; };
}

// A NaN group id equals nothing, so this filter then rejects every record.
ObservableList::Filter Gallery::recordFilter(double groupId)
{
    return [groupId](const QVariant& record) { return idOf(record) == groupId; };
}

QObject* Gallery::picturesModel() const
{
    return m_model;
}

// Follows the order of the filtered list, so a tab's position is also the index that
// buttonBar_changeHandler() expects.
QStringList Gallery::tabNames() const
{
    QStringList names;
    for (const QVariant& group : m_galleryGroupsList->items())
        names.append(beans::textOf(runtime::amf::field(group, QStringLiteral("name"))));
    return names;
}

// Null entries are skipped here; makeCell() purges them from the list when it adds a cell.
QList<GalleryInnerClass0*> Gallery::cells() const
{
    QList<GalleryInnerClass0*> out;
    for (const auto& cell : m_cells) {
        if (cell)
            out.append(cell);
    }
    return out;
}

void Gallery::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const auto record = runtime::amf::recordOf<beans::ModelTypeBean>(viewData());
    const double category = record ? record->categoryId() : std::nan("");
    // The shared list itself; without one (no catalogue yet) an empty list of the screen's own.
    m_galleryGroupsList = model::DataModel::instance().galleryGroupsList();
    if (!m_galleryGroupsList)
        m_galleryGroupsList = ObservableList::create();
    // Filter and refresh come before the size is read, because the number of tabs depends on the
    // groups that remain.
    m_galleryGroupsList->setFilter(groupFilter(category), GroupFilterId);
    m_galleryGroupsList->refresh();
    const int groups = m_galleryGroupsList->size();
    m_selectionRequired = groups > 1;
    // With one group or none there is nothing to choose and the tab is -1; showGroup() reads that
    // as index 0, so a single group is still shown.
    m_selectedTab = groups > 1 ? 0 : -1;
    emit tabsChanged();
    emit selectedTabChanged();
    m_galleryImage = record ? record->modelTypeHasGalleryTypes() : runtime::amf::ListPtr();
    if (!m_galleryImage)
        m_galleryImage = ObservableList::create();
    showGroup();
    if (auto* icon = child(QStringLiteral("backButtonIcon")))
        CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_backButtonPictureName), icon,
                                                    CacheManager::GlobalGroup);
    updateCellSize();
}

void Gallery::showGroup()
{
    const QVariantList groups = m_galleryGroupsList->items();
    const int tab = m_selectedTab >= 0 && m_selectedTab < groups.size() ? m_selectedTab : 0;
    // With no group the id is NaN, which matches no record and leaves the grid empty.
    m_selectedGroup = groups.isEmpty() ? std::nan("") : idOf(groups.at(tab));
    m_galleryImage->setFilter(recordFilter(m_selectedGroup), RecordFilterId);
    m_galleryImage->refresh();
    QVariantList pictures;
    for (const QVariant& galleryRecord : m_galleryImage->items())
        pictures.append(runtime::amf::field(galleryRecord, QStringLiteral("image")));
    m_pictures->setSource(pictures);
}

void Gallery::buttonBar_changeHandler(int index)
{
    if (index < 0 || index >= m_galleryGroupsList->size())
        return;
    // Cleared before showGroup(), so that pictures loaded for the new group are not dropped again.
    // This also happens when the current tab is tapped once more, though the signal is then not
    // sent.
    CacheManager::instance().clearCache(PictureGroup);
    if (m_selectedTab != index) {
        m_selectedTab = index;
        emit selectedTabChanged();
    }
    showGroup();
}

QQuickItem* Gallery::makeCell(QQuickItem* tile, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!tile || index < 0 || index >= m_pictures->size())
        return nullptr;
    // A tile can be handed in again. Its old cell is detached immediately, so the two are not
    // drawn over each other, and deleted later.
    if (auto* old = qobject_cast<QQuickItem*>(tile->property(kCellProperty).value<QObject*>())) {
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* cell = new GalleryInnerClass0(tile);
    cell->setParent(tile);
    cell->setObjectName(QStringLiteral("galleryCell%1").arg(index));
    cell->setOuterDocument(this);
    cell->setDataProviderOfImages(m_pictures);
    cell->setPhotoSize(m_cellWidth - kCellPadding, m_cellHeight - kLabelRoom);
    // The cell is the context object, so the connection ends when the cell is destroyed.
    connect(this, &Gallery::cellSizeChanged, cell,
            [this, cell] { cell->setPhotoSize(m_cellWidth - kCellPadding, m_cellHeight - kLabelRoom); });
    cell->ensureLayout();
    // The picture is taken from m_pictures by index; the item passed in is not used.
    cell->setData(index, m_pictures->at(index));
    tile->setProperty(kCellProperty, QVariant::fromValue<QObject*>(cell));
    m_cells.removeAll(nullptr);
    m_cells.append(cell);
    return cell;
}

void Gallery::backButton_clickHandler()
{
    popView();
}

void Gallery::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void Gallery::onDeactivated()
{
    AbstractView::onDeactivated();
    // A hold begun here asks nothing once the screen is left; the pictures stay decoded.
    for (auto* cell : cells())
        cell->stopHold();
}

void Gallery::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    // A mere move of the view needs no new layout.
    if (newGeometry.size() != oldGeometry.size())
        updateCellSize();
}

void Gallery::updateCellSize()
{
    const qreal available = width();
    // The limits are inclusive: 600 gives three columns and 1000 gives four. At width 1024 a cell
    // is 256 wide, the photo 256 - 16 = 240, and the cell height 240 * 0.625 + 40 = 190. Rounding
    // the cell width down keeps a full row within the available width.
    const int columns = available >= 1000 ? 4 : available >= 600 ? 3 : 2;
    const qreal cellWidth = available > 0 ? std::floor(available / columns) : 0;
    const qreal photoWidth = qMax<qreal>(0, cellWidth - kCellPadding);
    const qreal cellHeight = std::floor(photoWidth * 0.625) + kLabelRoom;
    // Many width changes vanish in the rounding; existing cells are then not resized for nothing.
    if (cellWidth == m_cellWidth && cellHeight == m_cellHeight)
        return;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    emit cellSizeChanged();
}

} // namespace qor::views
