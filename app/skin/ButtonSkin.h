#pragma once

// The app's button: the label on a picture, `buttonNotSelectedPic` (AssetsModel's buttonBackground) or, while
// pressed, `buttonSelectedPic` (buttonBackgroundSelected); the button is ("Button", "buttonHeight") high.
//
//   Button {
//       id: loginButton
//       text: "Login"
//       background: ButtonSkin { host: loginButton }
//   }
//
// States "up", "over", "down", "disabled"; "disabled" draws the whole skin at alpha 0.6. The pictures follow a
// change of the two AssetsModel members.

#include "app/skin/ControlSkin.h"

#include <QUrl>

namespace qor::skin {

class ButtonSkin : public qor::skin::ControlSkin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl notSelectedPicture READ notSelectedPicture NOTIFY picturesChanged)
    Q_PROPERTY(QUrl selectedPicture READ selectedPicture NOTIFY picturesChanged)
public:
    explicit ButtonSkin(QQuickItem* parent = nullptr);
    ~ButtonSkin() override;

    // AssetsModel's buttonBackground and buttonBackgroundSelected.
    QUrl notSelectedPicture() const;
    QUrl selectedPicture() const;

signals:
    void picturesChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "ButtonSkin.ui.qml"); }

private:
    Q_DISABLE_COPY(ButtonSkin)
};

} // namespace qor::skin
