/*
 * Only names the screen that follows this list; all other behaviour comes from CatalogueListView.
 */
#include "app/views/ModelsTypeList.h"

namespace qor::views {

ModelsTypeList::ModelsTypeList(QQuickItem* parent)
    : CatalogueListView(parent)
{
    setNextView(runtime::ui::ViewClass::named(QStringLiteral("ModelTypeDetails")));
}

ModelsTypeList::~ModelsTypeList() = default;

} // namespace qor::views
