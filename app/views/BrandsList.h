#pragma once

// The showroom list of a category's children (its brands), titled with its name.
// A tapped row opens ModelsList with the brand; one-child shortcut: ModelsTypeList with the brand's only model.
//
//   pushView(ViewClass::of<BrandsList>(), node);

#include "app/views/CatalogueListView.h"

namespace qor::views {

class BrandsList : public CatalogueListView {
    Q_OBJECT
public:
    explicit BrandsList(QQuickItem* parent = nullptr);
    ~BrandsList() override;

private:
    Q_DISABLE_COPY(BrandsList)
};

} // namespace qor::views
