/*
 * Drives the screen base classes AbstractView and ListView through a real navigator, using small
 * screens that write their lifecycle hooks to one shared log. A test starts the harness, pushes
 * screens above the "Start" screen, then compares the log, the navigator's stack or the properties
 * of the screen. The log, the brand list and the Stage are global state, so init() resets them
 * before each test and cleanup() destroys the harness after it. Some navigation and deletion
 * happens only when the event loop runs, and the tests use QTRY checks or processEvents() where
 * they have to wait for it.
 */
#include "framework/views/AbstractMainView.h"
#include "framework/views/AbstractView.h"
#include "framework/views/ApplicationManager.h"
#include "framework/views/ListView.h"
#include "runtime/amf/Value.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QTest>
#include <QTimer>

using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::device::Stage;
using runtime::ui::ViewClass;
using velmora::views::AbstractView;
using velmora::views::ApplicationManager;

namespace {

// The tests compare the order of entries exactly, so a new entry in a logging screen changes the
// expected lists below.
QStringList g_log;

// Builds a list item as the screens receive it: an object with a name and, on request, a list of
// children. With withChildren false the field is left out altogether, which is a different case
// from an empty list.
QVariant record(const QString& name, const QVariantList& children = {}, bool withChildren = true)
{
    auto object = ObjectPtr(new GenericObject(QStringLiteral("Item")));
    // Borrowed pointer for setting fields; the smart pointer above keeps the object alive.
    auto* generic = static_cast<GenericObject*>(object.data());
    generic->set(QStringLiteral("name"), name);
    if (withChildren)
        generic->set(QStringLiteral("children"), QVariant::fromValue(ObservableList::create(children)));
    return QVariant::fromValue(object);
}

QString nameOf(const QVariant& item)
{
    return runtime::amf::field(item, QStringLiteral("name")).toString();
}

} // namespace

// A kept screen that logs its hooks.
class KeptScreen : public AbstractView {
    Q_OBJECT
public:
    explicit KeptScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }

protected:
    void creationCompleteHandler() override { g_log << QStringLiteral("Kept:created"); }
    void addedToStage() override
    {
        // The entry is written before the base class runs, so the log shows when the hook was
        // called, whatever the base does in it. The base call has to stay: locking the aspect
        // ratio on entry is tested with this screen.
        g_log << QStringLiteral("Kept:stage");
        AbstractView::addedToStage();
    }
    void viewActivateHandler() override
    {
        g_log << QStringLiteral("Kept:first");
        AbstractView::viewActivateHandler();
    }
    void onActivated() override { g_log << QStringLiteral("Kept:active"); }
    void onDeactivated() override { g_log << QStringLiteral("Kept:inactive"); }
    void onRemoved() override { g_log << QStringLiteral("Kept:removed"); }
};

// The screen a list leads to.
class NextScreen : public AbstractView {
    Q_OBJECT
public:
    explicit NextScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }
};

// Separate from NextScreen so that the class name on the stack tells which of the list's two
// targets was opened.
class ChildScreen : public AbstractView {
    Q_OBJECT
public:
    explicit ChildScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }
};

// A list screen over a shared list of three brands, that logs its hooks.
class BrandList : public velmora::views::ListView {
    Q_OBJECT
public:
    // Read once, in the constructor. A test that wants another list must assign it before it
    // pushes the screen; a rebuilt screen picks up the same list again.
    static inline ListPtr s_brands;
    explicit BrandList(QQuickItem* parent = nullptr)
        : ListView(parent)
    {
        setDataProvider(s_brands);
        setNextView(ViewClass::of<NextScreen>());
        setNextNextView(ViewClass::of<ChildScreen>());
    }

protected:
    void creationCompleteHandler() override { g_log << QStringLiteral("List:created"); }
    void addedToStage() override
    {
        g_log << QStringLiteral("List:stage");
        ListView::addedToStage();
    }
    void viewActivateHandler() override
    {
        g_log << QStringLiteral("List:first");
        ListView::viewActivateHandler();
    }
    void onActivated() override { g_log << QStringLiteral("List:active"); }
    void onDeactivated() override { g_log << QStringLiteral("List:inactive"); }
    void onRemoved() override { g_log << QStringLiteral("List:removed"); }
};

