/*
 * Shows a picture copy centred over a group and above its other children. The constructor picks
 * which side to cap, and place() works out size and position, again at each resize of the group.
 * Mouse and touch input both end in press() and release(), which emit signals only while their
 * listen flags are set. deliver() hands the result to the callback once.
 */
#include "framework/views/FullSizePicture.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <limits>

namespace velmora::views {

namespace {

// NaN marks the side that has no cap.
constexpr qreal kUnset = std::numeric_limits<qreal>::quiet_NaN();

// The displayed size: the source size scaled down (never up) to the cap, proportions kept.
QSizeF displayedSize(QSizeF source, qreal maxWidth, qreal maxHeight)
{
    if (source.width() <= 0 || source.height() <= 0)
        return {qIsNaN(maxWidth) ? 0 : maxWidth, qIsNaN(maxHeight) ? 0 : maxHeight};
    if (!qIsNaN(maxWidth)) {
        // A 2000 x 1000 source with a width cap of 800 becomes 800 x 400; a 400 x 200 one keeps
        // its size.
        const qreal w = qMin(source.width(), maxWidth);
        return {w, w * source.height() / source.width()};
    }
    const qreal h = qMin(source.height(), maxHeight);
    return {h * source.width() / source.height(), h};
}

} // namespace

FullSizePicture::FullSizePicture(QQuickItem* group, QQuickItem* copy, QSizeF sourceSize, QSizeF applicationSize)
    : QQuickItem(group)
    , m_group(group)
    , m_copy(copy)
    , m_sourceSize(sourceSize)
{
    // A square picture counts as not wide and is capped by height.
    const bool wide = sourceSize.width() > sourceSize.height();
    m_maxWidth = wide ? applicationSize.width() : kUnset;
    m_maxHeight = wide ? kUnset : applicationSize.height();
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    qreal top = 0;
    // This item is already among the children, since the base constructor attached it. With
    // siblings at z 0 and 3 it gets 4; negative values count as 0.
    for (auto* sibling : group->childItems()) {
        if (sibling != this)
            top = qMax(top, sibling->z());
    }
    setZ(top + 1);
    if (copy) {
        copy->setParentItem(this);
        if (!copy->parent())
            copy->setParent(this);
    }
    place();
    connect(group, &QQuickItem::widthChanged, this, &FullSizePicture::place);
    connect(group, &QQuickItem::heightChanged, this, &FullSizePicture::place);
}

FullSizePicture::~FullSizePicture() = default;

void FullSizePicture::place()
{
    if (!m_group)
        return;
    const QSizeF size = displayedSize(m_sourceSize, m_maxWidth, m_maxHeight);
    setSize(size);
    // A picture of 800 x 400 in a group of 1000 x 600 lands at (100, 100).
    setPosition({(m_group->width() - size.width()) / 2, (m_group->height() - size.height()) / 2});
    if (m_copy) {
        m_copy->setPosition({0, 0});
        m_copy->setSize(size);
    }
}

void FullSizePicture::setCallback(const QObject* context, Callback callback)
{
    m_callback = {context, std::move(callback)};
}

void FullSizePicture::deliver(bool commit)
{
    // Emptied before the call, so a second deliver, even from within the callback, does not run it
    // again.
    const auto callback = std::exchange(m_callback, {});
    callback(commit ? m_copy.data() : nullptr);
}

void FullSizePicture::press()
{
    if (m_listenPress)
        emit pressed();
}

void FullSizePicture::release()
{
    if (m_listenRelease)
        emit released();
}

void FullSizePicture::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this item receive the matching release.
    event->accept();
    press();
}

void FullSizePicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    release();
}

void FullSizePicture::touchEvent(QTouchEvent* event)
{
    // Touch updates and cancels are accepted too, but cause no signal.
    event->accept();
    if (event->type() == QEvent::TouchBegin)
        press();
    else if (event->type() == QEvent::TouchEnd)
        release();
}

} // namespace velmora::views
