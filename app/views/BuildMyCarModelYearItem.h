#pragma once

// The product section of the summary: one row, the product's name and make year, priced at its starting price.

#include "app/views/BuildMyCarItem.h"

namespace qor::views {

class BuildMyCarModelYearItem : public qor::views::BuildMyCarItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BuildMyCarModelYearItem(QQuickItem* parent = nullptr);
    ~BuildMyCarModelYearItem() override;

    void refresh() override;

private:
    Q_DISABLE_COPY(BuildMyCarModelYearItem)
};

} // namespace qor::views