// A screen with a content group from its layout.
class GroupScreen : public AbstractView {
    Q_OBJECT
public:
    explicit GroupScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }

protected:
    // The layout supplies the mainGroup that the fade test needs. KeptScreen names no layout of
    // its own and therefore has none.
    QUrl layoutUrl() const override { return QUrl(QStringLiteral("qrc:/tests/framework/views/GroupScreen.ui.qml")); }
};

// A screen that asks for navigation from one of its entry hooks. Its data is {hook, operation}: the hook is
// "created", "stage" or "first"; the operation "popView", "popToFirstView" or "push twice" (NextScreen).
class HookScreen : public AbstractView {
    Q_OBJECT
public:
    explicit HookScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
    }

protected:
    void creationCompleteHandler() override { hook(QStringLiteral("created")); }
    void addedToStage() override
    {
        // The base class finishes its part of the entry first, so the navigation is requested as
        // late in the hook as possible.
        AbstractView::addedToStage();
        hook(QStringLiteral("stage"));
    }
    void viewActivateHandler() override
    {
        AbstractView::viewActivateHandler();
        hook(QStringLiteral("first"));
    }
    void onActivated() override { g_log << QStringLiteral("Hook:active"); }
    void onRemoved() override { g_log << QStringLiteral("Hook:removed"); }

private:
    // Logs every call, then carries out the requested operation if this is the hook named in the
    // view data. For {"stage", "popView"} the call from creation only logs, and the call from
    // addedToStage() pops.
    void hook(const QString& name)
    {
        const QStringList asked = viewData().toStringList();
        g_log << QStringLiteral("Hook:") + name;
        // value() gives an empty string when the list is too short, so a screen pushed without
        // data only logs. Since addedToStage() runs again when a screen is shown again, m_asked
        // keeps the request to once per object.
        if (asked.value(0) != name || m_asked)
            return;
        m_asked = true;
        const QString operation = asked.value(1);
        if (operation == QLatin1String("popView")) {
            popView();
        } else if (operation == QLatin1String("popToFirstView")) {
            popToFirstView();
        } else if (operation == QLatin1String("push twice")) {
            // Two pushes in a row from the same hook; only one of them may open a screen.
            pushView(ViewClass::of<NextScreen>());
            pushView(ViewClass::of<NextScreen>());
        }
    }
    bool m_asked = false;
};

class ScreenBasesTest : public QObject {
    Q_OBJECT
private:
    // Kept as a member so that cleanup() can destroy it even when a failed check has returned
    // early from the test.
    std::unique_ptr<ScreenHarness> h;

    // Called by each test and not by init(), because tests that pretend to be another device must
    // set up their DeviceFactsScope first.
    void start()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
    }

