// Form rows: the row height and label font of each device class (the app's styles), label and control places,
// column widths, styles read once, and the font the text fields inherit from their form.

#include "FormsFixture.h"

#include "framework/components/Form.h"
#include "framework/components/FormItem.h"
#include "framework/components/VLTextInput.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"

#include <QtTest>

#include <cmath>

using namespace velmora::components;
using formstest::LayoutScreen;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::device::DeviceFacts;

// Builds forms and compares their row heights, fonts and places with worked-out numbers.
// deviceClassRows() opens the Login screen under the device facts of its data row, so its values
// come from the application's styles. The other tests set styles in the StyleRegistry themselves,
// build a Form directly, and call ensureLayout() before they read any place. The registry is
// shared by the whole process, so init() empties it before each test and data row, and a value set
// by one test cannot leak into the next.
class TestForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceClassRows_data();
    void deviceClassRows();
    void columns_data();
    void columns();
    void stylesAreReadOnce();
    void ownStylesWinOverTheSelector();
};

void TestForm::initTestCase()
{
    qor::testsupport::useRobotoFont();
}

void TestForm::init()
{
    runtime::ui::StyleRegistry::instance().clear();
}

void TestForm::deviceClassRows_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("labelOffset"); // label top below its row's top

    // The style sheet's own form values (80, 22) stay where the device class sets none.
    QTest::newRow("S small Android 480x800 @160") << DeviceFactsScope::android(480, 800, 160) << 50 << 14 << 23;
    // The same small screen turned on its side: the expected numbers equal those of the upright
    // row, so the orientation must not change the device class.
    QTest::newRow("S small Android 800x480 @160") << DeviceFactsScope::android(800, 480, 160) << 50 << 14 << 23;
    QTest::newRow("D Android @500") << DeviceFactsScope::android(1440, 2560, 500) << 165 << 41 << 67;
    QTest::newRow("F Android @440") << DeviceFactsScope::android(1080, 1920, 440) << 80 << 22 << 34;
    QTest::newRow("H Android @320") << DeviceFactsScope::android(720, 1280, 320) << 80 << 22 << 34;
    QTest::newRow("M Android 600x1024 @160") << DeviceFactsScope::android(600, 1024, 160) << 80 << 22 << 34;
    QTest::newRow("P iPhone") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << 110 << 28 << 46;
    QTest::newRow("T iPad") << DeviceFactsScope::ipad(QStringLiteral("7.0"), 1536, 2048, 264) << 80 << 22 << 34;
}

void TestForm::deviceClassRows()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(int, rowHeight);
    QFETCH(int, fontSize);
    QFETCH(int, labelOffset);

    // Declared before the harness, so it is destroyed after it: the screen is started, shown and
    // torn down under the same device facts.
    DeviceFactsScope scope(facts);
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("Login"))));
    auto* form = qobject_cast<Form*>(h.find(QStringLiteral("form")));
    QVERIFY(form);
    h.settle();
    QCOMPARE(form->rowHeight(), rowHeight);
    QCOMPARE(form->fontSize(), fontSize);

    const QList<FormItem*> rows = form->formItems();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(form->implicitHeight(), qreal(4 * rowHeight + 3 * Form::kRowGap));
    const QStringList labels = {"E-mail", "Password", "Vehicle", "Status"};
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF row = form->rowRect(i);
        // The literal 10 pins the gap between rows. With a row height of 50 the tops are 0, 60,
        // 120 and 180.
        QCOMPARE(row.top(), qreal(i * (rowHeight + 10)));
        QQuickItem* label = form->labelAt(i);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), labels.at(i));
        QCOMPARE(label->property("font").value<QFont>().bold(), true);
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), fontSize);
        QCOMPARE(label->x(), 0.0);
        // The label is centred on a band 10 higher than the row. For 50 and 14 that gives 30 - 7 =
        // 23, for 165 and 41 it gives 87.5 - 20.5 = 67.
        QCOMPARE(label->y() - row.top(), (rowHeight + 10) / 2.0 - fontSize / 2.0);
        QCOMPARE(std::floor(label->y() - row.top()), qreal(labelOffset));

        // The row's controls: from the control column to the right edge, 5 above the row's bottom; the status
        // row starts with a text label and so starts level with its label.
        FormItem* entry = rows.at(i);
        const qreal top = entry->startsWithText() ? label->y() : row.top() + Form::kEntryMargin;
        // Pins which branch the line above took: the last row, Status, starts with a text, the
        // three before it do not. Without this check a wrong flag would quietly change the
        // expected top as well.
        QCOMPARE(entry->startsWithText(), i == 3);
        QCOMPARE(entry->x(), form->columnX(1));
        QCOMPARE(entry->x() + entry->width(), form->width());
        QCOMPARE(entry->y(), top);
        // The bottom edge is the same for both kinds of row, so an entry that starts level with
        // its label is shorter. At row height 50 it gets 50 - 23 - 5 = 22 instead of 40.
        QCOMPARE(entry->y() + entry->height(), row.bottom() - Form::kEntryMargin);
    }
    QCOMPARE(form->columnWidth(0), form->width() / 2);

    // The text fields take the form's font size once they hold text (the prompt has a style of its own).
    auto* email = qobject_cast<VLTextInput*>(h.find(QStringLiteral("email")));
    QVERIFY(email);
    email->setText(QStringLiteral("someone@example.com"));
    QCOMPARE(email->displayFontSize(), fontSize);
    QCOMPARE(email->textField()->property("font").value<QFont>().pixelSize(), fontSize);
    email->setText(QString());
    // toInt() gives 0 when the prompt has no font size of its own; the comparison below then
    // expects the form's size for the empty field too.
    const int promptSize =
        runtime::ui::StyleRegistry::instance().value(VLTextInput::PromptSelector, QStringLiteral("fontSize")).toInt();
    QCOMPARE(email->displayFontSize(), promptSize > 0 ? promptSize : fontSize);
}

