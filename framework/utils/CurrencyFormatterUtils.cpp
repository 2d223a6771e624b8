/*
 * Turns a loosely typed amount into price text in two steps: the amount is read as a whole number
 * held in a double, with NaN standing for unreadable, and then handed to the one shared formatter.
 * That formatter keeps its settings from call to call, so symbol use and trailing zeros are set
 * again before each text is made. The dollar text and the text without symbol take the converting
 * format(), while the "LBP " text takes specificFormat().
 */
#include "framework/utils/CurrencyFormatterUtils.h"

#include "framework/utils/VariantTypes.h"

#include <QMetaType>

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Leading blanks, an optional sign, then decimal digits up to the first other character.
double leadingWholeNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // A double lets long digit runs lose precision rather than wrap around as an integer would.
    // "-12abc" builds 1, then 12, stops at "a" and returns -12.
    double value = 0;
    bool any = false;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        any = true;
    }
    // An empty text or a lone sign has no digit and must not pass for 0.
    if (!any)
        return notANumber;
    return negative ? -value : value;
}

} // namespace

namespace velmora::utils {

VLCurrencyFormatter& CurrencyFormatterUtils::formatter()
{
    static VLCurrencyFormatter shared;
    return shared;
}

double CurrencyFormatterUtils::wholeNumberOf(const QVariant& amount)
{
    if (amount.metaType().id() == QMetaType::QString)
        return leadingWholeNumber(amount.toString());
    if (isNumberType(amount)) {
        const double value = amount.toDouble();
        // Infinity counts as unreadable too; the cut goes towards zero, so -12.9 gives -12.
        return std::isfinite(value) ? std::trunc(value) : notANumber;
    }
    return notANumber;
}

QString CurrencyFormatterUtils::format(const QVariant& amount)
{
    const double value = wholeNumberOf(amount);
    if (std::isnan(value))
        return {};
    auto& f = formatter();
    f.setUseCurrencySymbol(true);
    f.setCurrencySymbol(QStringLiteral("$"));
    f.setTrailingZeros(false);
    return f.format(value);
}

QString CurrencyFormatterUtils::formatWithSpecificSymbol(const QVariant& amount)
{
    const double value = wholeNumberOf(amount);
    if (std::isnan(value))
        return {};
    auto& f = formatter();
    f.setUseCurrencySymbol(true);
    f.setCurrencySymbol(QStringLiteral("LBP "));
    f.setTrailingZeros(false);
    return f.specificFormat(value);
}

QString CurrencyFormatterUtils::formatWithOutSymbol(const QVariant& amount)
{
    const double value = wholeNumberOf(amount);
    if (std::isnan(value))
        return {};
    auto& f = formatter();
    // The symbol of an earlier call stays stored but is not used while this is false.
    f.setUseCurrencySymbol(false);
    f.setTrailingZeros(false);
    return f.format(value);
}

} // namespace velmora::utils
