/*
 * Differs from the base check-box row only in its constructor, which picks the label field and
 * turns pictures on.
 */
#include "app/views/AddAccessoryInnerClass0.h"

namespace qor::views {

AddAccessoryInnerClass0::AddAccessoryInnerClass0(QQuickItem* parent)
    : CheckBoxItemRenderer(parent)
{
    setLabelField(QStringLiteral("productName"));
    setShowIcon(true);
}

AddAccessoryInnerClass0::~AddAccessoryInnerClass0() = default;

} // namespace qor::views
