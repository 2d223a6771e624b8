/*
 * Turns loosely typed record values into int, double and text; the QVariant form of toInteger goes
 * through realOf, so both share one notion of a missing number.
 */
#include "app/beans/BeanValues.h"

#include "runtime/amf/Value.h"

#include <cmath>
#include <limits>

namespace qor::beans {

int toInteger(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double cut = std::trunc(value);
    const double two32 = 4294967296.0;
    // fmod keeps the sign, so a negative remainder is lifted by 2^32 before the unsigned cast:
    // -1.5 becomes 4294967295 and then -1, while 3000000000 comes out as -1294967296.
    double wrapped = std::fmod(cut, two32);
    if (wrapped < 0)
        wrapped += two32;
    return int(quint32(wrapped));
}

int toInteger(const QVariant& value)
{
    // Null or unreadable text arrives as NaN and so ends as 0.
    return toInteger(realOf(value));
}

double realOf(const QVariant& value)
{
    if (!value.isValid() || runtime::amf::isNull(value))
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok ? result : std::numeric_limits<double>::quiet_NaN();
}

QString textOf(const QVariant& value)
{
    if (!value.isValid() || runtime::amf::isNull(value))
        return {};
    return value.toString();
}

} // namespace qor::beans
