#pragma once

// A tab of the app's tab bars: the rectangle `fill` with a two-entry gradient (`colorGradient1` at the top,
// `colorGradient2` at the bottom) and the label `labelDisplay` over it. ButtonBarSkin gives it to every tab of its
// bar, with the bar's height (`barHeight`) as the tab's own.
//
// States "up", "over", "down", "disabled" and the same four followed by "AndSelected". "down", "upAndSelected" and
// "downAndSelected" turn the gradient dark (0x202020 to 0x3C3C3C); every other state keeps the layout's colours.

#include "app/skin/ControlSkin.h"

namespace qor::skin {

class ButtonBarButtonSkin : public qor::skin::ControlSkin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal barHeight READ barHeight NOTIFY barHeightChanged)
    Q_PROPERTY(qreal barOpacity READ barOpacity NOTIFY barHeightChanged)
public:
    explicit ButtonBarButtonSkin(QQuickItem* parent = nullptr);
    ~ButtonBarButtonSkin() override;

    // The height of the bar that holds the tab; 0 outside a bar (the tab then takes its label's height).
    qreal barHeight() const { return m_barHeight; }
    void setBarHeight(qreal height);
    // The alpha of the bar that holds the tab (a disabled bar is drawn at 0.5, its tabs with it); 1 outside a bar.
    qreal barOpacity() const { return m_barOpacity; }
    void setBarOpacity(qreal opacity);

signals:
    void barHeightChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "ButtonBarButtonSkin.ui.qml"); }
    QString stateOf(const QQuickItem* host) const override { return buttonState(host, true); }

private:
    Q_DISABLE_COPY(ButtonBarButtonSkin)

    qreal m_barHeight = 0;
    qreal m_barOpacity = 1;
};

} // namespace qor::skin
