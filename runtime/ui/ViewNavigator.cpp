/*
 * Keeps a stack of screens and shows the top one below an action bar. A push or pop ends the
 * running transition, takes the old screen out with leave(), changes m_stack, brings in the new
 * top with enter() and lets show() animate. m_busy is true while those hooks run, so a push or pop
 * that a hook asks for is queued and the stack cannot change underneath. m_cleanup records what
 * happens to both screens afterwards; runCleanup() applies it whether the animation ended, was cut
 * short or never started.
 */
#include "runtime/ui/ViewNavigator.h"

#include "runtime/ui/ActionBar.h"
#include "runtime/ui/LiveItems.h"
#include "runtime/ui/View.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

namespace runtime::ui {

namespace {

using Direction = ViewTransition::Direction;
using Mode = ViewTransition::Mode;

// The unit vector a slide moves screens along.
QPointF directionVector(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return {-1, 0};
    case Direction::Right:
        return {1, 0};
    // Item y grows downwards, so up is negative.
    case Direction::Up:
        return {0, -1};
    case Direction::Down:
        return {0, 1};
    }
    // Reached only for a value outside the enum.
    return {-1, 0};
}

QPropertyAnimation* animation(QObject* target, const char* property, const QVariant& from, const QVariant& to,
                              int duration, QObject* parent)
{
    auto* a = new QPropertyAnimation(target, property, parent);
    a->setStartValue(from);
    a->setEndValue(to);
    a->setDuration(duration);
    a->setEasingCurve(QEasingCurve::OutCubic);
    return a;
}

void addSlide(QParallelAnimationGroup* group, QQuickItem* item, QPointF from, QPointF to, int duration)
{
    // Only an axis that moves gets an animation: a slide from (400, 0) to (0, 0) animates x alone.
    if (from.x() != to.x())
        group->addAnimation(animation(item, "x", from.x(), to.x(), duration, group));
    if (from.y() != to.y())
        group->addAnimation(animation(item, "y", from.y(), to.y(), duration, group));
    // Places the item at its start now, so that it does not show at its old position before the
    // first animation step.
    item->setPosition(from);
}

} // namespace

ViewNavigator::ViewNavigator(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_viewport = new QQuickItem(this);
    // Sliding screens start or end outside the viewport and must not be drawn there.
    m_viewport->setClip(true);
    m_actionBar = new ActionBar(this);
    m_actionBar->setZ(1);
    m_actionBar->ensureLayout();
    connect(m_actionBar, &ActionBar::preferredHeightChanged, this, &ViewNavigator::layoutChildren);
}

ViewNavigator::~ViewNavigator()
{
    // Ends the animation while both of its screens still exist.
    finishTransition();
    // Screens go first, while the action bar can still give their content back.
    for (auto& entry : m_stack)
        delete entry.view.data();
}

View* ViewNavigator::activeView() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().view.data();
}

QStringList ViewNavigator::stackNames() const
{
    QStringList names;
    for (const auto& entry : m_stack)
        names.append(entry.viewClass.name());
    return names;
}

// Null for an index out of range, and also for a covered screen that was destroyed under the Auto
// policy.
View* ViewNavigator::viewAt(int index) const
{
    return index >= 0 && index < m_stack.size() ? m_stack.at(index).view.data() : nullptr;
}

void ViewNavigator::setDefaultNavigationContent(const QList<QQuickItem*>& items)
{
    m_defaultNavigation.clear();
    for (auto* item : items)
        m_defaultNavigation.append(item);
    updateActionBar();
}

void ViewNavigator::setDefaultActionContent(const QList<QQuickItem*>& items)
{
    m_defaultAction.clear();
    for (auto* item : items)
        m_defaultAction.append(item);
    updateActionBar();
}

// True means the operation was queued and the caller must return at once. The operation calls the
// public method again, which repeats this check.
bool ViewNavigator::deferIfBusy(std::function<void()> operation)
{
    if (!m_busy)
        return false;
    // With this as the context object, the queued call is dropped if the navigator is destroyed
    // first.
    QTimer::singleShot(0, this, std::move(operation));
    return true;
}

