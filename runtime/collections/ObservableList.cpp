#include "runtime/collections/ObservableList.h"

namespace runtime::collections {

ObservableList::ObservableList(QObject* parent)
    : QObject(parent)
{
}

ObservableList::ObservableList(QVariantList source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
{
    m_visible = m_source;
}

ObservableList::~ObservableList() = default;

QSharedPointer<ObservableList> ObservableList::create(QVariantList source)
{
    return QSharedPointer<ObservableList>::create(std::move(source));
}

QVariant ObservableList::at(int index) const
{
    if (index < 0 || index >= m_visible.size())
        return {};
    return m_visible.at(index);
}

int ObservableList::indexOf(const QVariant& item) const
{
    for (int i = 0; i < m_visible.size(); ++i) {
        if (m_visible.at(i) == item)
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
    emit itemAdded(int(m_source.size()) - 1);
}

void ObservableList::insert(int sourceIndex, const QVariant& item)
{
    sourceIndex = qBound(0, sourceIndex, int(m_source.size()));
    m_source.insert(sourceIndex, item);
    rebuild();
    emit itemAdded(sourceIndex);
}

void ObservableList::replace(int sourceIndex, const QVariant& item)
{
    if (sourceIndex < 0 || sourceIndex >= m_source.size())
        return;
    m_source[sourceIndex] = item;
    rebuild();
    emit itemReplaced(sourceIndex);
}

void ObservableList::removeAt(int sourceIndex)
{
    if (sourceIndex < 0 || sourceIndex >= m_source.size())
        return;
    m_source.removeAt(sourceIndex);
    rebuild();
    emit itemRemoved(sourceIndex);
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
    m_filter = std::move(filter);
    m_filterId = filterId;
}

void ObservableList::clearFilter()
{
    m_filter = {};
    m_filterId.clear();
    rebuild();
}

void ObservableList::refresh()
{
    rebuild();
}

void ObservableList::rebuild()
{
    if (!m_filter) {
        m_visible = m_source;
    } else {
        m_visible.clear();
        for (const auto& item : std::as_const(m_source)) {
            if (m_filter(item))
                m_visible.append(item);
        }
    }
    emit changed();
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
