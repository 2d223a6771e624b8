/*
 * Holds the state of one screen and signals its changes; the navigator listens to the title and
 * action-bar signals to refresh its bar. The lifecycle flags are written by ViewNavigator as a
 * friend.
 */
#include "runtime/ui/View.h"

#include "runtime/ui/LiveItems.h"
#include "runtime/ui/ViewNavigator.h"

namespace runtime::ui {

namespace {

// The items may be deleted while the screen still lists them; a QPointer then turns null instead
// of dangling.
QList<QPointer<QQuickItem>> guarded(const QList<QQuickItem*>& items)
{
    QList<QPointer<QQuickItem>> out;
    for (auto* item : items)
        out.append(item);
    return out;
}

} // namespace

View::View(QQuickItem* parent)
    : LayoutItem(parent)
{
}

View::~View() = default;

ViewNavigator* View::navigator() const
{
    return m_navigator;
}

void View::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void View::setActionBarVisible(bool visible)
{
    if (m_actionBarVisible == visible)
        return;
    m_actionBarVisible = visible;
    emit actionBarVisibleChanged();
}

// Calling this with an empty list still counts as set: the bar's left side is then empty instead
// of showing the navigator's defaults.
void View::setNavigationContent(const QList<QQuickItem*>& items)
{
    m_navigationContent = guarded(items);
    m_hasNavigationContent = true;
    emit actionContentChanged();
}

void View::setActionContent(const QList<QQuickItem*>& items)
{
    m_actionContent = guarded(items);
    m_hasActionContent = true;
    emit actionContentChanged();
}

QList<QQuickItem*> View::navigationContent() const
{
    return live(m_navigationContent);
}

QList<QQuickItem*> View::actionContent() const
{
    return live(m_actionContent);
}

void View::setViewState(const QString& state)
{
    if (m_viewState == state)
        return;
    m_viewState = state;
    emit viewStateChanged();
}

// The navigator compares viewState with its own orientation, so an override that leaves viewState
// unchanged is called again at the next entry.
void View::onOrientationChanged(const QString& oldState, const QString& newState)
{
    Q_UNUSED(oldState);
    setViewState(newState);
}

} // namespace runtime::ui
