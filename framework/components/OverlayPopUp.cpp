/*
 * Takes a popup through one opening and one closing on an overlay layer. Two flags that are never
 * reset allow each step once, and the guarded layer pointer turns null if the layer is destroyed
 * first.
 */
#include "framework/components/OverlayPopUp.h"

#include "runtime/ui/OverlayLayer.h"

namespace velmora::components {

OverlayPopUp::OverlayPopUp(QQuickItem* parent)
    : LayoutItem(parent)
{
}

OverlayPopUp::~OverlayPopUp()
{
    if (m_layer && m_layer->isOpen(this))
        m_layer->close(this);
}

bool OverlayPopUp::isOpen() const
{
    return !m_closed && m_layer && m_layer->isOpen(this);
}

bool OverlayPopUp::openOnce(runtime::ui::OverlayLayer* layer)
{
    if (!layer || m_opened)
        return false;
    m_opened = true;
    m_layer = layer;
    if (!parent())
        setParent(layer);
    layer->open(this, true);
    return true;
}

bool OverlayPopUp::closeOnce()
{
    if (m_closed)
        return false;
    // Set before the layer is called, so that a nested closeOnce() returns false.
    m_closed = true;
    if (m_layer)
        m_layer->close(this);
    return true;
}

} // namespace velmora::components
