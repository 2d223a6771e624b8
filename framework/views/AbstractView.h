#pragma once

// The base of every screen of the app: a navigator screen with the states "portrait" and "landscape", kept alive
// while others cover it (destruction policy Never), push and pop forwarded to ApplicationManager, a fade-in of
// its `mainGroup` at the first activation, an orientation lock at each entry to the stage, and a state hook that
// keeps the application's background in step.
//
//   class Settings : public velmora::views::AbstractView {
//       Q_OBJECT
//   public:
//       explicit Settings(QQuickItem* parent = nullptr);   // setTitle("MY ACCOUNT"), fields
//       Q_INVOKABLE void logout_clickHandler();
//   protected:
//       QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Settings.ui.qml"); }
//       void layoutReady() override { AbstractView::layoutReady(); ... child("logout") ... }
//       void creationCompleteHandler() override;   // once, when made
//       void viewActivateHandler() override;       // once, at the first activation (call the base first)
//   };
//   pushView(ViewClass::of<Settings>(), data);     // from another screen
//
// The layout's item named "mainGroup" (if any) is the screen's content group. A screen that has left the stack
// (or is covered) ignores popView, popToFirstView and pushView, so a late answer never pops somebody else's
// screen. Once a screen has asked for a push it ignores further pushes until it is shown again (a double tap
// opens one screen). Push and pop asked for from the creation, stage-entry or first-activation hook run right
// after the navigator has brought the screen up, in the order asked.
//
// A screen binds every callback it hands out for later to itself, passed as itself (a guarded callback,
// runtime/core/GuardedCallback.h): `ResultHandler(this, [this](const QVariant& r) { ... })`. Such a callback is
// dropped once the screen has left the navigator, so its handlers need no check that it is still on the stack.

#include "runtime/collections/ObservableList.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewClass.h"
#include "runtime/ui/ViewTransition.h"

#include <QPointer>

#include <functional>
#include <QtQml/qqmlregistration.h>

class QPropertyAnimation;

namespace velmora::views {

class AbstractView : public runtime::ui::View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showIndactorOnPush READ showIndactorOnPush WRITE setShowIndactorOnPush)
public:
    using CompareLabelFunction = std::function<QString(const QVariant& item)>;
    static inline const QString kSearchFilterId = QStringLiteral("velmora.views.AbstractView.search");
    static constexpr int kFadeDuration = 500;

    explicit AbstractView(QQuickItem* parent = nullptr);
    ~AbstractView() override;

    // ---- navigation ----
    virtual void pushView(const runtime::ui::ViewClass& viewClass, const QVariant& data = {},
                          const QVariant& context = {}, const runtime::ui::ViewTransition& transition = {});
    virtual void popView(const runtime::ui::ViewTransition& transition = {});
    virtual void popToFirstView();
    // Active, or being brought up by the navigator (its entry hooks are running): it may push and pop.
    bool isOnTop() const;

    bool showIndactorOnPush() const { return m_showIndactorOnPush; }
    void setShowIndactorOnPush(bool show) { m_showIndactorOnPush = show; }

    // ---- content group ----
    QQuickItem* mainGroup() const { return m_mainGroup; }
    void setMainGroup(QQuickItem* group) { m_mainGroup = group; }
    QPropertyAnimation* fadeEffect() const { return m_fadeEffect; }

    // ---- state hook ----
    // Hands the state on to the screen (with the device rules) and then to ApplicationManager::changeState.
    virtual void stateChanged(const QString& oldState, const QString& newState, bool recursive);

    // ---- search filter ----
    runtime::collections::ListPtr dataProviderSearch() const { return m_dataProviderSearch; }
    void setDataProviderSearch(const runtime::collections::ListPtr& list) { m_dataProviderSearch = list; }
    QQuickItem* searchTextInput() const { return m_searchTextInput; }
    void setSearchTextInput(QQuickItem* input) { m_searchTextInput = input; }
    void setCompareLabelFunction(CompareLabelFunction function) { m_compareLabelFunction = std::move(function); }
    // Installs the search filter on dataProviderSearch (once) and applies it again.
    virtual void refreshDataProvider();

protected:
    // Once, when the screen has been made.
    virtual void creationCompleteHandler() {}
    // Once, at the first activation: the base fades mainGroup in.
    virtual void viewActivateHandler();
    // mainGroup is in place after the first activation: the base plays the fade.
    virtual void mainGroupComplete();
    // Each time the screen enters the stage: locks landscape on a tablet, portrait otherwise.
    virtual void addedToStage();

    // The state as the runtime takes it (the screen's viewState).
    void handOnState(const QString& oldState, const QString& newState, bool recursive);

    // Gives a cell of a list in the layout its row: the cell's earlier row (its item was replaced) goes, `make`
    // builds the new one, and the cell owns it and keeps it as wide as itself. Answers the new row, or null when
    // `make` made none.
    static QQuickItem* replaceCellRow(QQuickItem* cell, const std::function<QQuickItem*()>& make);

    void layoutReady() override;
    void onCreationComplete() override { creationCompleteHandler(); }
    void onAddedToStage() override { addedToStage(); }
    void onFirstActivation() override { viewActivateHandler(); }
    void onOrientationChanged(const QString& oldState, const QString& newState) override;

private:
    Q_DISABLE_COPY(AbstractView)

    bool m_showIndactorOnPush = false;
    QPointer<QQuickItem> m_mainGroup;
    QPropertyAnimation* m_fadeEffect = nullptr;
    runtime::collections::ListPtr m_dataProviderSearch;
    QPointer<QQuickItem> m_searchTextInput;
    CompareLabelFunction m_compareLabelFunction;
};

} // namespace velmora::views
