#pragma once

// The share menu of the comparison screen (`shareMenu`): the button `email`, which the screen answers.
//
//   auto* menu = new SpecificationShareMenu(screen);      // owned by the screen
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Specification;

class SpecificationShareMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Share");

    explicit SpecificationShareMenu(Specification* screen);
    ~SpecificationShareMenu() override;

    int buttonFontSize() const { return m_buttonFontSize; }
    Q_INVOKABLE void email_clickHandler();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "SpecificationShareMenu.ui.qml");
    }

private:
    Q_DISABLE_COPY(SpecificationShareMenu)

    QPointer<Specification> m_screen;
    int m_buttonFontSize = 0;
};

} // namespace qor::views
