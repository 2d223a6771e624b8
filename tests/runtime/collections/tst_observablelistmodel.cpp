// The list model over an ObservableList: what views see and how changes reach them.

#include "runtime/collections/ObservableList.h"
#include "runtime/collections/ObservableListModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::collections::ObservableListModel;

namespace {

// The tests change an ObservableList and check what its model reports, through signal spies, the
// rows read back and, once, a real ListView. The helpers build records that can be told apart by
// objectName, read the model's rows as text and search an item tree. The last test leaves the
// model out and watches the list and its notifier directly. A filter takes effect only at the next
// refresh() or source change, so the order of these calls decides what each check sees.
QVariant record(const QString& name)
{
    auto object = QSharedPointer<QObject>::create();
    object->setObjectName(name);
    return QVariant::fromValue(object);
}

// Reads the rows the way a view does, through index and role. A row that yields no QObject is
// turned into text, so the number 2 appears as "2" and lists of plain values can be compared too.
QStringList names(const ObservableListModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant data = model.data(model.index(row), ObservableListModel::ModelDataRole);
        QObject* object = data.value<QObject*>();
        result << (object ? object->objectName() : data.toString());
    }
    return result;
}

// Depth first over the visual children, the root included; null when nothing matches. Delegates
// sit below the view's content item, hence the recursion.
QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class ObservableListModelTest : public QObject {
    Q_OBJECT

private slots:
    void rolesAndItems();
    void followsTheList();
    void filterShowsAtOnce();
    void sharedListFeedsAView();
    void replacedListDisconnectsTheOld();
    void filterStateAndWatchers();
};

void ObservableListModelTest::rolesAndItems()
{
    const QVariant a = record(QStringLiteral("a"));
    ObservableListModel model(ObservableList::create({a, QStringLiteral("text"), 5}));
    // The tester checks the model's consistency whenever it signals a change and reports problems
    // as test failures. It is declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.roleNames().value(ObservableListModel::ModelDataRole), QByteArray("modelData"));
    QCOMPARE(model.roleNames().value(ObservableListModel::ItemRole), QByteArray("item"));
    QCOMPARE(model.data(model.index(0), ObservableListModel::ModelDataRole).value<QObject*>(),
             a.value<QSharedPointer<QObject>>().data());
    // ItemRole returns the stored value itself, shared pointer included, while the check on
    // ModelDataRole asks for the bare object.
    QCOMPARE(model.data(model.index(0), ObservableListModel::ItemRole), a);
    QCOMPARE(model.data(model.index(1), ObservableListModel::ModelDataRole), QVariant(QStringLiteral("text")));
    QCOMPARE(model.get(2), QVariant(5));
    // One past the last row gives an invalid QVariant.
    QCOMPARE(model.get(3), QVariant());
}

void ObservableListModelTest::followsTheList()
{
    const ListPtr list = ObservableList::create({record("a"), record("b")});
    ObservableListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &ObservableListModel::countChanged);

    list->insert(1, record("x"));
    QCOMPARE(names(model), (QStringList{"a", "x", "b"}));
    QCOMPARE(inserted.size(), 1);
    // Argument 1 of rowsInserted, and of rowsRemoved below, is the first affected row; argument 0
    // is the parent index.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);

    list->removeAt(0);
    QCOMPARE(names(model), (QStringList{"x", "b"}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);

    list->replace(1, record("c"));
    QCOMPARE(names(model), (QStringList{"x", "c"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);

    list->refresh(); // rows drawn again, nothing moves
    // One signal came from replace() and one from refresh(). With no filter the rows stay the
    // same, so no reset is needed.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(reset.size(), 0);

    list->setSource({record("p"), record("q"), record("r"), record("s")});
    QCOMPARE(names(model), (QStringList{"p", "q", "r", "s"}));
    QCOMPARE(reset.size(), 1);
    // The count went 2, 3, 2 and then 4 with the new source. replace() and refresh() leave it
    // alone and must not signal it.
    QCOMPARE(count.size(), 3);
}

void ObservableListModelTest::filterShowsAtOnce()
{
    const ListPtr list = ObservableList::create({1, 2, 3, 4});
    ObservableListModel model(list);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list->setFilter([](const QVariant& v) { return v.toInt() % 2 == 0; });
    list->refresh();
    QCOMPARE(names(model), (QStringList{"2", "4"}));
    // The filter also applies to items added later: 6 shows at once, while 7 goes into the source
    // only and the row count stays at 3.
    list->append(6);
    QCOMPARE(names(model), (QStringList{"2", "4", "6"}));
    list->append(7);
    QCOMPARE(model.rowCount(), 3);
    list->clearFilter();
    // Clearing needs no refresh(). The items hidden so far return to their places in the source, 7
    // included.
    QCOMPARE(names(model), (QStringList{"1", "2", "3", "4", "6", "7"}));
}

void ObservableListModelTest::sharedListFeedsAView()
{
    const ListPtr list = ObservableList::create({record("first"), record("second")});
    ObservableListModel model(list);
    QQmlEngine engine;
    // The QML text refers to "rows", so the name has to exist in the context before the component
    // is created.
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), &model);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "ListView { width: 100; height: 200; model: rows\n"
                      "  delegate: Item { objectName: modelData.objectName; width: 100; height: 20 } }",
                      QUrl());
    // create() passes ownership to the caller. setParentItem() below only places the view in the
    // window and does not change that.
    std::unique_ptr<QObject> created(component.create());
    auto* view = qobject_cast<QQuickItem*>(created.get());
    QVERIFY2(view, qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(100, 200);
    view->setParentItem(window.contentItem());
    window.show();
    // The view builds its delegates as the window is laid out, so the test waits for the window
    // and then retries its checks instead of comparing once.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(view->property("count").toInt(), 2);
    list->append(record("third"));
    QTRY_COMPARE(view->property("count").toInt(), 3);
    // Rows are 20 high, so the third covers 40 to 60 of the 200 available. It is in sight, and its
    // delegate must therefore be created.
    QTRY_VERIFY(findItem(view, QStringLiteral("third")));
    // Takes the view out of the window while both still exist. The window, declared later, is
    // destroyed before the view.
    view->setParentItem(nullptr);
}

