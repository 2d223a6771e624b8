#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

#include <functional>

namespace runtime::collections {

// An ordered list shared by reference, with an optional filter.
//
//   auto list = ObservableList::create({a, b, c});
//   list->setFilter([](const QVariant& item) { return ...; });   // captures values, never a screen
//   list->refresh();                                              // re-applies a changed filter
//
// `source()` is the unfiltered content (what the codec writes); `items()`/`at()`/`size()` are the visible ones.
class ObservableList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ size NOTIFY changed)
public:
    using Filter = std::function<bool(const QVariant&)>;

    explicit ObservableList(QObject* parent = nullptr);
    explicit ObservableList(QVariantList source, QObject* parent = nullptr);
    ~ObservableList() override;
    static QSharedPointer<ObservableList> create(QVariantList source = {});

    const QVariantList& source() const { return m_source; }
    const QVariantList& items() const { return m_visible; }
    int size() const { return int(m_visible.size()); }
    int sourceSize() const { return int(m_source.size()); }
    bool isEmpty() const { return m_visible.isEmpty(); }
    Q_INVOKABLE QVariant at(int index) const;
    int indexOf(const QVariant& item) const;

    void setSource(QVariantList source);
    void append(const QVariant& item);
    void insert(int sourceIndex, const QVariant& item);
    void replace(int sourceIndex, const QVariant& item);
    void removeAt(int sourceIndex);
    bool removeOne(const QVariant& item);
    void clear();

    // The filter stays until replaced; `filterId` lets a caller tell whether the installed filter is its own.
    void setFilter(Filter filter, const QString& filterId = {});
    void clearFilter();
    bool hasFilter() const { return bool(m_filter); }
    QString filterId() const { return m_filterId; }
    void refresh();

signals:
    // Any change of the visible items (add, remove, replace, refresh, filter).
    void changed();
    void itemAdded(int sourceIndex);
    void itemRemoved(int sourceIndex);
    void itemReplaced(int sourceIndex);

private:
    void rebuild();

    QVariantList m_source;
    QVariantList m_visible;
    Filter m_filter;
    QString m_filterId;
};

using ListPtr = QSharedPointer<ObservableList>;

// Reads the QObject behind an item held in a list (records travel as QSharedPointer<QObject>).
QObject* objectOf(const QVariant& item);
template <class T> T* itemAs(const QVariant& item)
{
    return qobject_cast<T*>(objectOf(item));
}

} // namespace runtime::collections
