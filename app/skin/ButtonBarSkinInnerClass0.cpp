/*
 * Supplies the factory that ButtonBarSkin stores as firstButton.
 */
#include "app/skin/ButtonBarSkinInnerClass0.h"

namespace qor::skin {

ButtonBarSkinInnerClass0::ButtonBarSkinInnerClass0(QQuickItem* parent)
    : ButtonBarButtonSkin(parent)
{
}

ButtonBarSkinInnerClass0::~ButtonBarSkinInnerClass0() = default;

ButtonBarButtonSkin* ButtonBarSkinInnerClass0::make(QQuickItem* tab)
{
    auto* skin = new ButtonBarSkinInnerClass0(tab);
    skin->setHost(tab);
    // The QML engine does not call componentComplete() on an item made with new, so the layout is
    // requested here.
    skin->ensureLayout();
    return skin;
}

} // namespace qor::skin
