#pragma once

// "ADD ACCESSORIES": the accessory picker of the configurator. The product's accessories by accessory group, a tab
// bar of the offered groups over check-box rows (picture, type name, price); Done stores the ticked ones in the
// offer and pops. Pushed with the configurator's offer, which it edits in place:
//
//   pushView(ViewClass::named(QStringLiteral("AddAccessory")), runtime::amf::wrap(ObjectPtr(offer)));
//
// When made it copies the product's accessories (AccessoryBean::copy), ticking those whose id is in the offer's
// accessoriesIds; the ticks live in the copies only, so they survive tab changes and never touch the product's
// records. Done sets accessoriesIds to a new list of the ticked ids, over all groups in the product's order (an
// empty list when none is ticked); leaving any other way stores nothing. The group filter on the shared group list
// (category 2: groups 1 and 3; otherwise every group but 0) stays installed after the screen is gone.
// A tap on a row's shown picture opens it full size over `mainGroup`; `listCheck`, `group` and Done take no taps
// until a tap closes it; holding it offers to save it. Pictures live in the cache group "_CheckBoxItemRenderer",
// dropped at a tab change and when the screen is left.

#include "framework/views/AbstractView.h"
#include "app/Component/FullSizeViewer.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace velmora::events {
class ButtonClickedEvent;
}

namespace qor::beans {
class OfferBean;
}

namespace qor::views {

class AddAccessory : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY groupNamesChanged)
    Q_PROPERTY(QObject* accessoriesModel READ accessoriesModel CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedGroupChanged)
    Q_PROPERTY(bool fullSizeOpen READ fullSizeOpen NOTIFY fullSizeOpenChanged)
    Q_PROPERTY(qreal doneButtonWidth READ doneButtonWidth CONSTANT)
public:
    static inline const QString Title = QStringLiteral("ADD ACCESSORIES");
    static inline const QString GroupFilterId = QStringLiteral("qor.views.AddAccessory.group");
    static inline const QString RowFilterId = QStringLiteral("qor.views.AddAccessory.row");
    static constexpr qreal kDenseDoneWidth = 500;
    static constexpr qreal kDoneWidth = 200;

    explicit AddAccessory(QQuickItem* parent = nullptr);
    ~AddAccessory() override;

    QSharedPointer<qor::beans::OfferBean> offer() const { return m_offer; }
    QStringList groupNames() const;
    QObject* accessoriesModel() const;
    // The shared group list with this screen's filter; the copies, filtered to the group shown.
    runtime::collections::ListPtr accessoriesGroupList() const { return m_groups; }
    runtime::collections::ListPtr accessories() const { return m_accessories; }
    // The id of the group shown; NaN when no group is offered.
    double selectedGroup() const { return m_selectedGroup; }
    int selectedTab() const { return m_selectedTab; }
    // The ids that the last Done stored (null before).
    runtime::collections::ListPtr ids() const { return m_ids; }
    qreal doneButtonWidth() const { return m_doneButtonWidth; }
    bool fullSizeOpen() const { return m_fullSize->isOpen(); }
    // The open full-size picture (null when none) and the position that showFullSizePic answered for it.
    velmora::views::FullSizePicture* fullSizePicture() const { return m_fullSize->overlay(); }
    int fullSizePosition() const { return m_fullSize->position(); }

    // Stores the ticked accessories in the offer and pops.
    Q_INVOKABLE void doneClick();
    // A tap on the tab bar.
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    // The tap on `mainGroup`: closes the full-size picture when one is open.
    Q_INVOKABLE void mainGroup_clickHandler();
    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});

signals:
    void selectedGroupChanged();
    void groupNamesChanged();
    void fullSizeOpenChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "AddAccessory.ui.qml"); }
    void creationCompleteHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(AddAccessory)

    void installGroupFilter(double categoryId);
    void makeCopies();
    void refreshRows();
    void listCheck_buttonClickedHandler(velmora::events::ButtonClickedEvent& event);

    QSharedPointer<qor::beans::OfferBean> m_offer;
    runtime::collections::ListPtr m_groups;
    runtime::collections::ListPtr m_accessories;
    runtime::collections::ListPtr m_ids;
    runtime::collections::ObservableListModel* m_accessoriesModel = nullptr;
    double m_selectedGroup;
    int m_selectedTab = 0;
    qreal m_doneButtonWidth = kDoneWidth;
    Component::FullSizeViewer* m_fullSize = new Component::FullSizeViewer(this, -1);
};

} // namespace qor::views
