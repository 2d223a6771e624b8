#pragma once

// The static facade over the running application: device facts, navigation, message popups, the busy indicator,
// the bottom menu, the soft keyboard and the full-size picture.
//
//   ApplicationManager::pushView(ViewClass::of<Settings>(), data);
//   ApplicationManager::popView();
//   ApplicationManager::ShowPopUp(this, [this](bool commit) { ... }, "Are you sure?", true);  // handler bound to
//   ApplicationManager::ShowPopUp(nullptr, {}, "Saved", false, false, {}, {}, 1000);         // `this`'s lifetime
//   ApplicationManager::showBusyIndicator(true, "Downloading Content...");
//   ApplicationManager::showMenu(menu);
//   if (ApplicationManager::isAndroid() && ApplicationManager::isSmallScreen()) ...
//
// Device facts come from runtime::device::DeviceFacts::current() (injectable in tests). Every operation but the
// device facts reaches the application through ApplicationModel; without a registered application they do
// nothing (and answer null or -1).

#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewTransition.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QQuickItem;

namespace velmora::components {
class ApplicationMenu;
class LocalNotificationPopUpForm;
class PopUpForm;
} // namespace velmora::components

namespace velmora::skins {
class ApplicationSkin;
}

namespace velmora::views {

class AbstractMainView;

class ApplicationManager {
public:
    ApplicationManager() = delete;

    using CloseHandler = std::function<void(bool commit)>;
    // Receives the full-size copy (a picture element) after the save question was answered OK, else null.
    using PictureCallback = std::function<void(QQuickItem* copy)>;

    // ---- device facts ----
    static QString os();      // lower-cased
    static QString version(); // the runtime's version text, unchanged
    static qreal screenDPI();
    static int screenResolutionX();
    static int screenResolutionY();
    // False until tablet() has run; then whether the diagonal is 5 inches or more.
    static bool isTablet();
    static qreal diagonalInches();
    // The tablet test: works out the diagonal, keeps it and answers isTablet().
    static bool tablet();
    // Forgets the last tablet test (tests, with changed device facts).
    static void resetTabletTest();

    // ---- system tests used throughout the app ----
    static bool isAndroid(); // os contains "linux" or "android"
    static bool isIOS();     // os contains "iphone", "ipad" or "ipod"
    // The third blank-separated word of os read as a decimal number ("7.0.4" reads 7); NaN when there is none.
    static double iosVersion();
    // iOS with a version of 7 or more.
    static bool isIOS7OrLater();
    // (width <= 900 and height <= 500) or (width <= 500 and height <= 900), below `dpiBound` dpi.
    static bool isSmallScreen(qreal dpiBound = 200);
    // 400 dpi or more.
    static bool isDenseScreen();
    // (width >= 600 and height >= 1000) or (width >= 1000 and height >= 600), at 280 dpi or more.
    static bool isLargeScreen();

    // ---- navigation ----
    // Shows the busy indicator first when asked, hides the soft keyboard while its flag is set, closes an open
    // bottom menu, then pushes.
    static void pushView(const runtime::ui::ViewClass& viewClass, const QVariant& data = {},
                         const QVariant& context = {}, const runtime::ui::ViewTransition& transition = {},
                         bool showIndicator = false);
    // Hides a shown busy indicator and an open menu, then pops one screen.
    static void popView(const runtime::ui::ViewTransition& transition = {});
    // Hides a shown busy indicator and an open menu, then returns to the first screen.
    static void popToFirstView();
    static void changeState(const QString& oldState, const QString& newState);

    // ---- popups, busy indicator, menu ----
    // Opens a new modal message popup. The close handler (may be empty) is called once with the commit flag:
    // true for OK and a self-closing popup, false for Cancel and the back key; it is dropped when `context` is
    // destroyed first. Without a context the handler lives as long as the popup. Answers the popup.
    static components::PopUpForm* ShowPopUp(const QObject* context, CloseHandler closeHandler, const QString& message,
                                            bool showCancel, bool showOk = true, const QString& okLabel = {},
                                            const QString& cancelLabel = {}, int duration = 0);
    static components::LocalNotificationPopUpForm* ShowLocalNotification(const QString& body, const QString& title);
    static void showBusyIndicator(bool showPercentage = false, const QString& label = {});
    static void hideBusyIndicator();
    static void showMenu(components::ApplicationMenu* content);
    static void hideMenu();
    static void HidekeyboardTextInput(const runtime::ui::ViewClass& viewClass = {});

    // ---- full-size picture ----
    // Shows `picture` (a picture element) full size on top of `group`; answers the overlay's position among the
    // group's children (for hideFullSizePic), or -1. A press held 1000 ms asks "Do you want to save this
    // picture?"; the callback, dropped when `context` goes, gets the copy on OK and null otherwise.
    static int showFullSizePic(QQuickItem* group, QQuickItem* picture, const QObject* context,
                               PictureCallback callback);
    static void hideFullSizePic(QQuickItem* group, int position);
    // Removes that overlay (the child of the group at the answered position when it was shown), wherever it now
    // stands among the group's children; nothing when it has gone already.
    static void hideFullSizePic(QQuickItem* overlay);

    static AbstractMainView* application();
    static skins::ApplicationSkin* skin();
};

} // namespace velmora::views
