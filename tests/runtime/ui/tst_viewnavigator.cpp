/*
 * Drives a ViewNavigator through pushes, pops, back keys, slides and turns, and checks the order
 * in which it calls the screens' hooks. Each screen is a Probe that appends its hooks to the
 * shared g_log, so a test clears the log just before the step it looks at and then compares the
 * whole sequence. Animations are off by default, which makes most results visible right after the
 * call. Where the navigator puts work off, such as destroying a screen or a push made inside a
 * hook, the test waits with QTRY.
 */
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/PlaceholderView.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewNavigator.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace runtime::ui;

namespace {

// Shared by all probes so that hooks of different screens stand in one sequence; init() empties it
// for each test.
QStringList g_log;

// A screen that writes every hook the navigator calls into g_log as "<class>:<hook>".
class Probe : public View {
public:
    explicit Probe(DestructionPolicy policy = DestructionPolicy::Never) { setDestructionPolicy(policy); }
    // When set, the probe pushes this class from inside its own first-activation hook, while the
    // navigator is still busy activating it.
    ViewClass pushOnFirstActivation;

protected:
    void onCreationComplete() override { log("created"); }
    void onAddedToStage() override { log("stage"); }
    void onFirstActivation() override
    {
        log("first");
        if (!pushOnFirstActivation.isNull())
            navigator()->pushView(pushOnFirstActivation);
    }
    void onActivated() override { log("active"); }
    void onDeactivated() override { log("inactive"); }
    void onRemoved() override { log("removed"); }
    void onBackKey() override { log("back"); }
    void onOrientationChanged(const QString& oldState, const QString& newState) override
    {
        log("turned " + newState);
        // The base method is called as well, so the override adds the log entry without replacing
        // what View does on a turn.
        View::onOrientationChanged(oldState, newState);
    }

private:
    void log(const QString& hook) { g_log << viewClassName() + QLatin1Char(':') + hook; }
};

// Screens with the policy Never: once covered they stay alive and come back as the same object.
ViewClass kept(const QString& name)
{
    return ViewClass(name, [] { return new Probe; });
}

// Screens with the policy Auto: once covered they are destroyed, and the factory makes a new one
// on the way back.
ViewClass rebuilt(const QString& name)
{
    return ViewClass(name, [] { return new Probe(View::DestructionPolicy::Auto); });
}

} // namespace

class ViewNavigatorTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QQuickWindow> m_window;
    ViewNavigator* m_nav = nullptr;

