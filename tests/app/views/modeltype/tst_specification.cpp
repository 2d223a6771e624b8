// The specification comparison: the rows, their values and colours for both pickers as a table, the one-product
// mode, the category file behind picker 2, an empty product list, the exact e-mail with its escaping, the push of
// the e-mail screen and the id texts of keys and file names.

#include "app/Main.h"
#include "app/beans/ProductBean.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "app/views/Specification.h"
#include "app/views/SpecificationInnerClass0.h"
#include "framework/components/DropDownButton.h"
#include "framework/datastorage/DataManager.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QPropertyAnimation>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::ProductBean;
using qor::model::DataModel;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::EmailData;
using qor::views::Specification;
using qor::views::SpecificationInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::components::DropDownButton;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;

namespace {

using App = qor::testsupport::CatalogueApp; // the app on an offscreen window, on "Start"

using qor::testsupport::plain;

// The catalogue's specification types, ids as the wire gives them (reals).
void setSpecsTypes()
{
    // The ids become 1.0 to 4.0, while the products key their values by the texts "1", "2" and
    // "3". A row is found only if 1.0 turns into "1". No product here has a value for 4, so
    // "Unused" must not produce a row.
    QVariantList types;
    const QStringList names = {"Engine", "Seats", "Roof", "Unused"};
    for (int i = 0; i < names.size(); ++i)
        types.append(plain({{"id", double(i + 1)}, {"name", names.at(i)}}));
    DataModel::instance().setSpecsType(ObservableList::create(types));
}

// `specs` maps the text of a type id to the product's value. Model name and parent name together
// form the heading, "K5 1.6" with the defaults, while `name` is what the pickers and the table's
// column heads show.
QVariant product(const QString& name, double category, const QList<QPair<QString, QVariant>>& specs,
                 const QString& modelName = QStringLiteral("K5"), const QString& parentName = QStringLiteral("1.6"))
{
    QSharedPointer<ProductBean> record(new ProductBean);
    record->setName(name);
    record->setModelName(modelName);
    record->setParentName(parentName);
    record->setCategoryId(category);
    record->setSpecificationMap(runtime::amf::objectOf(plain(specs)));
    return runtime::amf::wrap(ObjectPtr(record));
}

// Together with productB this covers the three cases of a comparison: type 1 is in A alone, type 2
// is in both with the same value, and type 3 is in B alone.
QVariant productA(double category = 1)
{
    return product(QStringLiteral("Comfort"), category, {{"1", QStringLiteral("150 hp")}, {"2", QStringLiteral("5")}});
}

QVariant productB(double category = 1)
{
    return product(QStringLiteral("Sport"), category, {{"2", QStringLiteral("5")}, {"3", QStringLiteral("Glass")}});
}

QVariant listOf(const QVariantList& items)
{
    return runtime::amf::wrap(ObservableList::create(items));
}

// The rows as "name|value1|value2|red" (value2 empty in one-product mode).
QStringList rowsOf(App& app, Specification* screen)
{
    // Rows are looked up by the names specRow0, specRow1 and so on, up to the size of the screen's
    // own list. Problems are added to the result as text, so the caller's list comparison fails
    // and prints the reason.
    QStringList out;
    for (int i = 0; i < screen->specsType()->size(); ++i) {
        auto* row = qobject_cast<SpecificationInnerClass0*>(app.harness.find(QStringLiteral("specRow%1").arg(i)));
        if (!row)
            return out << QStringLiteral("missing row %1").arg(i);
        out << QStringList{row->name(), row->value1(), row->value2(), row->isRed() ? "red" : "white"}.join('|');
        // Ties the colour really used to the red flag. A mismatch adds an extra line, which no
        // expected list contains.
        if (row->nameColor() != (row->isRed() ? SpecificationInnerClass0::Red : SpecificationInnerClass0::White))
            out << QStringLiteral("wrong colour");
    }
    return out;
}

// Waits for the slide animation to stop and returns false if it does not within Qt's default time.
// Tapping a row while the menu is moving could miss it.
bool menuSettled(App& app)
{
    return QTest::qWaitFor([&app] { return app.harness.skin()->menuEffect()->state() == QAbstractAnimation::Stopped; });
}

// Picks the menu row `index` of a picker through real taps, once the menu has slid up; waits until it has gone.
bool pick(App& app, const QString& picker, int index)
{
    // Returns false as soon as a step fails: picker not found, tap not delivered, menu still
    // moving, or row missing. The last line also demands that the menu has closed again, because
    // an open menu would cover whatever the test taps next.
    auto* button = qobject_cast<DropDownButton*>(app.harness.find(picker));
    if (!button || !app.harness.click(button->child(QStringLiteral("button"))) || !menuSettled(app))
        return false;
    auto* row = qobject_cast<runtime::ui::LayoutItem*>(app.harness.find(QStringLiteral("dropDownRow%1").arg(index)));
    if (!row || !app.harness.click(row->child(QStringLiteral("button"))))
        return false;
    return menuSettled(app) && !app.harness.skin()->isMenuOpen();
}

} // namespace

