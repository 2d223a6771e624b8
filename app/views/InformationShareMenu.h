#pragma once

// The share menu of the information screen (`shareMenu`): the buttons `email`, `sms`, `facebook` and `twitter`,
// which the screen answers; they are enabled while the screen has its store record.
//
//   auto* menu = new InformationShareMenu(screen);      // owned by the screen
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Information;

class InformationShareMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
    Q_PROPERTY(bool entriesEnabled READ entriesEnabled CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Share");

    explicit InformationShareMenu(Information* screen);
    ~InformationShareMenu() override;

    // The buttons' text: the base font size + 4.
    int buttonFontSize() const { return m_buttonFontSize; }
    bool entriesEnabled() const;

    Q_INVOKABLE void email_clickHandler();
    Q_INVOKABLE void sms_clickHandler();
    Q_INVOKABLE void facebook_clickHandler();
    Q_INVOKABLE void twitter_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "InformationShareMenu.ui.qml"); }

private:
    Q_DISABLE_COPY(InformationShareMenu)

    QPointer<Information> m_screen;
    int m_buttonFontSize = 0;
};

} // namespace qor::views
