/*
 * Collects five drop-down choices and a plate number and hands them on as one lookup object. The
 * choice lists are taken from DataModel in the constructor; the model years are computed later,
 * once creation is complete. layoutReady connects the drop-downs to choice_changeHandler, which
 * works out whether Submit may be used. A click on Submit reads the controls afresh through
 * lookup, so no separate copy of the entries has to be kept in step.
 */
#include "app/views/Mechanique.h"

#include "app/model/DataModel.h"
#include "app/views/EnterChain.h"
#include "framework/components/ApplicationMenu.h" // before DropDownButton.h, which holds a QPointer to one
#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextInput.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <QDate>

namespace qor::views {

namespace {

using qor::model::DataModel;
using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::components::DropDownButton;
using velmora::components::VLTextInput;
using velmora::views::ApplicationManager;

constexpr int kDenseSubmitWidth = 500;
constexpr int kSubmitWidth = 300;

// These strings name the layout's controls and are also the field names of the lookup object.
// MechaniqueDetails::lookupArguments reads the same names, so a rename has to be made in both
// classes and in the layout.
const QString kVehicleBrand = QStringLiteral("vehicleBrand");
const QString kCode = QStringLiteral("code");
const QString kVehicleType = QStringLiteral("vehicleType");
const QString kModelYear = QStringLiteral("modelYear");
const QString kEnginePower = QStringLiteral("enginePower");
const QString kPlate = QStringLiteral("plateNumberTextInput");

// A list of the catalogue's inspection choices, as the drop-down buttons take it.
QVariant choiceList(const char* name)
{
    const ObjectPtr lists = DataModel::instance().mechaniqueList();
    // A missing catalogue or a missing list becomes an empty list, so the drop-downs get a list in
    // either case.
    if (!lists)
        return runtime::amf::wrap(ObservableList::create());
    const ListPtr list = runtime::amf::listOf(runtime::amf::field(lists.data(), QString::fromLatin1(name)));
    return runtime::amf::wrap(list ? list : ObservableList::create());
}

bool isChosen(const QVariant& item)
{
    if (!item.isValid() || runtime::amf::isNull(item))
        return false;
    // A variant can be valid and still hold an ObjectPtr that points to nothing; that counts as no
    // choice.
    if (item.metaType() == QMetaType::fromType<ObjectPtr>())
        return !item.value<ObjectPtr>().isNull();
    return true;
}

} // namespace

const QStringList& Mechanique::choiceNames()
{
    static const QStringList names = {kVehicleBrand, kCode, kVehicleType, kModelYear, kEnginePower};
    return names;
}

Mechanique::Mechanique(QQuickItem* parent)
    : AbstractView(parent)
    , m_vehicleBrands(choiceList("vehicleBrands"))
    , m_codes(choiceList("codes"))
    , m_vehicleTypes(choiceList("vehicleTypes"))
    , m_enginePowers(choiceList("enginePowers"))
{
    setTitle(Title);
}

Mechanique::~Mechanique() = default;

ListPtr Mechanique::modelYearsOf(int year)
{
    QVariantList years;
    // Counts down so that the newest year comes first: 2024 gives 2025 to 1950, which is 76
    // entries. A year below 1949 gives an empty list.
    for (int y = year + 1; y >= kFirstModelYear; --y) {
        ObjectPtr entry(new GenericObject);
        static_cast<GenericObject*>(entry.data())->set(QStringLiteral("name"), y);
        years.append(runtime::amf::wrap(entry));
    }
    return ObservableList::create(years);
}

QVariant Mechanique::modelYearListValue() const
{
    return runtime::amf::wrap(m_modelYearList ? m_modelYearList : ObservableList::create());
}

int Mechanique::submitWidth() const
{
    return ApplicationManager::isDenseScreen() ? kDenseSubmitWidth : kSubmitWidth;
}

void Mechanique::layoutReady()
{
    AbstractView::layoutReady();
    for (const QString& name : choiceNames()) {
        // A control missing from the layout is skipped here, but chosen then returns an invalid
        // value for it and Submit stays disabled.
        if (auto* choice = childAs<DropDownButton>(name))
            connect(choice, &DropDownButton::selectedItemChanged, this, &Mechanique::choice_changeHandler);
    }
    m_chain = new EnterChain(this, {kPlate, QStringLiteral("submit")});
}

void Mechanique::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // Until this runs, modelYearListValue returns an empty list; the signal makes bindings read
    // the property again.
    m_modelYearList = modelYearsOf(QDate::currentDate().year());
    emit modelYearListChanged();
}

QVariant Mechanique::chosen(const QString& control) const
{
    const auto* choice = childAs<DropDownButton>(control);
    return choice ? choice->selectedItem() : QVariant();
}

void Mechanique::choice_changeHandler()
{
    bool all = true;
    for (const QString& name : choiceNames())
        all = all && isChosen(chosen(name));
    if (all == m_submitEnabled)
        return;
    m_submitEnabled = all;
    emit submitEnabledChanged();
}

QVariant Mechanique::lookup() const
{
    for (const QString& name : choiceNames()) {
        if (!isChosen(chosen(name)))
            return {};
    }
    const auto* plate = childAs<VLTextInput>(kPlate);
    // The plate is no condition for the lookup: an absent or null text is sent as an empty string.
    const QString plateText = plate && !plate->text().isNull() ? plate->text() : QStringLiteral("");
    const auto value = [this](const QString& control, const char* field) {
        return runtime::amf::field(chosen(control), QString::fromLatin1(field));
    };
    ObjectPtr object(new GenericObject);
    // Vehicle type and engine power go out as their urlCode, the other choices as their name. For
    // the year, name holds the number set in modelYearsOf.
    static_cast<GenericObject*>(object.data())
        ->setFields({{kVehicleBrand, value(kVehicleBrand, "name")},
                     {kPlate, plateText},
                     {kCode, value(kCode, "name")},
                     {kVehicleType, value(kVehicleType, "urlCode")},
                     {kModelYear, value(kModelYear, "name")},
                     {kEnginePower, value(kEnginePower, "urlCode")}});
    return runtime::amf::wrap(object);
}

void Mechanique::submit_clickHandler()
{
    const QVariant request = lookup();
    if (!request.isValid())
        return; // a missing choice: Submit is disabled meanwhile
    pushView(ViewClass::named(QStringLiteral("MechaniqueDetails")), request);
}

} // namespace qor::views
