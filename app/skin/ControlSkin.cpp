/*
 * Ties a skin to a host control and mirrors the host's text and state for the layout. setHost()
 * drops the old connections, subscribes to the watched properties, takes over the host's
 * delegates, and lets the subclass react through hostTaken(). From then on each notify signal runs
 * refresh(), which recomputes label and state and signals only differences.
 */
#include "app/skin/ControlSkin.h"

#include <QMetaMethod>
#include <QQmlProperty>

namespace qor::skin {

namespace {

// The host properties that a skin's look depends on.
const char* const kWatched[] = {"enabled", "down", "hovered", "checked", "text"};

bool flag(const QQuickItem* host, const char* name)
{
    // A property the host does not have yields an invalid QVariant, which converts to false, so
    // hosts without "checked" or "hovered" work too.
    return host->property(name).toBool();
}

QQuickItem* itemProperty(QQuickItem* host, const QString& name)
{
    return QQmlProperty::read(host, name).value<QQuickItem*>();
}

} // namespace

ControlSkin::ControlSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
}

ControlSkin::~ControlSkin() = default;

QString ControlSkin::buttonState(const QQuickItem* host, bool selectable)
{
    QString state = QStringLiteral("up");
    if (!host->isEnabled())
        state = QStringLiteral("disabled");
    else if (flag(host, "down"))
        state = QStringLiteral("down");
    else if (flag(host, "hovered"))
        state = QStringLiteral("over");
    // A checked host that is both pressed and hovered gives "downAndSelected" when selectable,
    // otherwise plain "down".
    if (selectable && flag(host, "checked"))
        state += QLatin1String("AndSelected");
    return state;
}

QString ControlSkin::label() const
{
    return m_label;
}

void ControlSkin::setHost(QQuickItem* host)
{
    if (m_host == host)
        return;
    for (const auto& connection : std::as_const(m_hostConnections))
        disconnect(connection);
    m_hostConnections.clear();
    // Must be set before takeHostLook() and hostTaken(), which reach the host through m_host and
    // host().
    m_host = host;
    if (host) {
        const QMetaObject* meta = host->metaObject();
        // The slot is fetched as a QMetaMethod because the notify signals are known only at run
        // time, and this connect() overload needs both ends in that form.
        const QMetaMethod update = metaObject()->method(metaObject()->indexOfSlot("refresh()"));
        for (const char* name : kWatched) {
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).hasNotifySignal())
                m_hostConnections.append(connect(host, meta->property(index).notifySignal(), this, update));
        }
        takeHostLook();
        hostTaken(host);
    }
    emit hostChanged();
    // Reads the host's present values, which no signal has announced, or falls back to an empty
    // label and "up" when the host is null.
    refresh();
}

void ControlSkin::componentComplete()
{
    LayoutItem::componentComplete();
    // The toolkit may have set its own delegates after the host was given.
    if (m_host)
        takeHostLook();
    // Runs with or without a host, so a skin with none still asks for its layout.
    ensureLayout();
}

void ControlSkin::layoutReady()
{
    followLayoutImplicitSize(Qt::Horizontal | Qt::Vertical);
}

void ControlSkin::takeHostLook()
{
    const QString slot = QString::fromLatin1(hostSlot());
    // A skin declared as the host's background is already in the slot, and the write is then
    // skipped.
    if (itemProperty(m_host, slot) != this)
        QQmlProperty::write(m_host, slot, QVariant::fromValue<QQuickItem*>(this));
    for (const QString& name : replacedDelegates()) {
        // Writing null removes the toolkit's delegate, which would otherwise be drawn along with
        // the skin's own version.
        if (itemProperty(m_host, name))
            QQmlProperty::write(m_host, name, QVariant::fromValue<QQuickItem*>(nullptr));
    }
}

void ControlSkin::refresh()
{
    const QString label = m_host ? m_host->property("text").toString() : QString();
    // Several watched signals can arrive for one user action; comparing first keeps bindings from
    // being re-evaluated when nothing changed.
    if (label != m_label) {
        m_label = label;
        emit labelChanged();
    }
    // stateOf() implementations dereference the host, so a null one is handled here.
    const QString state = m_host ? stateOf(m_host) : QStringLiteral("up");
    if (state != m_state) {
        m_state = state;
        emit skinStateChanged();
    }
}

} // namespace qor::skin
