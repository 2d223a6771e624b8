/*
 * Turns mouse and hover input into pressed, hovered and clicked signals, and keeps the button's
 * size and styles up to date. Styles come from the button's own hash first and then from the
 * shared StyleRegistry, and a change in either reaches the skin through styleChanged. The skin is
 * attached in the constructor and from then on follows the button by its signals alone.
 */
#include "app/Component/ColorButton.h"

#include "app/Component/ColorButtonSkin.h"
#include "runtime/ui/StyleRegistry.h"

#include <QCursor>
#include <QMouseEvent>

#include <cmath>

namespace qor::Component {

namespace {

// Text that is no number, an unset value, NaN and infinity all give 0, which applySize() then
// raises to MinimumSize.
qreal sizeStyle(const QVariant& value)
{
    bool ok = false;
    const qreal size = value.toDouble(&ok);
    return ok && std::isfinite(size) ? size : 0;
}

} // namespace

ColorButton::ColorButton(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            &ColorButton::onRegistryChanged);
    m_skin = new ColorButtonSkin(this);
    m_skin->attach(this);
    // Runs after attach(), so the skin is already connected and follows the size set here.
    applySize();
}

ColorButton::~ColorButton() = default;

void ColorButton::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

QVariant ColorButton::getStyle(const QString& name) const
{
    const auto it = m_styles.constFind(name);
    if (it != m_styles.cend())
        return *it;
    return runtime::ui::StyleRegistry::instance().value(StyleSelector, name);
}

void ColorButton::setStyle(const QString& name, const QVariant& value)
{
    // Stored before applySize(), which reads it back through getStyle(). Even an invalid value
    // hides the registry's, as the lookup asks only whether the name is present.
    m_styles.insert(name, value);
    if (name == QLatin1String("buttonWidth") || name == QLatin1String("buttonHeight"))
        applySize();
    emit styleChanged(name);
}

void ColorButton::onRegistryChanged(const QString& selector, const QString& name)
{
    // A name the button has set itself hides the registry's value, so nothing visible has changed.
    if (selector != StyleSelector || m_styles.contains(name))
        return;
    if (name == QLatin1String("buttonWidth") || name == QLatin1String("buttonHeight"))
        applySize();
    emit styleChanged(name);
}

void ColorButton::applySize()
{
    // A width of 15 becomes 21, while 70 stays 70.
    setImplicitWidth(qMax(MinimumSize, sizeStyle(getStyle(QStringLiteral("buttonWidth")))));
    setImplicitHeight(qMax(MinimumSize, sizeStyle(getStyle(QStringLiteral("buttonHeight")))));
}

void ColorButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void ColorButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

void ColorButton::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
}

void ColorButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = contains(event->position());
    setHovered(inside);
    // Dragging out lifts the button and dragging back in presses it again, so only the place of
    // the release decides about a click.
    setPressed(inside);
    event->accept();
}

void ColorButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = contains(event->position());
    // Kept before setPressed(false) clears it. The click comes last, after listeners have seen the
    // button go up.
    const bool wasPressed = m_pressed;
    setPressed(false);
    event->accept();
    if (wasPressed && inside && isEnabled())
        emit clicked();
}

void ColorButton::mouseUngrabEvent()
{
    // The grab was taken away, so the press ends without a click.
    setPressed(false);
}

void ColorButton::hoverEnterEvent(QHoverEvent* event)
{
    setHovered(true);
    event->accept();
}

void ColorButton::hoverLeaveEvent(QHoverEvent* event)
{
    setHovered(false);
    event->accept();
}

} // namespace qor::Component
