#include "runtime/collections/ObservableList.h"

namespace runtime::collections {

ListNotifier::~ListNotifier() = default;

ObservableList::ObservableList() = default;

ObservableList::ObservableList(QVariantList source)
    : m_source(std::move(source))
{
}

ObservableList::~ObservableList() = default;

QSharedPointer<ObservableList> ObservableList::create(QVariantList source)
{
    return QSharedPointer<ObservableList>::create(std::move(source));
}

ListNotifier* ObservableList::notifier() const
{
    if (!m_notifier)
        m_notifier = std::make_unique<ListNotifier>();
    return m_notifier.get();
}

QVariant ObservableList::at(int index) const
{
    const QVariantList& visible = items();
    if (index < 0 || index >= visible.size())
        return {};
    return visible.at(index);
}

int ObservableList::indexOf(const QVariant& item) const
{
    const QVariantList& visible = items();
    for (int i = 0; i < visible.size(); ++i) {
        if (visible.at(i) == item)
            return i;
    }
    return -1;
}

void ObservableList::setSource(QVariantList source)
{
    m_source = std::move(source);
    rebuild();
}

void ObservableList::append(const QVariant& item)
{
    m_source.append(item);
    rebuild();
    notify(&ListNotifier::itemAdded, int(m_source.size()) - 1);
}

void ObservableList::insert(int sourceIndex, const QVariant& item)
{
    sourceIndex = qBound(0, sourceIndex, int(m_source.size()));
    m_source.insert(sourceIndex, item);
    rebuild();
    notify(&ListNotifier::itemAdded, sourceIndex);
}

void ObservableList::replace(int sourceIndex, const QVariant& item)
{
    if (sourceIndex < 0 || sourceIndex >= m_source.size())
        return;
    m_source[sourceIndex] = item;
    rebuild();
    notify(&ListNotifier::itemReplaced, sourceIndex);
}

void ObservableList::removeAt(int sourceIndex)
{
    if (sourceIndex < 0 || sourceIndex >= m_source.size())
        return;
    m_source.removeAt(sourceIndex);
    rebuild();
    notify(&ListNotifier::itemRemoved, sourceIndex);
}

bool ObservableList::removeOne(const QVariant& item)
{
    const auto index = m_source.indexOf(item);
    if (index < 0)
        return false;
    removeAt(int(index));
    return true;
}

void ObservableList::clear()
{
    m_source.clear();
    rebuild();
}

void ObservableList::setFilter(Filter filter, const QString& filterId)
{
    if (!m_filtered) {
        m_filtered = std::make_unique<Filtered>();
        m_filtered->visible = m_source;
    }
    m_filtered->filter = std::move(filter);
    m_filtered->filterId = filterId;
}

void ObservableList::clearFilter()
{
    m_filtered.reset();
    rebuild();
}

void ObservableList::refresh()
{
    rebuild();
}

void ObservableList::rebuild()
{
    if (m_filtered) {
        m_filtered->visible.clear();
        if (!m_filtered->filter) {
            m_filtered->visible = m_source;
        } else {
            for (const auto& item : std::as_const(m_source)) {
                if (m_filtered->filter(item))
                    m_filtered->visible.append(item);
            }
        }
    }
    notify(&ListNotifier::changed);
}

QObject* objectOf(const QVariant& item)
{
    if (item.metaType() == QMetaType::fromType<QSharedPointer<QObject>>())
        return item.value<QSharedPointer<QObject>>().data();
    if (item.metaType().flags() & QMetaType::PointerToQObject)
        return item.value<QObject*>();
    return nullptr;
}

} // namespace runtime::collections
