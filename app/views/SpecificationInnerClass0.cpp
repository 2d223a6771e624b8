/*
 * Binds a table row to one data type of its screen: setData keeps both and subscribes to
 * tableRefreshed, and refresh copies the texts from rowFor, then notifies the bindings once.
 */
#include "app/views/SpecificationInnerClass0.h"

#include "app/views/Specification.h"

namespace qor::views {

SpecificationInnerClass0::SpecificationInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
}

SpecificationInnerClass0::~SpecificationInnerClass0() = default;

void SpecificationInnerClass0::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void SpecificationInnerClass0::setData(Specification* screen, const QVariant& dataType)
{
    // The old connection goes first; setting the same screen again would otherwise refresh the row
    // twice per signal.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    m_type = dataType;
    if (screen)
        connect(screen, &Specification::tableRefreshed, this, &SpecificationInnerClass0::refresh);
    refresh();
}

void SpecificationInnerClass0::refresh()
{
    if (!m_screen)
        return;
    const Specification::Row row = m_screen->rowFor(m_type);
    m_name = row.name;
    m_value1 = row.value1;
    m_value2 = row.value2;
    m_value2Visible = !m_screen->oneProductMode();
    m_red = row.red;
    emit rowChanged();
}

} // namespace qor::views
