#pragma once

// A gradient button: the rectangle `fill` with a gradient from `gradTop` to `gradBottom`, edged in the colour
// `borderColor`, and the label `labelDisplay` over it.
//
//   Button {
//       id: back
//       text: "Back"
//       background: BackButtonSkin { host: back }
//   }
//
// States "up", "over", "down", "disabled": "down" makes both gradient entries black and the border 0x3C3C3C,
// "disabled" draws the whole skin at alpha 0.6; "up" and "over" keep the layout's colours.

#include "app/skin/ControlSkin.h"

namespace qor::skin {

class BackButtonSkin : public qor::skin::ControlSkin {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BackButtonSkin(QQuickItem* parent = nullptr);
    ~BackButtonSkin() override;

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "BackButtonSkin.ui.qml"); }

private:
    Q_DISABLE_COPY(BackButtonSkin)
};

} // namespace qor::skin
