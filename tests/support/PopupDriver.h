#pragma once

// Drives the message popups of an offscreen window the way a user would.
//
//   PopupDriver popups(&window);                 // finds the window's OverlayLayer
//   QVERIFY(popups.waitForPopup());
//   QCOMPARE(popups.message(), "Saved");
//   QCOMPARE(popups.buttons(), QStringList({"Yes", "No"}));
//   QVERIFY(popups.pressOk());                   // a real mouse click on the OK button
//
// The window must be shown (QTest::qWaitForWindowExposed). Only open PopUpForms count; the busy indicator, the
// menu and notifications on the same layer are skipped.

#include <QPointer>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace runtime::ui {
class OverlayLayer;
}
namespace velmora::components {
class PopUpForm;
}

namespace qor::testsupport {

class PopupDriver {
public:
    // Without a layer, the first OverlayLayer under the window's content item is used.
    explicit PopupDriver(QQuickWindow* window, runtime::ui::OverlayLayer* layer = nullptr);

    runtime::ui::OverlayLayer* layer() const;
    // The last opened popup that is still open; null when none is.
    velmora::components::PopUpForm* top() const;
    int count() const;
    // Waits until at least `count` popups are open; true at once when they already are.
    bool waitForPopup(int count = 1, int timeoutMs = 5000) const;
    // Waits until no popup is open.
    bool waitForNoPopup(int timeoutMs = 5000) const;

    // What the top popup shows: the message label's text and the texts of its visible buttons (OK first).
    QString message() const;
    QStringList buttons() const;
    bool hasOk() const;
    bool hasCancel() const;

    // Clicks the top popup's button with the mouse on the window; false when there is no such visible button.
    bool pressOk() const;
    bool pressCancel() const;

    // Lays the window out (polish and render), then clicks the centre of `item`; false when it is not visible.
    static bool click(QQuickItem* item);
    // Runs the window's polish and sync so that positioners and layouts have placed their items.
    static void settle(QQuickWindow* window);

private:
    QQuickItem* button(const char* objectName) const;
    bool press(const char* objectName) const;

    QPointer<QQuickWindow> m_window;
    QPointer<runtime::ui::OverlayLayer> m_layer;
};

} // namespace qor::testsupport
