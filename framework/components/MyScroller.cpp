/*
 * Wraps a viewport item, created by the layout, whose position and content height are read and
 * written by property name. Content and scroll position may arrive before that viewport exists:
 * items then wait in a list under the scroller itself, and the position waits in a pending field.
 * layoutReady() hands both over, and from then on the viewport is the one source of truth, its
 * change signals forwarded as the scroller's own.
 */
#include "framework/components/MyScroller.h"

#include <QMetaMethod>

namespace velmora::components {

namespace {

// Forwards the change signal of one of the viewport's properties to a signal of ours.
void forwardNotify(QObject* source, const char* property, QObject* receiver, const char* signalName)
{
    // The lookup by name happens at run time, since the viewport is held as a plain QQuickItem.
    // The signal name needs its parentheses, as indexOfSignal() matches full signatures. An
    // unknown property or signal gives an invalid entry, and no connection is made.
    const QMetaObject* meta = source->metaObject();
    const QMetaProperty sourceProperty = meta->property(meta->indexOfProperty(property));
    const QMetaObject* receiverMeta = receiver->metaObject();
    const QMetaMethod target = receiverMeta->method(receiverMeta->indexOfSignal(signalName));
    if (sourceProperty.hasNotifySignal() && target.isValid())
        QObject::connect(source, sourceProperty.notifySignal(), receiver, target);
}

} // namespace

MyScroller::MyScroller(QQuickItem* parent)
    : LayoutItem(parent)
{
    setFlag(ItemIsFocusScope);
}

MyScroller::~MyScroller() = default;

qreal MyScroller::verticalScrollPosition() const
{
    return m_viewport ? m_viewport->property("contentY").toReal() : m_pendingPosition;
}

void MyScroller::setVerticalScrollPosition(qreal position)
{
    if (!m_viewport) {
        // Without a viewport there is no contentY to notify, so the signal is sent by hand, and
        // only for a real change.
        if (m_pendingPosition != position) {
            m_pendingPosition = position;
            emit verticalScrollPositionChanged();
        }
        return;
    }
    // A drag or flick in progress would carry on from its own position.
    QMetaObject::invokeMethod(m_viewport, "cancelFlick");
    m_viewport->setProperty("contentY", position);
}

qreal MyScroller::contentHeight() const
{
    return m_viewport ? m_viewport->property("contentHeight").toReal() : 0;
}

QQuickItem* MyScroller::contentItem() const
{
    return m_viewport ? m_viewport->property("contentItem").value<QQuickItem*>() : nullptr;
}

void MyScroller::addContent(QQuickItem* item)
{
    if (!item)
        return;
    // Listed in both cases: the list is what the QML property reports and what layoutReady() later
    // moves.
    m_content.append(item);
    if (m_viewport)
        moveIntoViewport(item);
    else
        item->setParentItem(this); // until the viewport exists, so that bindings to the parent resolve
}

QQmlListProperty<QObject> MyScroller::content()
{
    return QQmlListProperty<QObject>(this, nullptr, &MyScroller::appendContent, &MyScroller::contentCount,
                                     &MyScroller::contentAt, nullptr);
}

void MyScroller::appendContent(QQmlListProperty<QObject>* list, QObject* object)
{
    auto* self = static_cast<MyScroller*>(list->object);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        self->addContent(item);
        return;
    }
    // Objects that are not visual items only get an owner, but are listed too, so that count and
    // index cover them.
    if (object) {
        object->setParent(self);
        self->m_content.append(object);
    }
}

qsizetype MyScroller::contentCount(QQmlListProperty<QObject>* list)
{
    return static_cast<MyScroller*>(list->object)->m_content.size();
}

QObject* MyScroller::contentAt(QQmlListProperty<QObject>* list, qsizetype index)
{
    // An index outside the list yields null.
    return static_cast<MyScroller*>(list->object)->m_content.value(index);
}

void MyScroller::moveIntoViewport(QQuickItem* item)
{
    if (QQuickItem* content = contentItem())
        item->setParentItem(content);
}

void MyScroller::layoutReady()
{
    m_viewport = layoutRoot();
    if (!m_viewport)
        return;
    // Connected before the pending position is applied, so that a resulting contentY change is
    // announced as well.
    forwardNotify(m_viewport, "contentY", this, "verticalScrollPositionChanged()");
    forwardNotify(m_viewport, "contentHeight", this, "contentHeightChanged()");
    for (const auto& object : std::as_const(m_content)) {
        // Entries that were destroyed meanwhile read as null and are skipped, as are non-visual
        // objects.
        if (auto* item = qobject_cast<QQuickItem*>(object.data()))
            moveIntoViewport(item);
    }
    if (m_pendingPosition != 0)
        m_viewport->setProperty("contentY", m_pendingPosition);
    // contentHeight() answered 0 until now; readers must ask again even if the viewport's own
    // value does not change after this.
    emit contentHeightChanged();
}

void MyScroller::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void MyScroller::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    // An item still being built from QML can enter a window early; componentComplete() makes its
    // layout instead.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout(); // made from C++ and shown without an explicit ensureLayout()
}

} // namespace velmora::components
