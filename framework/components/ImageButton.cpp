/*
 * Turns mouse, hover and enabled-state events into a button's pressed, hovered and clicked
 * signals, and resolves the styles it is drawn with. The event handlers drive the state through
 * setters that emit only on a real change, and clicked comes only from the release handler. A
 * style read tries the button's own table before the shared registry, and styleChanged tells
 * listeners when to read again. Drawing is left to the skin attached in the constructor.
 */
#include "framework/components/ImageButton.h"

#include "framework/skins/IconButtonSkin.h"
#include "runtime/ui/StyleRegistry.h"

#include <QMouseEvent>

namespace velmora::components {

ImageButton::ImageButton(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            &ImageButton::onRegistryChanged);
    // The skin is set when the button is made.
    m_skin = new velmora::skins::IconButtonSkin(this);
    m_skin->attach(this);
}

ImageButton::~ImageButton() = default;

void ImageButton::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ImageButton::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
}

void ImageButton::setUseMaxDisplayLine(int lines)
{
    if (m_useMaxDisplayLine == lines)
        return;
    m_useMaxDisplayLine = lines;
    emit useMaxDisplayLineChanged();
}

void ImageButton::setUseCache(bool useCache)
{
    if (m_useCache == useCache)
        return;
    m_useCache = useCache;
    emit useCacheChanged();
}

QVariant ImageButton::getStyle(const QString& name) const
{
    // A stored value wins even when it is an invalid QVariant, since only the key's presence is
    // tested; clearStyle brings the registry's value back.
    const auto it = m_styles.constFind(name);
    if (it != m_styles.cend())
        return *it;
    return runtime::ui::StyleRegistry::instance().value(StyleSelector, name);
}

void ImageButton::setStyle(const QString& name, const QVariant& value)
{
    m_styles.insert(name, value);
    emit styleChanged(name);
}

void ImageButton::clearStyle(const QString& name)
{
    if (m_styles.remove(name))
        emit styleChanged(name);
}

void ImageButton::onRegistryChanged(const QString& selector, const QString& name)
{
    // A registry change counts only while no own value hides it. The global fontSize is passed on
    // as well, because the default label size follows the base font size.
    if (selector == StyleSelector && !m_styles.contains(name))
        emit styleChanged(name);
    else if (selector == QLatin1String("global") && name == QLatin1String("fontSize"))
        emit styleChanged(name);
}

void ImageButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    // An ignored press is offered to the items beneath, and this button does not become the one
    // that gets its release.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    setPressed(true);
    event->accept();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    // Moves arrive while the press lasts: the button looks pressed while the pointer is over it.
    const bool inside = contains(event->position());
    setHovered(inside);
    setPressed(inside);
    event->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = contains(event->position());
    // Read before setPressed(false) clears it. A drag off the button has already reset it in
    // mouseMoveEvent, so letting go outside gives no click.
    const bool wasPressed = m_pressed;
    setHovered(inside);
    setPressed(false);
    event->accept();
    if (wasPressed && inside && isEnabled())
        emit clicked();
}

void ImageButton::mouseUngrabEvent()
{
    // The grab was lost, for example to a Flickable that began to scroll, so no release will
    // arrive to end the pressed look.
    setPressed(false);
}

void ImageButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

void ImageButton::hoverEnterEvent(QHoverEvent* event)
{
    setHovered(true);
    event->accept();
}

void ImageButton::hoverLeaveEvent(QHoverEvent* event)
{
    setHovered(false);
    event->accept();
}

void ImageButton::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemEnabledHasChanged && !isEnabled())
        setPressed(false);
}

} // namespace velmora::components
