/*
 * Runs the root item of the app: start() makes the skin and pushes the first screen, and from then
 * on back keys, state changes and resizes are passed to that skin. It also lays a full-size copy
 * of a picture over a given group and asks whether to save it once the copy has been pressed long
 * enough. One long press is tracked at a time, by a timer and the overlay that owns it.
 */
#include "framework/views/AbstractMainView.h"

#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationModel.h"
#include "framework/views/FullSizePicture.h"
#include "runtime/device/AppLifecycle.h"
#include "runtime/device/BackKey.h"
#include "runtime/ui/PictureItem.h"
#include "runtime/ui/ViewNavigator.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace velmora::views {

namespace {

// Qt Quick's Image has no public C++ class, so copies are created from this text.
const QByteArray kCopyLayout = QByteArrayLiteral(
    "import QtQuick\n"
    "Image { fillMode: Image.PreserveAspectFit; horizontalAlignment: Image.AlignHCenter; smooth: true; "
    "cache: false }\n");

// The bitmap a picture element shows, if it has one.
QImage bitmapOf(QQuickItem* picture)
{
    if (auto* item = qobject_cast<runtime::ui::PictureItem*>(picture))
        return item->image();
    return utils::CacheManager::instance().picture(picture);
}

// Prefers the bitmap's own size, then the implicit size; an item without a sourceSize property
// ends with an invalid size.
QSizeF sourceSizeOf(QQuickItem* picture, const QImage& bitmap)
{
    if (!bitmap.isNull())
        return bitmap.size();
    if (picture->implicitWidth() > 0 && picture->implicitHeight() > 0)
        return {picture->implicitWidth(), picture->implicitHeight()};
    return picture->property("sourceSize").toSizeF();
}

// A new picture element that shows the picture's bitmap, else its source.
QQuickItem* makeCopy(QQuickItem* picture, const QImage& bitmap)
{
    QQmlComponent component(runtime::ui::sharedEngine());
    component.setData(kCopyLayout, QUrl(QStringLiteral("qrc:/framework/views/FullSizeCopy.qml")));
    auto* copy = qobject_cast<QQuickItem*>(component.create());
    if (!copy) {
        qWarning("Full-size copy failed: %s", qPrintable(component.errorString()));
        return nullptr;
    }
    if (!bitmap.isNull())
        utils::CacheManager::instance().showPicture(copy, bitmap);
    else
        copy->setProperty("source", picture->property("source"));
    return copy;
}

} // namespace

AbstractMainView::AbstractMainView(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_lifecycle = new runtime::device::AppLifecycle(this);
    connect(m_lifecycle, &runtime::device::AppLifecycle::deactivated, this, &AbstractMainView::onDeactivated);
    setFillsParent(true);
}

AbstractMainView::~AbstractMainView()
{
    setFillsParent(false);
    // Deleted before the skin, so no back key can reach handleBackKey() while the skin is being
    // taken down.
    delete m_backKey;
    // The skin's screens may still reach the facade while they go: unregister first.
    if (ApplicationModel::instance().application() == this)
        ApplicationModel::instance().setApplication(nullptr);
    delete m_skin;
}

void AbstractMainView::setFirstView(const runtime::ui::ViewClass& viewClass, const QVariant& data)
{
    // Read once, by start(): a later call changes what firstView() returns but pushes no screen.
    m_firstView = viewClass;
    m_firstViewData = data;
}

void AbstractMainView::start(QQuickWindow* window)
{
    if (window) {
        m_window = window;
        setParentItem(window->contentItem());
        // A second call replaces the filter, so one window at a time reports back keys; the
        // start() below then returns at once.
        delete m_backKey;
        m_backKey = new runtime::device::BackKeyFilter(window, this);
        connect(m_backKey, &runtime::device::BackKeyFilter::released, this, &AbstractMainView::handleBackKey);
    }
    start();
}

void AbstractMainView::start()
{
    if (m_started)
        return;
    // Set before preInit(), so a start() called from there returns instead of making a second
    // skin.
    m_started = true;
    ApplicationModel::instance().setApplication(this);
    preInit();
    m_skin = createSkin();
    m_skin->setParentItem(this);
    // geometryChange() passes sizes on only once a skin exists, so the size reached before that is
    // handed over here.
    m_skin->setSize(size());
    m_skin->initialize();
    ensureLayout();
    m_skin->layoutContents();
    if (!m_firstView.isNull())
        m_skin->navigator()->pushView(m_firstView, m_firstViewData, {}, runtime::ui::ViewTransition::none());
    emit started();
}

// Called from start() and not from the constructor, so an override in a derived class is reached.
skins::ApplicationSkin* AbstractMainView::createSkin()
{
    return new skins::ApplicationSkin(this);
}

runtime::ui::ViewNavigator* AbstractMainView::navigator() const
{
    // Null until start() has made the skin, preInit() included; callers have to test it.
    return m_skin ? m_skin->navigator() : nullptr;
}

void AbstractMainView::changeState(const QString& state)
{
    if (state == m_state)
        return;
    // The state is stored and announced before the skin rotates, so listeners and skin both read
    // the new value from currentState().
    m_state = state;
    emit currentStateChanged();
    if (state != QLatin1String("normal") && m_skin)
        m_skin->rotate(state);
}

void AbstractMainView::setBackKeyPressed(bool pressed)
{
    if (m_backKeyPressed == pressed)
        return;
    m_backKeyPressed = pressed;
    emit backKeyPressedChanged();
}