void ObservableListModelTest::replacedListDisconnectsTheOld()
{
    const ListPtr first = ObservableList::create({1});
    const ListPtr second = ObservableList::create({2, 3});
    ObservableListModel model(first);
    QSignalSpy listChanged(&model, &ObservableListModel::listChanged);
    model.setList(second);
    QCOMPARE(listChanged.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    // Created after the switch, so it counts only what the old list might still cause.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    first->append(9);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(model.rowCount(), 2);
    // A null list is allowed and gives a model without rows.
    model.setList({});
    QCOMPARE(model.rowCount(), 0);
}

// The list keeps its filter state and its signals apart from its items: a filter shows once refreshed, a replaced
// filter keeps what is shown until then, the source can change under a filter, and a watcher's connection ends with
// the list.
void ObservableListModelTest::filterStateAndWatchers()
{
    ListPtr list = ObservableList::create({1, 2, 3, 4});
    QObject watcher;
    int changes = 0;
    // The watcher is the context object, so the connection ends with it or with the notifier,
    // whichever goes first.
    QObject::connect(list->notifier(), &runtime::collections::ListNotifier::changed, &watcher, [&] { ++changes; });
    // Checks on each call that size() agrees with items(). If not, it returns a list that matches
    // no expectation, and the comparison fails. It goes through list, so it must not be called
    // after the reset() below.
    const auto shown = [&] {
        return list->size() == list->items().size() ? list->items() : QVariantList{QStringLiteral("size differs")};
    };

    list->setFilter([](const QVariant& v) { return v.toInt() % 2 == 0; }, QStringLiteral("even"));
    QVERIFY(list->hasFilter());
    QCOMPARE(list->filterId(), QStringLiteral("even"));
    // Setting a filter does not apply it: all four items are still shown.
    QCOMPARE(shown(), (QVariantList{1, 2, 3, 4}));
    list->refresh();
    QCOMPARE(shown(), (QVariantList{2, 4}));
    QCOMPARE(list->at(1), QVariant(4));
    QCOMPARE(list->at(2), QVariant());
    // Positions count the visible items: 4 is at 1 here, though at 3 in the source.
    QCOMPARE(list->indexOf(4), 1);

    list->setSource({5, 6, 7, 8, 10});
    // A new source is filtered at once with the filter in force; source() still returns all five
    // items.
    QCOMPARE(shown(), (QVariantList{6, 8, 10}));
    QCOMPARE(list->source(), (QVariantList{5, 6, 7, 8, 10}));
    list->setFilter([](const QVariant& v) { return v.toInt() > 7; }, QStringLiteral("big"));
    QCOMPARE(shown(), (QVariantList{6, 8, 10}));
    list->refresh();
    QCOMPARE(shown(), (QVariantList{8, 10}));

    list->clearFilter();
    QVERIFY(!list->hasFilter());
    QCOMPARE(list->filterId(), QString());
    QCOMPARE(shown(), (QVariantList{5, 6, 7, 8, 10}));
    list->removeOne(6);
    QCOMPARE(shown(), (QVariantList{5, 7, 8, 10}));
    // Five matches one signal each for the two refresh() calls, setSource(), clearFilter() and
    // removeOne(). The two setFilter() calls changed nothing that is shown.
    QCOMPARE(changes, 5);

    QPointer<runtime::collections::ListNotifier> notifier = list->notifier();
    // This was the last reference, so the list goes and its notifier with it. The count stays at
    // 5: going away is not reported as a change.
    list.reset();
    QVERIFY(notifier.isNull());
    QCOMPARE(changes, 5);
}

// The ListView test opens a window, so a GUI application object is needed here.
QTEST_MAIN(ObservableListModelTest)
#include "tst_observablelistmodel.moc"
