/*
 * Holds a row's label and tells the Form whether the row begins with text.
 */
#include "framework/components/FormItem.h"

namespace velmora::components {

FormItem::FormItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

FormItem::~FormItem() = default;

void FormItem::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

bool FormItem::startsWithText() const
{
    const auto children = childItems();
    // Subclasses of Text count too; a row without children gives false.
    return !children.isEmpty() && children.first()->inherits("QQuickText");
}

} // namespace velmora::components
