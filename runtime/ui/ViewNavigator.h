#pragma once

// The stack of full-screen screens under an action bar.
//
//   navigator->pushView(ViewClass::of<Settings>(), data);             // default slide to the left
//   navigator->pushView(ViewClass::named("Information"), data, {},
//                       ViewTransition::slide(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover));
//   navigator->popView();
//   navigator->popToFirstView();
//   navigator->setAnimationsEnabled(false);                          // tests: every change is immediate
//
// The navigator calls each screen's hooks itself, synchronously inside push and pop, in the order View.h gives;
// animations only move pictures and never delay a hook. A covered screen with destruction policy Auto is
// destroyed (its removal hook runs) and made again from its class and data when it is shown again.
// A push or pop asked for from inside a hook runs right after the current one has finished.

#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewTransition.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <functional>

class QAbstractAnimation;

namespace runtime::ui {

class ActionBar;
class View;

class ViewNavigator : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(QString orientation READ orientation NOTIFY orientationChanged)
public:
    explicit ViewNavigator(QQuickItem* parent = nullptr);
    ~ViewNavigator() override;

    void pushView(const ViewClass& viewClass, const QVariant& data = {}, const QVariant& context = {},
                  const ViewTransition& transition = {});
    // Pops the top screen; the first screen is never popped.
    void popView(const ViewTransition& transition = {});
    void popToFirstView(const ViewTransition& transition = {});
    // The hardware back key's default: tells the active screen, then pops one screen. On the first screen
    // nothing is popped and backKeyOnFirstView() is sent.
    void backKeyPressed();

    View* activeView() const;
    int length() const { return int(m_stack.size()); }
    // The class names of the stack, first screen first.
    QStringList stackNames() const;
    // The live screen object at a stack position (null for a destroyed Auto screen or a bad index).
    View* viewAt(int index) const;
    ActionBar* actionBar() const { return m_actionBar; }
    QQuickItem* viewport() const { return m_viewport; }

    // The action-bar content of screens that set none of their own.
    void setDefaultNavigationContent(const QList<QQuickItem*>& items);
    void setDefaultActionContent(const QList<QQuickItem*>& items);

    void setAnimationsEnabled(bool enabled) { m_animationsEnabled = enabled; }
    bool animationsEnabled() const { return m_animationsEnabled; }
    bool isTransitioning() const;
    // Jumps a running transition to its end.
    void finishTransition();

    // "landscape" when wider than tall, else "portrait".
    QString orientation() const;

signals:
    void activeViewChanged();
    void lengthChanged();
    void orientationChanged();
    void transitionFinished();
    void backKeyOnFirstView();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ViewNavigator)

    struct Entry {
        ViewClass viewClass;
        QVariant data;
        QVariant context;
        QPointer<View> view;
    };
    struct Cleanup {
        QPointer<View> incoming;
        QPointer<View> outgoing;
        bool discardOutgoing = false;
    };

    bool deferIfBusy(std::function<void()> operation);
    // Pops screens until `depth` remain (at least one): covered ones go without being shown again, the new top is
    // activated.
    void popDownTo(int depth, const ViewTransition& transition);
    View* instantiate(Entry& entry);
    void enter(Entry& entry);
    void leave(View* view);
    void remove(View* view);
    void discard(View* view);
    void show(View* outgoing, View* incoming, ViewTransition transition, bool pop, bool discardOutgoing);
    void runCleanup();
    void layoutChildren();
    void updateActionBar();
    void emitChanges(int oldLength, View* oldActive);

    QList<Entry> m_stack;
    ActionBar* m_actionBar = nullptr;
    QQuickItem* m_viewport = nullptr;
    QList<QPointer<QQuickItem>> m_defaultNavigation;
    QList<QPointer<QQuickItem>> m_defaultAction;
    QPointer<QAbstractAnimation> m_transition;
    Cleanup m_cleanup;
    bool m_animationsEnabled = true;
    bool m_busy = false;
    QString m_orientation = QStringLiteral("portrait");
};

} // namespace runtime::ui
