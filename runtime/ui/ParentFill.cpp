#include "runtime/ui/ParentFill.h"

namespace runtime::ui {

ParentFill::ParentFill(QQuickItem* item, Fit fit)
    : m_item(item)
    , m_fit(std::move(fit))
{
}

ParentFill::~ParentFill()
{
    drop();
}

void ParentFill::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    follow();
}

void ParentFill::parentChanged()
{
    if (m_enabled)
        follow();
}

void ParentFill::follow()
{
    drop();
    QQuickItem* parent = m_enabled ? m_item->parentItem() : nullptr;
    if (!parent)
        return;
    m_followed = parent;
    m_width = QObject::connect(parent, &QQuickItem::widthChanged, m_item, [this] { fit(); });
    m_height = QObject::connect(parent, &QQuickItem::heightChanged, m_item, [this] { fit(); });
    fit();
}

void ParentFill::drop()
{
    QObject::disconnect(m_width);
    QObject::disconnect(m_height);
    m_followed = nullptr;
}

void ParentFill::fit()
{
    if (!m_followed)
        return;
    if (m_fit)
        m_fit(m_followed->size());
    else
        m_item->setSize(m_followed->size());
}

} // namespace runtime::ui
