#pragma once

// The assistance screen's number menu (`chooseNumberMenu`): a bottom-menu content titled with its own title, a
// blank and the insurer's name, over the list `listNumberMenu` of the matching numbers, one
// AssistanceInnerClass0 row each. A tap on a row dials that number; the menu stays open.
//
//   auto* menu = new AssistanceNumberMenu(screen);       // owned by the screen
//   menu->setNumbers(matches, insurerName);              // title and rows of this lookup
//   ApplicationManager::showMenu(menu);                  // nothing opens while another menu is open

#include "framework/components/ApplicationMenu.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class Assistance;

class AssistanceNumberMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(QObject* numbersModel READ numbersModel CONSTANT)
public:
    static inline const QString OwnTitle = QStringLiteral("Numbers of");

    explicit AssistanceNumberMenu(Assistance* screen);
    ~AssistanceNumberMenu() override;

    // The rows and the title of one lookup: the title is always the own title, a blank and `insurerName`.
    void setNumbers(const QVariantList& numbers, const QString& insurerName);
    runtime::collections::ListPtr numbers() const { return m_numbers; }
    QObject* numbersModel() const;

    // The row of one list cell, for the number at `index`; `item` is the cell's item as the model gives it.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "AssistanceNumberMenu.ui.qml"); }

private:
    Q_DISABLE_COPY(AssistanceNumberMenu)

    QPointer<Assistance> m_screen;
    runtime::collections::ListPtr m_numbers;
    runtime::collections::ObservableListModel* m_model = nullptr;
};

} // namespace qor::views
