#pragma once

// The app's check box: a box of the styles ("CheckBox", "width") by ("CheckBox", "height") with corners of
// ("CheckBox", "cornerRadius"), drawn as `border` with `fill` inside it, the check mark `check` (filled by
// `checkMarkFill`) right after the border in the selected states, and the label `labelDisplay` beside the box.
//
//   CheckBox {
//       id: remember
//       text: "Remember me"
//       background: CheckBoxSkin { host: remember }
//   }
//
// States: "up", "over", "down", "disabled" and the same four followed by "AndSelected". Only "upAndSelected" darkens
// the box (its five gradient entries 0x363636, 0x606060, 0x656565, 0x828282, 0x353535, the fill's three then the
// border's two) and whitens the check mark; the disabled states look like the enabled ones.

#include "app/skin/ControlSkin.h"

namespace qor::skin {

class CheckBoxSkin : public qor::skin::ControlSkin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected NOTIFY skinStateChanged)
public:
    explicit CheckBoxSkin(QQuickItem* parent = nullptr);
    ~CheckBoxSkin() override;

    // The check mark shows: one of the four selected states.
    bool isSelected() const { return skinState().endsWith(QLatin1String("AndSelected")); }

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "CheckBoxSkin.ui.qml"); }
    QString stateOf(const QQuickItem* host) const override { return buttonState(host, true); }
    QStringList replacedDelegates() const override
    {
        return {QStringLiteral("contentItem"), QStringLiteral("indicator")};
    }

private:
    Q_DISABLE_COPY(CheckBoxSkin)
};

} // namespace qor::skin
