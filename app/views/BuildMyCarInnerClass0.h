#pragma once

// One row of the configurator's charge menu: a full-width button `numberButton` with the charge's name, a blank
// and its price text. An always-included charge (type 1) is shown disabled; a tap on any other charge chooses it
// on the configurator.
//
//   BuildMyCarInnerClass0 { charge: modelData; screen: root.view.screen }   // in the charge menu's layout

#include "app/beans/ChargeBean.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCar;

class BuildMyCarInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* charge READ chargeObject WRITE setChargeObject NOTIFY chargeChanged)
    Q_PROPERTY(QObject* screen READ screenObject WRITE setScreenObject NOTIFY screenChanged)
    Q_PROPERTY(QString label READ label NOTIFY chargeChanged)
    Q_PROPERTY(bool chargeEnabled READ chargeEnabled NOTIFY chargeChanged)
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)

public:
    explicit BuildMyCarInnerClass0(QQuickItem* parent = nullptr);
    ~BuildMyCarInnerClass0() override;

    qor::beans::ChargeBean* charge() const { return m_charge; }
    QObject* chargeObject() const { return m_charge; }
    void setChargeObject(QObject* charge);
    QObject* screenObject() const;
    void setScreenObject(QObject* screen);
    // chargeName, a blank and the price text; empty without a charge.
    QString label() const;
    // False for an always-included charge (type 1).
    bool chargeEnabled() const;
    int buttonFontSize() const { return m_buttonFontSize; }

    // Chooses the row's charge on the configurator.
    Q_INVOKABLE void numberButton_clickHandler();

signals:
    void chargeChanged();
    void screenChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCarInnerClass0.ui.qml");
    }
    void layoutReady() override;
    void componentComplete() override;

private:
    Q_DISABLE_COPY(BuildMyCarInnerClass0)

    QPointer<qor::beans::ChargeBean> m_charge;
    QPointer<BuildMyCar> m_screen;
    int m_buttonFontSize = 0;
};

} // namespace qor::views
