#pragma once

// The accessories section of the summary: one row per accessory of the product whose id the offer lists, in the
// product's order, named by its type name and priced.

#include "app/views/BuildMyCarItem.h"

namespace qor::views {

class BuildMyCarAccessoryItem : public qor::views::BuildMyCarItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BuildMyCarAccessoryItem(QQuickItem* parent = nullptr);
    ~BuildMyCarAccessoryItem() override;

    void refresh() override;

private:
    Q_DISABLE_COPY(BuildMyCarAccessoryItem)
};

} // namespace qor::views