void TestForm::columns_data()
{
    // A QVariant can be invalid, which stands for a style that is not set at all and so differs
    // from a width of 0.
    QTest::addColumn<QVariant>("col1Width");
    QTest::addColumn<QVariant>("col2Width");
    QTest::addColumn<qreal>("labelColumn");
    QTest::addColumn<qreal>("controlColumn");

    QTest::newRow("neither set: halves") << QVariant() << QVariant() << 200.0 << 200.0;
    // The form is 400 wide, so the column without a style takes the rest: 400 - 150 = 250 here and
    // 400 - 300 = 100 in the next row.
    QTest::newRow("label column set") << QVariant(150) << QVariant() << 150.0 << 250.0;
    QTest::newRow("control column set") << QVariant() << QVariant(300) << 100.0 << 300.0;
    // 120 + 180 leaves 100 of the 400 unused: columns that are both set are not stretched to fill
    // the form.
    QTest::newRow("both set") << QVariant(120) << QVariant(180) << 120.0 << 180.0;
}

void TestForm::columns()
{
    QFETCH(QVariant, col1Width);
    QFETCH(QVariant, col2Width);
    QFETCH(qreal, labelColumn);
    QFETCH(qreal, controlColumn);

    auto& styles = runtime::ui::StyleRegistry::instance();
    styles.setValue(Form::StyleSelector, QStringLiteral("rowHeight"), 50);
    styles.setValue(Form::StyleSelector, QStringLiteral("fontSize"), 14);
    // An invalid value is not written to the registry, so the form finds no such style instead of
    // an empty one.
    if (col1Width.isValid())
        styles.setValue(Form::StyleSelector, QStringLiteral("col1Width"), col1Width);
    if (col2Width.isValid())
        styles.setValue(Form::StyleSelector, QStringLiteral("col2Width"), col2Width);

    Form form;
    form.setWidth(400);
    auto* first = new FormItem;
    first->setLabel(QStringLiteral("Name"));
    form.addFormItem(first);
    auto* second = new FormItem;
    second->setLabel(QStringLiteral("Phone"));
    form.addFormItem(second);
    QVERIFY(form.ensureLayout());

    QCOMPARE(form.columnWidth(0), labelColumn);
    QCOMPARE(form.columnWidth(1), controlColumn);
    QCOMPARE(first->x(), labelColumn);
    // The entry runs to the form's right edge, whatever the second column's width. With both
    // widths set it is 400 - 120 = 280 wide, not 180.
    QCOMPARE(first->width(), 400 - labelColumn);
    QCOMPARE(form.labelAt(1)->property("width").toReal(), labelColumn);
    QCOMPARE(second->y(), 60.0 + Form::kEntryMargin);
    // The second row starts at 50 + 10 = 60, and its label lies (50 + 10) / 2 - 14 / 2 = 23 below
    // that.
    QCOMPARE(form.labelAt(1)->y(), 60.0 + 23);
    // A wider form keeps its styles and lays its rows out again.
    form.setWidth(600);
    // ensureLayout() is not called again: the change of width alone has to move the right edge
    // from 400 to 600.
    QCOMPARE(first->x() + first->width(), 600.0);
}

void TestForm::stylesAreReadOnce()
{
    auto& styles = runtime::ui::StyleRegistry::instance();
    styles.setValue(Form::StyleSelector, QStringLiteral("rowHeight"), 110);
    styles.setValue(Form::StyleSelector, QStringLiteral("fontSize"), 28);
    Form form;
    form.setWidth(300);
    auto* item = new FormItem;
    form.addFormItem(item);
    QVERIFY(form.ensureLayout());
    // (110 + 10) / 2 - 28 / 2 = 46. The item was given no label text, yet its row must still have
    // a label to ask for its place.
    QCOMPARE(form.labelAt(0)->y(), 46.0);

    styles.setValue(Form::StyleSelector, QStringLiteral("rowHeight"), 50);
    styles.setValue(Form::StyleSelector, QStringLiteral("fontSize"), 14);
    // The new width makes the form lay out again after the registry has changed. Had it read the
    // styles again, the label would now lie at 23 instead of 46.
    form.setWidth(320);
    QCOMPARE(form.rowHeight(), 110);
    QCOMPARE(form.fontSize(), 28);
    QCOMPARE(form.labelAt(0)->y(), 46.0);
    QCOMPARE(item->height(), 110.0 - 2 * Form::kEntryMargin);
}

void TestForm::ownStylesWinOverTheSelector()
{
    auto& styles = runtime::ui::StyleRegistry::instance();
    styles.setValue(Form::StyleSelector, QStringLiteral("rowHeight"), 110);
    styles.setValue(Form::StyleSelector, QStringLiteral("fontSize"), 28);
    Form form;
    // Both values are set on the form before its first layout, while the registry holds different
    // ones. The label then lies at 87.5 - 20.5 = 67; the selector's values would put it at 46.
    form.setRowHeight(165);
    form.setFontSize(41);
    form.setWidth(300);
    form.addFormItem(new FormItem);
    QVERIFY(form.ensureLayout());
    QCOMPARE(form.labelAt(0)->y(), 67.0);
    QCOMPARE(form.labelAt(0)->property("font").value<QFont>().pixelSize(), 41);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