private slots:
    void init()
    {
        g_log.clear();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(480, 800);
        m_nav = new ViewNavigator(m_window->contentItem());
        m_nav->setSize({480, 800});
        m_nav->setAnimationsEnabled(false);
    }
    void cleanup()
    {
        // The navigator hangs on the window's content item, so it goes first, while that item
        // still exists.
        delete m_nav;
        m_window.reset();
    }

    void coveredScreenIsKeptAndShownAgain()
    {
        m_nav->pushView(kept("A"), 7);
        QPointer<View> a = m_nav->activeView();
        m_nav->pushView(kept("B"));
        QCOMPARE(m_nav->viewAt(0), a.data());
        QVERIFY(!a->isVisible());
        m_nav->popView();
        // B is taken off completely before A returns. A gets "stage" and "active" again but
        // neither "created" nor "first", because it is the same object.
        QCOMPARE(g_log,
                 QStringList({"A:created", "A:stage", "A:first", "A:active", "A:inactive", "B:created", "B:stage",
                              "B:first", "B:active", "B:inactive", "B:removed", "A:stage", "A:active"}));
        QCOMPARE(m_nav->activeView(), a.data());
        QCOMPARE(a->viewData().toInt(), 7);
        QVERIFY(a->isVisible());
    }

    void coveredAutoScreenIsDestroyedAndMadeAgainWithItsData()
    {
        m_nav->pushView(kept("Home"));
        m_nav->pushView(rebuilt("List"), QStringLiteral("cars"));
        QPointer<View> first = m_nav->activeView();
        m_nav->pushView(kept("Detail"));
        // The stack entry stays but its view is gone at once; the object itself may live until the
        // event loop runs, hence the QTRY below.
        QCOMPARE(m_nav->viewAt(1), nullptr);
        QTRY_VERIFY(first.isNull());
        g_log.clear();
        m_nav->popView();
        // The new List object runs through all its hooks, "first" included, unlike a kept screen.
        // Its data, "cars", is held by the navigator and handed to the new object.
        QCOMPARE(g_log, QStringList({"Detail:inactive", "Detail:removed", "List:created", "List:stage", "List:first",
                                     "List:active"}));
        QVERIFY(m_nav->activeView());
        QCOMPARE(m_nav->activeView()->viewData().toString(), QStringLiteral("cars"));
        QCOMPARE(m_nav->stackNames(), QStringList({"Home", "List"}));
    }

    void popToFirstViewRemovesEveryScreenAbove()
    {
        m_nav->pushView(kept("A"));
        m_nav->pushView(kept("B"));
        QPointer<View> b = m_nav->activeView();
        m_nav->pushView(kept("C"));
        g_log.clear();
        m_nav->popToFirstView();
        // B was already covered, so it gets "removed" without a second "inactive"; A is activated
        // once, after both are gone.
        QCOMPARE(g_log, QStringList({"C:inactive", "C:removed", "B:removed", "A:stage", "A:active"}));
        QCOMPARE(m_nav->length(), 1);
        // The policy Never only protects a covered screen; one that leaves the stack is destroyed
        // all the same.
        QTRY_VERIFY(b.isNull());
    }

    void firstScreenIsNeverPopped()
    {
        m_nav->pushView(kept("A"));
        QSignalSpy first(m_nav, &ViewNavigator::backKeyOnFirstView);
        // With one screen both pops do nothing, and only the back key emits backKeyOnFirstView,
        // hence a count of one.
        m_nav->popView();
        m_nav->popToFirstView();
        m_nav->backKeyPressed();
        QCOMPARE(m_nav->length(), 1);
        QCOMPARE(first.count(), 1);
        m_nav->pushView(kept("B"));
        g_log.clear();
        m_nav->backKeyPressed();
        // The screen hears of the key first. The probe's hook only logs, so the pop that brings
        // the length back to 1 is the navigator's own work.
        QCOMPARE(g_log.first(), QStringLiteral("B:back"));
        QCOMPARE(m_nav->length(), 1);
    }

    void pushFromInsideAHookRunsAfterIt()
    {
        m_nav->pushView(kept("A"));
        m_nav->pushView(ViewClass(QStringLiteral("Gate"), [] {
            auto* gate = new Probe;
            gate->pushOnFirstActivation = kept("Target");
            return gate;
        }));
        // The push asked for inside the hook has not happened yet: only A and Gate are on the
        // stack until the event loop runs.
        QCOMPARE(m_nav->length(), 2);
        QTRY_COMPARE(m_nav->length(), 3);
        // Gate finishes its own activation before it is covered; running the push at once would
        // put Target's hooks between "Gate:first" and "Gate:active".
        QCOMPARE(g_log.mid(g_log.indexOf("Gate:first")),
                 QStringList({"Gate:first", "Gate:active", "Gate:inactive", "Target:created", "Target:stage",
                              "Target:first", "Target:active"}));
    }

    void unknownClassesResolveToAPlaceholderWithTheirName()
    {
        const ViewClass unknown = ViewClass::named(QStringLiteral("RentACar"));
        QVERIFY(unknown.isPlaceholder());
        m_nav->pushView(unknown);
        auto* placeholder = qobject_cast<PlaceholderView*>(m_nav->activeView());
        QVERIFY(placeholder);
        QCOMPARE(placeholder->title(), QStringLiteral("RentACar"));
        QCOMPARE(placeholder->childProperty("placeholderLabel", "text").toString(), QStringLiteral("RentACar"));
        QCOMPARE(m_nav->actionBar()->title(), QStringLiteral("RentACar"));

        ViewClass::registerFactory(QStringLiteral("Built"), [] { return new Probe; });
        // The same lookup by name gives the real class once a factory is registered under it.
        QVERIFY(!ViewClass::named(QStringLiteral("Built")).isPlaceholder());
        QCOMPARE(ViewClass::shortName("qor::views::Settings"), QStringLiteral("Settings"));
    }

    void actionBarShowsDefaultOrOwnContentAndHides()
    {
        QQuickItem back, home, own;
        m_nav->setDefaultNavigationContent({&back});
        m_nav->setDefaultActionContent({&home});
        m_nav->pushView(kept("A"));
        QCOMPARE(m_nav->actionBar()->navigationContent(), QList<QQuickItem*>{&back});
        QCOMPARE(m_nav->actionBar()->actionContent(), QList<QQuickItem*>{&home});
        QVERIFY(back.parentItem());
        // The viewport starts right below the bar while the bar is shown.
        QCOMPARE(m_nav->viewport()->y(), m_nav->actionBar()->height());

        m_nav->pushView(ViewClass(QStringLiteral("Own"), [&own] {
            auto* view = new Probe;
            view->setActionContent({&own});
            view->setActionBarVisible(false);
            return view;
        }));
        QCOMPARE(m_nav->actionBar()->actionContent(), QList<QQuickItem*>{&own});
        // The default item is taken out of the scene while a screen shows content of its own;
        // popping that screen puts it back.
        QVERIFY(!home.parentItem());
        QVERIFY(!m_nav->actionBar()->isVisible());
        // With the bar hidden the viewport moves up to 0 and the screen gets the full 800 of the
        // window's height.
        QCOMPARE(m_nav->viewport()->y(), 0.0);
        QCOMPARE(m_nav->activeView()->height(), 800.0);
        m_nav->popView();
        QCOMPARE(m_nav->actionBar()->actionContent(), QList<QQuickItem*>{&home});
        // The bar must give the items back before the test's stack objects go.
        m_nav->actionBar()->setNavigationContent({});
        m_nav->actionBar()->setActionContent({});
    }

    void titleFromTheServerIsShownAsPlainText()
    {
        // A title taken from a record that looks like markup is shown as it stands, tags and all.
        const QString title = QStringLiteral("<b>Brand</b> &amp; <i>Model</i>");
        m_nav->pushView(ViewClass(QStringLiteral("Titled"), [title] {
            auto* view = new Probe;
            view->setTitle(title);
            return view;
        }));
        auto* label = m_nav->actionBar()->child(QStringLiteral("titleDisplay"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), title);
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        // The text property would be equal even if the label interpreted the markup, so the width
        // is measured too: rendered as rich text only "Brand & Model" would show, far narrower
        // than the full string. The factor 0.9 leaves room for small differences in measuring.
        QVERIFY2(label->implicitWidth() >= 0.9 * metrics.horizontalAdvance(title),
                 qPrintable(QStringLiteral("rendered %1 wide").arg(label->implicitWidth())));
    }

    void slideEndsWithTheNewScreenInPlace()
    {
        m_nav->setAnimationsEnabled(true);
        m_nav->pushView(kept("A"));
        QVERIFY(!m_nav->isTransitioning()); // nothing to slide from
        QPointer<View> a = m_nav->activeView();
        m_nav->pushView(kept("B"));
        QVERIFY(m_nav->isTransitioning());
        QCOMPARE(g_log.last(), QStringLiteral("B:active")); // hooks never wait for the picture
        // The old screen stays visible during the slide and is hidden only when it ends.
        QVERIFY(a->isVisible());
        QTRY_VERIFY(!m_nav->isTransitioning());
        QVERIFY(!a->isVisible());
        QCOMPARE(m_nav->activeView()->position(), QPointF(0, 0));

        QPointer<View> b = m_nav->activeView();
        m_nav->popView(ViewTransition::fade());
        QVERIFY(m_nav->isTransitioning());
        // Cuts the fade short; the returning screen must end fully opaque and visible, not stuck
        // at a halfway opacity.
        m_nav->finishTransition();
        QCOMPARE(a->opacity(), 1.0);
        QVERIFY(a->isVisible());
        QTRY_VERIFY(b.isNull());
    }

    void aNewPushEndsARunningSlide()
    {
        m_nav->setAnimationsEnabled(true);
        m_nav->pushView(kept("A"));
        m_nav->pushView(kept("B"));
        QPointer<View> b = m_nav->activeView();
        m_nav->pushView(kept("C"), {}, {},
                        ViewTransition::slide(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover));
        // A would normally be hidden when B's slide ends. That it is hidden already, with B at its
        // resting place, shows the first slide was completed before the second began.
        QVERIFY(!m_nav->viewAt(0)->isVisible());
        QCOMPARE(b->position(), QPointF(0, 0));
        QTRY_VERIFY(!m_nav->isTransitioning());
        QVERIFY(!b->isVisible());
    }

    void turningTheDeviceReachesTheActiveScreen()
    {
        m_nav->pushView(kept("A"));
        QCOMPARE(m_nav->activeView()->viewState(), QStringLiteral("portrait"));
        // Wider than high counts as landscape, so swapping 480 x 800 for 800 x 480 is a turn.
        m_nav->setSize({800, 480});
        QCOMPARE(m_nav->orientation(), QStringLiteral("landscape"));
        QCOMPARE(g_log.last(), QStringLiteral("A:turned landscape"));
        // A screen pushed while turned starts turned.
        m_nav->pushView(kept("B"));
        QVERIFY(g_log.contains(QStringLiteral("B:turned landscape")));
        QCOMPARE(m_nav->activeView()->viewState(), QStringLiteral("landscape"));
    }

    void manualTimerFiresAtItsInterval()
    {
        ManualOneShotTimer timer;
        QSignalSpy fired(&timer, &OneShotTimer::timeout);
        timer.start(1000);
        // Time moves only through advance(): 999 is one short of the interval, and one more makes
        // 1000 and fires. The later 5000 adds nothing, as the timer stops after its single shot.
        timer.advance(999);
        QCOMPARE(fired.count(), 0);
        timer.advance(1);
        QCOMPARE(fired.count(), 1);
        timer.advance(5000);
        QCOMPARE(fired.count(), 1);
        QVERIFY(!timer.isActive());
    }
};

QTEST_MAIN(ViewNavigatorTest)
#include "tst_viewnavigator.moc"
