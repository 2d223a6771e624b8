#include "runtime/ui/OverlayLayer.h"

#include "runtime/ui/LayoutItem.h"

#include <QMouseEvent>
#include <QSGSimpleRectNode>
#include <QTouchEvent>

namespace runtime::ui {

namespace {

// Swallows every press, move, release and touch that reaches it, so nothing under an open overlay reacts.
class Blocker : public QQuickItem {
public:
    explicit Blocker(bool dimmed, QQuickItem* parent)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setFlag(ItemHasContents, dimmed);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void touchEvent(QTouchEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGSimpleRectNode*>(old);
        if (!node)
            node = new QSGSimpleRectNode(boundingRect(), QColor(0, 0, 0, 110));
        node->setRect(boundingRect());
        return node;
    }
};

} // namespace

OverlayLayer::OverlayLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    setZ(1000);
    m_fill.setEnabled(true);
}

OverlayLayer::~OverlayLayer() = default;

void OverlayLayer::open(QQuickItem* item, bool dimmed)
{
    if (!item)
        return;
    if (isOpen(item))
        close(item);
    auto* blocker = new Blocker(dimmed, this);
    blocker->setSize(size());
    blocker->setZ(m_entries.isEmpty() ? 0 : m_entries.last().blocker->z() + 1);
    item->setParentItem(blocker);
    if (auto* layout = qobject_cast<LayoutItem*>(item))
        layout->ensureLayout();
    item->setVisible(true);
    m_entries.append({blocker, item});
    emit opened(item);
}

void OverlayLayer::close(QQuickItem* item)
{
    prune();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).item != item)
            continue;
        const Entry entry = m_entries.takeAt(i);
        if (entry.item) {
            entry.item->setVisible(false);
            entry.item->setParentItem(nullptr);
        }
        delete entry.blocker.data();
        emit closed(item);
        return;
    }
}

bool OverlayLayer::isOpen(const QQuickItem* item) const
{
    for (const auto& e : m_entries) {
        if (e.item == item && e.blocker)
            return true;
    }
    return false;
}

QQuickItem* OverlayLayer::top() const
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).item && m_entries.at(i).blocker)
            return m_entries.at(i).item;
    }
    return nullptr;
}

QList<QQuickItem*> OverlayLayer::items() const
{
    QList<QQuickItem*> out;
    for (const auto& e : m_entries) {
        if (e.item && e.blocker)
            out.append(e.item);
    }
    return out;
}

void OverlayLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const auto& e : std::as_const(m_entries)) {
        if (e.blocker)
            e.blocker->setSize(newGeometry.size());
    }
}

void OverlayLayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        m_fill.parentChanged();
}

void OverlayLayer::prune()
{
    m_entries.removeIf([](const Entry& e) { return !e.item || !e.blocker; });
}

} // namespace runtime::ui
