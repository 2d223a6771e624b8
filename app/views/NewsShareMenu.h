#pragma once

// The share menu of a news item (`shareMenu`): the buttons `email`, `facebook` and `twitter`, which the details
// screen answers.
//
//   auto* menu = new NewsShareMenu(details);      // owned by the screen
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class NewsDetails;

class NewsShareMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Share");

    explicit NewsShareMenu(NewsDetails* screen);
    ~NewsShareMenu() override;

    // The buttons' text: the base font size + 3.
    int buttonFontSize() const { return m_buttonFontSize; }

    Q_INVOKABLE void email_clickHandler();
    Q_INVOKABLE void facebook_clickHandler();
    Q_INVOKABLE void twitter_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "NewsShareMenu.ui.qml"); }

private:
    Q_DISABLE_COPY(NewsShareMenu)

    QPointer<NewsDetails> m_screen;
    int m_buttonFontSize = 0;
};

} // namespace qor::views