// Needs no server: the screen works from the pushed products, the specification types in the
// DataModel and, for picker 2, a file in the temporary folders.
class TestSpecification : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void categoryFileForPickerTwo_data();
    void categoryFileForPickerTwo();
    void emptyList();
    void email_data();
    void email();
    void emailEscapesRecordText();
    void shareMenuPushesEmailView();
    void homeReturnsToFirstScreen();
    void idTexts_data();
    void idTexts();

private:
    std::unique_ptr<TempFolders> m_folders;
};

// The types are set after the reset so that they land in the model the test uses. Tests push the
// screen without setting them again, and without types there would be no rows.
void TestSpecification::init()
{
    m_folders = std::make_unique<TempFolders>();
    DataModel::resetForTesting();
    setSpecsTypes();
}

void TestSpecification::cleanup()
{
    DataModel::resetForTesting();
    m_folders.reset();
}

// ---- rows

void TestSpecification::rows_data()
{
    // The expected rows are written in rowsOf's format. `pickTwo` is both the menu row to tap and
    // the index into `products`, which works because picker 2 lists the products in the pushed
    // order.
    QTest::addColumn<QVariantList>("products");
    QTest::addColumn<int>("pickTwo"); // menu row of picker 2, -1 for none
    QTest::addColumn<bool>("oneProduct");
    QTest::addColumn<QStringList>("rows");

    const QVariantList both = {productA(), productB()};
    // Engine is missing in B, so its second value is "-" and the row is red. Seats is 5 in both
    // and white. Roof is missing in A, so the dash comes first. A type that neither product has
    // gets no row.
    QTest::newRow("A and B picked") << both << 1 << false
                                    << QStringList{"Engine|150 hp|-|red", "Seats|5|5|white", "Roof|-|Glass|red"};
    // With nothing picked in picker 2, every value of A is set against "-" and turns red. Roof has
    // no row yet because A does not have it.
    QTest::newRow("before picker 2's pick")
        << both << -1 << false << QStringList{"Engine|150 hp|-|red", "Seats|5|-|red"};
    QTest::newRow("the same product twice")
        << both << 0 << false << QStringList{"Engine|150 hp|150 hp|white", "Seats|5|5|white"};
    // A single product of category 1 switches to one-product mode: the second value is empty, not
    // "-", and nothing is red. The next row has a single product of category 2, which keeps both
    // pickers because picker 2 can be filled from the category's file.
    QTest::newRow("one product of category 1")
        << QVariantList{productA()} << -1 << true << QStringList{"Engine|150 hp||white", "Seats|5||white"};
    QTest::newRow("one product of category 2")
        << QVariantList{productA(2)} << -1 << false << QStringList{"Engine|150 hp|-|red", "Seats|5|-|red"};
}

