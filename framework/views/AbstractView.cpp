/*
 * Guards a screen's navigation requests and drives its fade-in, orientation state and search
 * filter. Pushes and pops are checked against the screen's place in the navigator, then handed to
 * ApplicationManager. layoutReady has to find the content group before viewActivateHandler runs,
 * as that is the item being faded. An orientation change goes through stateChanged, where device
 * rules may replace the requested state before handOnState stores it.
 */
#include "framework/views/AbstractView.h"

#include "framework/views/ApplicationManager.h"
#include "runtime/device/Stage.h"

#include <QPropertyAnimation>
#include <QRegularExpression>

namespace velmora::views {

namespace {

const QString kPortrait = QStringLiteral("portrait");
const QString kLandscape = QStringLiteral("landscape");
constexpr const char* kCellRowProperty = "velmoraRow";

// Devices that always show landscape: Android screens of at least 1000 x 600 below 200 dpi.
bool alwaysLandscape()
{
    // The horizontal resolution is the one tested against 1000, so 1280 x 800 at 160 dpi passes
    // while 800 x 1280 does not.
    return ApplicationManager::isAndroid() && ApplicationManager::screenResolutionX() >= 1000 &&
           ApplicationManager::screenResolutionY() >= 600 && ApplicationManager::screenDPI() < 200;
}

} // namespace

AbstractView::AbstractView(QQuickItem* parent)
    : View(parent)
{
    setDestructionPolicy(DestructionPolicy::Never);
}

AbstractView::~AbstractView() = default;

void AbstractView::pushView(const runtime::ui::ViewClass& viewClass, const QVariant& data, const QVariant& context,
                            const runtime::ui::ViewTransition& transition)
{
    if (isRemoved()) {
        qWarning("%s has left the navigator: push of %s ignored", qPrintable(viewClassName()),
                 qPrintable(viewClass.name()));
        return;
    }
    // A screen without a navigator skips this check and its push goes straight on, which is why
    // removed screens are turned away separately above.
    if (navigator() && (!isOnTop() || isPushRequested())) {
        qWarning("%s is covered or about to be: push of %s ignored", qPrintable(viewClassName()),
                 qPrintable(viewClass.name()));
        return;
    }
    // Marked before the push, so a second request is already refused. A null class leaves the mark
    // unset and does not block later pushes.
    if (navigator() && !viewClass.isNull())
        markPushRequested();
    ApplicationManager::pushView(viewClass, data, context, transition, m_showIndactorOnPush);
}

bool AbstractView::isOnTop() const
{
    return !isRemoved() && (isActive() || isEntering());
}

void AbstractView::popView(const runtime::ui::ViewTransition& transition)
{
    if (!isOnTop()) {
        qWarning("%s is not the active screen: pop ignored", qPrintable(viewClassName()));
        return;
    }
    ApplicationManager::popView(transition);
}

void AbstractView::popToFirstView()
{
    if (!isOnTop()) {
        qWarning("%s is not the active screen: return to the first screen ignored", qPrintable(viewClassName()));
        return;
    }
    ApplicationManager::popToFirstView();
}

void AbstractView::layoutReady()
{
    // A group given earlier through setMainGroup is kept. If the layout has none either, the first
    // activation does no fade.
    if (!m_mainGroup)
        m_mainGroup = child(QStringLiteral("mainGroup"));
}

void AbstractView::viewActivateHandler()
{
    if (!m_mainGroup)
        return;
    // Hidden before the animation starts, so the group does not flash at full opacity. An override
    // of mainGroupComplete that omits the base call leaves it invisible.
    m_mainGroup->setOpacity(0);
    m_fadeEffect = new QPropertyAnimation(m_mainGroup, "opacity", this);
    m_fadeEffect->setStartValue(0.0);
    m_fadeEffect->setEndValue(1.0);
    m_fadeEffect->setDuration(kFadeDuration);
    if (m_mainGroup->parentItem() == nullptr)
        m_mainGroup->setParentItem(layoutRoot() ? layoutRoot() : this);
    // The group has a parent item by now, so this list holds at least the group itself. Standing
    // last draws it above siblings of equal z; stackAfter does not accept the item itself, hence
    // the test.
    QQuickItem* last = m_mainGroup->parentItem()->childItems().constLast();
    if (last != m_mainGroup)
        m_mainGroup->stackAfter(last);
    mainGroupComplete();
}

void AbstractView::mainGroupComplete()
{
    if (m_fadeEffect)
        m_fadeEffect->start();
}

void AbstractView::addedToStage()
{
    runtime::device::Stage::instance().setAspectRatio(ApplicationManager::tablet()
                                                          ? runtime::device::Stage::AspectRatio::Landscape
                                                          : runtime::device::Stage::AspectRatio::Portrait);
}

void AbstractView::onOrientationChanged(const QString& oldState, const QString& newState)
{
    stateChanged(oldState, newState, true);
}

void AbstractView::handOnState(const QString& oldState, const QString& newState, bool recursive)
{
    Q_UNUSED(oldState);
    Q_UNUSED(recursive);
    setViewState(newState);
}

void AbstractView::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    if (alwaysLandscape()) {
        handOnState(kLandscape, kLandscape, recursive);
        return;
    }
    if (ApplicationManager::os().contains(QLatin1String("ipad")) && newState == kLandscape) {
        handOnState(kLandscape, kLandscape, recursive);
        return;
    }
    // "normal" is stored as portrait, yet changeState below gets the word as it came. An unknown
    // state leaves viewState alone.
    if (newState == kPortrait || newState == QLatin1String("normal"))
        handOnState(kPortrait, kPortrait, true);
    else if (newState == kLandscape)
        handOnState(kLandscape, kLandscape, recursive);
    ApplicationManager::changeState(oldState, newState);
}

