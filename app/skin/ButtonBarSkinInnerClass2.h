#pragma once

// The last tab of ButtonBarSkin: a tab filling its cell, drawn by ButtonBarButtonSkin, label and icon optional.
// The three tab classes of the bar are alike, so the first, middle and last tabs look the same.

#include "app/skin/ButtonBarButtonSkin.h"

namespace qor::skin {

class ButtonBarSkinInnerClass2 : public qor::skin::ButtonBarButtonSkin {
    Q_OBJECT
public:
    explicit ButtonBarSkinInnerClass2(QQuickItem* parent = nullptr);
    ~ButtonBarSkinInnerClass2() override;

    // Dresses the tab: a new skin of this class, owned by the tab, is its look from now on.
    static ButtonBarButtonSkin* make(QQuickItem* tab);

private:
    Q_DISABLE_COPY(ButtonBarSkinInnerClass2)
};

} // namespace qor::skin
