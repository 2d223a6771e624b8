/*
 * Supplies the texts and the text position for one opening-hours row. The position is worked out
 * once from the device when the row is made, while setData() can replace day and hours at any time
 * and signals the change to the layout's bindings.
 */
#include "app/views/DealershipsDetailsInnerClass0.h"

#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using velmora::views::ApplicationManager;

QString textField(const QVariant& value, const QString& name)
{
    const QVariant field = runtime::amf::field(value, name);
    return field.isValid() && !runtime::amf::isNull(field) ? field.toString() : QString();
}

} // namespace

DealershipsDetailsInnerClass0::DealershipsDetailsInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
    , m_hoursLeft(hoursLeftForDevice())
{
    ensureLayout();
}

DealershipsDetailsInnerClass0::~DealershipsDetailsInnerClass0() = default;

// The separator is added regardless of the fields: "09:00" and "18:00" give "09:00 - 18:00", and
// an entry without either gives just " - ".
QString DealershipsDetailsInnerClass0::hoursOf(const QVariant& entry)
{
    return textField(entry, QStringLiteral("openingHours")) + QStringLiteral(" - ") +
           textField(entry, QStringLiteral("closingHours"));
}

qreal DealershipsDetailsInnerClass0::hoursLeftForDevice()
{
    if (ApplicationManager::isAndroid()) {
        // Density is tested before size, so an Android screen that is both dense and large gets
        // 90, not 65.
        if (ApplicationManager::isDenseScreen())
            return 90;
        if (ApplicationManager::isLargeScreen())
            return 65;
        return -1;
    }
    if (ApplicationManager::isIOS() && !ApplicationManager::tablet())
        return 70;
    return -1;
}

void DealershipsDetailsInnerClass0::layoutReady()
{
    LayoutItem::layoutReady();
    followLayoutImplicitSize(Qt::Vertical);
}

void DealershipsDetailsInnerClass0::setData(const QVariant& entry)
{
    m_data = entry;
    m_day = textField(entry, QStringLiteral("day"));
    m_hours = hoursOf(entry);
    // Emitted after both texts are set, so that bindings never read a new day with old hours.
    emit dataChanged();
}

} // namespace qor::views
