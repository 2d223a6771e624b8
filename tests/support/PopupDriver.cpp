/*
 * Reads and clicks message popups through the overlay layer that holds them. Queries about text
 * and buttons start from top(), which looks the popup up afresh on each call, so a driver can
 * outlive the popups it handles. Presses go through button() to find a visible target and then
 * click() to send the mouse event. Both settle the window first, because positions and sizes are
 * only reliable after layout.
 */
#include "tests/support/PopupDriver.h"

#include "framework/components/PopUpForm.h"
#include "runtime/ui/OverlayLayer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace qor::testsupport {

namespace {

const char* const OkButton = "popUpOkButton";
const char* const CancelButton = "popUpCancelButton";

} // namespace

PopupDriver::PopupDriver(QQuickWindow* window, runtime::ui::OverlayLayer* layer)
    : m_window(window)
    , m_layer(layer)
{
}

runtime::ui::OverlayLayer* PopupDriver::layer() const
{
    // The lookup is repeated until a layer is found, so the driver may be built before the layer
    // exists. As a QPointer, m_layer turns null when the layer is destroyed, and the next call
    // searches again.
    if (!m_layer && m_window)
        const_cast<PopupDriver*>(this)->m_layer = m_window->contentItem()->findChild<runtime::ui::OverlayLayer*>();
    return m_layer;
}

velmora::components::PopUpForm* PopupDriver::top() const
{
    auto* overlay = layer();
    if (!overlay)
        return nullptr;
    const auto items = overlay->items();
    // Walks from the end, so the last open popup in the layer's list wins; closed ones still
    // listed are passed over.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        auto* popup = qobject_cast<velmora::components::PopUpForm*>(items.at(i));
        if (popup && popup->isOpen())
            return popup;
    }
    return nullptr;
}

int PopupDriver::count() const
{
    auto* overlay = layer();
    if (!overlay)
        return 0;
    int n = 0;
    const auto items = overlay->items();
    for (auto* item : items) {
        auto* popup = qobject_cast<velmora::components::PopUpForm*>(item);
        if (popup && popup->isOpen())
            ++n;
    }
    return n;
}

bool PopupDriver::waitForPopup(int wanted, int timeoutMs) const
{
    // Accepts more popups than wanted: with two open, waiting for one succeeds at once.
    return QTest::qWaitFor([&] { return count() >= wanted; }, timeoutMs);
}

bool PopupDriver::waitForNoPopup(int timeoutMs) const
{
    return QTest::qWaitFor([&] { return count() == 0; }, timeoutMs);
}

QString PopupDriver::message() const
{
    auto* popup = top();
    if (!popup)
        return {};
    return popup->childProperty(QStringLiteral("popUpLabel"), "text").toString();
}

QStringList PopupDriver::buttons() const
{
    QStringList texts;
    // This fixed order puts OK first whatever the layout; a hidden button leaves no entry, so the
    // list may hold zero to two texts.
    for (const char* name : {OkButton, CancelButton}) {
        if (auto* b = button(name))
            texts.append(b->property("text").toString());
    }
    return texts;
}

bool PopupDriver::hasOk() const
{
    return button(OkButton);
}

bool PopupDriver::hasCancel() const
{
    return button(CancelButton);
}

bool PopupDriver::pressOk() const
{
    return press(OkButton);
}

bool PopupDriver::pressCancel() const
{
    return press(CancelButton);
}

QQuickItem* PopupDriver::button(const char* objectName) const
{
    auto* popup = top();
    if (!popup)
        return nullptr;
    // Must precede the size check below, since a button not yet laid out could still have zero
    // width or height.
    if (popup->window())
        settle(popup->window());
    auto* item = popup->child(QString::fromLatin1(objectName));
    // isVisible() is the effective visibility: a button in a hidden row is not shown either.
    return item && item->isVisible() && item->width() > 0 && item->height() > 0 ? item : nullptr;
}

bool PopupDriver::press(const char* objectName) const
{
    auto* item = button(objectName);
    return item && click(item);
}

bool PopupDriver::click(QQuickItem* item)
{
    if (!item || !item->window() || !item->isVisible())
        return false;
    QQuickWindow* window = item->window();
    // Settling comes before the centre is computed, as layout may still move the item. A 100 by 40
    // item is then hit at its local point (50, 20), mapped to the scene.
    settle(window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // True means the click was sent, not that the item reacted to it.
    return true;
}

void PopupDriver::settle(QQuickWindow* window)
{
    // Grabbing renders a frame synchronously, which polishes every item (layouts, positioners) first.
    if (window && window->isVisible())
        window->grabWindow();
}

} // namespace qor::testsupport
