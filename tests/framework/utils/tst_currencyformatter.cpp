// Price and fee texts, with English conventions.

#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/VLCurrencyFormatter.h"

#include <QLocale>
#include <QTest>

using velmora::utils::CurrencyFormatterUtils;
using velmora::utils::VLCurrencyFormatter;

// The utility functions under test work on one shared formatter, so a test that changes its
// settings or the default locale has to put them back for the tests that follow.
class CurrencyFormatterTest : public QObject {
    Q_OBJECT

private slots:
    // Separators come from the default locale. Fixing it keeps the expected texts independent of
    // the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void texts_data();
    void texts();
    void settingsDoNotLeakBetweenCalls();
    void sharedFormatterWithoutZero();
    void conversion_data();
    void conversion();
    void madeFromAnother();
    void localeDecidesTheCharacters();
};

// "format" and "formatWithOutSymbol" take the amount in hundredths and drop trailing zeros of the
// fraction: 1234560 becomes 12,345.6 and 150000 becomes 1,500. "formatWithSpecificSymbol" takes
// whole units, so 1500000 stays 1,500,000.
void CurrencyFormatterTest::texts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cents") << "format" << QVariant(1234567) << "$12,345.67";
    QTest::newRow("whole dollars") << "format" << QVariant(150000) << "$1,500";
    QTest::newRow("one fraction digit") << "format" << QVariant(1234560) << "$12,345.6";
    QTest::newRow("below a dollar") << "format" << QVariant(99) << "$0.99";
    QTest::newRow("zero") << "format" << QVariant(0) << "$0";
    QTest::newRow("text of digits") << "format" << QVariant(QStringLiteral("1234567")) << "$12,345.67";
    // The amount is cut to a whole number before it is scaled: 123.9 becomes 123 and then 1.23.
    // Rounding would give 1.24.
    QTest::newRow("real is cut") << "format" << QVariant(123.9) << "$1.23";
    // Leading digits count and the rest is ignored, so this reads as 12 hundredths. Text without
    // any leading digit, as in "unreadable" below, gives an empty text instead of a zero price.
    QTest::newRow("text with letters after") << "format" << QVariant(QStringLiteral("12abc")) << "$0.12";
    QTest::newRow("fee") << "formatWithSpecificSymbol" << QVariant(1500000) << "LBP 1,500,000";
    QTest::newRow("fee zero") << "formatWithSpecificSymbol" << QVariant(0) << "LBP 0";
    QTest::newRow("fee of a real") << "formatWithSpecificSymbol" << QVariant(2500.75) << "LBP 2,500";
    QTest::newRow("without symbol") << "formatWithOutSymbol" << QVariant(1234560) << "12,345.6";
    QTest::newRow("without symbol zero") << "formatWithOutSymbol" << QVariant(0) << "0";
    QTest::newRow("unreadable") << "format" << QVariant(QStringLiteral("abc")) << "";
    QTest::newRow("null") << "format" << QVariant() << "";
}

void CurrencyFormatterTest::texts()
{
    QFETCH(QString, operation);
    QFETCH(QVariant, amount);
    QFETCH(QString, expected);
    QString text;
    // Any operation name other than the first two ends up in formatWithOutSymbol, so a misspelt
    // name in a row would test that function.
    if (operation == QLatin1String("format"))
        text = CurrencyFormatterUtils::format(amount);
    else if (operation == QLatin1String("formatWithSpecificSymbol"))
        text = CurrencyFormatterUtils::formatWithSpecificSymbol(amount);
    else
        text = CurrencyFormatterUtils::formatWithOutSymbol(amount);
    QCOMPARE(text, expected);
}

// The order of the calls is the test. The fee call uses another symbol and no hundredths, so if
// its settings stayed, the next call would not turn the same 1500 into $15.
void CurrencyFormatterTest::settingsDoNotLeakBetweenCalls()
{
    QCOMPARE(CurrencyFormatterUtils::formatWithSpecificSymbol(1500), QStringLiteral("LBP 1,500"));
    QCOMPARE(CurrencyFormatterUtils::format(1500), QStringLiteral("$15"));
    QCOMPARE(CurrencyFormatterUtils::formatWithOutSymbol(1500), QStringLiteral("15"));
    QCOMPARE(CurrencyFormatterUtils::format(1550), QStringLiteral("$15.5"));
}