void ViewNavigator::pushView(const ViewClass& viewClass, const QVariant& data, const QVariant& context,
                             const ViewTransition& transition)
{
    if (viewClass.isNull())
        return;
    if (deferIfBusy([this, viewClass, data, context, transition] { pushView(viewClass, data, context, transition); }))
        return;
    // There is one m_transition and one m_cleanup, so the previous change must be settled before a
    // new one starts.
    finishTransition();
    m_busy = true;
    const int oldLength = length();
    View* outgoing = activeView();
    bool discardOutgoing = false;
    if (outgoing) {
        leave(outgoing);
        if (outgoing->destructionPolicy() == View::DestructionPolicy::Auto) {
            remove(outgoing);
            // The new entry is not appended yet, so last() is still the outgoing screen's. Its
            // class, data and context stay, and enter() makes the screen again from them.
            m_stack.last().view = nullptr;
            discardOutgoing = true;
        }
    }
    m_stack.append({viewClass, data, context, nullptr});
    instantiate(m_stack.last());
    enter(m_stack.last());
    m_busy = false;
    show(outgoing, activeView(), transition, false, discardOutgoing);
    emitChanges(oldLength, outgoing);
}

void ViewNavigator::popView(const ViewTransition& transition)
{
    if (deferIfBusy([this, transition] { popView(transition); }))
        return;
    popDownTo(length() - 1, transition);
}

void ViewNavigator::popToFirstView(const ViewTransition& transition)
{
    if (deferIfBusy([this, transition] { popToFirstView(transition); }))
        return;
    popDownTo(1, transition);
}

// Leaves depth screens on the stack. Popping four screens to depth 1 takes the top off first, the
// loop drops the two covered ones, and the first screen is entered. The last remaining screen is
// never popped.
void ViewNavigator::popDownTo(int depth, const ViewTransition& transition)
{
    if (length() <= 1)
        return;
    finishTransition();
    m_busy = true;
    const int oldLength = length();
    View* outgoing = activeView();
    if (outgoing) {
        leave(outgoing);
        remove(outgoing);
    }
    m_stack.removeLast();
    // Screens between the top and the new active one go without being shown again.
    while (m_stack.size() > depth) {
        // A covered screen destroyed under the Auto policy has no object here, and only its entry
        // goes. A covered screen was already deactivated, so it gets no leave().
        if (View* covered = m_stack.last().view) {
            remove(covered);
            discard(covered);
        }
        m_stack.removeLast();
    }
    enter(m_stack.last());
    m_busy = false;
    show(outgoing, activeView(), transition, true, true);
    emitChanges(oldLength, outgoing);
}

// On the first screen nothing is popped and onBackKey() is not called; the signal lets the app
// decide.
void ViewNavigator::backKeyPressed()
{
    if (length() <= 1) {
        emit backKeyOnFirstView();
        return;
    }
    if (View* view = activeView())
        view->onBackKey();
    popView();
}

View* ViewNavigator::instantiate(Entry& entry)
{
    View* view = entry.viewClass.create();
    if (!view)
        return nullptr;
    // These fields are filled before ensureLayout() and the hooks, so both can already read the
    // data, context and navigator. The constructor runs too early to see them.
    view->m_className = entry.viewClass.name();
    view->m_data = entry.data;
    view->m_context = entry.context;
    view->m_navigator = this;
    // The parent item places the screen in the scene; the QObject parent owns it.
    view->setParentItem(m_viewport);
    view->setParent(m_viewport);
    view->setVisible(false);
    view->setSize(m_viewport->size());
    entry.view = view;
    connect(view, &View::actionBarVisibleChanged, this, &ViewNavigator::updateActionBar);
    connect(view, &View::actionContentChanged, this, &ViewNavigator::updateActionBar);
    connect(view, &View::titleChanged, this, &ViewNavigator::updateActionBar);
    view->ensureLayout();
    view->m_created = true;
    // Set before the hook, so that onCreationComplete() already sees isEntering() as true.
    view->m_entering = true;
    view->onCreationComplete();
    return view;
}

