/*
 * Answers questions about the device and passes user interface requests on to the running
 * application. Device questions read the current DeviceFacts at each call; only the outcome of the
 * tablet test is kept, in one static record. The other calls look up the application through
 * ApplicationModel, and its skin where popups, menu, keyboard or busy indicator are involved, and
 * do nothing when these are null. Pushes and pops first put away what lies over the screen, then
 * change the stack.
 */
#include "framework/views/ApplicationManager.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationModel.h"
#include "runtime/device/DeviceFacts.h"
#include "runtime/ui/ViewNavigator.h"

#include <QRegularExpression>
#include <QtMath>

#include <cmath>
#include <limits>

namespace velmora::views {

namespace {

struct TabletTest {
    // Tells "not measured yet" from "measured and no tablet".
    bool done = false;
    bool isTablet = false;
    qreal diagonal = 0;
};

TabletTest& tabletState()
{
    static TabletTest state;
    return state;
}

const runtime::device::DeviceFacts& facts()
{
    // Fetched anew for each fact, so replaced facts take effect at the next call.
    return runtime::device::DeviceFacts::current();
}

// The application, once the busy indicator and the menu are put away for a step back; null (and nothing done)
// without an application or its skin.
AbstractMainView* applicationLeavingOverlays()
{
    auto* app = ApplicationManager::application();
    auto* s = ApplicationManager::skin();
    if (!app || !s)
        return nullptr;
    // The indicator and the menu are hidden before the caller pops, and only when they are
    // showing.
    if (s->isBusyIndicatorVisible())
        ApplicationManager::hideBusyIndicator();
    if (s->isMenuOpen())
        ApplicationManager::hideMenu();
    return app;
}

} // namespace

QString ApplicationManager::os()
{
    return facts().os;
}

QString ApplicationManager::version()
{
    return facts().version;
}

qreal ApplicationManager::screenDPI()
{
    return facts().screenDPI;
}

int ApplicationManager::screenResolutionX()
{
    return facts().screenResolutionX;
}

int ApplicationManager::screenResolutionY()
{
    return facts().screenResolutionY;
}

bool ApplicationManager::isTablet()
{
    return tabletState().done && tabletState().isTablet;
}

qreal ApplicationManager::diagonalInches()
{
    // Reads 0 before the first tablet() call and after one with an unknown density.
    return tabletState().diagonal;
}

bool ApplicationManager::tablet()
{
    auto& state = tabletState();
    const qreal dpi = screenDPI();
    if (dpi > 0) {
        const qreal width = screenResolutionX() / dpi;
        const qreal height = screenResolutionY() / dpi;
        // Pythagoras on the sides in inches: 1280 x 800 at 160 dpi is 8 x 5, about 9.4 inches and
        // a tablet; 1280 x 720 at 320 dpi is 4 x 2.25, about 4.6 and none. A diagonal of exactly 5
        // counts as a tablet.
        state.diagonal = std::sqrt(width * width + height * height);
    } else {
        state.diagonal = 0; // an unknown density tells nothing: not a tablet
    }
    state.isTablet = state.diagonal >= 5.0;
    state.done = true;
    return state.isTablet;
}

void ApplicationManager::resetTabletTest()
{
    // Clears the diagonal as well, so isTablet() answers false again until tablet() has run.
    tabletState() = {};
}

bool ApplicationManager::isAndroid()
{
    const QString system = os();
    // The match is case-sensitive and relies on os() being lower-cased.
    return system.contains(QLatin1String("linux")) || system.contains(QLatin1String("android"));
}

bool ApplicationManager::isIOS()
{
    const QString system = os();
    return system.contains(QLatin1String("iphone")) || system.contains(QLatin1String("ipad")) ||
           system.contains(QLatin1String("ipod"));
}

double ApplicationManager::iosVersion()
{
    // Empty parts are kept, so a doubled blank shifts the word count. "iphone os 7.0.4" gives
    // "7.0.4" as the third word.
    const QStringList words = os().split(QLatin1Char(' '));
    if (words.size() < 3)
        return std::numeric_limits<double>::quiet_NaN();
    // Takes the longest decimal number at the start of the word: "10.3.1" yields "10.3", and a
    // word that starts with a letter yields NaN.
    static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto match = leadingNumber.match(words.at(2));
    return match.hasMatch() ? match.captured(0).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

bool ApplicationManager::isIOS7OrLater()
{
    const double v = iosVersion();
    // The iOS test is needed because the version is read from the third word of any system's text.
    return isIOS() && !std::isnan(v) && v >= 7;
}

bool ApplicationManager::isSmallScreen(qreal dpiBound)
{
    const int w = screenResolutionX();
    const int h = screenResolutionY();
    // Both orientations are covered: 800 x 480 and 480 x 800 pass at 160 dpi. The density bound is
    // exclusive, so at the default of 200 a 200 dpi screen fails.
    return ((w <= 900 && h <= 500) || (w <= 500 && h <= 900)) && screenDPI() < dpiBound;
}

bool ApplicationManager::isDenseScreen()
{
    return screenDPI() >= 400;
}

bool ApplicationManager::isLargeScreen()
{
    const int w = screenResolutionX();
    const int h = screenResolutionY();
    // 1920 x 1080 passes at 320 dpi but not at 240, however many pixels it has.
    return ((w >= 600 && h >= 1000) || (w >= 1000 && h >= 600)) && screenDPI() >= 280;
}

AbstractMainView* ApplicationManager::application()
{
    return ApplicationModel::instance().application();
}

skins::ApplicationSkin* ApplicationManager::skin()
{
    auto* app = application();
    return app ? app->skin() : nullptr;
}

void ApplicationManager::pushView(const runtime::ui::ViewClass& viewClass, const QVariant& data,
                                  const QVariant& context, const runtime::ui::ViewTransition& transition,
                                  bool showIndicator)
{
    auto* app = application();
    auto* s = skin();
    if (!app || !s)
        return;
    // Nothing here hides the indicator again after the push; a later popView or popToFirstView
    // does so if it is still showing.
    if (showIndicator)
        showBusyIndicator();
    if (s->isKeyboardOpen())
        HidekeyboardTextInput();
    if (s->isMenuOpen())
        hideMenu();
    app->navigator()->pushView(viewClass, data, context, transition);
}

void ApplicationManager::popView(const runtime::ui::ViewTransition& transition)
{
    // Unlike a push, which goes to the navigator directly, a pop goes through the application's
    // own popView.
    if (auto* app = applicationLeavingOverlays())
        app->popView(transition);
}

void ApplicationManager::popToFirstView()
{
    if (auto* app = applicationLeavingOverlays())
        app->popToFirstView();
}

void ApplicationManager::changeState(const QString& oldState, const QString& newState)
{
    Q_UNUSED(oldState);
    // Needs only the application, so it works without a skin. The old state is ignored.
    if (auto* app = application())
        app->changeState(newState);
}

components::PopUpForm* ApplicationManager::ShowPopUp(const QObject* context, CloseHandler closeHandler,
                                                     const QString& message, bool showCancel, bool showOk,
                                                     const QString& okLabel, const QString& cancelLabel, int duration)
{
    auto* s = skin();
    // Without a skin the close handler is discarded uncalled, so a caller that waits for an answer
    // has to check for null.
    return s ? s->ShowPopUp(context, std::move(closeHandler), message, showCancel, showOk, okLabel, cancelLabel,
                            duration)
             : nullptr;
}

components::LocalNotificationPopUpForm* ApplicationManager::ShowLocalNotification(const QString& body,
                                                                                  const QString& title)
{
    auto* s = skin();
    return s ? s->ShowLocalNotification(body, title) : nullptr;
}

void ApplicationManager::showBusyIndicator(bool showPercentage, const QString& label)
{
    if (auto* s = skin())
        s->displayBusyIndicator(showPercentage, label);
}

void ApplicationManager::hideBusyIndicator()
{
    if (auto* s = skin())
        s->hideBusyIndicator();
}

void ApplicationManager::showMenu(components::ApplicationMenu* content)
{
    if (auto* s = skin())
        s->showMenuBar(content);
}

void ApplicationManager::hideMenu()
{
    if (auto* s = skin())
        s->hideMenuBar();
}

void ApplicationManager::HidekeyboardTextInput(const runtime::ui::ViewClass& viewClass)
{
    // The class makes no difference: the request reaches the skin the same way for each one.
    Q_UNUSED(viewClass);
    if (auto* s = skin())
        s->HidekeyboardTextInput();
}

int ApplicationManager::showFullSizePic(QQuickItem* group, QQuickItem* picture, const QObject* context,
                                        PictureCallback callback)
{
    auto* app = application();
    // On -1 for want of an application, the callback is never called.
    return app ? app->showFullSizePic(group, picture, context, std::move(callback)) : -1;
}

void ApplicationManager::hideFullSizePic(QQuickItem* group, int position)
{
    if (auto* app = application())
        app->hideFullSizePic(group, position);
}

void ApplicationManager::hideFullSizePic(QQuickItem* overlay)
{
    if (auto* app = application())
        app->hideFullSizePic(overlay);
}

} // namespace velmora::views
