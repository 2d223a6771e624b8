#pragma once

// The showroom list of a brand's children (its models), titled with its name.
// A tapped row opens ModelsTypeList with the model; one-child shortcut: ModelTypeDetails with the model's only model
// type.
//
//   pushView(ViewClass::of<ModelsList>(), node);

#include "app/views/CatalogueListView.h"

namespace qor::views {

class ModelsList : public CatalogueListView {
    Q_OBJECT
public:
    explicit ModelsList(QQuickItem* parent = nullptr);
    ~ModelsList() override;

private:
    Q_DISABLE_COPY(ModelsList)
};

} // namespace qor::views
