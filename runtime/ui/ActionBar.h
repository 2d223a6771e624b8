#pragma once

// The bar above the screens: navigation content on the left (the back button), the title in the middle,
// action content on the right (the home button). The navigator fills it from the active screen, or from its
// defaults when the screen has no content of its own, and hides it for screens that hide their action bar.
//
// Its height is the style ("ActionBar", "height") when set, else 64, and never less than its content plus 8.
// An app skin may draw the background: setBackgroundItem() puts an item behind the bar's content, filling it.

#include "runtime/ui/LayoutItem.h"

#include <QList>
#include <QPointer>

namespace runtime::ui {

class ActionBar : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the action bar.")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasBackgroundItem READ hasBackgroundItem NOTIFY backgroundItemChanged)
public:
    static constexpr qreal kDefaultHeight = 64;

    explicit ActionBar(QQuickItem* parent = nullptr);
    ~ActionBar() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    void setNavigationContent(const QList<QQuickItem*>& items);
    void setActionContent(const QList<QQuickItem*>& items);
    QList<QQuickItem*> navigationContent() const;
    QList<QQuickItem*> actionContent() const;

    void setBackgroundItem(QQuickItem* item);
    bool hasBackgroundItem() const { return m_background; }

    // The height the bar wants: the styled or default height, or more for taller content.
    qreal preferredHeight() const;

signals:
    void titleChanged();
    void backgroundItemChanged();
    void preferredHeightChanged();

protected:
    QUrl layoutUrl() const override { return moduleLayoutUrl("runtime.ui", "ActionBar.ui.qml"); }
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ActionBar)
    void place(QList<QPointer<QQuickItem>>& current, const QList<QQuickItem*>& items, const QString& group);

    QString m_title;
    QList<QPointer<QQuickItem>> m_navigation;
    QList<QPointer<QQuickItem>> m_action;
    QPointer<QQuickItem> m_background;
};

} // namespace runtime::ui
