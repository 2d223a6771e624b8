#pragma once

// The charges section of the summary: one row per charge of the product whose id the offer lists, in the product's
// order, named and priced.

#include "app/views/BuildMyCarItem.h"

namespace qor::views {

class BuildMyCarChargersItem : public qor::views::BuildMyCarItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BuildMyCarChargersItem(QQuickItem* parent = nullptr);
    ~BuildMyCarChargersItem() override;

    void refresh() override;

private:
    Q_DISABLE_COPY(BuildMyCarChargersItem)
};

} // namespace qor::views
