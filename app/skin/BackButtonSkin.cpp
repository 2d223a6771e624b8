/*
 * Adds no behaviour of its own; ControlSkin tracks the host and names the state.
 */
#include "app/skin/BackButtonSkin.h"

namespace qor::skin {

BackButtonSkin::BackButtonSkin(QQuickItem* parent)
    : ControlSkin(parent)
{
}

BackButtonSkin::~BackButtonSkin() = default;

} // namespace qor::skin
