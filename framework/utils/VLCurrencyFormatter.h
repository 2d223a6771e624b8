#pragma once

// A currency formatter that converts an amount before formatting it.
//
//   VLCurrencyFormatter f;                    // rate 1, rounding precision 0, precision 2: hundredths to units
//   f.setCurrencySymbol("$");
//   f.setTrailingZeros(false);
//   f.format(1234560);                        // "$12,345.6" with English conventions
//   f.specificFormat(1500);                   // "$1,500": the amount itself, no conversion
//
// Grouping and decimal characters and the place of the symbol follow the default QLocale.

#include <QString>

namespace velmora::utils {

class VLCurrencyFormatter {
public:
    VLCurrencyFormatter() = default;
    // A formatter with other's rate, precisions, symbol, fraction digits, symbol use and grouping
    // (showZero and trailing zeros keep their defaults).
    static VLCurrencyFormatter from(const VLCurrencyFormatter& other);

    double currencyRate() const { return m_currencyRate; }
    void setCurrencyRate(double rate) { m_currencyRate = rate; }
    int roundingPrecision() const { return m_roundingPrecision; }
    void setRoundingPrecision(int precision) { m_roundingPrecision = precision; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    bool showZero() const { return m_showZero; }
    void setShowZero(bool show) { m_showZero = show; }

    QString currencySymbol() const { return m_currencySymbol; }
    void setCurrencySymbol(const QString& symbol) { m_currencySymbol = symbol; }
    bool useCurrencySymbol() const { return m_useCurrencySymbol; }
    void setUseCurrencySymbol(bool use) { m_useCurrencySymbol = use; }
    bool useGrouping() const { return m_useGrouping; }
    void setUseGrouping(bool use) { m_useGrouping = use; }
    int fractionalDigits() const { return m_fractionalDigits; }
    void setFractionalDigits(int digits) { m_fractionalDigits = digits; }
    bool trailingZeros() const { return m_trailingZeros; }
    void setTrailingZeros(bool keep) { m_trailingZeros = keep; }

    // amount × rate, rounded to a multiple of 10^roundingPrecision (halves upward), divided by 10^precision.
    double convertCurrency(double amount) const;
    // The text of the converted amount; empty for an amount converted to 0 when showZero is false.
    QString format(double amount) const;
    // The text of the amount itself, without conversion; showZero does not apply.
    QString specificFormat(double amount) const;
    // The inverse of the conversion: shown / rate × 10^precision, rounded to a whole number.
    double unConvert(double shown) const;

private:
    QString text(double value) const;

    double m_currencyRate = 1.0;
    int m_roundingPrecision = 0;
    int m_precision = 2;
    bool m_showZero = true;
    QString m_currencySymbol = QStringLiteral("$");
    bool m_useCurrencySymbol = true;
    bool m_useGrouping = true;
    int m_fractionalDigits = 2;
    bool m_trailingZeros = true;
};

} // namespace velmora::utils
