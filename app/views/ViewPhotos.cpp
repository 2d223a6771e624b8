/*
 * Shows a vehicle's photos as a grid of tiles whose size follows the screen's width. The record's
 * photos are put behind one list and its model, and makeTile() builds a tile for a cell from that
 * list. Tiles are remembered through weak pointers, so the screen can resize them, stop their
 * holds at deactivation and end their loads at removal without owning them.
 */
#include "app/views/ViewPhotos.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/UsedView.h"
#include "app/views/ViewPhotosInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/device/Stage.h"

#include <cmath>

namespace qor::views {

namespace {

using model::AssetsModel;
using runtime::collections::ObservableList;
using runtime::device::Stage;

constexpr qreal kLabelRoom = 44;
constexpr qreal kPhotoAspect = 0.625;

} // namespace

ViewPhotos::ViewPhotos(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(DefaultTitle);
    // The list and its model are made once and stay for the screen's life, as photosModel is a
    // constant property; creationCompleteHandler() changes only the list's source.
    m_photos = ObservableList::create();
    m_model = new runtime::collections::ObservableListModel(m_photos, this);
    // Before the layout is made: the icon of the device class.
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
}

ViewPhotos::~ViewPhotos() = default;

QObject* ViewPhotos::photosModel() const
{
    return m_model;
}

QUrl ViewPhotos::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

// Tiles may be destroyed while the screen lives, which leaves null pointers in m_tiles; these are
// skipped.
QList<ViewPhotosInnerClass0*> ViewPhotos::tiles() const
{
    QList<ViewPhotosInnerClass0*> out;
    for (const auto& tile : m_tiles) {
        if (tile)
            out.append(tile);
    }
    return out;
}

void ViewPhotos::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const QString description = beans::textOf(runtime::amf::field(viewData(), QStringLiteral("CarDesc"))).trimmed();
    // A missing or blank description keeps the default title.
    if (!description.isEmpty())
        setTitle(description);
    if (const auto photos = runtime::amf::listOf(runtime::amf::field(viewData(), QStringLiteral("photos"))))
        m_photos->setSource(photos->source());
    updateTileSize();
}

void ViewPhotos::layoutReady()
{
    AbstractView::layoutReady();
    if (auto* home = child(QStringLiteral("homeImage")))
        setActionContent({home});
}

QQuickItem* ViewPhotos::makeTile(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || isRemoved() || index < 0 || index >= m_photos->size())
        return nullptr;
    auto* made = replaceCellRow(cell, [this, index]() -> QQuickItem* {
        auto* tile = new ViewPhotosInnerClass0;
        tile->setObjectName(QStringLiteral("photoTile%1").arg(index));
        tile->setHeight(m_tileHeight);
        // The tile is the connection's context, so the connection ends with it and the lambda
        // cannot reach a deleted tile.
        connect(this, &ViewPhotos::tileSizeChanged, tile, [this, tile] { tile->setHeight(m_tileHeight); });
        tile->ensureLayout();
        tile->setData(index, m_photos->size(), m_photos->at(index));
        return tile;
    });
    if (auto* tile = qobject_cast<ViewPhotosInnerClass0*>(made)) {
        // Entries of destroyed tiles are dropped here, or the list would grow each time a cell is
        // made again.
        m_tiles.removeAll(nullptr);
        m_tiles.append(tile);
    }
    return made;
}

void ViewPhotos::homeImage_clickHandler()
{
    // A tap while another screen is on top neither pops anything nor ends the visit.
    if (!isOnTop())
        return;
    popToFirstView();
    UsedView::endVisit();
}

void ViewPhotos::addedToStage()
{
    // Landscape on every device, whatever the screens' own rule.
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void ViewPhotos::onDeactivated()
{
    AbstractView::onDeactivated();
    // A hold begun here asks nothing once the screen is left.
    for (auto* tile : tiles())
        tile->stopHold();
    velmora::utils::CacheManager::instance().clearCache(UsedView::PhotosGroup);
}

void ViewPhotos::onRemoved()
{
    AbstractView::onRemoved();
    // The screen lives on for its slide out: what its tiles still load would fill the group cleared above.
    for (auto* tile : tiles())
        tile->endLoad();
}

void ViewPhotos::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size leaves the tiles as they are.
    if (newGeometry.size() != oldGeometry.size())
        updateTileSize();
}

// A width of 1000 gives 4 columns of 250; the photo is (250 - 16) * 0.625 = 146.25, cut to 146,
// and with 44 for the label the tile is 190 high. Rounding down keeps a row within the width: 599
// gives 2 columns of 299. Before the screen has a width the tile is 0 wide and 44 high.
void ViewPhotos::updateTileSize()
{
    const qreal available = width();
    const int columns = available >= 1000 ? 4 : available >= 600 ? 3 : 2;
    const qreal tileWidth = available > 0 ? std::floor(available / columns) : 0;
    const qreal tileHeight = std::floor(qMax<qreal>(0, tileWidth - 16) * kPhotoAspect) + kLabelRoom;
    // Many widths give the same tile, and an unneeded signal would set the height of each tile
    // again.
    if (tileWidth == m_tileWidth && tileHeight == m_tileHeight)
        return;
    m_tileWidth = tileWidth;
    m_tileHeight = tileHeight;
    emit tileSizeChanged();
}

} // namespace qor::views
