#pragma once

// The configurator's charge menu (`chooseCharges`), shown in the bottom menu: the list `listOfCharger` with one
// BuildMyCarInnerClass0 row per charge it is given.
//
//   auto* menu = new BuildMyCarChargesMenu(screen);     // owned by the screen
//   menu->setCharges(copies);                           // the rows follow
//   ApplicationManager::showMenu(menu);

#include "framework/components/ApplicationMenu.h"
#include "runtime/amf/Value.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCar;
class BuildMyCarInnerClass0;

class BuildMyCarChargesMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen.")
    Q_PROPERTY(QObject* screen READ screenObject CONSTANT)
    // The charge records shown, in order.
    Q_PROPERTY(QVariantList chargeObjects READ chargeObjects NOTIFY chargesChanged)
public:
    static inline const QString Title = QStringLiteral("Charges");

    explicit BuildMyCarChargesMenu(BuildMyCar* screen);
    ~BuildMyCarChargesMenu() override;

    QObject* screenObject() const;
    runtime::amf::ListPtr charges() const { return m_charges; }
    void setCharges(const runtime::amf::ListPtr& charges);
    QVariantList chargeObjects() const;
    // The rows of `listOfCharger`, in order.
    QList<BuildMyCarInnerClass0*> rows() const;

signals:
    void chargesChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCarChargesMenu.ui.qml");
    }

private:
    Q_DISABLE_COPY(BuildMyCarChargesMenu)

    QPointer<BuildMyCar> m_screen;
    runtime::amf::ListPtr m_charges;
};

} // namespace qor::views