void AbstractMainView::popView(const runtime::ui::ViewTransition& transition)
{
    if (auto* nav = navigator())
        nav->popView(transition);
}

void AbstractMainView::popToFirstView()
{
    if (auto* nav = navigator())
        nav->popToFirstView();
}

void AbstractMainView::handleBackKey()
{
    if (!m_skin)
        return;
    if (m_backKeyPressed) {
        popToFirstView();
        setBackKeyPressed(false);
        return;
    }
    // Hiding the indicator does not use up the key: the same press goes on to the popup, the menu
    // or the navigator.
    if (m_skin->isBusyIndicatorVisible())
        ApplicationManager::hideBusyIndicator();
    if (auto* popup = m_skin->topPopUp()) {
        popup->close(false);
        return;
    }
    if (m_skin->isMenuOpen()) {
        ApplicationManager::hideMenu();
        return;
    }
    navigator()->backKeyPressed();
}

// Returns the overlay's index among the group's children, or -1 when an argument is null or the
// copy cannot be made.
int AbstractMainView::showFullSizePic(QQuickItem* group, QQuickItem* picture, const QObject* context,
                                      ApplicationManager::PictureCallback callback)
{
    if (!group || !picture)
        return -1;
    const QImage bitmap = bitmapOf(picture);
    auto* copy = makeCopy(picture, bitmap);
    if (!copy)
        return -1;
    // The overlay is given the size of the whole application item, not that of the group.
    auto* overlay = new FullSizePicture(group, copy, sourceSizeOf(picture, bitmap), size());
    overlay->setCallback(context, std::move(callback));
    connect(overlay, &FullSizePicture::pressed, this, [this, overlay] { longPressStarted(overlay); });
    connect(overlay, &FullSizePicture::released, this, [this, overlay] { longPressReleased(overlay); });
    // The index holds only while the group's earlier children stay as they are: removing the child
    // at 0 turns index 2 into 1.
    return int(group->childItems().indexOf(overlay));
}

void AbstractMainView::hideFullSizePic(QQuickItem* group, int position)
{
    if (!group)
        return;
    const auto children = group->childItems();
    if (position < 0 || position >= children.size())
        return;
    // Whatever child stands at the position is removed, so the position must still be the current
    // one.
    QQuickItem* child = children.at(position);
    child->setVisible(false);
    // Leaving the parent takes the child out of childItems() at once, while deleteLater() lets a
    // handler of the child that is still running finish.
    child->setParentItem(nullptr);
    child->deleteLater();
}

void AbstractMainView::hideFullSizePic(QQuickItem* overlay)
{
    // The cast gives null for a null pointer and for other kinds of item, so both are ignored.
    if (!qobject_cast<FullSizePicture*>(overlay))
        return;
    overlay->setVisible(false);
    overlay->setParentItem(nullptr);
    overlay->deleteLater();
}

void AbstractMainView::setLongPressTimerFactory(runtime::ui::OneShotTimer::Factory factory)
{
    // Used from the next press on; a timer already running is kept, and an empty factory falls
    // back to OneShotTimer::create().
    m_timerFactory = std::move(factory);
}

void AbstractMainView::longPressStarted(FullSizePicture* overlay)
{
    overlay->stopListeningForPress();
    // A press on another overlay may still be timed; it is given up in favour of this one.
    dropLongPressTimer();
    // The timer belongs to the overlay: it goes when the overlay goes.
    auto* timer = m_timerFactory ? m_timerFactory(overlay) : runtime::ui::OneShotTimer::create(overlay);
    m_longPressTimer = timer;
    m_longPressOwner = overlay;
    // With the overlay as context, the connection ends when the overlay is destroyed, so the
    // captured pointer is not used after that.
    connect(timer, &runtime::ui::OneShotTimer::timeout, overlay, [this, overlay] { longPressFired(overlay); });
    timer->start(kLongPressMilliseconds);
}

void AbstractMainView::longPressReleased(FullSizePicture* overlay)
{
    overlay->stopListeningForRelease();
    // A release before kLongPressMilliseconds cancels the question; the owner test keeps one
    // overlay's release from stopping another's timer.
    if (m_longPressOwner == overlay)
        dropLongPressTimer();
}

void AbstractMainView::longPressFired(FullSizePicture* overlay)
{
    if (m_longPressOwner == overlay)
        dropLongPressTimer();
    // The press has been answered by the question, so the release that follows it has nothing left
    // to do.
    overlay->stopListeningForPress();
    overlay->stopListeningForRelease();
    QPointer<FullSizePicture> guard(overlay);
    ApplicationManager::ShowPopUp(
        overlay, [guard](bool commit) { guard->deliver(commit); }, kSavePictureQuestion, true, true);
}

void AbstractMainView::dropLongPressTimer()
{
    if (m_longPressTimer) {
        m_longPressTimer->stop();
        // Not a plain delete, because longPressFired() comes here from within the timer's own
        // timeout signal.
        m_longPressTimer->deleteLater();
    }
    m_longPressTimer = nullptr;
    m_longPressOwner = nullptr;
}

void AbstractMainView::onDeactivated()
{
    // The hook of the derived class runs first, so listeners of the signal find its work done.
    deactivateHandler();
    emit deactivated();
}

void AbstractMainView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    if (m_skin) {
        // The size is set before the layout, so that layoutContents() works with the new size.
        m_skin->setSize(newGeometry.size());
        m_skin->layoutContents();
    }
}

} // namespace velmora::views
