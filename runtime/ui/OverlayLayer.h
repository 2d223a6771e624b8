#pragma once

// The layer above the navigator that holds popups, the busy indicator, the bottom menu and the full-size picture.
// Each opened item sits on its own full-size blocker, stacked in opening order, so input below it is blocked.
// Nothing here runs a nested event loop: callers react to closed().
//
//   layer->open(popup);          // popup becomes the top item; its layout is built if it has one
//   layer->close(popup);         // taken off the layer; the caller owns and deletes it
//   layer->top();                // the last opened item still open
//
// The layer fills its parent (the window's content item).

#include "runtime/ui/ParentFill.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace runtime::ui {

class OverlayLayer : public QQuickItem {
    Q_OBJECT
public:
    explicit OverlayLayer(QQuickItem* parent = nullptr);
    ~OverlayLayer() override;

    // Opens `item` on top. `dimmed` paints a translucent black blocker behind it.
    void open(QQuickItem* item, bool dimmed = false);
    void close(QQuickItem* item);
    bool isOpen(const QQuickItem* item) const;
    QQuickItem* top() const;
    QList<QQuickItem*> items() const;
    int count() const { return int(m_entries.size()); }

signals:
    void opened(QQuickItem* item);
    void closed(QQuickItem* item);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Entry {
        QPointer<QQuickItem> blocker;
        QPointer<QQuickItem> item;
    };
    void prune();

    QList<Entry> m_entries;
    ParentFill m_fill{this};
};

} // namespace runtime::ui
