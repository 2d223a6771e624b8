#pragma once

// The first tab of ButtonBarSkin: a tab filling its cell, drawn by ButtonBarButtonSkin, label and icon optional.
// The three tab classes of the bar are alike, so the first, middle and last tabs look the same.

#include "app/skin/ButtonBarButtonSkin.h"

namespace qor::skin {

class ButtonBarSkinInnerClass0 : public qor::skin::ButtonBarButtonSkin {
    Q_OBJECT
public:
    explicit ButtonBarSkinInnerClass0(QQuickItem* parent = nullptr);
    ~ButtonBarSkinInnerClass0() override;

    // Dresses the tab: a new skin of this class, owned by the tab, is its look from now on.
    static ButtonBarButtonSkin* make(QQuickItem* tab);

private:
    Q_DISABLE_COPY(ButtonBarSkinInnerClass0)
};

} // namespace qor::skin
