/*
 * Passes each new photo value to the inherited assign together with its property name and change
 * signal, so that storing and notifying go through one place.
 */
#include "app/beans/PhotoBean.h"

namespace qor::beans {

PhotoBean::PhotoBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

PhotoBean::~PhotoBean() = default;

void PhotoBean::setIconUrl(const QString& value)
{
    assign(m_iconUrl, value, "iconUrl", &PhotoBean::iconUrlChanged);
}

void PhotoBean::setIcon(const runtime::amf::BytesPtr& value)
{
    assign(m_icon, value, "icon", &PhotoBean::iconChanged);
}

void PhotoBean::setExtension(const QString& value)
{
    assign(m_extension, value, "extension", &PhotoBean::extensionChanged);
}

} // namespace qor::beans
