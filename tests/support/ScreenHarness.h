#pragma once

// An offscreen window with the application root (an AbstractMainView and its skin: navigator, action bar, menu,
// overlay layer), for screen tests. Navigator animations are off, the soft keyboard is a recording fake, and the
// window's font is Roboto at 16 px.
//
//   ScreenHarness h;                                     // 480 x 800; a plain AbstractMainView
//   h.start();                                           // first screen: a placeholder named "Start"
//   auto* rent = h.push<qor::views::RentACar>(data);     // through ApplicationManager::pushView
//   QVERIFY(h.click("submit"));                          // a real mouse click on the item of that objectName
//   QCOMPARE(h.popups().message(), "Are you sure you want to request a rent car?");
//   QVERIFY(h.popups().pressOk());
//   h.pressBackKey();                                    // the hardware back key, through the window
//   QCOMPARE(h.navigator()->length(), 1);
//
// A plain root gets the app's style sheet and the styles of the device class in force (set DeviceFactsScope
// before making the harness), so components look and measure as in the app; qor::Main sets its own.
// find() looks in the top popup's layout first, then the active screen, then the whole window. Another root
// (qor::Main) can be handed in: construct the harness first (it installs the recording keyboard), e.g.
//   ScreenHarness h({480, 800}, new qor::Main);   // Main connects to the keyboard when it starts

#include "tests/support/PopupDriver.h"

#include "runtime/device/SoftKeyboard.h"
#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewNavigator.h"

#include <QQuickWindow>

#include <memory>

namespace runtime::ui {
class OverlayLayer;
class View;
} // namespace runtime::ui

namespace velmora::skins {
class ApplicationSkin;
}

namespace velmora::views {
class AbstractMainView;
}

namespace qor::testsupport {

class ScreenHarness {
public:
    explicit ScreenHarness(QSize size = {480, 800}, velmora::views::AbstractMainView* application = nullptr);
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // Starts the application with `first` as the first screen, shows the window and waits until it is exposed.
    // The default is a placeholder, so that no test reaches a server it did not start; qor::Main keeps its own
    // first screen (Home).
    void start(const runtime::ui::ViewClass& first = runtime::ui::ViewClass::named(QStringLiteral("Start")),
               const QVariant& data = {});

    QQuickWindow* window() { return &m_window; }
    velmora::views::AbstractMainView* application() const { return m_application; }
    velmora::skins::ApplicationSkin* skin() const;
    runtime::ui::ViewNavigator* navigator() const;
    runtime::ui::OverlayLayer* overlay() const;
    runtime::device::RecordingSoftKeyboard* keyboard() { return &m_keyboard; }
    PopupDriver popups();

    // Pushes through ApplicationManager::pushView and answers the active screen.
    runtime::ui::View* push(const runtime::ui::ViewClass& viewClass, const QVariant& data = {});
    template <class T> T* push(const QVariant& data = {})
    {
        return qobject_cast<T*>(push(runtime::ui::ViewClass::of<T>(), data));
    }
    runtime::ui::View* activeView() const;
    template <class T> T* activeAs() const { return qobject_cast<T*>(activeView()); }

    QQuickItem* find(const QString& objectName) const;
    // Settles the window and clicks the item's centre with the mouse; false when missing or not visible.
    bool click(const QString& objectName);
    bool click(QQuickItem* item);
    void pressBackKey();
    // Lets polish, layout and one frame run.
    void settle();
    // Renders the window to a PNG file; false on failure.
    bool grab(const QString& path);

private:
    QQuickWindow m_window;
    runtime::device::RecordingSoftKeyboard m_keyboard;
    runtime::device::SoftKeyboard::Override m_keyboardOverride;
    velmora::views::AbstractMainView* m_application = nullptr;
};

} // namespace qor::testsupport
