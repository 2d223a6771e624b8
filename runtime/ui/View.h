#pragma once

// A screen of the view navigator: a title, its own action-bar content (or the navigator's default), the data
// object it was pushed with, a destruction policy, and hooks that the navigator calls itself, always in this
// order:
//
//   onCreationComplete()   once per object, right after it was made and its layout built
//   onAddedToStage()       each time it becomes the top screen
//   onFirstActivation()    once per object, at its first activation
//   onActivated()          each time it becomes the active screen
//   onDeactivated()        each time another screen covers it or it is popped
//   onRemoved()            once, when it leaves the stack (popped, or destroyed while covered)
//
// The framework's screen base (velmora::views::AbstractView) builds on this; app screens derive from that.
// A screen's state ("portrait" / "landscape") is viewState (a layout with States binds `state: view.viewState`);
// the navigator hands orientation changes to onOrientationChanged().

#include "runtime/ui/LayoutItem.h"

#include <QList>
#include <QPointer>
#include <QVariant>

namespace runtime::ui {

class ViewNavigator;

class View : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY actionBarVisibleChanged)
    Q_PROPERTY(QString viewClassName READ viewClassName CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString viewState READ viewState NOTIFY viewStateChanged)
public:
    enum class DestructionPolicy {
        Never, // kept alive, with its fields, while other screens cover it
        Auto   // destroyed when covered; made again from its class and data when shown again
    };

    explicit View(QQuickItem* parent = nullptr);
    ~View() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    // The action bar's left and right content while this screen is active. Until set, the navigator's
    // defaults show (the app's back and home buttons).
    void setNavigationContent(const QList<QQuickItem*>& items);
    void setActionContent(const QList<QQuickItem*>& items);
    bool hasNavigationContent() const { return m_hasNavigationContent; }
    bool hasActionContent() const { return m_hasActionContent; }
    QList<QQuickItem*> navigationContent() const;
    QList<QQuickItem*> actionContent() const;

    // What the screen was pushed with.
    QVariant viewData() const { return m_data; }
    QVariant context() const { return m_context; }
    QString viewClassName() const { return m_className; }

    DestructionPolicy destructionPolicy() const { return m_policy; }
    void setDestructionPolicy(DestructionPolicy policy) { m_policy = policy; }

    ViewNavigator* navigator() const;
    bool isActive() const { return m_active; }
    // True while the navigator brings the screen to the top: from its creation or stage-entry hook until it is
    // active. A push or pop it asks for meanwhile runs once the navigator has finished.
    bool isEntering() const { return m_entering; }
    // True from a push this screen asked for (markPushRequested) until it enters the stage again.
    bool isPushRequested() const { return m_pushRequested; }
    // True once the screen has left the stack; it is about to be deleted.
    bool isRemoved() const { return m_removed; }
    bool isCreationComplete() const { return m_created; }

    QString viewState() const { return m_viewState; }
    void setViewState(const QString& state);

signals:
    void titleChanged();
    void actionBarVisibleChanged();
    void actionContentChanged();
    void activeChanged();
    void viewActivated();
    void viewDeactivated();
    void viewRemoved();
    void viewStateChanged();

protected:
    virtual void onCreationComplete() {}
    virtual void onAddedToStage() {}
    virtual void onFirstActivation() {}
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    virtual void onRemoved() {}
    // The hardware back key reached the navigator while this screen is active, just before it pops.
    virtual void onBackKey() {}
    // The device turned; the default takes the new state.
    virtual void onOrientationChanged(const QString& oldState, const QString& newState);
    void markPushRequested() { m_pushRequested = true; }

private:
    friend class ViewNavigator;
    Q_DISABLE_COPY(View)

    QString m_title;
    QString m_viewState = QStringLiteral("portrait");
    bool m_actionBarVisible = true;
    QList<QPointer<QQuickItem>> m_navigationContent;
    QList<QPointer<QQuickItem>> m_actionContent;
    bool m_hasNavigationContent = false;
    bool m_hasActionContent = false;
    QVariant m_data;
    QVariant m_context;
    QString m_className;
    DestructionPolicy m_policy = DestructionPolicy::Never;
    QPointer<ViewNavigator> m_navigator;
    bool m_active = false;
    bool m_entering = false;
    bool m_pushRequested = false;
    bool m_removed = false;
    bool m_created = false;
    bool m_firstActivationDone = false;
};

} // namespace runtime::ui
