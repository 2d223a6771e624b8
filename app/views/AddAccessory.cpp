/*
 * Lets the user tick accessories for an offer, working on copies of the product's records. The
 * screen takes the offer from its view data, filters the groups, selects the first one offered and
 * ticks the copies whose ids the offer already holds. A tab change only swaps the row filter over
 * the same copies, so ticks made in other groups survive it. doneClick alone writes the ticked ids
 * back to the offer; leaving in another way drops them.
 */
#include "app/views/AddAccessory.h"

#include "app/beans/AccessoryBean.h"
#include "app/beans/BeanValues.h"
#include "app/beans/OfferBean.h"
#include "app/model/DataModel.h"
#include "app/renderers/CheckBoxItemRenderer.h"
#include "app/views/Accessories.h"
#include "app/views/AddAccessoryInnerClass0.h"
#include "framework/events/ButtonClickedEvent.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"

#include <QSet>

#include <cmath>

namespace qor::views {

namespace {

using model::DataModel;
using qor::renderers::CheckBoxItemRenderer;
using runtime::collections::ObservableList;
using velmora::events::ButtonClickedEvent;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

// Dynamic property on a cell that remembers its current row, so that makeRow can find and replace
// it.
constexpr const char* kRowProperty = "checkBoxRow";

double idOf(const QVariant& record, const QString& name = QStringLiteral("id"))
{
    return beans::realOf(runtime::amf::field(record, name));
}

} // namespace

AddAccessory::AddAccessory(QQuickItem* parent)
    : AbstractView(parent)
    , m_selectedGroup(std::nan(""))
{
    setTitle(Title);
    m_accessoriesModel = new runtime::collections::ObservableListModel(this);
    m_doneButtonWidth = ApplicationManager::isDenseScreen() ? kDenseDoneWidth : kDoneWidth;
    connect(m_fullSize, &Component::FullSizeViewer::openChanged, this, &AddAccessory::fullSizeOpenChanged);
}

AddAccessory::~AddAccessory() = default;

QObject* AddAccessory::accessoriesModel() const
{
    return m_accessoriesModel;
}

QStringList AddAccessory::groupNames() const
{
    return Accessories::groupNamesOf(m_groups);
}

void AddAccessory::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_offer = runtime::amf::recordOf<beans::OfferBean>(viewData());
    const QObject* product = m_offer ? m_offer->product().data() : nullptr;
    // Without an offer or a product the category is NaN, which is not 2, so the general rule for
    // groups applies.
    installGroupFilter(product ? beans::realOf(runtime::amf::field(product, QStringLiteral("categoryId")))
                               : std::nan(""));
    // Must follow the group filter, so that the first item is a group on offer. With none, the
    // selected group stays NaN.
    if (!m_groups->items().isEmpty())
        m_selectedGroup = idOf(m_groups->items().constFirst());
    emit selectedGroupChanged();
    if (QQuickItem* list = child(QStringLiteral("listCheck")))
        ButtonClickedEvent::addListener(list, this, &AddAccessory::listCheck_buttonClickedHandler);
    // refreshRows needs the list that makeCopies creates, and the model gets it last, already
    // filtered.
    makeCopies();
    refreshRows();
    m_accessoriesModel->setList(m_accessories);
}

void AddAccessory::installGroupFilter(double categoryId)
{
    m_groups = DataModel::instance().accessoryGroupsList();
    if (!m_groups)
        m_groups = ObservableList::create(); // no groups offered
    m_groups->setFilter(Accessories::groupFilter(categoryId), GroupFilterId);
    m_groups->refresh();
    connect(m_groups->notifier(), &runtime::collections::ListNotifier::changed, this, &AddAccessory::groupNamesChanged);
    emit groupNamesChanged();
}

