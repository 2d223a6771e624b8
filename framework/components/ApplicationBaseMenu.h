#pragma once

// The one container of the bottom menu. It covers the whole application; its skin (velmora::skins::AppMenuSkin,
// made at construction) dims the area above the title bar, draws the title bar and places the content by
// menuHeight. The application skin sizes it, slides it and answers closeRequested() by hiding it.
//
//   menu->setContent(content);                  // empties the container, adds the content
//   menu->setMenuTitle(content->menuTitle());
//   menu->setMenuHeight(int(content->height()) + 70);

#include "framework/components/ApplicationMenu.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>

namespace velmora::skins {
class AppMenuSkin;
}

namespace velmora::components {

class ApplicationMenu;

class ApplicationBaseMenu : public runtime::ui::LayoutItem {
    Q_OBJECT
    Q_PROPERTY(QString menuTitle READ menuTitle WRITE setMenuTitle NOTIFY menuTitleChanged)
    Q_PROPERTY(int menuHeight READ menuHeight WRITE setMenuHeight NOTIFY menuHeightChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)

public:
    explicit ApplicationBaseMenu(QQuickItem* parent = nullptr);
    ~ApplicationBaseMenu() override;

    // Empties the container and adds the content (null empties it). A content without a QObject parent is owned
    // by the container and deleted when it is replaced.
    void setContent(ApplicationMenu* content);
    ApplicationMenu* content() const { return m_content; }

    QString menuTitle() const { return m_menuTitle; }
    void setMenuTitle(const QString& title);
    int menuHeight() const { return m_menuHeight; }
    void setMenuHeight(int height);
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    velmora::skins::AppMenuSkin* skin() const { return m_skin; }

    Q_INVOKABLE void background_clickHandler(); // emits closeRequested()
    Q_INVOKABLE void title_clickHandler();      // emits closeRequested()

signals:
    void closeRequested();
    void contentChanged();
    void menuTitleChanged();
    void menuHeightChanged();
    void isOpenChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QString m_menuTitle;
    int m_menuHeight = 0;
    bool m_open = false;
    QPointer<ApplicationMenu> m_content;
    velmora::skins::AppMenuSkin* m_skin = nullptr;

    Q_DISABLE_COPY(ApplicationBaseMenu)
};

} // namespace velmora::components