// Brings the entry's screen to the top, making it first if it has no object. The entry is a
// reference into m_stack, which stays valid because m_busy holds back pushes and pops from the
// hooks.
void ViewNavigator::enter(Entry& entry)
{
    View* view = entry.view ? entry.view.data() : instantiate(entry);
    if (!view)
        return;
    view->m_entering = true;
    view->m_pushRequested = false;
    view->setVisible(true);
    view->setEnabled(true);
    // Needed even though title changes are connected: a title set in the constructor was signalled
    // before the connection existed.
    updateActionBar();
    layoutChildren();
    // Covered screens are not told when the device turns, so a screen catches up here, before its
    // stage and activation hooks.
    if (view->viewState() != m_orientation)
        view->onOrientationChanged(view->viewState(), m_orientation);
    view->onAddedToStage();
    if (!view->m_firstActivationDone) {
        view->m_firstActivationDone = true;
        view->onFirstActivation();
    }
    view->m_entering = false;
    view->m_active = true;
    view->onActivated();
    emit view->activeChanged();
    emit view->viewActivated();
}

// Does nothing for a screen that is not active, so each deactivation is told once. The flag drops
// first, and the hook sees isActive() as false.
void ViewNavigator::leave(View* view)
{
    if (!view->m_active)
        return;
    view->m_active = false;
    view->onDeactivated();
    emit view->activeChanged();
    emit view->viewDeactivated();
}

void ViewNavigator::remove(View* view)
{
    if (view->m_removed)
        return;
    view->m_removed = true;
    view->setEnabled(false);
    view->onRemoved();
    emit view->viewRemoved();
}

void ViewNavigator::discard(View* view)
{
    // The removed screen may be the caller up the stack (its own back button): delete it once control is back
    // in the event loop. Until then it is disabled and marked removed.
    view->setVisible(false);
    view->deleteLater();
}

// Animates between the two screens, or settles them at once when there is nothing to animate; in
// that case transitionFinished() is not emitted. The outgoing screen stays alive until the
// cleanup, even if it was popped.
void ViewNavigator::show(View* outgoing, View* incoming, ViewTransition transition, bool pop, bool discardOutgoing)
{
    m_cleanup = {incoming, outgoing, discardOutgoing};
    if (transition.isDefault()) {
        transition = ViewTransition::slide(pop ? Direction::Right : Direction::Left);
    }
    const bool animate = m_animationsEnabled && outgoing && incoming && outgoing != incoming &&
                         transition.kind != ViewTransition::Kind::None && transition.duration > 0;
    if (!animate) {
        runCleanup();
        return;
    }
    auto* group = new QParallelAnimationGroup(this);
    const QSizeF size = m_viewport->size();
    if (transition.kind == ViewTransition::Kind::Fade) {
        group->addAnimation(animation(incoming, "opacity", 0.0, 1.0, transition.duration, group));
        group->addAnimation(animation(outgoing, "opacity", 1.0, 0.0, transition.duration, group));
    } else {
        // In a viewport 400 wide, a slide left has the span (-400, 0): the incoming screen moves
        // from (400, 0) to (0, 0) and the outgoing one from (0, 0) to (-400, 0). Cover moves only
        // the incoming screen, Uncover only the outgoing one.
        const QPointF unit = directionVector(transition.direction);
        const QPointF span(unit.x() * size.width(), unit.y() * size.height());
        outgoing->setVisible(true);
        // The screen that moves alone must lie on top: the outgoing one for Uncover, the incoming
        // one for Cover.
        incoming->setZ(transition.mode == Mode::Uncover ? 0 : 1);
        outgoing->setZ(transition.mode == Mode::Uncover ? 1 : 0);
        if (transition.mode != Mode::Uncover)
            addSlide(group, incoming, -span, {0, 0}, transition.duration);
        if (transition.mode != Mode::Cover)
            addSlide(group, outgoing, {0, 0}, span, transition.duration);
    }
    outgoing->setVisible(true);
    m_transition = group;
    connect(group, &QAbstractAnimation::finished, this, &ViewNavigator::finishTransition);
    group->start();
}

