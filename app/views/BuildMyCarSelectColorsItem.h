#pragma once

// The colour section of the summary: one row, the name of the picked colour (no price: a colour costs nothing).

#include "app/views/BuildMyCarItem.h"

namespace qor::views {

class BuildMyCarSelectColorsItem : public qor::views::BuildMyCarItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BuildMyCarSelectColorsItem(QQuickItem* parent = nullptr);
    ~BuildMyCarSelectColorsItem() override;

    void refresh() override;

private:
    Q_DISABLE_COPY(BuildMyCarSelectColorsItem)
};

} // namespace qor::views
