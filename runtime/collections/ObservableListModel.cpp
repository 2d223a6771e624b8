#include "runtime/collections/ObservableListModel.h"

namespace {

// The index of the only position where the longer list holds an item the shorter does not, or -1.
int singleExtra(const QVariantList& longer, const QVariantList& shorter)
{
    if (longer.size() != shorter.size() + 1)
        return -1;
    int i = 0;
    while (i < shorter.size() && longer.at(i) == shorter.at(i))
        ++i;
    for (int j = i; j < shorter.size(); ++j) {
        if (longer.at(j + 1) != shorter.at(j))
            return -1;
    }
    return i;
}

} // namespace

namespace runtime::collections {

ObservableListModel::ObservableListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ObservableListModel::ObservableListModel(const ListPtr& list, QObject* parent)
    : QAbstractListModel(parent)
{
    setList(list);
}

ObservableListModel::~ObservableListModel() = default;

void ObservableListModel::setList(const ListPtr& list)
{
    if (list == m_list)
        return;
    if (m_list)
        disconnect(m_list->notifier(), nullptr, this, nullptr);
    beginResetModel();
    m_list = list;
    m_shown = m_list ? m_list->items() : QVariantList();
    endResetModel();
    if (m_list)
        connect(m_list->notifier(), &ListNotifier::changed, this, &ObservableListModel::followChanges);
    emit listChanged();
    emit countChanged();
}

int ObservableListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ObservableListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const QVariant& item = m_shown.at(index.row());
    switch (role) {
    case ItemRole:
        return item;
    case ModelDataRole:
        if (QObject* object = objectOf(item))
            return QVariant::fromValue(object);
        return item;
    default:
        return {};
    }
}

QHash<int, QByteArray> ObservableListModel::roleNames() const
{
    return {{ModelDataRole, "modelData"}, {ItemRole, "item"}};
}

QVariant ObservableListModel::get(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : QVariant();
}

void ObservableListModel::followChanges()
{
    const QVariantList now = m_list ? m_list->items() : QVariantList();
    const int oldCount = int(m_shown.size());
    if (now.size() == m_shown.size()) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < now.size(); ++i) {
            if (now.at(i) != m_shown.at(i)) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        m_shown = now;
        if (!now.isEmpty()) {
            // A replaced item redraws its row; a refresh that changed nothing redraws them all.
            const int from = first < 0 ? 0 : first;
            const int to = first < 0 ? int(now.size()) - 1 : last;
            emit dataChanged(index(from), index(to));
        }
        return;
    }
    if (const int added = singleExtra(now, m_shown); added >= 0) {
        beginInsertRows({}, added, added);
        m_shown = now;
        endInsertRows();
    } else if (const int removed = singleExtra(m_shown, now); removed >= 0) {
        beginRemoveRows({}, removed, removed);
        m_shown = now;
        endRemoveRows();
    } else {
        beginResetModel();
        m_shown = now;
        endResetModel();
    }
    if (oldCount != m_shown.size())
        emit countChanged();
}

} // namespace runtime::collections
