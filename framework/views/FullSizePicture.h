#pragma once

// The full-size picture overlay: a container centred in a screen's group, holding a letterboxed copy of a
// picture element. Wider-than-tall pictures are capped by the application's width, the others (taller or square)
// by its height; a picture is never drawn larger than its own size.
//
// The container reports its first press and the matching release (AbstractMainView runs the long-press timer
// and the save question). Made by AbstractMainView::showFullSizePic; the caller removes it with hideFullSizePic.

#include "runtime/core/GuardedCallback.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace velmora::views {

class FullSizePicture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal maxWidth READ maxWidth CONSTANT)
    Q_PROPERTY(qreal maxHeight READ maxHeight CONSTANT)
public:
    using Callback = std::function<void(QQuickItem* copy)>;

    // Adds itself on top of `group`'s children; takes `copy` as its child.
    FullSizePicture(QQuickItem* group, QQuickItem* copy, QSizeF sourceSize, QSizeF applicationSize);
    ~FullSizePicture() override;

    QQuickItem* copy() const { return m_copy; }
    QSizeF sourceSize() const { return m_sourceSize; }
    // The cap that applies; NaN for the one that does not.
    qreal maxWidth() const { return m_maxWidth; }
    qreal maxHeight() const { return m_maxHeight; }

    bool listensForPress() const { return m_listenPress; }
    bool listensForRelease() const { return m_listenRelease; }
    void stopListeningForPress() { m_listenPress = false; }
    void stopListeningForRelease() { m_listenRelease = false; }

    // The caller's callback; dropped when `context` is destroyed (null: bound to nothing).
    void setCallback(const QObject* context, Callback callback);
    // Calls the callback (once at most) with the copy on commit, else with null.
    void deliver(bool commit);

    // Simulated input for tests and for touch: the same as a mouse press and release on the container.
    void press();
    void release();

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    Q_DISABLE_COPY(FullSizePicture)
    void place();

    QPointer<QQuickItem> m_group;
    QPointer<QQuickItem> m_copy;
    QSizeF m_sourceSize;
    qreal m_maxWidth;
    qreal m_maxHeight;
    bool m_listenPress = true;
    bool m_listenRelease = true;
    runtime::core::GuardedCallback<QQuickItem* /*copy*/> m_callback;
};

} // namespace velmora::views
