#pragma once

// "ACCESSORIES": the accessories of a catalogue item by accessory group, a tab bar of the offered groups over a
// list of rows (picture, name, price). A tap on a loaded picture shows it full size over `mainGroup`; holding it
// offers to save it; a tap on `mainGroup` closes it. Pushed with any catalogue item that carries accessories:
//
//   pushView(ViewClass::named(QStringLiteral("Accessories")), node);   // an ItemBean or a ModelTypeBean
//
// When made it installs its group filter on the shared group list (category 2: groups 1 and 3; otherwise every
// group but 0) and its row filter on the item's own accessory list; both filters stay on the lists after the
// screen is gone. Without an offered group or without accessories the list shows nothing. The pictures live in
// the cache group "_Accessories", dropped at a tab change, when the screen is left and when rows 20, 40 and 60 of
// a longer list are drawn.

#include "framework/views/AbstractView.h"
#include "app/Component/FullSizeViewer.h"
#include "runtime/collections/ObservableList.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class Accessories : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY groupNamesChanged)
    Q_PROPERTY(QObject* accessoriesModel READ accessoriesModel CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedGroupChanged)
    Q_PROPERTY(bool fullSizeOpen READ fullSizeOpen NOTIFY fullSizeOpenChanged)
public:
    static inline const QString Title = QStringLiteral("ACCESSORIES");
    static inline const QString PictureGroup = QStringLiteral("_Accessories");
    static inline const QString PictureFolder = QStringLiteral("Qor/Accessory/");
    static inline const QString GroupFilterId = QStringLiteral("qor.views.Accessories.group");
    static inline const QString RowFilterId = QStringLiteral("qor.views.Accessories.row");

    explicit Accessories(QQuickItem* parent = nullptr);
    ~Accessories() override;

    // The group filter of the catalogue's accessory groups for an item of that category: category 2 offers the
    // groups 1 and 3, any other every group but 0.
    static runtime::collections::ObservableList::Filter groupFilter(double categoryId);
    // The names of the visible groups of a group list, in order (empty for none).
    static QStringList groupNamesOf(const runtime::collections::ListPtr& groups);

    // The tabs' labels: the names of the offered groups, in catalogue order.
    QStringList groupNames() const;
    QObject* accessoriesModel() const;
    // The shared group list with this screen's filter, and the item's accessory list filtered to the group shown.
    runtime::collections::ListPtr accessoriesGroupList() const { return m_groups; }
    runtime::collections::ListPtr accessories() const { return m_accessories; }
    // The id of the group shown; NaN when no group is offered.
    double selectedGroup() const { return m_selectedGroup; }
    int selectedTab() const { return m_selectedTab; }
    bool isModelTypeDetails() const { return m_isModelTypeDetails; }
    bool fullSizeOpen() const { return m_fullSize->isOpen(); }
    // The open full-size picture (null when none) and the position that showFullSizePic answered for it.
    velmora::views::FullSizePicture* fullSizePicture() const { return m_fullSize->overlay(); }
    int fullSizePosition() const { return m_fullSize->position(); }

    // Opens a shown picture full size over `mainGroup`; `listCheck` and `group` take no taps until it closes.
    void buttonClicked(QQuickItem* picture);
    // The tap on `mainGroup`: closes the full-size picture when one is open.
    Q_INVOKABLE void mainGroup_clickHandler();
    // A tap on the tab bar.
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});

signals:
    void selectedGroupChanged();
    void groupNamesChanged();
    void fullSizeOpenChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Accessories.ui.qml"); }
    void creationCompleteHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Accessories)

    void installGroupFilter(double categoryId);
    void refreshRows();

    runtime::collections::ListPtr m_groups;
    runtime::collections::ListPtr m_accessories;
    runtime::collections::ObservableListModel* m_accessoriesModel = nullptr;
    double m_selectedGroup;
    int m_selectedTab = 0;
    bool m_isModelTypeDetails = false;
    Component::FullSizeViewer* m_fullSize = new Component::FullSizeViewer(this, -1);
};

} // namespace qor::views
