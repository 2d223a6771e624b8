/*
 * Checks what a QML layout and C++ code each see of a style before, while and after the app sets
 * it. A small QML object binds to one style through the Styles singleton, and the test changes
 * that style through the C++ registry and reads the binding again. Layouts see the default in
 * place of an unset value, while value() in C++ stays invalid. The registry is one shared
 * instance, so it is cleared around every test.
 */
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/StyleRegistry.h"

#include <QQmlComponent>
#include <QTest>

using runtime::ui::StyleRegistry;

namespace {

// A layout that reads one style through the `Styles` singleton, as the layouts do.
constexpr char kReader[] = R"(
import QtQml
import runtime.ui
QtObject {
    required property string selectorName
    required property string styleName
    readonly property var value: Styles.of(selectorName)[styleName]
}
)";

} // namespace

class StyleRegistryTest : public QObject {
    Q_OBJECT
private slots:
    // Clearing on both sides keeps values from leaking in from earlier code or out to later code
    // in the same process.
    void init() { StyleRegistry::instance().clear(); }
    void cleanup() { StyleRegistry::instance().clear(); }

    void layoutsSeeTheDefaultUntilTheAppSetsAValue_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("fallback"); // what a layout sees while the style is unset
        QTest::addColumn<QVariant>("appValue");
        QTest::newRow("base font size") << "global"
                                        << "fontSize" << QVariant(24) << QVariant(16);
        QTest::newRow("button height") << "Button"
                                       << "buttonHeight" << QVariant(64) << QVariant(90);
        QTest::newRow("button corner") << "Button"
                                       << "cornerRadius" << QVariant(8) << QVariant(12);
        QTest::newRow("check box width") << "CheckBox"
                                         << "width" << QVariant(40) << QVariant(100);
        QTest::newRow("check box height") << "CheckBox"
                                          << "height" << QVariant(40) << QVariant(20);
        // A style without a default gives an invalid QVariant, so the layout sees undefined until
        // the app sets it.
        QTest::newRow("no default") << "global"
                                    << "busyIndicatorWidth" << QVariant() << QVariant(90);
    }

    void layoutsSeeTheDefaultUntilTheAppSetsAValue()
    {
        QFETCH(QString, selector);
        QFETCH(QString, name);
        QFETCH(QVariant, fallback);
        QFETCH(QVariant, appValue);
        auto& styles = StyleRegistry::instance();
        QQmlComponent component(runtime::ui::sharedEngine());
        component.setData(kReader, QUrl());
        // The two names are required properties, so they have to be given at creation; setting
        // them afterwards would be too late and createWithInitialProperties() would return null.
        std::unique_ptr<QObject> layout(component.createWithInitialProperties(
            {{QStringLiteral("selectorName"), selector}, {QStringLiteral("styleName"), name}}));
        QVERIFY2(layout, qPrintable(component.errorString()));
        // Reads the property afresh on each call, so the later checks see whether the binding
        // followed the registry on the same layout object.
        const auto seen = [&layout] { return layout->property("value"); };

        // Unset: the layout gets the registry's default; C++ still reads "unset".
        QCOMPARE(seen().isValid(), fallback.isValid());
        // An invalid QVariant turns into 0 with toInt(), so validity is compared first and the
        // number only where there is a default.
        if (fallback.isValid())
            QCOMPARE(seen().toInt(), fallback.toInt());
        QCOMPARE(StyleRegistry::defaultValue(selector, name), fallback);
        QVERIFY(!styles.isSet(selector, name));
        QVERIFY(!styles.value(selector, name).isValid());

        // The app's value wins, live.
        styles.setValue(selector, name, appValue);
        QCOMPARE(seen().toInt(), appValue.toInt());
        QCOMPARE(styles.value(selector, name), appValue);

        // Unset again: back to the default.
        styles.unset(selector, name);
        QCOMPARE(seen().isValid(), fallback.isValid());
        if (fallback.isValid())
            QCOMPARE(seen().toInt(), fallback.toInt());
        QVERIFY(!styles.value(selector, name).isValid());
    }
};

QTEST_MAIN(StyleRegistryTest)
#include "tst_styleregistry.moc"