private slots:
    void init()
    {
        g_log.clear();
        Stage::instance().reset();
        // One item for each case of a tap: Alpha has one child, Beta has two, and Gamma has no
        // children field. The list is made anew each time because some tests replace or append
        // items.
        BrandList::s_brands = ObservableList::create(
            {record(QStringLiteral("Alpha"), {record(QStringLiteral("Alpha One"))}),
             record(QStringLiteral("Beta"), {record(QStringLiteral("B1")), record(QStringLiteral("B2"))}),
             record(QStringLiteral("Gamma"), {}, false)});
    }
    void cleanup() { h.reset(); }

    void keptScreenIsShownAgainAsItWas()
    {
        start();
        QPointer<KeptScreen> kept = h->push<KeptScreen>(42);
        h->push(ViewClass::of<NextScreen>());
        h->pressBackKey();
        QCOMPARE(h->activeView(), kept.data());
        QCOMPARE(kept->viewData().toInt(), 42);
        // Covering the screen only deactivates it. On return it enters the stage and is activated
        // again, but "created" and "first" do not repeat, since it is the same object with its
        // data 42 still in place.
        QCOMPARE(g_log, QStringList({"Kept:created", "Kept:stage", "Kept:first", "Kept:active", "Kept:inactive",
                                     "Kept:stage", "Kept:active"}));
    }

    void listScreenIsRebuiltWhenShownAgain()
    {
        start();
        QPointer<BrandList> list = h->push<BrandList>(QStringLiteral("brands"));
        QVERIFY(list);
        // The list starts above its place and moves down, so the click waits until the cells have
        // stopped.
        QTRY_COMPARE(list->list()->y(), 0.0);       // slid in
        QVERIFY(h->click(QStringLiteral("cell2"))); // Gamma: no children, to the next screen
        QVERIFY(qobject_cast<NextScreen*>(h->activeView()));
        QCOMPARE(nameOf(h->activeView()->viewData()), QStringLiteral("Gamma"));
        // The covered list screen is destroyed some time after the push, so its end has to be
        // waited for. A kept screen would stay alive here.
        QTRY_VERIFY(list.isNull());
        h->pressBackKey();
        auto* again = h->activeAs<BrandList>();
        QVERIFY(again);
        // The data belongs to the entry on the stack and outlives the screen object: the second
        // BrandList gets "brands" although the first one is gone.
        QCOMPARE(again->viewData().toString(), QStringLiteral("brands"));
        QCOMPARE(g_log, QStringList({"List:created", "List:stage", "List:first", "List:active", "List:inactive",
                                     "List:removed", "List:created", "List:stage", "List:first", "List:active"}));
        QVERIFY(again->listensForTaps()); // the new object listens again
    }

    void tapLeadsToTheNextScreen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("nextNext");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("data");
        // The shortcut needs both exactly one child and a nextNextView. Then the child itself
        // becomes the data of the new screen, here "Alpha One" and not "Alpha". The other rows
        // each miss one of the two conditions.
        QTest::newRow("one child: the child") << 0 << true << "ChildScreen"
                                              << "Alpha One";
        QTest::newRow("one child, no nextNextView: the item") << 0 << false << "NextScreen"
                                                              << "Alpha";
        QTest::newRow("two children: the item") << 1 << true << "NextScreen"
                                                << "Beta";
        QTest::newRow("no children: the item") << 2 << true << "NextScreen"
                                               << "Gamma";
    }
    void tapLeadsToTheNextScreen()
    {
        QFETCH(int, row);
        QFETCH(bool, nextNext);
        QFETCH(QString, screen);
        QFETCH(QString, data);
        start();
        auto* list = h->push<BrandList>();
        if (!nextNext)
            list->setNextNextView({});
        // The handler is called with a row number directly, so no slide-in has to be waited for.
        list->list_clickHandler(row);
        QCOMPARE(h->navigator()->activeView()->viewClassName(), screen);
        QCOMPARE(nameOf(h->activeView()->viewData()), data);
    }

    void rowsComeFromTheItemRenderer()
    {
        start();
        auto* list = h->push<BrandList>();
        QVERIFY(h->find(QStringLiteral("rowLabel"))); // without a renderer: the item's name
        // The renderer arrives after the first rows were made and does not rebuild them. The row
        // is created as a child of its cell, which owns it, and its object name is what the checks
        // below search for.
        list->setItemRenderer([](const QVariant& item, QQuickItem* cell) {
            auto* row = new QQuickItem(cell);
            row->setObjectName(QStringLiteral("row ") + nameOf(item));
            row->setHeight(80);
            return row;
        });
        BrandList::s_brands->replace(1, record(QStringLiteral("Beta"))); // a replaced item: its row is made again
        BrandList::s_brands->append(record(QStringLiteral("Delta")));    // a new item: a new row
        QTRY_VERIFY(h->find(QStringLiteral("row Beta")));
        QTRY_VERIFY(h->find(QStringLiteral("row Delta")));
        // Checked only after Beta and Delta have appeared; before that, a missing row would prove
        // nothing.
        QVERIFY(!h->find(QStringLiteral("row Alpha"))); // cells not touched keep their rows
        auto* row = h->find(QStringLiteral("row Beta"));
        // The cell takes its height from the row, 80, while the row takes its width from the list
        // although the renderer sets none.
        QCOMPARE(row->parentItem()->height(), 80.0);
        QCOMPARE(row->width(), list->list()->width());
    }

    void rowWithoutARendererShowsItsNameAsPlainText()
    {
        // A name from the server that looks like markup is shown as it stands, tags and all.
        const QString name = QStringLiteral("<b>Alpha</b> &amp; <i>Beta</i>");
        // Replaced before the screen is pushed, so the row is built from this name from the start.
        BrandList::s_brands->replace(0, record(name));
        start();
        h->push<BrandList>();
        auto* label = h->find(QStringLiteral("rowLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), name);
        // The text property holds the raw string even if the label interprets it, so the width is
        // measured too. Interpreted markup would lose its tags and come out much narrower than the
        // full string; the factor 0.9 leaves room for small differences in font metrics.
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        QVERIFY2(label->implicitWidth() >= 0.9 * metrics.horizontalAdvance(name),
                 qPrintable(QStringLiteral("rendered %1 wide").arg(label->implicitWidth())));
    }

    void oneListObjectPushesOnce()
    {
        start();
        auto* list = h->push<BrandList>();
        // Remembered so that it can be restored after the taps that must have no effect.
        const ViewClass next = list->nextView();
        list->setNextView({});
        list->list_clickHandler(2); // no nextView: nothing, still listening
        QCOMPARE(h->navigator()->length(), 2);
        QVERIFY(list->listensForTaps());
        list->setNextView(next);
        list->list_clickHandler(-1); // no selected item: nothing
        QCOMPARE(h->navigator()->length(), 2);
        // The first tap with both a target and an item: the stack grows from 2 to 3 and the list
        // stops listening. The taps that led nowhere must not have used up this one chance.
        list->list_clickHandler(2);
        QCOMPARE(h->navigator()->length(), 3);
        QVERIFY(!list->listensForTaps());
        list->list_clickHandler(1); // the second tap of the same object
        QCOMPARE(h->navigator()->length(), 3);
    }

    void slideInStart_data()
    {
        QTest::addColumn<int>("items"); // -1: no list at all
        QTest::addColumn<QString>("os");
        QTest::addColumn<qreal>("start");
        // The start lies 100 above the final place for each item: 7 items give -700 and 2 give
        // -200. iOS 7 uses a fixed -50 whatever the count, while iOS 6.1 still goes by the items.
        QTest::newRow("7 items: -700") << 7 << "linux 3.4" << -700.0;
        QTest::newRow("iOS 7: -50") << 7 << "iphone os 7.0 iphone5,2" << -50.0;
        QTest::newRow("iOS 6.1: by the items") << 2 << "iphone os 6.1 iphone4,1" << -200.0;
        QTest::newRow("empty: 0") << 0 << "linux 3.4" << 0.0;
        // A missing list must behave like an empty one. The list item still exists and its slide
        // starts at 0.
        QTest::newRow("no list yet: 0") << -1 << "linux 3.4" << 0.0;
    }
    void slideInStart()
    {
        QFETCH(int, items);
        QFETCH(QString, os);
        QFETCH(qreal, start);
        DeviceFactsScope scope({os, QStringLiteral("X 1"), 160, 480, 800});
        QVariantList content;
        for (int i = 0; i < items; ++i)
            content << record(QStringLiteral("item %1").arg(i));
        // Replaces the list from init(). With -1 the loop above adds nothing and the screen gets a
        // null pointer, which is not the same as an empty list.
        BrandList::s_brands = items < 0 ? ListPtr() : ObservableList::create(content);
        // The fetched column is also called start and hides the method of that name, hence the
        // this.
        this->start();
        auto* list = h->push<BrandList>();
        QVERIFY(list->list());
        QCOMPARE(list->list()->parentItem(), list);
        // The start value is read from the animation and not from y, which may already have moved.
        QCOMPARE(list->moveEffect()->startValue().toReal(), start);
        QCOMPARE(list->moveEffect()->endValue().toReal(), 0.0);
        QCOMPARE(list->list()->height(), list->height());
        QTRY_COMPARE(list->list()->y(), 0.0);
    }

    // The columns viewState and appState hold two separate results: the state the screen takes for
    // itself and the state left on the application, which is "normal" at the start.
    void stateHook_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QString>("newState");
        QTest::addColumn<QString>("viewState");
        QTest::addColumn<QString>("appState");
        // At density 160 this screen turns to landscape even when told "portrait", and the
        // application keeps its state. The row with density 200 has the same pixels but passes
        // "landscape" on to the application.
        QTest::newRow("android 1280x800@160, portrait: landscape, app unchanged")
            << "linux 3.4" << QSize(1280, 800) << 160.0 << "portrait"
            << "landscape"
            << "normal";
        QTest::newRow("android 1280x800@160, landscape: app unchanged")
            << "linux 3.4" << QSize(1280, 800) << 160.0 << "landscape"
            << "landscape"
            << "normal";
        QTest::newRow("android 1280x800@200 follows") << "linux 3.4" << QSize(1280, 800) << 200.0 << "landscape"
                                                      << "landscape"
                                                      << "landscape";
        QTest::newRow("ipad landscape: app unchanged")
            << "ipad os 7.0 ipad3,4" << QSize(1536, 2048) << 264.0 << "landscape"
            << "landscape"
            << "normal";
        QTest::newRow("ipad portrait") << "ipad os 7.0 ipad3,4" << QSize(1536, 2048) << 264.0 << "portrait"
                                       << "portrait"
                                       << "portrait";
        QTest::newRow("phone landscape") << "linux 3.4" << QSize(480, 800) << 240.0 << "landscape"
                                         << "landscape"
                                         << "landscape";
        // The screen has no state called "normal" of its own here and shows it as portrait.
        QTest::newRow("phone normal: portrait") << "linux 3.4" << QSize(480, 800) << 240.0 << "normal"
                                                << "portrait"
                                                << "normal";
    }
    void stateHook()
    {
        QFETCH(QString, os);
        QFETCH(QSize, screen);
        QFETCH(qreal, dpi);
        QFETCH(QString, newState);
        DeviceFactsScope scope({os, QStringLiteral("X 1"), dpi, screen.width(), screen.height()});
        start();
        auto* view = h->push<KeptScreen>();
        view->stateChanged(QStringLiteral("portrait"), newState, true);
        // QTEST looks up the expected value in the named column itself, so these two columns are
        // not fetched above.
        QTEST(view->viewState(), "viewState");
        QTEST(h->application()->currentState(), "appState");
    }

    void stageEntryLocksTheAspectRatio_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<bool>("landscape");
        // 2560 / 264 = 9.7 inches is a tablet and locks to landscape. The phone below has about
        // 1469 / 320 = 4.6 inches and locks to portrait.
        QTest::newRow("9.7 inch: landscape") << QSize(1536, 2048) << 264.0 << true;
        QTest::newRow("4.6 inch: portrait") << QSize(720, 1280) << 320.0 << false;
    }
    void stageEntryLocksTheAspectRatio()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, dpi);
        QFETCH(bool, landscape);
        DeviceFactsScope scope(DeviceFactsScope::android(screen.width(), screen.height(), dpi));
        start();
        const auto expected = landscape ? Stage::AspectRatio::Landscape : Stage::AspectRatio::Portrait;
        h->push<KeptScreen>();
        QCOMPARE(Stage::instance().aspectRatio(), expected);
        // isTablet() stays false until tablet() has run, so a true here also shows that entering
        // the stage worked out the tablet flag.
        QCOMPARE(ApplicationManager::isTablet(), landscape);
        h->push<NextScreen>();
        Stage::instance().setAspectRatio(Stage::AspectRatio::Any); // as a picture screen would
        // Read after the change to Any, so that only requests made by the return are counted.
        // Exactly one is expected.
        const int before = Stage::instance().aspectRatioRequests();
        h->pressBackKey();
        QCOMPARE(Stage::instance().aspectRatio(), expected); // the screen returned to locks again
        QCOMPARE(Stage::instance().aspectRatioRequests(), before + 1);
    }

    void mainGroupFadesInAtTheFirstActivationOnly()
    {
        start();
        auto* plain = h->push<KeptScreen>();
        QVERIFY(!plain->fadeEffect()); // no mainGroup, no fade
        auto* screen = h->push<GroupScreen>();
        QVERIFY(screen->mainGroup());
        QPropertyAnimation* fade = screen->fadeEffect();
        QVERIFY(fade);
        QCOMPARE(fade->startValue().toReal(), 0.0);
        QCOMPARE(fade->endValue().toReal(), 1.0);
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        QTRY_COMPARE(screen->mainGroup()->opacity(), 1.0);
        h->push<NextScreen>();
        h->pressBackKey();
        // The same animation object as before, and stopped: coming back must neither create nor
        // restart a fade, or the screen would flash from 0 each time.
        QCOMPARE(screen->fadeEffect(), fade);
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(screen->mainGroup()->opacity(), 1.0);
    }

    void searchFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty: every item") << "" << QStringList{"BMW X5", "Audi A4", "bmw i3"};
        QTest::newRow("small letters find capitals") << "bmw" << QStringList{"BMW X5", "bmw i3"};
        // The query is a regular expression that ignores case: "^a" finds only the name that
        // begins with A, not the A in the middle of another.
        QTest::newRow("a pattern") << "^a" << QStringList{"Audi A4"};
        // An open bracket makes the pattern invalid, so the text is searched for as it stands. No
        // name contains "x5(", so nothing is shown; falling back to no filter would show three
        // items.
        QTest::newRow("not a pattern: literal") << "x5(" << QStringList{};
    }
    void searchFilter()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        start();
        auto* view = h->push<KeptScreen>();
        auto list = ObservableList::create({record("BMW X5"), record("Audi A4"), record("bmw i3")});
        QQuickItem input;
        // The view reads the query from a property called "text", so a plain item carrying that
        // property can stand in for an input field.
        input.setProperty("text", query);
        view->setDataProviderSearch(list);
        view->setSearchTextInput(&input);
        // The query is compared with the text this function returns for an item.
        view->setCompareLabelFunction([](const QVariant& item) { return nameOf(item); });
        view->refreshDataProvider();
        QStringList names;
        for (const auto& item : list->items())
            names << nameOf(item);
        QCOMPARE(names, shown);
        // The filter is installed under its own id even for the empty query, which lets each item
        // through.
        QCOMPARE(list->filterId(), AbstractView::kSearchFilterId);
    }

    void popFromAnEntryHookRunsAfterIt_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("stack");
        for (const char* hook : {"created", "stage", "first"}) {
            // Each of the three hooks is paired with both operations, six rows in all. popView
            // takes away only the HookScreen, popToFirstView the KeptScreen as well.
            QTest::addRow("%s, popView", hook) << hook << "popView" << QStringList{"Start", "KeptScreen"};
            QTest::addRow("%s, popToFirstView", hook) << hook << "popToFirstView" << QStringList{"Start"};
        }
    }
    void popFromAnEntryHookRunsAfterIt()
    {
        QFETCH(QString, hook);
        QFETCH(QString, operation);
        QFETCH(QStringList, stack);
        start();
        h->push<KeptScreen>();
        g_log.clear();
        ApplicationManager::pushView(ViewClass::of<HookScreen>(), QStringList{hook, operation});
        // Read before the event loop runs again: the pop was requested during the push, but the
        // screen is still on the stack. Popping at once would remove a screen whose entry is not
        // finished.
        QCOMPARE(h->navigator()->stackNames(), (QStringList{"Start", "KeptScreen", "HookScreen"}));
        QTRY_COMPARE(h->navigator()->stackNames(), stack);
        // The screen was brought up completely before it went.
        const QStringList hooks = g_log.filter(QStringLiteral("Hook:"));
        // "Hook:active" comes after the hook that asked and before "Hook:removed", whichever hook
        // it was. The filter drops the entries of the KeptScreen, which is activated again by
        // popView.
        QCOMPARE(hooks, (QStringList{"Hook:created", "Hook:stage", "Hook:first", "Hook:active", "Hook:removed"}));
    }

    void pushesFromOneScreenOpenOneScreen_data()
    {
        QTest::addColumn<bool>("fromHook");
        QTest::newRow("a double tap on an active screen") << false;
        QTest::newRow("two pushes from the first activation") << true;
    }
    void pushesFromOneScreenOpenOneScreen()
    {
        QFETCH(bool, fromHook);
        start();
        QPointer<AbstractView> screen;
        if (fromHook) {
            ApplicationManager::pushView(ViewClass::of<HookScreen>(),
                                         QStringList{QStringLiteral("first"), QStringLiteral("push twice")});
            // Index 0 is the start screen, so 1 is the HookScreen just pushed.
            screen = qobject_cast<AbstractView*>(h->navigator()->viewAt(1));
        } else {
            screen = h->push<KeptScreen>();
            screen->pushView(ViewClass::of<NextScreen>()); // both taps within one turn of the event loop
            screen->pushView(ViewClass::of<NextScreen>());
        }
        QVERIFY(screen);
        QTRY_COMPARE(h->navigator()->length(), 3);
        QCoreApplication::processEvents(); // a second push would have run by now
        // The first two names are skipped, as the second differs between the rows. What is left
        // must be exactly one NextScreen.
        QCOMPARE(h->navigator()->stackNames().mid(2), QStringList{"NextScreen"});

        // Shown again, it pushes again.
        ApplicationManager::popView();
        QCOMPARE(h->activeView(), screen.data());
        // The block on further pushes ends when the screen is active again. A push from an active
        // screen takes effect at once, so no wait is needed before the check.
        screen->pushView(ViewClass::of<ChildScreen>());
        QCOMPARE(h->navigator()->stackNames().mid(2), QStringList{"ChildScreen"});
    }

    void coveredScreenIgnoresItsLatePush()
    {
        start();
        auto* first = h->push<KeptScreen>();
        h->push<NextScreen>();
        first->pushView(ViewClass::of<ChildScreen>()); // a late answer of the covered screen
        // Gives a postponed push the chance to run, so that the unchanged stack means it was
        // ignored and not merely delayed.
        QCoreApplication::processEvents();
        QCOMPARE(h->navigator()->stackNames(), (QStringList{"Start", "KeptScreen", "NextScreen"}));
    }

    void lateAnswersNeverPopSomebodyElsesScreen()
    {
        start();
        auto* first = h->push<KeptScreen>();
        QPointer<NextScreen> covering = h->push<NextScreen>();
        first->popView(); // covered: its late answer must not pop the screen above it
        QCOMPARE(h->navigator()->length(), 3);
        ApplicationManager::popView();
        // The object is still there because its deletion waits for the event loop. The three calls
        // below rely on that, so nothing that runs the loop may come between them and the pop.
        QVERIFY(covering);   // removed, deleted later
        covering->popView(); // a reply that arrives after its screen was popped
        covering->popToFirstView();
        covering->pushView(ViewClass::of<NextScreen>());
        // Start and KeptScreen remain: neither the pops nor the push of the removed screen reached
        // the navigator.
        QCOMPARE(h->navigator()->length(), 2);
        bool fired = false;
        // The screen is the timer's context object, and Qt drops the call when that object is
        // destroyed before the 50 ms are over.
        QTimer::singleShot(50, covering.data(), [&fired] { fired = true; });
        // A slightly longer timer started after it, on an object that stays: when it has fired, the screen's would
        // have too.
        QObject witness;
        bool witnessFired = false;
        QTimer::singleShot(60, &witness, [&witnessFired] { witnessFired = true; });
        QTRY_VERIFY(covering.isNull());
        QTRY_VERIFY(witnessFired);
        QVERIFY(!fired); // bound to the screen: dropped with it
    }
};

QTEST_MAIN(ScreenBasesTest)
#include "tst_screenbases.moc"
