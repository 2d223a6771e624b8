#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

#include <functional>
#include <memory>

namespace runtime::collections {

// The change signals of one ObservableList (see ObservableList::notifier()).
class ListNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ListNotifier() override;

signals:
    // Any change of the visible items (add, remove, replace, refresh, filter).
    void changed();
    void itemAdded(int sourceIndex);
    void itemRemoved(int sourceIndex);
    void itemReplaced(int sourceIndex);
};

// An ordered list shared by reference, with an optional filter.
//
//   auto list = ObservableList::create({a, b, c});
//   list->setFilter([](const QVariant& item) { return ...; });   // captures values, never a screen
//   list->refresh();                                              // re-applies a changed filter
//   connect(list->notifier(), &ListNotifier::changed, this, &Screen::listChanged);
//
// `source()` is the unfiltered content (what the codec writes); `items()`/`at()`/`size()` are the visible ones.
// A decoded catalogue holds thousands of lists that nothing watches, so a list is a plain value: its signals live in
// a notifier made on the first call to notifier() and destroyed with the list (which drops its connections), and
// its filter state exists only while a filter is set.
class ObservableList {
public:
    using Filter = std::function<bool(const QVariant&)>;

    ObservableList();
    explicit ObservableList(QVariantList source);
    ~ObservableList();
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;
    static QSharedPointer<ObservableList> create(QVariantList source = {});

    const QVariantList& source() const { return m_source; }
    const QVariantList& items() const { return m_filtered ? m_filtered->visible : m_source; }
    int size() const { return int(items().size()); }
    int sourceSize() const { return int(m_source.size()); }
    bool isEmpty() const { return items().isEmpty(); }
    QVariant at(int index) const;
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
    bool hasFilter() const { return m_filtered && m_filtered->filter; }
    QString filterId() const { return m_filtered ? m_filtered->filterId : QString(); }
    void refresh();

    // The object whose signals tell of changes; made on first use.
    ListNotifier* notifier() const;

private:
    struct Filtered {
        Filter filter;
        QString filterId;
        QVariantList visible;
    };
    void rebuild();
    template <class Signal, class... Args> void notify(Signal signal, Args... args)
    {
        if (m_notifier)
            (m_notifier.get()->*signal)(args...);
    }

    QVariantList m_source;
    std::unique_ptr<Filtered> m_filtered;
    mutable std::unique_ptr<ListNotifier> m_notifier;
};

using ListPtr = QSharedPointer<ObservableList>;

// Reads the QObject behind an item held in a list (records travel as QSharedPointer<QObject>).
QObject* objectOf(const QVariant& item);
template <class T> T* itemAs(const QVariant& item)
{
    return qobject_cast<T*>(objectOf(item));
}

} // namespace runtime::collections

Q_DECLARE_METATYPE(runtime::collections::ListPtr)