bool ViewNavigator::isTransitioning() const
{
    return m_transition && m_transition->state() == QAbstractAnimation::Running;
}

void ViewNavigator::finishTransition()
{
    if (!m_transition)
        return;
    QAbstractAnimation* group = m_transition;
    // Cleared before stop(), so a nested call, for example through the finished signal, returns at
    // the check above and the cleanup runs once.
    m_transition = nullptr;
    group->stop();
    group->deleteLater();
    runCleanup();
    emit transitionFinished();
}

void ViewNavigator::runCleanup()
{
    // Taking the record out leaves an empty one, so a second run touches no screen.
    const Cleanup cleanup = std::exchange(m_cleanup, {});
    if (cleanup.incoming) {
        cleanup.incoming->setPosition({0, 0});
        cleanup.incoming->setOpacity(1);
        cleanup.incoming->setZ(0);
        cleanup.incoming->setVisible(true);
    }
    if (cleanup.outgoing && cleanup.outgoing != cleanup.incoming) {
        // A kept screen may have ended at (-400, 0) or at opacity 0; it must be back in place for
        // the next time it is shown.
        cleanup.outgoing->setPosition({0, 0});
        cleanup.outgoing->setOpacity(1);
        cleanup.outgoing->setZ(0);
        if (cleanup.discardOutgoing)
            discard(cleanup.outgoing);
        else
            cleanup.outgoing->setVisible(false);
    }
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layoutChildren();
    if (newGeometry.width() <= 0 || newGeometry.height() <= 0)
        return; // not laid out yet: no orientation to tell
    // 800 by 480 is landscape; a square counts as portrait.
    const QString orientation =
        newGeometry.width() > newGeometry.height() ? QStringLiteral("landscape") : QStringLiteral("portrait");
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    emit orientationChanged();
    // Only the active screen is told now; the others compare their state when they enter.
    if (View* view = activeView(); view && view->viewState() != orientation)
        view->onOrientationChanged(view->viewState(), orientation);
}

QString ViewNavigator::orientation() const
{
    return m_orientation;
}

// With a height of 800 and a bar of 64, the viewport starts at y 64 and is 736 high; with the bar
// hidden it takes all 800. Every living screen on the stack is resized, covered ones too, so they
// have the right size when shown again.
void ViewNavigator::layoutChildren()
{
    View* view = activeView();
    const bool barShown = view ? view->actionBarVisible() : true;
    const qreal barHeight = barShown ? m_actionBar->preferredHeight() : 0;
    m_actionBar->setVisible(barShown);
    m_actionBar->setPosition({0, 0});
    m_actionBar->setSize({width(), barHeight});
    m_viewport->setPosition({0, barHeight});
    // An item lower than the bar would otherwise give a negative height.
    m_viewport->setSize({width(), qMax<qreal>(0, height() - barHeight)});
    for (const auto& entry : std::as_const(m_stack)) {
        if (entry.view)
            entry.view->setSize(m_viewport->size());
    }
}

// Reads from the top screen whichever screen sent the signal, so a covered screen that changes its
// title does not alter the bar.
void ViewNavigator::updateActionBar()
{
    View* view = activeView();
    if (!view)
        return;
    m_actionBar->setTitle(view->title());
    m_actionBar->setNavigationContent(view->hasNavigationContent() ? view->navigationContent()
                                                                   : live(m_defaultNavigation));
    m_actionBar->setActionContent(view->hasActionContent() ? view->actionContent() : live(m_defaultAction));
    layoutChildren();
}

// The old screen is only compared by address here, never used.
void ViewNavigator::emitChanges(int oldLength, View* oldActive)
{
    if (oldLength != length())
        emit lengthChanged();
    if (oldActive != activeView())
        emit activeViewChanged();
}

} // namespace runtime::ui
