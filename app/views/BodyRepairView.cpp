/*
 * Fills the form from the booking it was pushed with, and copies insurer and approval back through
 * writeChoices, which runs before a category opens and on save. The photo lists take no part in
 * that copy, because the category items hold the booking's own lists. creationCompleteHandler sets
 * m_booking first, since buildCategories and showBooking both read it.
 */
#include "app/views/BodyRepairView.h"

#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/BeanValues.h"
#include "app/model/DataModel.h"
#include "app/views/BodyRepairViewInnerClass0.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using beans::AllMaintenanceBean;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using velmora::components::DropDownButton;
using velmora::components::ToggleSwitch;
using velmora::views::ApplicationManager;

constexpr int kSaveWidth = 300;

QVariant categoryItem(const QString& name, const ListPtr& photos)
{
    auto* item = new runtime::amf::GenericObject;
    item->set(QStringLiteral("name"), name);
    item->set(QStringLiteral("photos"), runtime::amf::wrap(photos));
    return runtime::amf::wrap(runtime::amf::ObjectPtr(item));
}

// The booking's list, made (and kept in the booking) when the booking has none, so that no photo is lost.
ListPtr photosOf(AllMaintenanceBean* booking, ListPtr (AllMaintenanceBean::*get)() const,
                 void (AllMaintenanceBean::*set)(const ListPtr&))
{
    // Getter and setter come in as member pointers, so one helper serves all four photo lists. The
    // two must belong to the same property, or a new list would be stored under another category.
    ListPtr list = (booking->*get)();
    if (!list) {
        list = ObservableList::create();
        (booking->*set)(list);
    }
    return list;
}

} // namespace

BodyRepairView::BodyRepairView(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    setDestructionPolicy(DestructionPolicy::Auto);
    m_model = new runtime::collections::ObservableListModel(this);
    // The density and the insurer list are read once, here, which is what lets the properties
    // built on them be CONSTANT.
    m_dense = ApplicationManager::isDenseScreen();
    m_insurances = model::DataModel::instance().insurancesList();
    if (!m_insurances)
        m_insurances = ObservableList::create(); // no insurer offered
}

BodyRepairView::~BodyRepairView() = default;

QObject* BodyRepairView::categoriesModel() const
{
    return m_model;
}

QVariant BodyRepairView::insurancesValue() const
{
    return runtime::amf::wrap(m_insurances);
}

qreal BodyRepairView::saveButtonWidth() const
{
    return m_dense ? kDenseSaveWidth : kSaveWidth;
}

DropDownButton* BodyRepairView::selectInsuranceButton() const
{
    // Looked up by name at each call; callers test the result for null before they use it.
    return childAs<DropDownButton>(QStringLiteral("selectInsuranceButton"));
}

ToggleSwitch* BodyRepairView::toggleSwitch() const
{
    return childAs<ToggleSwitch>(QStringLiteral("toggleSwitch"));
}

void BodyRepairView::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // With no booking this stays null: the category list is then empty, and showBooking and
    // writeChoices return at once.
    m_booking = runtime::amf::recordOf<AllMaintenanceBean>(viewData());
    buildCategories();
    showBooking();
}

void BodyRepairView::buildCategories()
{
    m_categories = ObservableList::create();
    if (m_booking) {
        AllMaintenanceBean* booking = m_booking.data();
        using B = AllMaintenanceBean;
        // The order of these appends is the display order, and makeRow finds its item by the same
        // index: 0 is the car pictures, 3 the driving license.
        m_categories->append(categoryItem(CarPictures, photosOf(booking, &B::carPictures, &B::setCarPictures)));
        m_categories->append(categoryItem(IdPictures, photosOf(booking, &B::idPictures, &B::setIdPictures)));
        m_categories->append(
            categoryItem(InsurancePictures, photosOf(booking, &B::insurancePictures, &B::setInsurancePictures)));
        m_categories->append(categoryItem(
            DrivingLicensePictures, photosOf(booking, &B::drivingLicensePictures, &B::setDrivingLicensePictures)));
    }
    // The model gets the list after it is filled, and also when it is empty for want of a booking.
    m_model->setList(m_categories);
}

void BodyRepairView::showBooking()
{
    if (!m_booking)
        return;
    // Both the insurer's name and its record are needed; if either is missing, the button's
    // selection is left as it is.
    if (!m_booking->insurance().isNull() && m_booking->insuranceObject()) {
        if (auto* insurer = selectInsuranceButton())
            insurer->setSelectedItem(runtime::amf::wrap(m_booking->insuranceObject()));
    }
    if (auto* approval = toggleSwitch())
        approval->refresh(m_booking->approval());
}

void BodyRepairView::writeChoices()
{
    if (!m_booking)
        return;
    if (auto* insurer = selectInsuranceButton()) {
        const QVariant chosen = insurer->selectedItem();
        // With no insurer selected, the booking keeps the one it had. Name and record are written
        // together because showBooking asks for both.
        if (const auto record = runtime::amf::objectOf(chosen)) {
            m_booking->setInsurance(beans::textOf(runtime::amf::field(chosen, QStringLiteral("name"))));
            m_booking->setInsuranceObject(record);
        }
    }
    // Written whether or not an insurer was chosen.
    if (auto* approval = toggleSwitch())
        m_booking->setApproval(approval->isSelected());
}

void BodyRepairView::categoryButton_clickHandler(const QVariant& category)
{
    // The screen is rebuilt from the booking on return, so choices not written before the push
    // would be lost.
    writeChoices();
    pushView(runtime::ui::ViewClass::named(QStringLiteral("UploadViewPhotos")), category);
}

void BodyRepairView::approvalRow_clickHandler()
{
    if (auto* approval = toggleSwitch())
        approval->setSelected(!approval->isSelected());
}

void BodyRepairView::save_clickHandler()
{
    writeChoices();
    popView();
}

QQuickItem* BodyRepairView::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // m_categories is null until creationCompleteHandler has run; a cell that asks earlier, or
    // with an index outside the list, gets no row.
    if (!cell || !m_categories || index < 0 || index >= m_categories->size())
        return nullptr;
    // The lambda captures cell and index by reference, so it may only run during this call.
    return replaceCellRow(cell, [&] {
        auto* row = new BodyRepairViewInnerClass0(cell);
        row->setObjectName(QStringLiteral("categoryRow%1").arg(index));
        row->setOuterDocument(this);
        // The row's constructor does not load its layout, so it is requested here, before setItem
        // announces the item.
        row->ensureLayout();
        row->setItem(m_categories->at(index));
        return row;
    });
}

} // namespace qor::views