void CurrencyFormatterTest::sharedFormatterWithoutZero()
{
    CurrencyFormatterUtils::format(1); // leaves the shared formatter set as format sets it
    VLCurrencyFormatter& shared = CurrencyFormatterUtils::formatter();
    shared.setShowZero(false);
    QCOMPARE(shared.format(0), QString());
    QCOMPARE(shared.format(1), QStringLiteral("$0.01"));
    // Hiding zero affects format() but not specificFormat(), which still writes the zero.
    QCOMPARE(shared.specificFormat(0), QStringLiteral("$0"));
    // Put back because the formatter is shared with the other tests.
    shared.setShowZero(true);
}

// The amount is multiplied by the rate, rounded, and then divided by ten to the power of the
// precision. With rate 1.5 and precision 2, 1000 becomes 1500 and then 15.
void CurrencyFormatterTest::conversion_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("roundingPrecision");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("converted");
    QTest::newRow("defaults") << 1.0 << 0 << 2 << 1234567.0 << 12345.67;
    QTest::newRow("half rounds up") << 1.0 << 0 << 2 << 2.5 << 0.03;
    // Halves go towards positive infinity, not away from zero: -2.5 becomes -2 and then -0.02.
    QTest::newRow("negative half rounds up") << 1.0 << 0 << 2 << -2.5 << -0.02;
    QTest::newRow("rate") << 1.5 << 0 << 2 << 1000.0 << 15.0;
    // A rounding precision of 2 rounds away the last two digits: 12345 becomes 12300, which
    // precision 2 turns into 123.
    QTest::newRow("rounded to hundreds") << 1.0 << 2 << 2 << 12345.0 << 123.0;
    QTest::newRow("no precision") << 1.0 << 0 << 0 << 42.4 << 42.0;
}

void CurrencyFormatterTest::conversion()
{
    QFETCH(double, rate);
    QFETCH(int, roundingPrecision);
    QFETCH(int, precision);
    QFETCH(double, amount);
    QFETCH(double, converted);
    VLCurrencyFormatter formatter;
    formatter.setCurrencyRate(rate);
    formatter.setRoundingPrecision(roundingPrecision);
    formatter.setPrecision(precision);
    QCOMPARE(formatter.convertCurrency(amount), converted);
    // The way back can be exact only if rounding lost nothing. 2.5 converts to 0.03, which leads
    // back to 3, so rows with fractions or coarser rounding are left out.
    if (roundingPrecision == 0 && amount == std::floor(amount))
        QCOMPARE(formatter.unConvert(formatter.convertCurrency(amount)), amount);
}

// Each setting of the original is moved off its default, so one that is not carried over shows up.
void CurrencyFormatterTest::madeFromAnother()
{
    VLCurrencyFormatter original;
    original.setCurrencyRate(2);
    original.setPrecision(1);
    original.setRoundingPrecision(1);
    original.setCurrencySymbol(QStringLiteral("€"));
    original.setFractionalDigits(3);
    original.setUseCurrencySymbol(false);
    original.setUseGrouping(false);
    original.setShowZero(false);
    original.setTrailingZeros(false);
    const VLCurrencyFormatter made = VLCurrencyFormatter::from(original);
    QCOMPARE(made.currencyRate(), 2.0);
    QCOMPARE(made.precision(), 1);
    QCOMPARE(made.roundingPrecision(), 1);
    QCOMPARE(made.currencySymbol(), QStringLiteral("€"));
    QCOMPARE(made.fractionalDigits(), 3);
    QCOMPARE(made.useCurrencySymbol(), false);
    QCOMPARE(made.useGrouping(), false);
    // These two are not taken from the original: showing zero and trailing zeros are true in the
    // new formatter although both were switched off above.
    QCOMPARE(made.showZero(), true);
    QCOMPARE(made.trailingZeros(), true);
    // 123456 times 2 is 246912, rounded to tens 246910, divided by 10 gives 24691. Three fraction
    // digits are filled with zeros, and there is neither symbol nor grouping.
    QCOMPARE(made.format(123456), QStringLiteral("24691.000"));
}

void CurrencyFormatterTest::localeDecidesTheCharacters()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = CurrencyFormatterUtils::format(1234567);
    // Restored before the checks, because a failing QVERIFY2 returns at once and would leave the
    // German locale to later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Looks for the parts and not for the whole text, as the place of the symbol and the space
    // beside it also depend on the locale.
    QVERIFY2(text.contains(QStringLiteral("12.345,67")), qPrintable(text));
    QVERIFY2(text.contains(u'$'), qPrintable(text));
}

QTEST_GUILESS_MAIN(CurrencyFormatterTest)
#include "tst_currencyformatter.moc"
