#pragma once

// Keeps an item the size of its parent item, following reparenting and the parent's resizing. The item owns one
// as a member and drives it from its own itemChange(), never from its parentChanged signal (QQuickItem's destructor
// still emits that one after the subclass is gone):
//
//   m_fill.setEnabled(true);                                  // fits now, and from now on
//   void itemChange(ItemChange change, const ItemChangeData& data) override
//   {
//       Base::itemChange(change, data);
//       if (change == ItemParentHasChanged)
//           m_fill.parentChanged();
//   }
//
// The connections to the parent's width and height have the item as context; they are dropped when the parent
// changes, when the fill is switched off and when the fill is destroyed (with its item's members), so a resize
// never reaches an item that is being destroyed. LayoutItem offers it as setFillsParent().

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace runtime::ui {

class ParentFill {
public:
    // How the item takes its parent's size; by default setSize(parent->size()).
    using Fit = std::function<void(const QSizeF& parentSize)>;

    explicit ParentFill(QQuickItem* item, Fit fit = {});
    ~ParentFill();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The parent item being followed; null while disabled or without a parent.
    QQuickItem* followed() const { return m_followed; }
    // The item's parent item changed (call from itemChange(ItemParentHasChanged)).
    void parentChanged();

private:
    void follow();
    void drop();
    void fit();

    QQuickItem* m_item;
    Fit m_fit;
    bool m_enabled = false;
    QPointer<QQuickItem> m_followed;
    QMetaObject::Connection m_width;
    QMetaObject::Connection m_height;

    Q_DISABLE_COPY(ParentFill)
};

} // namespace runtime::ui
