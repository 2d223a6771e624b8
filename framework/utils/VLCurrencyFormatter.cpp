/*
 * Makes currency text by the conventions of the default QLocale. format() converts the amount by
 * rate, rounding and precision first, while specificFormat() takes it as it is; both end in
 * text(), which writes the digits of the absolute value, trims zeros if asked and leaves sign and
 * symbol to shaped(). unConvert() leads from a shown value back to an amount.
 */
#include "framework/utils/VLCurrencyFormatter.h"

#include <QLocale>

#include <cmath>

namespace {

// Nearest whole number, a half going towards positive infinity (2.5 → 3, -2.5 → -2).
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// Drops the fraction's trailing zeros, and the decimal point when no digit is left.
QString withoutTrailingZeros(QString number, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const int pointAt = int(number.indexOf(point));
    // Without a decimal point the last zeros belong to the whole number, so "100" must stay whole.
    if (pointAt < 0)
        return number;
    const QString zero = locale.zeroDigit();
    // "12.50" becomes "12.5"; "12.00" loses both zeros here and its point in the next step.
    while (number.endsWith(zero) && number.size() > pointAt + point.size())
        number.chop(zero.size());
    if (number.endsWith(point))
        number.chop(point.size());
    return number;
}

// Lets the locale place the sign and the symbol around a one, then puts the number in place of the one.
QString shaped(const QLocale& locale, const QString& number, bool negative, bool useSymbol, const QString& symbol)
{
    // A private-use character stands in for the symbol until the number is in place, so a symbol
    // that contains a "1" cannot be mistaken for the one searched for below.
    const QString marker = QStringLiteral("\uE000");
    const qlonglong unit = negative ? -1 : 1;
    QString shape = useSymbol ? locale.toCurrencyString(unit, marker) : locale.toString(unit);
    const QString one = locale.toString(1);
    const int at = int(shape.lastIndexOf(one));
    if (at < 0)
        return (negative ? locale.negativeSign() : QString()) + (useSymbol ? symbol : QString()) + number;
    shape.replace(at, one.size(), number);
    return shape.replace(marker, symbol);
}

} // namespace

namespace velmora::utils {

VLCurrencyFormatter VLCurrencyFormatter::from(const VLCurrencyFormatter& other)
{
    VLCurrencyFormatter result;
    result.m_currencyRate = other.m_currencyRate;
    result.m_precision = other.m_precision;
    result.m_roundingPrecision = other.m_roundingPrecision;
    result.m_currencySymbol = other.m_currencySymbol;
    result.m_fractionalDigits = other.m_fractionalDigits;
    result.m_useCurrencySymbol = other.m_useCurrencySymbol;
    result.m_useGrouping = other.m_useGrouping;
    return result;
}

double VLCurrencyFormatter::convertCurrency(double amount) const
{
    // With rate 1, rounding precision 2 and precision 2, an amount of 1250 gives step 100, 12.5
    // rounds to 13, and 1300 / 100 returns 13.
    const double step = std::pow(10.0, m_roundingPrecision);
    const double rounded = roundHalfUp(amount * m_currencyRate / step) * step;
    return rounded / std::pow(10.0, m_precision);
}

QString VLCurrencyFormatter::format(double amount) const
{
    const double converted = convertCurrency(amount);
    // The converted value is tested, so with the default settings an amount of 0.4, which rounds
    // to 0, is also left out.
    if (!m_showZero && converted == 0)
        return {};
    return text(converted);
}

QString VLCurrencyFormatter::specificFormat(double amount) const
{
    return text(amount);
}

double VLCurrencyFormatter::unConvert(double shown) const
{
    // With the default settings 12.35 gives 1235; what convertCurrency() rounded away does not
    // come back.
    return roundHalfUp(shown / m_currencyRate * std::pow(10.0, m_precision));
}

QString VLCurrencyFormatter::text(double value) const
{
    QLocale locale;
    locale.setNumberOptions(m_useGrouping ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    const int digits = qMax(0, m_fractionalDigits);
    QString number = locale.toString(std::abs(value), 'f', digits);
    if (!m_trailingZeros)
        number = withoutTrailingZeros(number, locale);
    // The sign is decided from the digits as printed: -0.001 with two fraction digits prints as
    // zero and so loses its minus.
    const bool negative = value < 0 && locale.toDouble(number) != 0; // no "-0"
    return shaped(locale, number, negative, m_useCurrencySymbol, m_currencySymbol);
}

} // namespace velmora::utils
