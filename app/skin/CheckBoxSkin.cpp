/*
 * Relies on ControlSkin for host tracking; the header's overrides select the checked states.
 */
#include "app/skin/CheckBoxSkin.h"

namespace qor::skin {

CheckBoxSkin::CheckBoxSkin(QQuickItem* parent)
    : ControlSkin(parent)
{
}

CheckBoxSkin::~CheckBoxSkin() = default;

} // namespace qor::skin
