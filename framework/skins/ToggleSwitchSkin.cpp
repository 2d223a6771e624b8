/*
 * Draws a two-sided switch and turns presses on it into changes of its value. attach ties the skin
 * to its switch and asks for the layout; layoutReady measures the labels through updateSizes, and
 * the strip's course follows from those sizes. The pointer handlers move the strip directly and
 * hand the outcome to the switch with commitFromSkin, while a change of `selected` comes back as a
 * signal and slides it. m_pressed keeps the two apart: while it is set, neither a new value nor
 * new sizes move the strip.
 */
#include "framework/skins/ToggleSwitchSkin.h"

#include "framework/components/ToggleSwitch.h"
#include "framework/utils/Utils.h"

#include <QEasingCurve>
#include <QMouseEvent>

namespace velmora::skins {

namespace {

constexpr qreal kLabelPadding = 10; // each side of a strip label
constexpr qreal kFramePadding = 6;  // above and below the strip labels
constexpr qreal kLabelSpacing = 8;  // between the frame and the switch's own label

qreal implicitWidthOf(const QQuickItem* item)
{
    return item ? item->implicitWidth() : 0;
}
qreal implicitHeightOf(const QQuickItem* item)
{
    return item ? item->implicitHeight() : 0;
}

} // namespace

ToggleSwitchSkin::ToggleSwitchSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // The group as parent both runs and owns the animation. Each step goes through the property's
    // setter, setStripPosition, so the layout is notified just as in a drag.
    m_moveEffect = new QPropertyAnimation(this, "stripPosition", &m_slideEffect);
    m_moveEffect->setDuration(SlideDuration);
    m_moveEffect->setEasingCurve(QEasingCurve::OutCubic);
}

ToggleSwitchSkin::~ToggleSwitchSkin()
{
    m_slideEffect.stop();
}

QUrl ToggleSwitchSkin::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.skins", "ToggleSwitchSkin.ui.qml");
}

void ToggleSwitchSkin::attach(velmora::components::ToggleSwitch* toggle)
{
    using velmora::components::ToggleSwitch;
    // Set before the connections and ensureLayout, because the handlers and layoutReady read it.
    m_toggle = toggle;
    setParentItem(toggle);
    setSize(toggle->size());
    connect(toggle, &QQuickItem::widthChanged, this, [this] { setWidth(m_toggle->width()); });
    connect(toggle, &QQuickItem::heightChanged, this, [this] { setHeight(m_toggle->height()); });
    // Every change of `selected`, whoever makes it, slides the strip to the new side.
    connect(toggle, &ToggleSwitch::selectedChanged, this, [this] {
        // The state name depends on `selected` too, so it is updated even during a press.
        updateState();
        if (!m_pressed)
            slideTo(m_toggle->isSelected());
    });
    connect(toggle, &ToggleSwitch::labelChanged, this, &ToggleSwitchSkin::labelsChanged);
    connect(toggle, &ToggleSwitch::selectedLabelChanged, this, &ToggleSwitchSkin::labelsChanged);
    connect(toggle, &ToggleSwitch::deselectedLabelChanged, this, &ToggleSwitchSkin::labelsChanged);
    connect(toggle, &QQuickItem::enabledChanged, this, &ToggleSwitchSkin::updateState);
    ensureLayout();
}

void ToggleSwitchSkin::layoutReady()
{
    // The label fields show their labels through bindings; their sizes decide the frame's.
    for (const auto* name : {"selectedLabelField", "deselectedLabelField", "labelDisplay"}) {
        if (auto* item = child(QString::fromLatin1(name))) {
            connect(item, &QQuickItem::implicitWidthChanged, this, &ToggleSwitchSkin::updateSizes);
            connect(item, &QQuickItem::implicitHeightChanged, this, &ToggleSwitchSkin::updateSizes);
            connect(item, &QQuickItem::visibleChanged, this, &ToggleSwitchSkin::updateSizes);
        }
    }
    // Sizes come first: until updateSizes has run, m_groupWidth is 0 and travel() gives 0, so a
    // deselected strip would be placed at 0, the selected side.
    updateSizes();
    placeAt(m_toggle && m_toggle->isSelected());
    updateState();
}

