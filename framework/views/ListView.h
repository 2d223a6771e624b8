#pragma once

// The base of the screens that show one list and lead from a tapped item to the next screen. Destroyed when
// covered (destruction policy Auto) and made again, with the same data, when shown again; so one list screen
// object pushes at most one screen.
//
//   class Dealerships : public velmora::views::ListView {
//   public:
//       explicit Dealerships(QQuickItem* parent = nullptr) : ListView(parent) {
//           setTitle("DEALERS");
//           setDataProvider(DataModel::instance().dealers());
//           setItemRenderer([](const QVariant& item, QQuickItem* cell) { return new DealerShipsItemRenderer(...); });
//           setNextView(ViewClass::of<DealerDetails>());
//       }
//   };
//
// The list (objectName "list") is made when the screen is made and added at its first activation, then slides
// in from y = -(items x 100) (-50 on iOS 7 and later) to 0. A tap on a row selects it and pushes nextView with
// the item, or nextNextView with the item's only child when it has exactly one `children` entry.

#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QVariantList>

namespace runtime::collections {
class ObservableListModel;
}

#include <functional>
#include <QtQml/qqmlregistration.h>

class QPropertyAnimation;

namespace velmora::views {

class ListView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* listModel READ listModel CONSTANT)
    Q_PROPERTY(qreal leftListPadding READ leftListPadding WRITE setLeftListPadding NOTIFY listGeometryChanged)
    Q_PROPERTY(qreal rightListPadding READ rightListPadding WRITE setRightListPadding NOTIFY listGeometryChanged)
    Q_PROPERTY(bool userVirtualLayout READ userVirtualLayout WRITE setUserVirtualLayout NOTIFY listGeometryChanged)
public:
    // Makes the row for one item inside the list's cell (the row is parented to the cell).
    using ItemRenderer = std::function<QQuickItem*(const QVariant& item, QQuickItem* cell)>;
    static constexpr int kSlideOffsetPerItem = 100;
    static constexpr int kIOS7SlideStart = -50;
    static constexpr int kSlideDuration = 500;

    explicit ListView(QQuickItem* parent = nullptr);
    ~ListView() override;

    runtime::collections::ListPtr dataProvider() const { return m_dataProvider; }
    void setDataProvider(const runtime::collections::ListPtr& list);
    void setItemRenderer(ItemRenderer renderer) { m_itemRenderer = std::move(renderer); }
    runtime::ui::ViewClass nextView() const { return m_nextView; }
    void setNextView(const runtime::ui::ViewClass& viewClass) { m_nextView = viewClass; }
    runtime::ui::ViewClass nextNextView() const { return m_nextNextView; }
    void setNextNextView(const runtime::ui::ViewClass& viewClass) { m_nextNextView = viewClass; }
    qreal leftListPadding() const { return m_leftListPadding; }
    void setLeftListPadding(qreal padding);
    qreal rightListPadding() const { return m_rightListPadding; }
    void setRightListPadding(qreal padding);
    bool userVirtualLayout() const { return m_userVirtualLayout; }
    void setUserVirtualLayout(bool on);

    // The list control (a QML ListView) and its slide-in.
    QQuickItem* list() const { return m_list; }
    QPropertyAnimation* moveEffect() const { return m_moveEffect; }
    // The model of the list control: the visible items of dataProvider, following its changes.
    QObject* listModel() const;
    QVariant selectedItem() const;
    int selectedIndex() const;
    void setSelectedIndex(int index);
    bool listensForTaps() const { return m_listening; }

    // The row of one cell: made by the item renderer (null without one; the cell then shows labelOf(item)).
    // `item` is the row's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // The text of a row without a renderer: the item's "label", else "name", else its text.
    Q_INVOKABLE QString labelOf(int index) const;
    // A tap on the row at `index`: selects it, then mouseClickEvent().
    Q_INVOKABLE void list_clickHandler(int index);

signals:
    void listItemsChanged();
    void listGeometryChanged();

protected:
    // The tap on the list.
    virtual void mouseClickEvent();
    // The list has been made: the slide-in.
    virtual void listCreationComplete();
    void onCreationComplete() override;
    void onFirstActivation() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ListView)
    void makeList();

    runtime::collections::ListPtr m_dataProvider;
    runtime::collections::ObservableListModel* m_model = nullptr;
    ItemRenderer m_itemRenderer;
    runtime::ui::ViewClass m_nextView;
    runtime::ui::ViewClass m_nextNextView;
    qreal m_leftListPadding = 0;
    qreal m_rightListPadding = 0;
    bool m_userVirtualLayout = false;
    QPointer<QQuickItem> m_list;
    QPropertyAnimation* m_moveEffect = nullptr;
    bool m_listening = true;
    bool m_listMade = false;
    QMetaObject::Connection m_listChanged;
};

} // namespace velmora::views
