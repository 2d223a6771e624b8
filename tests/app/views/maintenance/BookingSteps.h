#pragma once

// What the maintenance and vehicle tests share: the sample catalogue as the app reads it, picks in drop-downs
// through their bottom menu, and the vehicle list as stored in its file.

#include "app/beans/AllDataBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/model/DataModel.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"

#include <QAbstractAnimation>
#include <QPropertyAnimation>
#include <QTest>

namespace maintenancetest {

// The server's catalogue, through the codec as the app receives it, held by the data model.
inline void loadCatalogue(qor::testsupport::SampleServerFixture& server)
{
    const auto answer = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(server.store().catalogue().allData()))));
    qor::model::DataModel::instance().setDataList(runtime::amf::objectOf(answer.value));
}

inline bool menuSettled(qor::testsupport::ScreenHarness& h)
{
    return h.skin()->menuEffect()->state() == QAbstractAnimation::Stopped;
}

inline QStringList menuLabels(const velmora::components::DropDownButton* button)
{
    QStringList labels;
    if (!button || !button->dataGroup())
        return labels;
    for (QQuickItem* child : button->dataGroup()->childItems()) {
        if (auto* row = qobject_cast<velmora::renderers::ButtonItemRenderer*>(child))
            labels.append(row->label());
    }
    return labels;
}

// Opens the drop-down's menu with a tap; true once the menu has slid up.
inline bool openMenu(qor::testsupport::ScreenHarness& h, velmora::components::DropDownButton* button)
{
    if (!QTest::qWaitFor([&h] { return menuSettled(h); }))
        return false;
    if (!button || !h.click(button->child(QStringLiteral("button"))))
        return false;
    return QTest::qWaitFor([&h] { return menuSettled(h) && h.skin()->isMenuOpen(); }, 3000);
}

// A tap on the item at `local` (its own coordinates), after the window has settled.
inline bool tapAt(qor::testsupport::ScreenHarness& h, QQuickItem* item, QPointF local)
{
    if (!item || !item->isVisible())
        return false;
    h.settle();
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    return true;
}

// Taps the drop-down, then the menu row labelled `label`; true when the button then holds that item.
inline bool pick(qor::testsupport::ScreenHarness& h, velmora::components::DropDownButton* button, const QString& label)
{
    if (!openMenu(h, button))
        return false;
    for (QQuickItem* child : button->dataGroup()->childItems()) {
        auto* row = qobject_cast<velmora::renderers::ButtonItemRenderer*>(child);
        if (row && row->label() == label) {
            // Long menus scroll: bring the row into the menu's sight first.
            for (QQuickItem* up = row->parentItem(); up; up = up->parentItem()) {
                if (up->inherits("QQuickFlickable")) {
                    const qreal top = row->mapToItem(up->property("contentItem").value<QQuickItem*>(), QPointF()).y();
                    up->setProperty("contentY", qMax<qreal>(0, top - up->height() / 2 + row->height() / 2));
                    break;
                }
            }
            if (!h.click(row))
                return false;
            if (!QTest::qWaitFor([&h] { return menuSettled(h) && !h.skin()->isMenuOpen(); }))
                return false;
            return runtime::amf::field(button->selectedItem(), button->labelField()).toString() == label;
        }
    }
    return false;
}

inline QString nameIn(const runtime::amf::ObjectPtr& item)
{
    const QVariant name = runtime::amf::field(item.data(), QStringLiteral("name"));
    return name.metaType() == QMetaType::fromType<double>() ? QString::number(name.toDouble(), 'f', 0)
                                                            : name.toString();
}

// A vehicle as "brand/model/year/plate/code/type", for comparing lists.
inline QString describe(const QVariant& item)
{
    const auto vehicle = runtime::amf::recordOf<qor::beans::CustomerVehiclesBean>(item);
    if (!vehicle)
        return QStringLiteral("<no vehicle>");
    return QStringList{nameIn(vehicle->vehicleBrand()), vehicle->vehicleModel(), nameIn(vehicle->modelYear()),
                       vehicle->plateNumberTextInput(), nameIn(vehicle->code()), nameIn(vehicle->vehicleType())}
        .join(QLatin1Char('/'));
}

inline QStringList describeAll(const runtime::collections::ListPtr& list)
{
    QStringList all;
    for (int i = 0; list && i < list->sourceSize(); ++i)
        all.append(describe(list->source().at(i)));
    return all;
}

// The vehicles that the file "customerListVehicles" holds; {"<unreadable>"} when it holds no list.
inline QStringList storedVehicles()
{
    const QVariant stored = velmora::datastorage::DataManager::instance().readData(
        velmora::datastorage::DataStorage::fileCache(), qor::model::DataModel::CustomerVehiclesFile);
    const auto list = runtime::amf::listOf(stored);
    return list ? describeAll(list) : QStringList{QStringLiteral("<unreadable>")};
}

inline QString vehiclesFilePath()
{
    return velmora::datastorage::DataManager::resolve(velmora::datastorage::DataStorage::fileCache(),
                                                      qor::model::DataModel::CustomerVehiclesFile);
}

} // namespace maintenancetest
