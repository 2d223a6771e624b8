/*
 * Puts an application root into a real window and drives it as a user would. The constructor
 * prepares the font, the window, the screen classes and the styles; start() then attaches the root
 * to the window, shows it and waits for exposure. Afterwards push() goes through
 * ApplicationManager and answers whichever screen is active, while find() turns object names into
 * items for click(). Clicking and grabbing settle the window first.
 */
#include "tests/support/ScreenHarness.h"

#include "app/Main.h"
#include "app/views/ScreenRegistry.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/ScreenCapture.h"
#include "runtime/ui/View.h"

#include <QFont>
#include <QGuiApplication>
#include <QTest>

namespace qor::testsupport {

namespace {

// Depth-first search that tries the item itself, then its QObject descendants, then its visual
// children recursively. A null root gives null, so callers can pass activeView() unchecked.
QQuickItem* findIn(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // Items of layouts are QObject children of their layout; items placed elsewhere are only item children.
    if (auto* found = root->findChild<QQuickItem*>(objectName))
        return found;
    const auto children = root->childItems();
    for (auto* child : children) {
        if (auto* found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

// Members initialise in declaration order, so the keyboard override is in force before the default
// root is made. A root handed in was created earlier by the caller, but the harness owns it from
// here on.
ScreenHarness::ScreenHarness(QSize size, velmora::views::AbstractMainView* application)
    : m_keyboardOverride(&m_keyboard)
    , m_application(application ? application : new velmora::views::AbstractMainView)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    m_window.resize(size);
    m_window.setColor(Qt::black);
    // The app's screen classes, style sheet and the styles of the device class in force, as the app has them.
    qor::views::registerScreens();
    if (!qobject_cast<qor::Main*>(m_application)) {
        qor::Main::applyStyleSheet();
        qor::Main::applyDeviceClass(qor::Main::deviceClass());
    }
}

ScreenHarness::~ScreenHarness()
{
    // Deleted in the destructor body, while the window, the keyboard and its override still exist;
    // as members they are destroyed only afterwards.
    delete m_application;
}

void ScreenHarness::start(const runtime::ui::ViewClass& first, const QVariant& data)
{
    // A root that already has a first view keeps it, and `first` and `data` are then both ignored.
    if (!first.isNull() && m_application->firstView().isNull())
        m_application->setFirstView(first, data);
    m_application->start(&m_window);
    if (auto* nav = navigator())
        nav->setAnimationsEnabled(false);
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("ScreenHarness: the window was not exposed");
    settle();
}

velmora::skins::ApplicationSkin* ScreenHarness::skin() const
{
    return m_application->skin();
}

runtime::ui::ViewNavigator* ScreenHarness::navigator() const
{
    return m_application->navigator();
}

runtime::ui::OverlayLayer* ScreenHarness::overlay() const
{
    return skin() ? skin()->overlay() : nullptr;
}

PopupDriver ScreenHarness::popups()
{
    // Made anew on each call, so it gets the overlay that the skin has at that moment.
    return PopupDriver(&m_window, overlay());
}

runtime::ui::View* ScreenHarness::push(const runtime::ui::ViewClass& viewClass, const QVariant& data)
{
    velmora::views::ApplicationManager::pushView(viewClass, data);
    QCoreApplication::processEvents(); // a push asked for inside a hook runs right after it
    return activeView();
}

runtime::ui::View* ScreenHarness::activeView() const
{
    return navigator() ? navigator()->activeView() : nullptr;
}

QQuickItem* ScreenHarness::find(const QString& objectName) const
{
    if (auto* layer = overlay()) {
        const auto items = layer->items();
        // Walks from the last item back, so the top popup wins when two popups contain the same
        // object name.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (auto* found = findIn(*it, objectName))
                return found;
        }
    }
    if (auto* found = findIn(activeView(), objectName))
        return found;
    return findIn(m_window.contentItem(), objectName);
}

bool ScreenHarness::click(const QString& objectName)
{
    return click(find(objectName));
}

bool ScreenHarness::click(QQuickItem* item)
{
    // Pending layout could still move the item, so it runs before the click position is taken.
    settle();
    return PopupDriver::click(item);
}

void ScreenHarness::pressBackKey()
{
    QTest::keyClick(&m_window, Qt::Key_Back);
    QCoreApplication::processEvents();
}

void ScreenHarness::settle()
{
    PopupDriver::settle(&m_window);
}

bool ScreenHarness::grab(const QString& path)
{
    settle();
    return !runtime::ui::ScreenCapture::save(&m_window, path).hasError();
}

} // namespace qor::testsupport
