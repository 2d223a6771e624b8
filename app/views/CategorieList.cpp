/*
 * Shows the categories of the shared DataModel as tiles, made once the layout is ready and its
 * holder can be found. Leaving the screen clears the tiles' cache group.
 */
#include "app/views/CategorieList.h"

#include "app/model/DataModel.h"
#include "app/views/CategorieListInnerClass0.h"
#include "framework/utils/CacheManager.h"

namespace qor::views {

CategorieList::CategorieList(QQuickItem* parent)
    : AbstractView(parent)
{
    setDestructionPolicy(DestructionPolicy::Auto);
    setTitle(Title);
}

CategorieList::~CategorieList() = default;

QList<CategorieListInnerClass0*> CategorieList::tiles() const
{
    QList<CategorieListInnerClass0*> out;
    // Null entries are skipped, so the result can be shorter than m_tiles.
    for (const auto& tile : m_tiles) {
        if (tile)
            out.append(tile);
    }
    return out;
}

void CategorieList::layoutReady()
{
    AbstractView::layoutReady();
    makeTiles();
}

// Adds to m_tiles without emptying it, so it counts on running once per screen. Without a holder
// or categories it makes nothing and emits nothing.
void CategorieList::makeTiles()
{
    auto* holder = child(QStringLiteral("tileLayout"));
    const auto categories = model::DataModel::instance().categories();
    if (!holder || !categories)
        return;
    for (const QVariant& category : categories->items()) {
        auto* tile = new CategorieListInnerClass0(holder);
        // The size is read before the append, so numbering starts at tile0 and the third category
        // gets tile2.
        tile->setObjectName(QStringLiteral("tile%1").arg(m_tiles.size()));
        tile->setOuterDocument(this);
        tile->setCategory(category);
        m_tiles.append(tile);
    }
    emit tilesChanged();
}

void CategorieList::onDeactivated()
{
    AbstractView::onDeactivated();
    velmora::utils::CacheManager::instance().clearCache(CategorieListInnerClass0::CacheGroup);
}

} // namespace qor::views
