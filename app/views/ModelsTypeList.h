#pragma once

// The showroom list of a model's children (its model types), titled with its name.
// A tapped row opens ModelTypeDetails with the model type; one-child shortcut: none: every tap opens the model-type
// screen.
//
//   pushView(ViewClass::of<ModelsTypeList>(), node);

#include "app/views/CatalogueListView.h"

namespace qor::views {

class ModelsTypeList : public CatalogueListView {
    Q_OBJECT
public:
    explicit ModelsTypeList(QQuickItem* parent = nullptr);
    ~ModelsTypeList() override;

private:
    Q_DISABLE_COPY(ModelsTypeList)
};

} // namespace qor::views
