#pragma once

// A vertical scroll container. Its content is declared inside it; the text fields inside scroll it when the soft
// keyboard opens (a screen exposes it as its `scroll`, usually by giving it the objectName "scroll"). The focus
// arriving at a control inside it stops here: the scroller never scrolls a focused control into view by itself.
//
//   MyScroller {                          // in a screen's layout (import com.velmora.components)
//       objectName: "scroll"
//       anchors.fill: parent
//       ColumnLayout { objectName: "vLayout"; width: parent.width; ... }
//   }
//
//   scroller->setVerticalScrollPosition(120);     // from C++; 0 is the top
//
// Made from C++, content goes in with addContent(); call ensureLayout() once it is made.

#include "runtime/ui/LayoutItem.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class MyScroller : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal verticalScrollPosition READ verticalScrollPosition WRITE setVerticalScrollPosition NOTIFY
                   verticalScrollPositionChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit MyScroller(QQuickItem* parent = nullptr);
    ~MyScroller() override;

    // The scroll position: how far the content is moved up. Not limited to the content's extent, so that a
    // field near the end can still be brought up above the keyboard; the next drag brings it back into bounds.
    qreal verticalScrollPosition() const;
    void setVerticalScrollPosition(qreal position);
    qreal contentHeight() const;

    // The item that holds (and moves) the content, and the viewport (a Flickable) around it.
    QQuickItem* contentItem() const;
    QQuickItem* viewport() const { return m_viewport; }

    void addContent(QQuickItem* item);
    QQmlListProperty<QObject> content();

signals:
    void verticalScrollPositionChanged();
    void contentHeightChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.components", "MyScroller.ui.qml");
    }
    void layoutReady() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static void appendContent(QQmlListProperty<QObject>* list, QObject* object);
    static qsizetype contentCount(QQmlListProperty<QObject>* list);
    static QObject* contentAt(QQmlListProperty<QObject>* list, qsizetype index);
    void moveIntoViewport(QQuickItem* item);

    QPointer<QQuickItem> m_viewport;
    QList<QPointer<QObject>> m_content;
    qreal m_pendingPosition = 0;

    Q_DISABLE_COPY(MyScroller)
};

} // namespace velmora::components