QString ToggleSwitchSkin::label() const
{
    return m_toggle ? m_toggle->label() : QString();
}

QString ToggleSwitchSkin::selectedLabel() const
{
    return m_toggle ? m_toggle->selectedLabel() : QString();
}

QString ToggleSwitchSkin::deselectedLabel() const
{
    return m_toggle ? m_toggle->deselectedLabel() : QString();
}

int ToggleSwitchSkin::labelFontSize() const
{
    return velmora::utils::Utils::decrementFontSize(2);
}

void ToggleSwitchSkin::setSwitchWidth(qreal width)
{
    if (qFuzzyCompare(m_switchWidth, width))
        return;
    // A lower bound only: with labels that need 78, a value of 60 still gives a frame of 78.
    m_switchWidth = width;
    updateSizes();
}

void ToggleSwitchSkin::setStripPosition(qreal position)
{
    // qFuzzyCompare is relative and of no use near 0, where the selected strip stands, so both
    // sides are shifted by 1.
    if (qFuzzyCompare(m_stripPosition + 1, position + 1))
        return;
    m_stripPosition = position;
    emit stripPositionChanged();
}

void ToggleSwitchSkin::updateSizes()
{
    const auto* selectedField = child(QStringLiteral("selectedLabelField"));
    const auto* deselectedField = child(QStringLiteral("deselectedLabelField"));
    const auto* labelField = child(QStringLiteral("labelDisplay"));

    const qreal textHeight = qMax(implicitHeightOf(selectedField), implicitHeightOf(deselectedField));
    // Labels 16 high and 30 wide: the frame is 16 + 12 = 28 high, the thumb equally wide, widest
    // is 30 + 20 + 14 = 64 and smallest 78. The default 80 wins, so the group is 66 and the travel
    // 52. Labels 40 wide need 88, which replaces the 80.
    const qreal frameHeight = qMax<qreal>(24, textHeight + 2 * kFramePadding);
    const qreal thumb = frameHeight;
    // A label group holds its label with padding beside the half of the thumb that covers it.
    const qreal widest =
        qMax(implicitWidthOf(selectedField), implicitWidthOf(deselectedField)) + 2 * kLabelPadding + thumb / 2;
    const qreal smallest = widest + thumb / 2;
    const qreal frame = qMax(m_switchWidth, smallest);
    const qreal group = frame - thumb / 2;

    // Compared before the fields are overwritten; m_groupWidth starts at 0, so the first run
    // counts as a move.
    const bool moved = !qFuzzyCompare(group, m_groupWidth) || !qFuzzyCompare(thumb, m_thumbWidth);
    m_frameHeight = frameHeight;
    m_thumbWidth = thumb;
    m_frameWidth = frame;
    m_groupWidth = group;
    emit geometryChanged();

    const bool showsLabel = labelField && labelField->isVisible();
    // A hidden label adds neither width nor spacing: a frame of 80 with a label of 50 makes 138,
    // without it 80.
    const qreal width = frame + (showsLabel ? kLabelSpacing + implicitWidthOf(labelField) : 0);
    const qreal height = qMax(frameHeight, showsLabel ? implicitHeightOf(labelField) : 0);
    setImplicitSize(width, height);
    if (m_toggle) {
        // A switch without an explicit size takes this one, and the handlers in attach pass it
        // back to the skin.
        m_toggle->setImplicitWidth(width);
        m_toggle->setImplicitHeight(height);
    }
    // New sizes shift the deselected position, so a resting strip is put there at once, without a
    // slide.
    if (moved && !m_pressed && !isSliding())
        placeAt(m_toggle && m_toggle->isSelected());
}

