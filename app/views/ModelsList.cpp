/*
 * Only chooses the two screens that can follow a brand's list of models; all other behaviour comes
 * from CatalogueListView.
 */
#include "app/views/ModelsList.h"

#include "app/views/ModelsTypeList.h"

namespace qor::views {

ModelsList::ModelsList(QQuickItem* parent)
    : CatalogueListView(parent)
{
    setNextView(runtime::ui::ViewClass::of<ModelsTypeList>());
    setNextNextView(runtime::ui::ViewClass::named(QStringLiteral("ModelTypeDetails")));
}

ModelsList::~ModelsList() = default;

} // namespace qor::views
