#pragma once

// A QML list model over the visible items of an ObservableList, following its changes.
//
//   auto* model = new ObservableListModel(this);
//   model->setList(dataModel.news());            // shares the list; a filter on it shows at once
//
// Roles: "modelData" (a record's QObject, or the item's own value for texts and numbers) and "item" (the item
// exactly as the list holds it, to hand back to C++). A change of one item, one insertion or one removal is
// reported as such, a refresh that leaves the items as they were redraws the rows, anything else resets the model.

#include "runtime/collections/ObservableList.h"

#include <QAbstractListModel>

namespace runtime::collections {

class ObservableListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { ModelDataRole = Qt::UserRole + 1, ItemRole };

    explicit ObservableListModel(QObject* parent = nullptr);
    explicit ObservableListModel(const ListPtr& list, QObject* parent = nullptr);
    ~ObservableListModel() override;

    ListPtr list() const { return m_list; }
    void setList(const ListPtr& list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at a row as the list holds it; undefined outside the rows.
    Q_INVOKABLE QVariant get(int row) const;

signals:
    void countChanged();
    void listChanged();

private:
    void followChanges();

    ListPtr m_list;
    QVariantList m_shown; // what the views were last told
};

} // namespace runtime::collections
