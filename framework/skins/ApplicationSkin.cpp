/*
 * Stacks the application's layers and drives what appears in them: a background at z -1, the
 * navigator at 0, the sliding menu at 10, and an overlay for popups and the busy indicator. The
 * constructor makes the navigator and overlay; layoutContents() does nothing until initialize()
 * has run, and the first pass after that creates the menu and its animation. Later passes refit
 * what is open when the size changes. Popups are tracked through QPointer, so one deleted
 * elsewhere simply reads as null.
 */
#include "framework/skins/ApplicationSkin.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/SoftKeyboard.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/PictureItem.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"

#include <QPropertyAnimation>
#include <QQuickWindow>

namespace velmora::skins {

namespace {

using velmora::views::ApplicationManager;

const QString kGlobal = QStringLiteral("global");

QVariant globalStyle(const char* name)
{
    return runtime::ui::StyleRegistry::instance().value(kGlobal, QString::fromLatin1(name));
}

// A style's picture: a URL, or the name of an embedded picture under assets/.
QUrl pictureUrl(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QUrl>())
        return value.toUrl();
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    // A colon marks a full URL; a bare name such as "sky" becomes qrc:/assets/sky.png.
    if (text.contains(QLatin1Char(':')))
        return QUrl(text);
    return QUrl(QStringLiteral("qrc:/assets/%1.png").arg(text));
}

// Runs the pending polish of an item tree (positioners and layouts), so its measured size is known now.
void polishTree(QQuickItem* item)
{
    const auto children = item->childItems();
    // Children go first, because a positioner measures itself from the sizes of its children.
    for (auto* child : children)
        polishTree(child);
    item->ensurePolished();
}

// Qt Quick's text and button classes are private, so they are matched by meta-object name, which
// also accepts derived classes. A null item gives false.
bool isA(const QQuickItem* item, const char* className)
{
    return item && item->inherits(className);
}

} // namespace

ApplicationSkin::ApplicationSkin(velmora::views::AbstractMainView* host)
    : LayoutItem(host)
    , m_host(host)
{
    setParent(host);
    m_navigator = new runtime::ui::ViewNavigator(this);
    m_navigator->setZ(0);
    m_overlay = new runtime::ui::OverlayLayer(this);
}

ApplicationSkin::~ApplicationSkin()
{
    // Screens and popups may call the facade while they go; the host unregisters first.
    delete m_overlay;
    // Deleted in the destructor body, while this class's members still exist for anything that
    // calls back.
    delete m_navigator;
}

velmora::views::AbstractMainView* ApplicationSkin::host() const
{
    return m_host;
}

void ApplicationSkin::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    const qreal container = globalStyle("busyIndicatorContainerWidth").toReal();
    const qreal spinner = globalStyle("busyIndicatorWidth").toReal();
    m_busyIndicator = new components::BusyIndicatorSkin;
    m_busyIndicator->setParent(this);
    m_busyIndicator->setVisible(false);
    // A style that is missing or not a number converts to 0, which leaves the indicator at its own
    // size.
    if (container > 0)
        m_busyIndicator->setSize({container, container});
    if (spinner > 0)
        m_busyIndicator->setBusyIndicatorWidth(spinner);
    m_normalBackground = makeBackground();
    m_normalBackgroundUrl = pictureUrl(globalStyle("backgroundImage"));
    m_landscapeBackground = makeBackground();
    m_landscapeBackgroundUrl = pictureUrl(globalStyle("backgroundImageLandscape"));
}

// The QObject parent owns the picture, but no parent item is set, so it is not drawn until
// showBackground() puts it into the item tree.
runtime::ui::PictureItem* ApplicationSkin::makeBackground()
{
    auto* background = new runtime::ui::PictureItem;
    background->setParent(this);
    background->setFillMode(runtime::ui::PictureItem::FillMode::Crop);
    return background;
}

void ApplicationSkin::showBackground(runtime::ui::PictureItem* background)
{
    // Each picture is read the first time its background goes behind the navigator: a start in one orientation
    // reads only that orientation's picture.
    if (background->source().isEmpty())
        background->setSource(background == m_landscapeBackground ? m_landscapeBackgroundUrl : m_normalBackgroundUrl);
    m_currentBackground = background;
    // stackBefore() works only between siblings, so the background must get its parent item first.
    background->setParentItem(this);
    background->setZ(-1);
    background->stackBefore(m_navigator);
}

void ApplicationSkin::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    layoutContents();
}