// Ticks live on the copies, so toggling a row does not touch the product's own records. With
// stored ids 4 and 9, the copies with these ids start ticked and the others unticked. Entries that
// are not accessory records are left out.
void AddAccessory::makeCopies()
{
    const QObject* product = m_offer ? m_offer->product().data() : nullptr;
    const auto source = runtime::amf::listOf(runtime::amf::field(product, QStringLiteral("accessories")));
    QSet<int> ticked;
    if (const auto stored = m_offer ? m_offer->accessoriesIds() : runtime::collections::ListPtr()) {
        for (const QVariant& id : stored->source()) {
            const double value = beans::realOf(id);
            // An id that is not a number is skipped, as it has no integer to match.
            if (!std::isnan(value))
                ticked.insert(beans::toInteger(value));
        }
    }
    QVariantList copies;
    for (const QVariant& item : source ? source->source() : QVariantList()) {
        const auto accessory = runtime::amf::recordOf<beans::AccessoryBean>(item);
        if (!accessory)
            continue;
        QSharedPointer<beans::AccessoryBean> copy = accessory->copy();
        // Set in both cases, so the tick depends on the offer's ids and not on a flag carried over
        // from the source record.
        copy->setSelected(ticked.contains(copy->id()));
        copies.append(runtime::amf::wrap(runtime::amf::ObjectPtr(copy)));
    }
    m_accessories = ObservableList::create(copies);
}

void AddAccessory::refreshRows()
{
    const double group = m_selectedGroup;
    // The group is captured by value, so the filter has to be installed again after each change of
    // group. NaN equals nothing, itself included, so without a selected group no row passes.
    m_accessories->setFilter([group](const QVariant& item) { return idOf(item, QStringLiteral("groupId")) == group; },
                             RowFilterId);
    m_accessories->refresh();
}

void AddAccessory::buttonBar_changeHandler(int index)
{
    CacheManager::instance().clearCache(CheckBoxItemRenderer::PictureGroup);
    // The index counts offered groups only: with groups 1 and 3 on offer, tab 1 selects group id
    // 3. An index out of range keeps the current group.
    if (index >= 0 && index < m_groups->size()) {
        m_selectedTab = index;
        m_selectedGroup = idOf(m_groups->at(index));
        emit selectedGroupChanged();
    }
    refreshRows();
}

QQuickItem* AddAccessory::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || !m_accessories || index < 0 || index >= m_accessories->size())
        return nullptr;
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kRowProperty).value<QObject*>())) {
        // deleteLater waits for the event loop, so the old row is detached first; otherwise it
        // would still be drawn beside the new one.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* row = new AddAccessoryInnerClass0(cell);
    row->setParent(cell);
    row->setObjectName(QStringLiteral("checkBoxRow%1").arg(index));
    row->ensureLayout();
    row->setWidth(cell->width());
    row->setData(m_accessories->at(index));
    // With the row as context, the connection ends when the row is destroyed, and the lambda
    // cannot run with a dangling pointer.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    cell->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
    return row;
}

void AddAccessory::doneClick()
{
    if (fullSizeOpen())
        return; // Done takes no taps while the picture is open
    QVariantList ids;
    // Goes through the source, not the filtered items, so ticks in groups that are not shown count
    // too.
    for (const QVariant& item : m_accessories->source()) {
        if (runtime::amf::field(item, QStringLiteral("selected")).toBool())
            ids.append(beans::toInteger(runtime::amf::field(item, QStringLiteral("id"))));
    }
    // With nothing ticked the offer still gets a new, empty list, which replaces the ids it held
    // before.
    m_ids = ObservableList::create(ids);
    if (m_offer)
        m_offer->setAccessoriesIds(m_ids);
    popView();
}

// ---- the full-size picture

void AddAccessory::listCheck_buttonClickedHandler(ButtonClickedEvent& event)
{
    event.stopPropagation();
    m_fullSize->open(child(QStringLiteral("mainGroup")), event.itemImage());
}

void AddAccessory::mainGroup_clickHandler()
{
    m_fullSize->close();
}

void AddAccessory::onDeactivated()
{
    AbstractView::onDeactivated();
    // Clears the same picture group as a tab change, here for the tab shown last.
    CacheManager::instance().clearCache(CheckBoxItemRenderer::PictureGroup);
}

} // namespace qor::views