void TestSpecification::rows()
{
    QFETCH(QVariantList, products);
    QFETCH(int, pickTwo);
    QFETCH(bool, oneProduct);
    QFETCH(QStringList, rows);

    App app;
    auto* screen = app.harness.push<Specification>(listOf(products));
    QVERIFY(screen);
    QCOMPARE(screen->title(), Specification::Title);
    QCOMPARE(screen->heading(), QStringLiteral("K5 1.6"));
    QCOMPARE(screen->oneProductMode(), oneProduct);
    QCOMPARE(app.harness.find(QStringLiteral("buttonTwoCompare"))->isVisible(), !oneProduct);
    // Picker 1 starts with the first pushed product, while picker 2 starts with its caption and no
    // pick. That difference is what the "before picker 2's pick" rows rest on.
    QCOMPARE(screen->buttonOneCompare()->selectedItem(), products.constFirst());
    QCOMPARE(screen->buttonOneCompare()->label(), QStringLiteral("Comfort"));
    QCOMPARE(screen->buttonTwoCompare()->label(), Specification::NoPickCaption);
    if (pickTwo >= 0) {
        // Picker 2 lists every pushed product: nothing is picked yet.
        QVERIFY(pick(app, QStringLiteral("buttonTwoCompare"), pickTwo));
        QTRY_COMPARE(screen->buttonTwoCompare()->selectedItem(), products.at(pickTwo));
    }
    // The rows follow the pick with some delay, so the comparison is repeated until they match or
    // the time runs out.
    QTRY_COMPARE(rowsOf(app, screen), rows);
    if (oneProduct) {
        // An empty text is not enough in one-product mode; the second column's label must be
        // hidden too.
        auto* value2 = app.harness.find(QStringLiteral("value2Label"));
        QVERIFY(value2);
        QVERIFY(!value2->isVisible());
    }
}

void TestSpecification::categoryFileForPickerTwo_data()
{
    QTest::addColumn<bool>("file");
    QTest::newRow("with the category's file") << true;
    QTest::newRow("without it") << false;
}

void TestSpecification::categoryFileForPickerTwo()
{
    QFETCH(bool, file);
    const QVariant other = product(QStringLiteral("Van"), 2, {{"3", QStringLiteral("Steel")}});
    // The file has to exist before the push. It holds two products other than the pushed one, so
    // two items in picker 2 can only have come from the file.
    if (file)
        DataManager::instance().writeData(DataStorage::fileCache(), QStringLiteral("product-2"),
                                          listOf({productB(2), other}));
    App app;
    // The category id comes as a real from the wire: the file is still "product-2".
    auto* screen = app.harness.push<Specification>(listOf({productA(2.0)}));
    QVERIFY(!screen->oneProductMode());
    const auto items = screen->buttonTwoCompare()->dataProvider();
    // Without the file, picker 2 may have no list at all or an empty one; both count as 0.
    QCOMPARE(items ? items->size() : 0, file ? 2 : 0);
    if (!file)
        return;
    // Row 1 is "Van", whose only value is Roof. Engine and Seats therefore exist in A alone and
    // Roof in Van alone, which makes all three rows red.
    QVERIFY(pick(app, QStringLiteral("buttonTwoCompare"), 1));
    QTRY_COMPARE(rowsOf(app, screen), (QStringList{"Engine|150 hp|-|red", "Seats|5|-|red", "Roof|-|Steel|red"}));
}

void TestSpecification::emptyList()
{
    App app;
    // An empty list, an invalid variant and an AMF null must all open the screen without a
    // heading, rows or items. Each round pushes a further screen onto the earlier ones.
    for (const QVariant& data : {listOf({}), QVariant(), runtime::amf::null()}) {
        auto* screen = app.harness.push<Specification>(data);
        QVERIFY(screen);
        QCOMPARE(screen->heading(), QString());
        QCOMPARE(screen->specsType()->size(), 0);
        QVERIFY(!screen->buttonOneCompare()->dataProvider());
        QVERIFY(!screen->buttonTwoCompare()->dataProvider());
        QVERIFY(runtime::amf::isNull(screen->buttonOneCompare()->selectedItem()));
        // The pickers open their menus without items, and the e-mail is built all the same.
        QVERIFY(app.harness.click(QStringLiteral("buttonOneCompare")));
        QVERIFY(!screen->emailBody().isEmpty());
        // Closes the menu opened by the tap above, so the next round does not start with it still
        // open.
        velmora::views::ApplicationManager::hideMenu();
    }
}

// ---- the e-mail

