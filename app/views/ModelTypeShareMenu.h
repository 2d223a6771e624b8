#pragma once

// The share menu of the model-type page (`shareMenu`): the buttons `email`, `facebook` and `twitter`, which the
// page answers.
//
//   auto* menu = new ModelTypeShareMenu(page);      // owned by the page
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ModelTypeDetails;

class ModelTypeShareMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Share");

    explicit ModelTypeShareMenu(ModelTypeDetails* page);
    ~ModelTypeShareMenu() override;

    // The share-menu buttons' text: the base font size + 4.
    int buttonFontSize() const { return m_buttonFontSize; }

    Q_INVOKABLE void email_clickHandler();
    Q_INVOKABLE void facebook_clickHandler();
    Q_INVOKABLE void twitter_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ModelTypeShareMenu.ui.qml"); }

private:
    Q_DISABLE_COPY(ModelTypeShareMenu)

    QPointer<ModelTypeDetails> m_page;
    int m_buttonFontSize = 0;
};

} // namespace qor::views
