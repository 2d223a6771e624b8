#pragma once

// The middle tab of ButtonBarSkin: a tab filling its cell, drawn by ButtonBarButtonSkin, label and icon optional.
// The three tab classes of the bar are alike, so the first, middle and last tabs look the same.

#include "app/skin/ButtonBarButtonSkin.h"

namespace qor::skin {

class ButtonBarSkinInnerClass1 : public qor::skin::ButtonBarButtonSkin {
    Q_OBJECT
public:
    explicit ButtonBarSkinInnerClass1(QQuickItem* parent = nullptr);
    ~ButtonBarSkinInnerClass1() override;

    // Dresses the tab: a new skin of this class, owned by the tab, is its look from now on.
    static ButtonBarButtonSkin* make(QQuickItem* tab);

private:
    Q_DISABLE_COPY(ButtonBarSkinInnerClass1)
};

} // namespace qor::skin