void TestSpecification::email_data()
{
    QTest::addColumn<QVariantList>("products");
    QTest::addColumn<int>("pickTwo");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("table");

    const QString head = "<table border='1'cellspacing='0' cellpadding='0'><tr><th>K5 1.6</th>";
    const QVariantList both = {productA(), productB()};
    // The mail marks differences in its own way: the type's name is red in every differing row,
    // but the second value only when there is one. "Glass" is red, while the dash for Engine is
    // not.
    QTest::newRow("A and B") << both << 1 << " Compare to Sport"
                             << head + "<th>Comfort</th><th>Sport</th></tr>"
                                       "<tr><th><font color=RED>Engine</FONT></th><td align='center'>150 hp</td>"
                                       "<td align='center'>-</td></tr>"
                                       "<tr><th>Seats</th><td align='center'>5</td><td align='center'>5</td></tr>"
                                       "<tr><th><font color=RED>Roof</FONT></th><td align='center'>-</td>"
                                       "<td align='center'><FONT COLOR=RED>Glass</FONT></td></tr>";
    // Unlike the screen, which already shows dashes and red rows at this point, the mail leaves
    // out the second column until something is picked. Its table equals the one for a single
    // product.
    QTest::newRow("before picker 2's pick") << both << -1 << ""
                                            << head + "<th>Comfort</th></tr>"
                                                      "<tr><th>Engine</th><td align='center'>150 hp</td></tr>"
                                                      "<tr><th>Seats</th><td align='center'>5</td></tr>";
    QTest::newRow("one product") << QVariantList{productA()} << -1 << ""
                                 << head + "<th>Comfort</th></tr>"
                                           "<tr><th>Engine</th><td align='center'>150 hp</td></tr>"
                                           "<tr><th>Seats</th><td align='center'>5</td></tr>";
}

void TestSpecification::email()
{
    QFETCH(QVariantList, products);
    QFETCH(int, pickTwo);
    QFETCH(QString, sentence);
    QFETCH(QString, table);

    App app;
    auto* screen = app.harness.push<Specification>(listOf(products));
    if (pickTwo >= 0)
        QVERIFY(pick(app, QStringLiteral("buttonTwoCompare"), pickTwo));
    // Waits until the pick has reached the picker. With -1 the first half is true and the check
    // passes at once.
    QTRY_VERIFY(pickTwo < 0 || !runtime::amf::isNull(screen->buttonTwoCompare()->selectedItem()));

    // The `table` column stops after its last row; the closing table tag comes with the fixed text
    // that follows. The footer is taken from EmailData, so this test checks its place in the mail
    // and not its wording.
    const QString expected =
        "<!DOCTYPE HTML><html><body>Dear Friend,<br><br>Please find below the specifications of K5 1.6" + sentence +
        ".<br><br>" + table +
        "</table><br>Hoping the above offer meets your requirement, for more details please do not hesitate to "
        "contact us.<br><br><u>N.B:</u> In case of credit, 1percent additional mortgage fees on Registration "
        "fees.<br><u>N.B:</u> All the prices, options and other details can change without any prior notice.<br>"
        "<u>N.B:</u> Any increase in customs duties or VAT, will be charged on customer's account.<br>" +
        qor::views::EmailData::comparisonFooter();
    QCOMPARE(screen->emailBody(), expected);
    // Reads the pushed form back into subject and content, the same way the tests read what the
    // e-mail screen received.
    const EmailData data = EmailData::from(screen->emailData());
    QCOMPARE(data.subject, QStringLiteral("K5 1.6 Specs"));
    QCOMPARE(data.content, expected);
}

