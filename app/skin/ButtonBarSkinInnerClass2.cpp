/*
 * Supplies the factory that ButtonBarSkin stores as lastButton.
 */
#include "app/skin/ButtonBarSkinInnerClass2.h"

namespace qor::skin {

ButtonBarSkinInnerClass2::ButtonBarSkinInnerClass2(QQuickItem* parent)
    : ButtonBarButtonSkin(parent)
{
}

ButtonBarSkinInnerClass2::~ButtonBarSkinInnerClass2() = default;

ButtonBarButtonSkin* ButtonBarSkinInnerClass2::make(QQuickItem* tab)
{
    auto* skin = new ButtonBarSkinInnerClass2(tab);
    // Taking the host also reads the tab's text and state, so both are current before the layout
    // is requested.
    skin->setHost(tab);
    skin->ensureLayout();
    return skin;
}

} // namespace qor::skin
