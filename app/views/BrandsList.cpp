/*
 * Gives the inherited list its two follow-up screens and leaves the rest of the behaviour to
 * CatalogueListView.
 */
#include "app/views/BrandsList.h"

#include "app/views/ModelsList.h"
#include "app/views/ModelsTypeList.h"

namespace qor::views {

BrandsList::BrandsList(QQuickItem* parent)
    : CatalogueListView(parent)
{
    setNextView(runtime::ui::ViewClass::of<ModelsList>());
    setNextNextView(runtime::ui::ViewClass::of<ModelsTypeList>());
}

BrandsList::~BrandsList() = default;

} // namespace qor::views