void ToggleSwitchSkin::placeAt(bool selected)
{
    m_slideEffect.stop();
    setStripPosition(positionFor(selected));
}

void ToggleSwitchSkin::slideTo(bool selected)
{
    m_slideEffect.stop();
    // Starts where the strip stands, so a reversed slide or a released drag goes on without a
    // jump.
    m_moveEffect->setStartValue(m_stripPosition);
    m_moveEffect->setEndValue(positionFor(selected));
    m_slideEffect.start();
}

bool ToggleSwitchSkin::onFrame(const QPointF& position) const
{
    const auto* frame = child(QStringLiteral("switchButton"));
    return frame && frame->contains(mapToItem(frame, position));
}

void ToggleSwitchSkin::mousePressEvent(QMouseEvent* event)
{
    // Only a press on the frame counts; the label beside it does not react.
    if (!m_toggle || !m_toggle->isEnabled() || !onFrame(event->position())) {
        // An ignored press goes on to the items below, and no move or release follows here.
        event->ignore();
        return;
    }
    event->accept();
    m_slideEffect.stop();
    m_pressed = true;
    m_pressPointerX = event->scenePosition().x();
    m_pressStripPosition = m_stripPosition;
    updateState();
}

void ToggleSwitchSkin::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    event->accept();
    const qreal dx = event->scenePosition().x() - m_pressPointerX;
    if (qAbs(dx) > DragThreshold)
        setKeepMouseGrab(true); // a horizontal drag: a scroller around the switch does not take it over
    // Measured from the press, not from the last move, so the strip stays under the pointer after
    // overshooting an end. With a travel of 52, pressed at -52 and moved by 30, it stands at -22.
    setStripPosition(qBound(-travel(), m_pressStripPosition + dx, qreal(0)));
}

void ToggleSwitchSkin::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    event->accept();
    // Cleared before commitFromSkin, so that a selectedChanged raised by it is not held back by
    // the check in attach.
    m_pressed = false;
    setKeepMouseGrab(false);
    // Only the distance at the release counts: a drag that returns to within 2 pixels is a tap.
    // With a travel of 52 the middle is -26, so a drag ending at -22 selects and one ending at -26
    // deselects.
    const qreal dx = event->scenePosition().x() - m_pressPointerX;
    // Dragged: the side of the middle of the course (the middle itself is the deselected side). Else a tap.
    const bool selected = qAbs(dx) > DragThreshold ? m_stripPosition > -travel() / 2 : !m_toggle->isSelected();
    m_toggle->commitFromSkin(selected);
    slideTo(selected); // also when the drag ends on the side where it began
    updateState();
}

void ToggleSwitchSkin::mouseUngrabEvent()
{
    if (!m_pressed)
        return;
    // The press was taken away: the switch stays as it was.
    m_pressed = false;
    setKeepMouseGrab(false);
    // The value may have changed during the press without moving the strip, so the slide goes to
    // the present one.
    if (m_toggle)
        slideTo(m_toggle->isSelected());
    updateState();
}

void ToggleSwitchSkin::hoverEnterEvent(QHoverEvent* event)
{
    m_hovered = true;
    updateState();
    event->accept();
}

void ToggleSwitchSkin::hoverLeaveEvent(QHoverEvent* event)
{
    m_hovered = false;
    updateState();
    event->accept();
}

void ToggleSwitchSkin::updateState()
{
    // The order is the precedence: disabled hides a press, and a press hides the hover.
    QString state = QStringLiteral("up");
    if (m_toggle && !m_toggle->isEnabled())
        state = QStringLiteral("disabled");
    else if (m_pressed)
        state = QStringLiteral("down");
    else if (m_hovered)
        state = QStringLiteral("over");
    if (m_toggle && m_toggle->isSelected())
        state += QStringLiteral("AndSelected");
    if (state == m_state)
        return;
    m_state = state;
    emit skinStateChanged();
}

} // namespace velmora::skins
