/*
 * Computes font sizes from a base size held in the shared style registry, and writes style values
 * to that same registry.
 */
#include "framework/utils/Utils.h"

#include "runtime/ui/StyleRegistry.h"

#include <cmath>

namespace velmora::utils {

double Utils::baseFontSize()
{
    const QVariant value =
        runtime::ui::StyleRegistry::instance().value(QStringLiteral("global"), QStringLiteral("fontSize"));
    bool ok = false;
    const double size = value.toDouble(&ok);
    // An unusable style value counts as 0, so incrementFontSize(2) then gives 2.
    return ok && std::isfinite(size) ? size : 0.0;
}

int Utils::incrementFontSize(double n)
{
    // The cut comes after the sum: 12.5 + 1.5 gives 14, not 13.
    return int(std::trunc(baseFontSize() + n));
}

int Utils::decrementFontSize(double n)
{
    return int(std::trunc(baseFontSize() - n));
}

void Utils::setStyleManager(const QString& selector, const QString& styleName, const QVariant& value)
{
    runtime::ui::StyleRegistry::instance().setValue(selector, styleName, value);
}

} // namespace velmora::utils
