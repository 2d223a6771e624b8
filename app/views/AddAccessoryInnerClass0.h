#pragma once

// The row of the accessory picker: a check-box row that names the accessory by its type name ("productName") and
// shows its picture.
//
//   auto* row = new AddAccessoryInnerClass0(cell);
//   row->ensureLayout();
//   row->setData(copy);   // a copy of one of the product's accessories; the row ticks its `selected`

#include "app/renderers/CheckBoxItemRenderer.h"

#include <QtQml/qqmlregistration.h>

namespace qor::views {

class AddAccessoryInnerClass0 : public qor::renderers::CheckBoxItemRenderer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
public:
    explicit AddAccessoryInnerClass0(QQuickItem* parent = nullptr);
    ~AddAccessoryInnerClass0() override;

private:
    Q_DISABLE_COPY(AddAccessoryInnerClass0)
};

} // namespace qor::views