void TestSpecification::emailEscapesRecordText()
{
    // Puts special characters into each text the mail takes from a record: the heading, both
    // product names and both values.
    const QVariant a = product(QStringLiteral("<b>Comfort</b>"), 1, {{"1", QStringLiteral("1 < 2 & \"x\"")}},
                               QStringLiteral("K5"), QStringLiteral("<i>GT</i>"));
    const QVariant b = product(QStringLiteral("S&P"), 1, {{"1", QStringLiteral("</td><script>")}});
    App app;
    auto* screen = app.harness.push<Specification>(listOf({a, b}));
    QVERIFY(pick(app, QStringLiteral("buttonTwoCompare"), 1));
    QTRY_VERIFY(!runtime::amf::isNull(screen->buttonTwoCompare()->selectedItem()));
    const QString body = screen->emailBody();
    QVERIFY2(body.contains("of K5 &lt;i&gt;GT&lt;/i&gt; Compare to S&amp;P.<br><br>"), qPrintable(body));
    QVERIFY(body.contains("<th>&lt;b&gt;Comfort&lt;/b&gt;</th><th>S&amp;P</th></tr>"));
    QVERIFY(body.contains("<td align='center'>1 &lt; 2 &amp; &quot;x&quot;</td>"));
    // The differing value is escaped inside the red font tags, so the mail's own tags stay intact
    // and the record's text does not become one.
    QVERIFY(body.contains("<FONT COLOR=RED>&lt;/td&gt;&lt;script&gt;</FONT>"));
    // The checks above look at known places; these two search the whole body for raw record text
    // that slipped in anywhere else.
    QVERIFY(!body.contains("<script>"));
    QVERIFY(!body.contains("<i>GT"));
    // The subject is plain text, not HTML.
    QCOMPARE(EmailData::from(screen->emailData()).subject, QStringLiteral("K5 <i>GT</i> Specs"));
}

void TestSpecification::shareMenuPushesEmailView()
{
    App app;
    auto* screen = app.harness.push<Specification>(listOf({productA(), productB()}));
    QVERIFY(pick(app, QStringLiteral("buttonTwoCompare"), 1));
    QTRY_VERIFY(!runtime::amf::isNull(screen->buttonTwoCompare()->selectedItem()));
    // Taken before the e-mail screen opens, then compared with what that screen receives and again
    // after coming back.
    const QString body = screen->emailBody();
    QVERIFY(app.harness.click(QStringLiteral("additionalIcon")));
    QTRY_VERIFY(app.harness.skin()->isMenuOpen());
    QCOMPARE(screen->shareMenu()->objectName(), QStringLiteral("shareMenu"));
    QVERIFY(menuSettled(app));
    QVERIFY(app.harness.click(QStringLiteral("email")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("EmailView"));
    QVERIFY(!app.harness.skin()->isMenuOpen());
    const EmailData data = EmailData::from(app.harness.activeView()->viewData());
    QCOMPARE(data.subject, QStringLiteral("K5 1.6 Specs"));
    QCOMPARE(data.content, body);
    // Covered, the screen keeps its picks; back on it, the rows are as they were.
    app.harness.pressBackKey();
    QTRY_COMPARE(app.harness.activeView(), screen);
    QCOMPARE(screen->buttonTwoCompare()->label(), QStringLiteral("Sport"));
    QCOMPARE(screen->emailBody(), body);
}

// A tap on the home picture has to clear the navigator down to "Start", whatever lies above it.
void TestSpecification::homeReturnsToFirstScreen()
{
    App app;
    app.harness.push<Specification>(listOf({productA()}));
    QVERIFY(app.harness.click(QStringLiteral("homeImage")));
    QTRY_COMPARE(app.harness.navigator()->length(), 1);
}

void TestSpecification::idTexts_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("real 1") << QVariant(1.0) << "1";
    QTest::newRow("integer 2") << QVariant(2) << "2";
    // Whole reals must come out without an exponent. QString::number in its default format would
    // turn 1000000.0 into "1e+06" and 12345678.0 into "1.23457e+07", and no key or file name would
    // match.
    QTest::newRow("real million") << QVariant(1000000.0) << "1000000";
    QTest::newRow("real 12345678") << QVariant(12345678.0) << "12345678";
    QTest::newRow("text") << QVariant(QStringLiteral("7")) << "7";
    // A fraction keeps its decimals and is not rounded to a whole id, and a null gives an empty
    // text instead of "0".
    QTest::newRow("fraction") << QVariant(1.5) << "1.5";
    QTest::newRow("null") << runtime::amf::null() << "";
}

void TestSpecification::idTexts()
{
    QFETCH(QVariant, id);
    QFETCH(QString, text);
    QCOMPARE(Specification::idText(id), text);
}

QTEST_MAIN(TestSpecification)
#include "tst_specification.moc"
