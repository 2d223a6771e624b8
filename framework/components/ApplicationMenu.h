#pragma once

// The content of the bottom menu: a title for the menu's title bar and any controls as child items.
//
//   auto* menu = new ApplicationMenu(screen);
//   menu->setMenuTitle("Share");
//   auto* row = new SomeControl(menu);          // plain contents: child items placed by their y and height
//   ApplicationManager::showMenu(menu);
//
// A subclass may have a layout of its own (layoutUrl()); its height is then the layout's implicit height.

#include "runtime/ui/LayoutItem.h"

#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class ApplicationMenu : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString menuTitle READ menuTitle WRITE setMenuTitle NOTIFY menuTitleChanged)

public:
    explicit ApplicationMenu(QQuickItem* parent = nullptr);
    ~ApplicationMenu() override;

    QString menuTitle() const { return m_menuTitle; }
    void setMenuTitle(const QString& title);

    // The height of the content laid out at the current width: the largest of the implicit height, the layout's
    // implicit height and the bottom edge of the child items. 0 without any control.
    qreal measuredHeight() const;

signals:
    void menuTitleChanged();

private:
    QString m_menuTitle;

    Q_DISABLE_COPY(ApplicationMenu)
};

} // namespace velmora::components
