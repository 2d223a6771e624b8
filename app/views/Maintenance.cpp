/*
 * Collects the customer's contact data, mileage and vehicle in one booking record, created with
 * the screen and handed on to the screens pushed from here. The vehicle button reads its text from
 * that record, whose change signal is forwarded so that text and font size follow it. The other
 * entries stay in the layout's input components, found by object name, until Next reads them. Next
 * works in a fixed order: settle the mileage text, check the phone number, fill the record, push.
 */
#include "app/views/Maintenance.h"

#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/components/VLTextInput.h"
#include "framework/utils/Utils.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <QRegularExpression>

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using runtime::ui::ViewClass;
using velmora::components::ToggleSwitch;
using velmora::components::VLTextInput;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kMileage = QStringLiteral("mileageTextInput");

// Groups a run of digits by thousands with ",".
QString groupThousands(const QString& digits)
{
    QString grouped;
    const qsizetype length = digits.size();
    // A comma goes before a digit when the count of digits left, itself included, is a multiple of
    // three: "1234567" gets one at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The test
    // i > 0 keeps "123" from starting with a comma.
    for (qsizetype i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

// Old commas are dropped before matching, so formatting a formatted text again changes nothing.
// For example " 0012,345.50" becomes "0012345.50", splits into "0012345" and ".50", loses its
// leading zeros and returns as "12,345.50".
QString Maintenance::formatMileage(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(\\.[0-9]+)?$"));
    QString plain = text;
    plain.remove(QLatin1Char(','));
    const auto match = number.match(plain.trimmed());
    if (!match.hasMatch())
        return text;
    QString digits = match.captured(1);
    // The size test keeps the last digit, so "000" becomes "0" and not an empty text.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return groupThousands(digits) + match.captured(2);
}

Maintenance::Maintenance(QQuickItem* parent)
    : AbstractView(parent)
    , m_booking(BookingPtr::create())
{
    setTitle(Title);
    m_backName = AssetsModel::variantName(QStringLiteral("backbutton"), AssetsModel::VariantRule::SmallAndroidOnly);
    m_dense = ApplicationManager::isDenseScreen();
    // The name is read once, here; without a customer it stays empty.
    if (const auto customer = DataModel::instance().customer())
        m_customerFullName = customer->givenName() + QLatin1Char(' ') + customer->familyName();
    // One signal serves both vehicleText and vehicleFontSize, since both are worked out from the
    // booking's vehicle name.
    connect(m_booking.data(), &beans::AllMaintenanceBean::customerVehicleNameChanged, this,
            &Maintenance::vehicleTextChanged);
}

Maintenance::~Maintenance() = default;

QUrl Maintenance::backIconSource() const
{
    return AssetsModel::picture(m_backName).url();
}

QString Maintenance::vehicleText() const
{
    const QString chosen = m_booking->customerVehicleName();
    return chosen.isEmpty() ? VehiclePrompt : chosen;
}

int Maintenance::vehicleFontSize() const
{
    return m_booking->customerVehicleName().isEmpty() ? Utils::incrementFontSize(0) : Utils::incrementFontSize(1);
}

// A field that the layout lacks reads the same as an empty one.
QString Maintenance::inputText(const QString& objectName) const
{
    const auto* field = childAs<VLTextInput>(objectName);
    return field ? field->text() : QString();
}

ToggleSwitch* Maintenance::toggleSwitch() const
{
    return childAs<ToggleSwitch>(QStringLiteral("toggleSwitch"));
}

// The children are looked up by object name, and a missing one merely skips its step.
void Maintenance::layoutReady()
{
    AbstractView::layoutReady();
    if (auto* back = child(QStringLiteral("backImage")))
        setNavigationContent({back});
    if (auto* toggle = toggleSwitch())
        toggle->refresh(true);
    if (auto* mileage = childAs<VLTextInput>(kMileage)) {
        // Focus is watched on the component and on its inner text field, because either of them
        // may be the item that holds it.
        connect(mileage, &QQuickItem::activeFocusChanged, this, &Maintenance::mileageFocusChanged);
        if (auto* field = mileage->textField())
            connect(field, &QQuickItem::activeFocusChanged, this, &Maintenance::mileageFocusChanged);
    }
}

void Maintenance::onActivated()
{
    AbstractView::onActivated();
    setBackKeyFlag(true);
}

void Maintenance::onDeactivated()
{
    AbstractView::onDeactivated();
    setBackKeyFlag(false);
}

void Maintenance::setBackKeyFlag(bool set)
{
    if (auto* application = ApplicationManager::application())
        application->setBackKeyPressed(set);
}

void Maintenance::mileageFocusChanged()
{
    // Returns while the component or its inner field still has focus, so the text does not change
    // under the user's cursor. It therefore does its work on the change that leaves neither
    // focused.
    auto* mileage = childAs<VLTextInput>(kMileage);
    if (!mileage || mileage->hasActiveFocus() || mileage->text().isEmpty() ||
        (mileage->textField() && mileage->textField()->hasActiveFocus()))
        return;
    const QString formatted = formatMileage(mileage->text());
    // The text is written back only if formatting altered it.
    if (formatted != mileage->text())
        mileage->setText(formatted);
}

void Maintenance::selectVehicle_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("SelectVehicleView")),
             runtime::amf::wrap(runtime::amf::ObjectPtr(m_booking)));
}

void Maintenance::next_clickHandler()
{
    // Takes focus off the input fields; otherwise mileageFocusChanged would see the mileage still
    // focused and return without formatting it.
    if (auto* next = child(QStringLiteral("next")))
        next->forceActiveFocus(Qt::MouseFocusReason);
    mileageFocusChanged(); // a mileage still being edited is formatted first
    const QString number = inputText(QStringLiteral("numberTextInput"));
    // The check comes before the first write to the booking, so a refused number leaves the record
    // as it was.
    if (AccountView::isPhoneRefused(number)) {
        ApplicationManager::ShowPopUp(this, {}, PhoneLengthMessage, false);
        return;
    }
    const auto customer = DataModel::instance().customer();
    if (customer)
        m_booking->setCustomerId(customer->id());
    m_booking->setCustomerName(inputText(QStringLiteral("nameTextInput")));
    m_booking->setCustomerNumber(number);
    const auto* toggle = toggleSwitch();
    const QString unit = !toggle                ? QString()
                         : toggle->isSelected() ? toggle->selectedLabel()
                                                : toggle->deselectedLabel();
    // Number and unit travel as one text, grouping commas included: "12,345", a space, then the
    // label of the toggle's current side.
    m_booking->setMileage(inputText(kMileage) + QLatin1Char(' ') + unit);
    m_booking->setCustomerVehicleName(vehicleText());
    pushView(ViewClass::named(QStringLiteral("MaintenanceServices")),
             runtime::amf::wrap(runtime::amf::ObjectPtr(m_booking)));
}

void Maintenance::backImage_clickHandler()
{
    popToFirstView();
}

} // namespace qor::views
