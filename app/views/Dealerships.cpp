#include "app/views/Dealerships.h"

#include "app/model/DataModel.h"
#include "app/renderers/DealerShipsItemRenderer.h"
#include "app/views/DealershipsDetails.h"
#include "framework/utils/CacheManager.h"
#include "runtime/collections/ObservableList.h"

namespace qor::views {

Dealerships::Dealerships(QQuickItem* parent)
    : ListView(parent)
{
    setTitle(Title);
    const auto showrooms = model::DataModel::instance().showrooms();
    setDataProvider(showrooms ? showrooms : runtime::collections::ObservableList::create());
    setItemRenderer(renderers::DealerShipsItemRenderer::renderer());
    setNextView(runtime::ui::ViewClass::of<DealershipsDetails>());
}

Dealerships::~Dealerships()
{
    // A list that goes without having been left (the app closing) takes its rows' pictures with it all the same.
    clearRowPictures();
}

void Dealerships::onDeactivated()
{
    ListView::onDeactivated();
    clearRowPictures();
}

void Dealerships::clearRowPictures()
{
    if (m_groupCleared)
        return;
    m_groupCleared = true;
    velmora::utils::CacheManager::instance().clearCache(renderers::DealerShipsItemRenderer::CacheGroup);
}

} // namespace qor::views
