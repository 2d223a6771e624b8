/*
 * Supplies the factory that ButtonBarSkin stores as middleButton.
 */
#include "app/skin/ButtonBarSkinInnerClass1.h"

namespace qor::skin {

ButtonBarSkinInnerClass1::ButtonBarSkinInnerClass1(QQuickItem* parent)
    : ButtonBarButtonSkin(parent)
{
}

ButtonBarSkinInnerClass1::~ButtonBarSkinInnerClass1() = default;

ButtonBarButtonSkin* ButtonBarSkinInnerClass1::make(QQuickItem* tab)
{
    auto* skin = new ButtonBarSkinInnerClass1(tab);
    // Puts the skin into the tab's background, where dressTabs() looks for it on its next run.
    skin->setHost(tab);
    skin->ensureLayout();
    return skin;
}

} // namespace qor::skin
