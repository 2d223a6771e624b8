#pragma once

// The drawing of the application: the background picture of the current orientation, the navigator (moved 40
// down below the status bar on iOS 7 and later), the bottom slide-up menu, and the overlay layer with the
// message popups, the notification popup and the busy indicator.
//
//   skin->ShowPopUp(this, handler, "Saved", false, false, {}, {}, 1000);
//   skin->displayBusyIndicator(true, "Downloading Content...");
//   skin->showMenuBar(content);            // ignored while a menu is open
//   skin->hideMenuBar();                   // ignored while the soft-keyboard flag is set
//   skin->overlay();                       // where popups open
//
// Styles read (selector "global"): "backgroundImage" and "backgroundImageLandscape" (picture URLs or names of
// embedded pictures), "busyIndicatorWidth" and "busyIndicatorContainerWidth".

#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/LayoutItem.h"

#include <QList>
#include <QPointer>
#include <QUrl>

class QPropertyAnimation;

namespace runtime::ui {
class OverlayLayer;
class PictureItem;
class ViewNavigator;
} // namespace runtime::ui

namespace velmora::components {
class ApplicationBaseMenu;
class ApplicationMenu;
class BusyIndicatorSkin;
} // namespace velmora::components

namespace velmora::views {
class AbstractMainView;
}

namespace velmora::skins {

class ApplicationSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    Q_PROPERTY(bool isKeyboardOpen READ isKeyboardOpen WRITE setKeyboardOpen NOTIFY keyboardOpenChanged)
public:
    static constexpr int kMenuChrome = 70;      // title bar and margins around the menu's content
    static constexpr int kPopUpMargin = 50;     // a popup is the application's width less this
    static constexpr int kStatusBarHeight = 40; // iOS 7 and later draw the status bar over the app

    explicit ApplicationSkin(velmora::views::AbstractMainView* host);
    ~ApplicationSkin() override;

    // Reads the styles, makes the hidden busy indicator and the two backgrounds. Runs once. A background reads its
    // picture when it is first shown (the first layout, the first rotation to its orientation).
    void initialize();
    // The layout pass: centres the busy indicator and open popups, sizes the background and the open menu,
    // places the navigator; the first pass also adds the background and the menu container.
    void layoutContents();
    bool initializedaa() const { return m_initializedaa; }

    velmora::views::AbstractMainView* host() const;
    runtime::ui::ViewNavigator* navigator() const { return m_navigator; }
    runtime::ui::OverlayLayer* overlay() const { return m_overlay; }
    components::BusyIndicatorSkin* busyIndicator() const { return m_busyIndicator; }
    components::ApplicationBaseMenu* appMenu() const { return m_appMenu; }
    // The last popup opened through ShowPopUp (whether or not still open) and the last notification.
    components::PopUpForm* popUp() const { return m_popUp; }
    components::LocalNotificationPopUpForm* localNotificationPopUp() const { return m_localNotificationPopUp; }
    // The most recently opened message popup that is still open: the one the back key closes.
    components::PopUpForm* topPopUp() const;
    runtime::ui::PictureItem* normalBackground() const { return m_normalBackground; }
    runtime::ui::PictureItem* landscapeBackground() const { return m_landscapeBackground; }
    // The picture behind everything, once the first layout has added it.
    runtime::ui::PictureItem* currentBackground() const { return m_currentBackground; }

    bool isKeyboardOpen() const { return m_keyboardOpen; }
    void setKeyboardOpen(bool open);
    bool isBusyIndicatorVisible() const { return m_busyVisible; }
    bool isMenuOpen() const;
    QPropertyAnimation* menuEffect() const { return m_menuEffect; }

    components::PopUpForm* ShowPopUp(const QObject* context, velmora::views::ApplicationManager::CloseHandler handler,
                                     const QString& message, bool showCancel, bool showOk = true,
                                     const QString& okLabel = {}, const QString& cancelLabel = {}, int duration = 0);
    components::LocalNotificationPopUpForm* ShowLocalNotification(const QString& body, const QString& title);
    void displayBusyIndicator(bool showPercentage = false, const QString& label = {});
    void hideBusyIndicator();
    void showMenuBar(components::ApplicationMenu* content);
    void hideMenuBar();
    // Swaps the background: the landscape one for "landscape", the normal one otherwise. Ignored before the first
    // layout.
    void rotate(const QString& state);
    void HidekeyboardTextInput();

signals:
    void keyboardOpenChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ApplicationSkin)
    void firstLayout();
    void placeNavigator();
    void centre(QQuickItem* item) const;
    // Gives an opened popup its implicit height and keeps it centred as that changes.
    void fitAndCentre(QQuickItem* popup);
    void slideMenu(qreal from, qreal to);
    runtime::ui::PictureItem* makeBackground();
    // Puts the background behind everything as the current one, reading its picture the first time.
    void showBackground(runtime::ui::PictureItem* background);

    QPointer<velmora::views::AbstractMainView> m_host;
    runtime::ui::ViewNavigator* m_navigator = nullptr;
    runtime::ui::OverlayLayer* m_overlay = nullptr;
    components::BusyIndicatorSkin* m_busyIndicator = nullptr;
    components::ApplicationBaseMenu* m_appMenu = nullptr;
    QPropertyAnimation* m_menuEffect = nullptr;
    runtime::ui::PictureItem* m_normalBackground = nullptr;
    runtime::ui::PictureItem* m_landscapeBackground = nullptr;
    runtime::ui::PictureItem* m_currentBackground = nullptr;
    QUrl m_normalBackgroundUrl;
    QUrl m_landscapeBackgroundUrl;
    QPointer<components::PopUpForm> m_popUp;
    QList<QPointer<components::PopUpForm>> m_openPopUps;
    QPointer<components::LocalNotificationPopUpForm> m_localNotificationPopUp;
    bool m_keyboardOpen = false;
    bool m_busyVisible = false;
    bool m_initialized = false;
    bool m_initializedaa = false;
};

} // namespace velmora::skins
