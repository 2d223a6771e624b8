/*
 * Adds one notifying picture to the catalogue node; equal bytes in another buffer still count as a
 * change.
 */
#include "app/beans/CategoryBean.h"

namespace qor::beans {

CategoryBean::CategoryBean(QObject* parent)
    : ItemBean(parent)
{
}

CategoryBean::~CategoryBean() = default;

void CategoryBean::setSelectedIcon(const runtime::amf::BytesPtr& value)
{
    assign(m_selectedIcon, value, "selectedIcon", &CategoryBean::selectedIconChanged);
}

} // namespace qor::beans
