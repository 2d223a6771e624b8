/*
 * Holds the bar height and opacity that ButtonBarSkin pushes into its tabs, signalling only when a
 * value really changes.
 */
#include "app/skin/ButtonBarButtonSkin.h"

namespace qor::skin {

ButtonBarButtonSkin::ButtonBarButtonSkin(QQuickItem* parent)
    : ControlSkin(parent)
{
}

ButtonBarButtonSkin::~ButtonBarButtonSkin() = default;

void ButtonBarButtonSkin::setBarHeight(qreal height)
{
    if (qFuzzyCompare(m_barHeight, height))
        return;
    m_barHeight = height;
    emit barHeightChanged();
}

void ButtonBarButtonSkin::setBarOpacity(qreal opacity)
{
    if (qFuzzyCompare(m_barOpacity, opacity))
        return;
    m_barOpacity = opacity;
    // barOpacity names this signal as its notifier too, so one signal refreshes bindings on either
    // property.
    emit barHeightChanged();
}

} // namespace qor::skin
