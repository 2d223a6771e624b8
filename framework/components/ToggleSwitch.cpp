#include "framework/components/ToggleSwitch.h"

#include "framework/skins/ToggleSwitchSkin.h"

namespace velmora::components {

ToggleSwitch::ToggleSwitch(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The style sheet gives every switch this skin; the skin alone turns presses into changes.
    m_skin = new velmora::skins::ToggleSwitchSkin(this);
    m_skin->attach(this);
}

ToggleSwitch::~ToggleSwitch() = default;

void ToggleSwitch::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void ToggleSwitch::refresh(bool selected)
{
    setSelected(selected);
}

void ToggleSwitch::commitFromSkin(bool selected)
{
    const bool changed = m_selected != selected;
    setSelected(selected);
    // One notification per change the user made: a drag that ends where it began changes nothing.
    if (changed)
        emit change();
}

void ToggleSwitch::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ToggleSwitch::setSelectedLabel(const QString& label)
{
    if (m_selectedLabel == label)
        return;
    m_selectedLabel = label;
    emit selectedLabelChanged();
}

void ToggleSwitch::setDeselectedLabel(const QString& label)
{
    if (m_deselectedLabel == label)
        return;
    m_deselectedLabel = label;
    emit deselectedLabelChanged();
}

} // namespace velmora::components
