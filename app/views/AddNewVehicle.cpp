/*
 * Fills the vehicle form's choices from the shared DataModel, presets them when a record is being
 * edited, and turns the form into a new record on save. Picking a type runs updateSelectedItem(),
 * which swaps the brand list; the preset path calls the same method directly. Controls are looked
 * up by object name at each use and may be absent, so the lookups are tested before use. Saving
 * changes the shared list first and puts the earlier content back if writing fails.
 */
#include "app/views/AddNewVehicle.h"

#include "app/beans/BeanValues.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/model/DataModel.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextInput.h"
#include "framework/views/ApplicationManager.h"

#include <QDate>

namespace qor::views {

namespace {

using beans::CustomerVehiclesBean;
using model::DataModel;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using velmora::components::DropDownButton;
using velmora::components::VLTextInput;
using velmora::views::ApplicationManager;

// May give null; both callers put an empty list in its place.
runtime::collections::ListPtr mechaniqueField(const QString& name)
{
    return runtime::amf::listOf(runtime::amf::field(DataModel::instance().mechaniqueList().data(), name));
}

} // namespace

runtime::collections::ListPtr AddNewVehicle::makeModelYearList(int currentYear)
{
    auto years = ObservableList::create();
    // For 2024 this gives 2025, 2024 and so on down to 1950, 76 items; a current year below 1949
    // gives an empty list.
    for (int year = currentYear + 1; year >= kFirstModelYear; --year) {
        auto item = QSharedPointer<runtime::amf::GenericObject>::create(QString());
        item->set(QStringLiteral("name"), double(year));
        years->append(runtime::amf::wrap(ObjectPtr(item)));
    }
    return years;
}

AddNewVehicle::AddNewVehicle(QQuickItem* parent)
    : AbstractView(parent)
    , m_modelYearList(makeModelYearList(QDate::currentDate().year()))
    , m_brandChoices(ObservableList::create())
{
    setTitle(Title);
    m_dense = ApplicationManager::isDenseScreen();
}

AddNewVehicle::~AddNewVehicle() = default;

QVariant AddNewVehicle::typeChoices() const
{
    const auto categories = DataModel::instance().categories();
    return runtime::amf::wrap(categories ? categories : ObservableList::create());
}

QVariant AddNewVehicle::codeChoices() const
{
    const auto codes = mechaniqueField(QStringLiteral("codes"));
    return runtime::amf::wrap(codes ? codes : ObservableList::create());
}

DropDownButton* AddNewVehicle::dropDown(const QString& objectName) const
{
    return childAs<DropDownButton>(objectName);
}

QString AddNewVehicle::inputText(const QString& objectName) const
{
    const auto* field = childAs<VLTextInput>(objectName);
    return field ? field->text() : QString();
}

ObjectPtr AddNewVehicle::chosen(const QString& objectName) const
{
    const auto* button = dropDown(objectName);
    return button ? runtime::amf::objectOf(button->selectedItem()) : ObjectPtr();
}

void AddNewVehicle::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    if (auto* type = dropDown(QStringLiteral("vehicleType")))
        type->setUpdateSelectedItemHandler(this, &AddNewVehicle::updateSelectedItem);
    const auto vehicle = runtime::amf::recordOf<CustomerVehiclesBean>(viewData());
    if (!vehicle)
        return;
    // Kept as the same object that came in, because save looks for the old entry by identity.
    m_edited = vehicle;
    m_modelText = vehicle->vehicleModel();
    m_plateText = vehicle->plateNumberTextInput();
    emit editedVehicleChanged();
    const auto preset = [this](const char* name, const ObjectPtr& item) {
        if (auto* button = dropDown(QString::fromLatin1(name)); button && item)
            button->setSelectedItem(runtime::amf::wrap(item));
    };
    preset("vehicleType", vehicle->vehicleType());
    preset("vehicleBrand", vehicle->vehicleBrand());
    // The type must be preset before this call, which reads it back from the drop-down to choose
    // the brand list.
    updateSelectedItem();
    preset("modelYear", vehicle->modelYear());
    preset("code", vehicle->code());
}

void AddNewVehicle::updateSelectedItem()
{
    const ObjectPtr type = chosen(QStringLiteral("vehicleType"));
    runtime::collections::ListPtr brands;
    if (beans::textOf(runtime::amf::field(type.data(), QStringLiteral("name"))) == CarsCategory)
        brands = mechaniqueField(QStringLiteral("vehicleBrands"));
    else
        brands = runtime::amf::listOf(runtime::amf::field(type.data(), QStringLiteral("children")));
    // A type without brands gives an empty list, so the drop-down is still enabled but offers
    // nothing.
    m_brandChoices = brands ? brands : ObservableList::create();
    // Shares its change signal with brandChoices, so it must be set before the emit. It is not
    // cleared again.
    m_brandEnabled = true;
    emit brandChoicesChanged();
    if (auto* brand = dropDown(QStringLiteral("vehicleBrand")))
        brand->setLabel(BrandPrompt); // the brand chosen before stays chosen
}

void AddNewVehicle::save_clickHandler()
{
    // Takes the focus away from a text field still being edited before the form is read.
    if (auto* save = child(QStringLiteral("save")))
        save->forceActiveFocus(Qt::MouseFocusReason);
    auto& model = DataModel::instance();
    auto list = model.customerVehicles();
    if (!list) {
        // The new list must be handed to the model before saving, since the model writes its own
        // list. After a failed write the model keeps this list, empty, rather than null.
        list = ObservableList::create();
        model.setCustomerVehicles(list);
    }
    // Must be taken before the removal below; it is what a failed write restores.
    const QVariantList before = list->source();
    if (m_edited) {
        for (int i = 0; i < list->sourceSize(); ++i) {
            // Compares identity, not content, so another vehicle with equal fields is left alone.
            // If the edited record is no longer in the list, nothing is removed and the form is
            // simply appended.
            if (runtime::amf::objectOf(list->source().at(i)) == m_edited) {
                list->removeAt(i);
                break;
            }
        }
    }
    // A new record is built instead of changing m_edited, because the saved list still holds that
    // object: changing it would survive the rollback. It also lets a second try find the old entry
    // again.
    auto vehicle = QSharedPointer<CustomerVehiclesBean>::create(
        chosen(QStringLiteral("vehicleType")), chosen(QStringLiteral("vehicleBrand")),
        inputText(QStringLiteral("vehicleModel")), chosen(QStringLiteral("modelYear")),
        inputText(QStringLiteral("plateNumberTextInput")), chosen(QStringLiteral("code")));
    list->append(runtime::amf::wrap(ObjectPtr(vehicle)));
    if (model.saveCustomerVehicles().hasError()) {
        list->setSource(before); // the file kept the earlier list: so does the model, and the form stays filled
        ApplicationManager::ShowPopUp(this, {}, NotSavedMessage, false);
        return;
    }
    popView();
}

} // namespace qor::views