void ApplicationSkin::layoutContents()
{
    if (!m_initialized || !m_host)
        return;
    const qreal w = width();
    const qreal h = height();
    m_busyIndicator->setPosition({w / 2 - m_busyIndicator->width() / 2, h / 2 - m_busyIndicator->height() / 2});
    const bool landscape = m_host->currentState() == QLatin1String("landscape");
    auto* background = landscape ? m_landscapeBackground : m_normalBackground;
    // Only the size is set here, for the background that matches the host's state; swapping the
    // shown picture is left to rotate().
    background->setSize({w, h});
    if (!m_initializedaa)
        firstLayout();
    if (isMenuOpen()) {
        m_appMenu->setSize({w, h});
    }
    // Closed popups stay in the list until the next ShowPopUp() clears them out, hence the
    // isOpen() test. At a width of 400 a popup becomes 350 wide and sits at x 25.
    for (const auto& popup : std::as_const(m_openPopUps)) {
        if (popup && popup->isOpen()) {
            popup->setWidth(w - kPopUpMargin);
            centre(popup);
        }
    }
    if (m_localNotificationPopUp && m_localNotificationPopUp->isOpen()) {
        m_localNotificationPopUp->setWidth(w - kPopUpMargin);
        centre(m_localNotificationPopUp);
    }
    m_overlay->setSize({w, h});
    placeNavigator();
}

void ApplicationSkin::firstLayout()
{
    const bool landscape = m_host->currentState() == QLatin1String("landscape");
    showBackground(landscape ? m_landscapeBackground : m_normalBackground);

    m_appMenu = new components::ApplicationBaseMenu;
    m_appMenu->setParent(this);
    m_appMenu->setParentItem(this);
    m_appMenu->setZ(10);
    m_appMenu->setSize(size());
    // A closed menu waits below the longer side, so it stays out of view after a turn: at 400 by
    // 800 it rests at 800, well past the bottom edge of 400 in landscape.
    m_appMenu->setY(qMax(width(), height()));
    m_appMenu->ensureLayout();
    m_appMenu->setVisible(false);
    connect(m_appMenu, &components::ApplicationBaseMenu::closeRequested, this, &ApplicationSkin::hideMenuBar);
    m_menuEffect = new QPropertyAnimation(m_appMenu, "y", this);
    // The same animation opens and closes the menu, so the end of an opening slide must not hide
    // it. A slide cut short by stop() does not emit finished.
    connect(m_menuEffect, &QAbstractAnimation::finished, this, [this] {
        if (!isMenuOpen())
            m_appMenu->setVisible(false);
    });
    m_busyIndicator->setParentItem(m_overlay);
    m_busyIndicator->setVisible(false);
    m_initializedaa = true;
}

void ApplicationSkin::placeNavigator()
{
    // The bar's 40 is also taken off the height, so the navigator's bottom still meets the
    // application's: a height of 800 gives y 40 and height 760. Heights under 40 give 0, not a
    // negative size.
    if (ApplicationManager::isIOS7OrLater()) {
        m_navigator->setPosition({0, qreal(kStatusBarHeight)});
        m_navigator->setSize({width(), qMax<qreal>(0, height() - kStatusBarHeight)});
    } else {
        m_navigator->setPosition({0, 0});
        m_navigator->setSize(size());
    }
}

void ApplicationSkin::centre(QQuickItem* item) const
{
    item->setPosition({width() / 2 - item->width() / 2, height() / 2 - item->height() / 2});
}

void ApplicationSkin::fitAndCentre(QQuickItem* popup)
{
    popup->setHeight(popup->implicitHeight());
    // The popup is the sender, so the connection ends when it is destroyed and the captured
    // pointer is not used after that.
    connect(popup, &QQuickItem::implicitHeightChanged, this, [this, popup] {
        popup->setHeight(popup->implicitHeight());
        centre(popup);
    });
    centre(popup);
}

components::PopUpForm* ApplicationSkin::topPopUp() const
{
    // ShowPopUp() appends, so the newest popup is at the back; entries that are closed or deleted
    // are passed over.
    for (qsizetype i = m_openPopUps.size() - 1; i >= 0; --i) {
        const auto& popup = m_openPopUps.at(i);
        if (popup && popup->isOpen())
            return popup;
    }
    return nullptr;
}

void ApplicationSkin::setKeyboardOpen(bool open)
{
    if (m_keyboardOpen == open)
        return;
    m_keyboardOpen = open;
    emit keyboardOpenChanged();
}

bool ApplicationSkin::isMenuOpen() const
{
    return m_appMenu && m_appMenu->isOpen();
}

components::PopUpForm* ApplicationSkin::ShowPopUp(const QObject* context, ApplicationManager::CloseHandler handler,
                                                  const QString& message, bool showCancel, bool showOk,
                                                  const QString& okLabel, const QString& cancelLabel, int duration)
{
    auto* popup = new components::PopUpForm;
    popup->setOkLabel(okLabel);
    popup->setCancelLabel(cancelLabel);
    if (handler) {
        // The handler is tied to its receiver: if context is destroyed before the popup closes,
        // the handler is not called. Without a context the popup itself is the receiver.
        QObject* receiver = context ? const_cast<QObject*>(context) : popup;
        connect(popup, &components::PopUpForm::closed, receiver, std::move(handler));
    }
    popup->setMessage(message);
    popup->setButtons(showOk, showCancel);
    popup->setDuration(duration);
    popup->setWidth(width() - kPopUpMargin);
    popup->open(m_overlay);
    fitAndCentre(popup);
    // Clearing out closed and deleted entries on each call keeps the list from growing with every
    // message.
    m_openPopUps.removeIf([](const QPointer<components::PopUpForm>& p) { return !p || !p->isOpen(); });
    m_openPopUps.append(popup);
    m_popUp = popup;
    return popup;
}

