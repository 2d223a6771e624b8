/*
 * Shows a record's accessories one group at a time. On creation the view filters the groups by
 * category, selects the first and filters the accessories by it; the button bar later changes the
 * group and refreshes the same filter. makeRow() fills the list's cells from the filtered
 * accessories, and the rows' pictures share one cache group that is cleared on a group change, in
 * long lists and on deactivation.
 */
#include "app/views/Accessories.h"

#include "app/beans/BeanValues.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccessoriesInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"

#include <cmath>

namespace qor::views {

namespace {

using model::DataModel;
using runtime::collections::ObservableList;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

constexpr const char* kRowProperty = "accessoryRow";

double idOf(const QVariant& record, const QString& name = QStringLiteral("id"))
{
    return beans::realOf(runtime::amf::field(record, name));
}

} // namespace

// The selected group starts as NaN, which equals nothing, itself included: if there are no groups,
// the row filter accepts no accessory.
Accessories::Accessories(QQuickItem* parent)
    : AbstractView(parent)
    , m_selectedGroup(std::nan(""))
{
    setTitle(Title);
    m_accessoriesModel = new runtime::collections::ObservableListModel(this);
    connect(m_fullSize, &Component::FullSizeViewer::openChanged, this, &Accessories::fullSizeOpenChanged);
}

Accessories::~Accessories() = default;

QObject* Accessories::accessoriesModel() const
{
    return m_accessoriesModel;
}

QStringList Accessories::groupNames() const
{
    return groupNamesOf(m_groups);
}

QStringList Accessories::groupNamesOf(const runtime::collections::ListPtr& groups)
{
    QStringList names;
    if (groups) {
        for (const QVariant& group : groups->items())
            names.append(beans::textOf(runtime::amf::field(group, QStringLiteral("name"))));
    }
    return names;
}

void Accessories::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const QVariant item = viewData();
    // The order matters: this sets m_groups, which the selection below reads, and refreshRows()
    // needs both the selection and a non-null m_accessories. The model gets the list last, with
    // its filter in place.
    installGroupFilter(idOf(item, QStringLiteral("categoryId")));
    m_accessories = runtime::amf::listOf(runtime::amf::field(item, QStringLiteral("accessories")));
    if (!m_accessories)
        m_accessories = ObservableList::create(); // nothing to list
    m_isModelTypeDetails = !runtime::amf::recordOf<beans::ModelTypeBean>(item).isNull();
    if (!m_groups->items().isEmpty())
        m_selectedGroup = idOf(m_groups->items().constFirst());
    emit selectedGroupChanged();
    refreshRows();
    m_accessoriesModel->setList(m_accessories);
}

ObservableList::Filter Accessories::groupFilter(double categoryId)
{
    // Of groups 0, 1, 2 and 3, category 2 keeps 1 and 3, while any other category keeps 1, 2 and
    // 3.
    if (categoryId == 2) {
        return [](const QVariant& group) {
            const double id = idOf(group);
            return id == 1 || id == 3;
        };
    }
    return [](const QVariant& group) { return idOf(group) != 0; };
}

void Accessories::installGroupFilter(double categoryId)
{
    m_groups = DataModel::instance().accessoryGroupsList();
    if (!m_groups)
        m_groups = ObservableList::create(); // no groups offered
    m_groups->setFilter(groupFilter(categoryId), GroupFilterId);
    m_groups->refresh();
    connect(m_groups->notifier(), &runtime::collections::ListNotifier::changed, this, &Accessories::groupNamesChanged);
    emit groupNamesChanged();
}

void Accessories::refreshRows()
{
    // Copied into the filter, so a later change of m_selectedGroup has no effect on the rows until
    // this method runs again.
    const double group = m_selectedGroup;
    m_accessories->setFilter([group](const QVariant& item) { return idOf(item, QStringLiteral("groupId")) == group; },
                             RowFilterId);
    m_accessories->refresh();
}

void Accessories::buttonBar_changeHandler(int index)
{
    CacheManager::instance().clearCache(PictureGroup);
    // An index outside the list, such as -1 for no selection, keeps the current group; the cache
    // is still cleared and the rows refreshed.
    if (index >= 0 && index < m_groups->size()) {
        m_selectedTab = index;
        m_selectedGroup = idOf(m_groups->at(index));
        emit selectedGroupChanged();
    }
    refreshRows();
}

QQuickItem* Accessories::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || !m_accessories || index < 0 || index >= m_accessories->size())
        return nullptr;
    // A cell can be filled again, so its earlier row is found through the property. Clearing the
    // parent item takes that row off the screen at once, while deletion waits for the event loop.
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kRowProperty).value<QObject*>())) {
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    // Long lists keep few decoded pictures: drawing rows 20, 40 and 60 drops the group's pictures.
    const qsizetype shown = m_accessories->size();
    // With 45 rows this clears the cache at rows 20 and 40.
    for (const int bound : {20, 40, 60}) {
        if (index == bound && shown > bound)
            CacheManager::instance().clearCache(PictureGroup);
    }
    auto* row = new AccessoriesInnerClass0(cell);
    row->setParent(cell);
    row->setObjectName(QStringLiteral("accessoryRow%1").arg(index));
    row->setOuterDocument(this);
    row->ensureLayout();
    row->setWidth(cell->width());
    // The record comes from the filtered list by index, not from the `item` argument.
    row->setData(m_accessories->at(index), m_isModelTypeDetails);
    // The row is the context object, so the connection ends when the row is deleted and never
    // resizes a replaced one afterwards.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    cell->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
    return row;
}

// ---- the full-size picture

void Accessories::buttonClicked(QQuickItem* picture)
{
    m_fullSize->open(child(QStringLiteral("mainGroup")), picture);
}

void Accessories::mainGroup_clickHandler()
{
    m_fullSize->close();
}

void Accessories::onDeactivated()
{
    AbstractView::onDeactivated();
    // Keeps the pictures from staying in the cache while the view is inactive.
    CacheManager::instance().clearCache(PictureGroup);
}

} // namespace qor::views