void AbstractView::refreshDataProvider()
{
    if (!m_dataProviderSearch)
        return;
    if (m_dataProviderSearch->filterId() != kSearchFilterId) {
        // The filter holds its own copies, so it does not reach back into the screen. Set the
        // input and the label function before the first refresh of a list, because an installed
        // filter keeps what it copied.
        QPointer<QQuickItem> input = m_searchTextInput;
        CompareLabelFunction label = m_compareLabelFunction;
        m_dataProviderSearch->setFilter(
            [input, label](const QVariant& item) {
                // The text is read at each run, so a new query needs a refresh but no new filter.
                // A missing input lets every item pass.
                const QString query = input ? input->property("text").toString() : QString();
                if (query.isEmpty())
                    return true;
                const QString text = label ? label(item).toLower() : QString();
                // Both sides are lower-cased and the pattern is not anchored, so "ARI" finds
                // "Paris".
                const QRegularExpression pattern(query.toLower());
                if (!pattern.isValid())
                    return text.contains(query.toLower()); // a query that is no pattern matches literally
                return pattern.match(text).hasMatch();
            },
            kSearchFilterId);
    }
    m_dataProviderSearch->refresh();
}

QQuickItem* AbstractView::replaceCellRow(QQuickItem* cell, const std::function<QQuickItem*()>& make)
{
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kCellRowProperty).value<QObject*>())) {
        // deleteLater waits for the event loop, so the old row is detached first to vanish at
        // once.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    QQuickItem* row = make();
    if (!row)
        return nullptr;
    row->setParentItem(cell);
    // The parent item above is only the visual parent. The QObject parent decides deletion, and a
    // row that already has one keeps it.
    if (!row->parent())
        row->setParent(cell);
    row->setWidth(cell->width());
    // With the row as context, the connection ends when the row is deleted.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    cell->setProperty(kCellRowProperty, QVariant::fromValue<QObject*>(row));
    return row;
}

} // namespace velmora::views