components::LocalNotificationPopUpForm* ApplicationSkin::ShowLocalNotification(const QString& body,
                                                                               const QString& title)
{
    auto* note = new components::LocalNotificationPopUpForm;
    note->setWidth(width() - kPopUpMargin);
    note->open(m_overlay);
    note->setTitle(title);
    note->setBody(body);
    fitAndCentre(note);
    m_localNotificationPopUp = note;
    return note;
}

void ApplicationSkin::displayBusyIndicator(bool showPercentage, const QString& label)
{
    if (!m_busyIndicator)
        return;
    m_busyIndicator->init(showPercentage, label);
    m_busyIndicator->open(m_overlay);
    centre(m_busyIndicator);
    // Displays are not counted: two displays followed by one hide close the indicator.
    m_busyVisible = true;
}

void ApplicationSkin::hideBusyIndicator()
{
    if (!m_busyIndicator || !m_busyVisible)
        return;
    m_busyIndicator->close();
    m_busyVisible = false;
}

void ApplicationSkin::showMenuBar(components::ApplicationMenu* content)
{
    if (!m_appMenu || !content)
        return;
    if (isMenuOpen()) {
        // deleteLater() keeps the caller's pointer valid until control is back in the event loop.
        if (!content->parent())
            content->deleteLater(); // nobody else holds it
        return;
    }
    const qreal w = width();
    const qreal h = height();
    m_menuEffect->stop();
    m_appMenu->setVisible(true);
    m_appMenu->setY(h);
    m_appMenu->setWidth(w);
    m_appMenu->setMenuTitle(content->menuTitle());
    m_appMenu->setContent(content);
    m_appMenu->setHeight(h);
    // The menu has its width and content by now, so the polish settles pending layouts at the
    // width in use and measuredHeight() is up to date.
    polishTree(content);
    qreal contentHeight = content->measuredHeight();
    // Half the application's height is the limit: at h 800, content measuring 500 is cut to 400,
    // while 300 becomes 301.
    contentHeight = contentHeight > h / 2 ? h / 2 : contentHeight + 1;
    content->setHeight(contentHeight);
    // kMenuChrome must equal AppMenuSkin's title bar plus bottom margin, 60 + 10. Content of 301
    // then gives a menu height of 371, from which that skin works out a content band of 301 again.
    m_appMenu->setMenuHeight(int(contentHeight) + kMenuChrome);
    // The container is as tall as the application, so it slides from h up to 0; the title bar and
    // content occupy its lower part.
    slideMenu(h, h - m_appMenu->height());
    m_appMenu->setOpen(true);
}

void ApplicationSkin::hideMenuBar()
{
    if (m_keyboardOpen)
        return;
    if (!isMenuOpen())
        return;
    slideMenu(height() - m_appMenu->height(), qMax(width(), height()));
    // Cleared while the slide is still running, so that the finished handler finds the menu closed
    // and hides it.
    m_appMenu->setOpen(false);
}

void ApplicationSkin::slideMenu(qreal from, qreal to)
{
    // A running slide is dropped and the menu jumps to the given start, wherever it had got to.
    m_menuEffect->stop();
    m_menuEffect->setStartValue(from);
    m_menuEffect->setEndValue(to);
    m_appMenu->setY(from);
    m_menuEffect->start();
}

void ApplicationSkin::rotate(const QString& state)
{
    // Nothing is lost by ignoring early calls, because firstLayout() picks the background from the
    // host's state.
    if (!m_initializedaa)
        return;
    auto* next = state == QLatin1String("landscape") ? m_landscapeBackground : m_normalBackground;
    if (next == m_currentBackground)
        return;
    // This only takes the picture out of the item tree. The skin still owns it, so turning back
    // shows it without reading it again.
    if (m_currentBackground)
        m_currentBackground->setParentItem(nullptr);
    // The incoming background may have missed size changes while the other was shown.
    next->setSize(size());
    showBackground(next);
}

void ApplicationSkin::HidekeyboardTextInput()
{
    QQuickItem* focus = window() ? window()->activeFocusItem() : nullptr;
    if (ApplicationManager::isIOS()) {
        // On iOS a focused text field or editor keeps both its focus and the keyboard flag.
        // Otherwise the flag is cleared, which lets hideMenuBar() work again, and focus is taken
        // from anything but a button. Other platforms hide the keyboard whatever has focus.
        if (isA(focus, "QQuickTextInput") || isA(focus, "QQuickTextEdit"))
            return;
        setKeyboardOpen(false);
        if (focus && !isA(focus, "QQuickAbstractButton"))
            focus->setFocus(false);
        return;
    }
    setKeyboardOpen(false);
    runtime::device::SoftKeyboard::instance()->hide();
}

} // namespace velmora::skins
