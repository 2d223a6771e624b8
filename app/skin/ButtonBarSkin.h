#pragma once

// The app's tab bar (the filter bars of the list screens): the bar's content item, named `dataGroup`, lays the tabs
// out side by side, each filling its cell (the bar gives each its share of the width); the bar is
// ("ButtonBar", "height") high. Every tab gets its look from one of the
// three tab factories, `firstButton`, `middleButton` and `lastButton` (the tab classes ButtonBarSkinInnerClass0,
// 1 and 2, all drawn alike by ButtonBarButtonSkin), also tabs added later.
//
//   TabBar {
//       id: filterBar
//       background: ButtonBarSkin { host: filterBar }
//       TabButton { text: "ALL" }
//       TabButton { text: "CARS" }
//   }
//
// The skin stands in the bar's background. States "normal" and "disabled"; "disabled" draws the whole bar at alpha
// 0.5: the background and every tab.

#include "app/skin/ControlSkin.h"

#include <QVariant>

namespace qor::skin {

class ButtonBarButtonSkin;

class ButtonBarSkin : public qor::skin::ControlSkin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(qreal barHeight READ barHeight NOTIFY barHeightChanged)
public:
    using TabFactory = ButtonBarButtonSkin* (*)(QQuickItem* tab);

    explicit ButtonBarSkin(QQuickItem* parent = nullptr);
    ~ButtonBarSkin() override;

    static constexpr qreal DisabledOpacity = 0.5;

    int currentIndex() const;
    // The style ("ButtonBar", "height"); 0 when unset.
    qreal barHeight() const;

    const TabFactory firstButton;
    const TabFactory middleButton;
    const TabFactory lastButton;

signals:
    void currentIndexChanged();
    void barHeightChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.skin", "ButtonBarSkin.ui.qml"); }
    QString stateOf(const QQuickItem* host) const override;
    QStringList replacedDelegates() const override { return {}; }
    void hostTaken(QQuickItem* host) override;

private slots:
    void dressTabs();

private:
    Q_DISABLE_COPY(ButtonBarSkin)
    QList<QQuickItem*> tabs() const;
    void nameDataGroup();

    QList<QMetaObject::Connection> m_tabConnections;
};

} // namespace qor::skin
