// Font sizes relative to the base font size, and run-time style changes.

#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"

#include <QSignalSpy>
#include <QTest>

using runtime::ui::StyleRegistry;
using velmora::utils::Utils;

// The base size lives in the shared StyleRegistry under the "global" selector, and the font
// functions read it from there. Tests set it either through Utils or directly in the registry.
class FontSizesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row too, so no base size or selector carries over. The "unset base" check
    // below depends on this.
    void cleanup() { StyleRegistry::instance().clear(); }

    void relativeSizes_data();
    void relativeSizes();
    void readsTheBaseAtEachCall();
    void setStyleManagerWritesTheRegistry();
};

void FontSizesTest::relativeSizes_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("n");
    QTest::addColumn<int>("incremented");
    QTest::addColumn<int>("decremented");
    // The result is cut to a whole number after the sum: 24.5 - 3 is 21.5 and gives 21, and 24 +
    // 2.7 is 26.7 and gives 26. Cutting the step first would give 22 for 24 - 2.7 instead of 21.
    QTest::newRow("whole base") << 24.0 << 3.0 << 27 << 21;
    QTest::newRow("decrement by 4") << 24.0 << 4.0 << 28 << 20;
    QTest::newRow("fraction cut") << 24.5 << 3.0 << 27 << 21;
    QTest::newRow("fractional step") << 24.0 << 2.7 << 26 << 21;
}

void FontSizesTest::relativeSizes()
{
    QFETCH(double, base);
    QFETCH(double, n);
    QFETCH(int, incremented);
    QFETCH(int, decremented);
    Utils::setStyleManager(QStringLiteral("global"), QStringLiteral("fontSize"), base);
    QCOMPARE(Utils::incrementFontSize(n), incremented);
    QCOMPARE(Utils::decrementFontSize(n), decremented);
}

void FontSizesTest::readsTheBaseAtEachCall()
{
    // Must come before the first setValue, while the registry has no base size.
    QCOMPARE(Utils::incrementFontSize(2), 2); // unset base counts as 0
    StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 20);
    QCOMPARE(Utils::incrementFontSize(2), 22);
    StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 30);
    // A second change gives a second result, so the base is not remembered from the first call.
    QCOMPARE(Utils::incrementFontSize(2), 32);
}

void FontSizesTest::setStyleManagerWritesTheRegistry()
{
    auto& styles = StyleRegistry::instance();
    // Connected before the write, so that the one change is counted.
    QSignalSpy changed(&styles, &StyleRegistry::changed);
    const QString selector = QStringLiteral("com.velmora.components.ImageButton");
    Utils::setStyleManager(selector, QStringLiteral("width"), 288);
    QCOMPARE(styles.value(selector, QStringLiteral("width")).toInt(), 288);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), selector);
    // The value must also be visible through the selector's own object, not just through the
    // registry's lookup.
    QCOMPARE(styles.selector(selector)->value(QStringLiteral("width")).toInt(), 288);
}

QTEST_MAIN(FontSizesTest)
#include "tst_fontsizes.moc"
