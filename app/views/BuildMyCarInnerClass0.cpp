/*
 * Turns one charge into a button's text and enabled state, and passes a tap on to the
 * configurator. Charge and screen are set from outside in either order; both are guarded pointers
 * that become null when their object is destroyed, so each use checks them first.
 */
#include "app/views/BuildMyCarInnerClass0.h"

#include "app/views/BuildMyCar.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"

namespace qor::views {

BuildMyCarInnerClass0::BuildMyCarInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
    , m_buttonFontSize(velmora::utils::Utils::incrementFontSize(0))
{
}

BuildMyCarInnerClass0::~BuildMyCarInnerClass0() = default;

void BuildMyCarInnerClass0::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void BuildMyCarInnerClass0::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void BuildMyCarInnerClass0::setChargeObject(QObject* charge)
{
    // An object of another type casts to null and so clears the row's charge.
    auto* record = qobject_cast<qor::beans::ChargeBean*>(charge);
    if (m_charge == record)
        return;
    m_charge = record;
    emit chargeChanged();
}

QObject* BuildMyCarInnerClass0::screenObject() const
{
    return m_screen;
}

void BuildMyCarInnerClass0::setScreenObject(QObject* screen)
{
    auto* configurator = qobject_cast<BuildMyCar*>(screen);
    if (m_screen == configurator)
        return;
    m_screen = configurator;
    emit screenChanged();
}

QString BuildMyCarInnerClass0::label() const
{
    if (!m_charge)
        return {};
    return m_charge->chargeName() + QLatin1Char(' ') +
           velmora::utils::CurrencyFormatterUtils::format(m_charge->price());
}

bool BuildMyCarInnerClass0::chargeEnabled() const
{
    // No charge also gives false, so an empty row cannot be tapped.
    return m_charge && m_charge->chargeTypeId() != BuildMyCar::kIncludedChargeType;
}

void BuildMyCarInnerClass0::numberButton_clickHandler()
{
    // Tested again here because the method is invokable and does not depend on the button being
    // disabled.
    if (m_screen && chargeEnabled())
        m_screen->numberButton_clickHandler(m_charge);
}

} // namespace qor::views
