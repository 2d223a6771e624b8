#pragma once

// The price texts the customer sees, through one shared VLCurrencyFormatter.
//
//   CurrencyFormatterUtils::format(1234567);                     // "$12,345.67" (hundredths of the dollar)
//   CurrencyFormatterUtils::formatWithSpecificSymbol(1500000);   // "LBP 1,500,000" (taken unconverted)
//
// An amount is a number or a text, read as a whole number up to its first character that cannot belong to one
// (12.9 and "12abc" both read as 12). An amount that cannot be read gives the empty text.

#include "framework/utils/VLCurrencyFormatter.h"

#include <QString>
#include <QVariant>

namespace velmora::utils {

class CurrencyFormatterUtils {
public:
    CurrencyFormatterUtils() = delete;

    // The dollar price text of an amount in hundredths.
    static QString format(const QVariant& amount);
    // The "LBP " text of an amount taken unconverted.
    static QString formatWithSpecificSymbol(const QVariant& amount);
    // The text of format without any symbol.
    static QString formatWithOutSymbol(const QVariant& amount);

    // The shared formatter; each operation above sets the symbol settings it needs before formatting.
    static VLCurrencyFormatter& formatter();

    // The whole number an amount reads as; NaN when it cannot be read.
    static double wholeNumberOf(const QVariant& amount);
};

} // namespace velmora::utils
