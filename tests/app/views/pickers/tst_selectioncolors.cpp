// The configurator's colour picker over a product of the sample catalogue: the column table on a real screen (and
// its following of the width and the swatch style), the first colour at every opening, swatch taps, what Done stores
// in the offer and what the back key and the back button leave untouched, a colour without a picture, a product
// without colours, and the Done width of dense screens.

#include "app/Component/ColorButton.h"
#include "app/views/SelectionColors.h"
#include "app/views/SelectionColorsInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/app/views/pickers/SampleOffer.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QFont>
#include <QTest>

using namespace qor;
using qor::beans::OfferBean;
using qor::beans::ProductBean;
using qor::Component::ColorButton;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ServerScreenFixture;
using qor::views::SelectionColors;
using runtime::device::Stage;
using runtime::ui::StyleRegistry;
using runtime::ui::ViewClass;
using velmora::utils::CacheManager;

namespace {

// Both sides of the picture comparisons are brought to ARGB32 because QImage equality also
// compares the format: the same pixels in two formats would count as different. An element without
// a picture gives a null image.
QImage shownOn(QQuickItem* element)
{
    return CacheManager::instance().picture(element).convertToFormat(QImage::Format_ARGB32);
}

// The expected side of the comparison, decoded afresh from the record's own bytes. A colour
// without image bytes gives a null image, as do bytes that QImage cannot decode.
QImage pictureOf(const QVariant& colour)
{
    const auto bytes = runtime::amf::bytesOf(runtime::amf::field(colour, QStringLiteral("image")));
    return bytes ? QImage::fromData(*bytes).convertToFormat(QImage::Format_ARGB32) : QImage();
}

QString nameOf(const QVariant& colour)
{
    return runtime::amf::field(colour, QStringLiteral("name")).toString();
}

// `count` colours made from the sample's own (their names numbered), in place of the product's list.
void setColourCount(const QSharedPointer<ProductBean>& product, int count)
{
    // The sample list must not be empty, since its size is the divisor below; init() has already
    // insisted on at least four colours.
    const QVariantList sample = product->modelTypeHasColors()->source();
    QVariantList colours;
    for (int i = 0; i < count; ++i) {
        // The sample is used in rotation. With a sample of four and a count of seven, colours 4, 5
        // and 6 take the code and image of 0, 1 and 2, while the ids run from 500 to 506 and stay
        // distinct.
        const QVariant from = sample.at(i % sample.size());
        colours.append(qor::testsupport::plain({{"id", 500 + i},
                                                {"name", QStringLiteral("Colour %1").arg(i)},
                                                {"code", runtime::amf::field(from, QStringLiteral("code"))},
                                                {"image", runtime::amf::field(from, QStringLiteral("image"))}}));
    }
    product->setModelTypeHasColors(runtime::collections::ObservableList::create(colours));
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row, so a
// row may edit its product and offer freely. open() is not a slot and therefore does not run as a
// test of its own.
class TestSelectionColors : public QObject, protected ServerScreenFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void choose_data();
    void choose();
    void colourWithoutPicture();
    void productWithoutColours();
    void doneWidth_data();
    void doneWidth();

private:
    SelectionColors* open(const QSharedPointer<OfferBean>& offer);
    QSharedPointer<ProductBean> m_product;
    QSharedPointer<OfferBean> m_offer;
    // The swatch width found in the style registry before the test, put back by cleanup().
    QVariant m_buttonWidth;
};

void TestSelectionColors::init()
{
    QVERIFY(setUpScreens());
    m_h = qor::testsupport::appHarness();
    Stage::instance().reset();
    // Saved before any test writes to it. The registry is shared by the whole process, so a width
    // set in columns() would otherwise reach the tests that follow.
    m_buttonWidth = StyleRegistry::instance().value(ColorButton::StyleSelector, QStringLiteral("buttonWidth"));
    m_product = qor::testsupport::productOf(qor::testsupport::detailsCopy(*m_server, 1));
    QVERIFY(m_product);
    // The tests index the colours up to 3 (choose() taps the fourth swatch), so a shorter sample
    // list stops here and not with an index out of range.
    QVERIFY(m_product->modelTypeHasColors() && m_product->modelTypeHasColors()->size() >= 4);
    m_offer = qor::testsupport::offerOn(m_product);
}

void TestSelectionColors::cleanup()
{
    // cleanup() also runs after a failed check, which is why the width is restored here and not at
    // the end of columns().
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), m_buttonWidth);
    // Dropping the picker's picture group keeps pictures loaded by one row from serving the next.
    CacheManager::instance().clearCache(SelectionColors::PictureGroup);
    m_offer.reset();
    m_product.reset();
    tearDownScreens();
}

SelectionColors* TestSelectionColors::open(const QSharedPointer<OfferBean>& offer)
{
    // By name, as the configurator pushes it.
    m_h->push(ViewClass::named(QStringLiteral("SelectionColors")), qor::testsupport::wrapped(offer));
    // Null when the active view is not the colour picker, so callers check the result before using
    // it.
    return m_h->activeAs<SelectionColors>();
}

// ---- the swatch columns

void TestSelectionColors::columns_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("swatchWidth");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("widerScreen"); // then the screen becomes this wide
    QTest::addColumn<int>("widerColumns");

    // The count expected when the rule cannot be applied, taken from the class so that the rows
    // follow a change of the default.
    const int keep = SelectionColors::DefaultColumnCount;
    // The rule is whole swatches across the screen, capped by the number of colours: 450 / 100
    // gives 4; at 800 there is room for 8, but seven colours need just 7.
    QTest::newRow("seven colours, 100 wide swatches, 450 screen") << 7 << 100 << 450 << 4 << 800 << 7;
    QTest::newRow("three colours, same screen") << 3 << 100 << 450 << 3 << 800 << 3;
    QTest::newRow("five colours, 300 wide swatches, 1000 screen") << 5 << 300 << 1000 << 3 << 1280 << 4;
    QTest::newRow("two colours, 300, 1000") << 2 << 300 << 1000 << 2 << 1280 << 2;
    QTest::newRow("screen narrower than a swatch keeps the grid's own") << 5 << 300 << 280 << keep << 700 << 2;
    // The width must exceed the swatch for the rule to apply. 300 / 300 would give 1, yet the
    // default stays; at 610 the quotient 2 is taken.
    QTest::newRow("screen as wide as a swatch keeps the grid's own") << 5 << 300 << 300 << keep << 610 << 2;
    // An exact fit counts in full: 480 / 120 is 4, with nothing taken off for gaps between
    // swatches.
    QTest::newRow("the sample's four colours, 120 wide, 480 screen") << 4 << 120 << 480 << 4 << 800 << 4;
}

void TestSelectionColors::columns()
{
    QFETCH(int, colours);
    QFETCH(int, swatchWidth);
    QFETCH(int, screenWidth);
    QFETCH(int, columns);
    QFETCH(int, widerScreen);
    QFETCH(int, widerColumns);

    setColourCount(m_product, colours);
    // This replaces the harness from init(), because the window must have the row's width before
    // the picker opens. The style width is likewise set before open(), so the first count already
    // uses it.
    m_h = qor::testsupport::appHarness({screenWidth, 600});
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), swatchWidth);
    auto* screen = open(m_offer);
    QVERIFY(screen);
    QCOMPARE(screen->width(), qreal(screenWidth));
    QCOMPARE(screen->swatches().size(), colours);
    QCOMPARE(screen->columnCount(), columns);
    auto* grid = screen->child(QStringLiteral("tileLayout"));
    QCOMPARE(grid->property("columns").toInt(), columns);
    // The grid lays them out so: the swatch after the first row starts the second.
    m_h->settle();
    // With one row or less there is no swatch at index `columns`, and at() would run out of range.
    // In the first row of data, swatch 4 must lie straight below swatch 0.
    if (colours > columns) {
        QCOMPARE(screen->swatches().at(columns)->x(), screen->swatches().at(0)->x());
        QVERIFY(screen->swatches().at(columns)->y() > screen->swatches().at(0)->y());
    }

    // Every layout pass takes the rule again.
    m_h->window()->resize(widerScreen, 600);
    // Polled because a window resize reaches the screen through later events. Once the width has
    // arrived, the column count must already match it.
    QTRY_COMPARE(screen->width(), qreal(widerScreen));
    QCOMPARE(screen->columnCount(), widerColumns);
    // So does a change of the swatch style; an unusable width leaves the count as it is.
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), widerScreen);
    QCOMPARE(screen->columnCount(), widerColumns);
    // With swatches one pixel wide the room exceeds the number of colours, which leaves the cap
    // alone to decide: the count equals the colours.
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), 1);
    QCOMPARE(screen->columnCount(), colours);
}

// ---- choosing

void TestSelectionColors::choose_data()
{
    QTest::addColumn<int>("held");        // the colour the offer holds when the picker opens (-1: none)
    QTest::addColumn<QList<int>>("taps"); // swatches tapped, in turn
    QTest::addColumn<QString>("leave");   // "done", "backKey" or "backButton"
    QTest::addColumn<int>("stored");      // the colour the offer holds afterwards (-1: none)

    QTest::newRow("Done at once stores the first colour") << -1 << QList<int>{} << "done" << 0;
    // The offer holds colour 2, but the picker starts at 0 and Done stores what the picker shows,
    // so leaving by Done without a tap replaces the offer's colour.
    QTest::newRow("opens on the first colour, not the offer's") << 2 << QList<int>{} << "done" << 0;
    QTest::newRow("third swatch, Done") << -1 << QList<int>{2} << "done" << 2;
    QTest::newRow("swatches in turn: the last one counts") << 1 << QList<int>{3, 0, 1} << "done" << 1;
    // The tap moves the picker to colour 2 while the offer keeps 1, which shows that the choice
    // lives in the screen until Done.
    QTest::newRow("back key keeps the offer's colour") << 1 << QList<int>{2} << "backKey" << 1;
    QTest::newRow("back button keeps no colour") << -1 << QList<int>{3} << "backButton" << -1;
}

void TestSelectionColors::choose()
{
    QFETCH(int, held);
    QFETCH(QList<int>, taps);
    QFETCH(QString, leave);
    QFETCH(int, stored);

    const QVariantList colours = m_product->modelTypeHasColors()->source();
    if (held >= 0)
        m_offer->setSelectedColor(runtime::amf::objectOf(colours.at(held)));
    m_h->window()->resize(800, 480);
    auto* screen = open(m_offer);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("SELECT COLOR"));
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Landscape);
    // Compares the shared pointers: the picker works on the same list object as the product, not
    // on a copy.
    QCOMPARE(screen->colors(), m_product->modelTypeHasColors()); // the product's own list
    QCOMPARE(screen->swatches().size(), colours.size());
    QCOMPARE(screen->child(QStringLiteral("selectionColorsRoot"))->property("color").value<QColor>(),
             QColor(Qt::white));

    auto* image = screen->child(QStringLiteral("carImage"));
    auto* title = screen->child(QStringLiteral("titleText"));
    QCOMPARE(screen->selectedColorIndex(), 0);
    QCOMPARE(title->property("text").toString(), nameOf(colours.at(0)));
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), velmora::utils::Utils::incrementFontSize(6));
    // Polled, since the picture may arrive after the screen has opened, whereas the index and the
    // title are expected at once.
    QTRY_COMPARE(shownOn(image), pictureOf(colours.at(0)));
    // Wider than tall: limited to the screen's width.
    QTRY_VERIFY(screen->carImageWidth() > 0);
    QVERIFY(screen->carImageWidth() <= screen->width());

    for (int tap : taps) {
        QVERIFY(m_h->click(screen->swatches().at(tap)->colorButton()));
        QCOMPARE(screen->selectedColorIndex(), tap);
        QCOMPARE(title->property("text").toString(), nameOf(colours.at(tap)));
        QTRY_COMPARE(shownOn(image), pictureOf(colours.at(tap)));
    }
    // Nothing reaches the offer before Done.
    QCOMPARE(m_offer->selectedColor(),
             held >= 0 ? runtime::amf::objectOf(colours.at(held)) : runtime::amf::ObjectPtr());

    // The pointer turns null when the view is destroyed. After leaving, `screen` itself must not
    // be used any more; the guard tells whether it is gone.
    QPointer<SelectionColors> guard(screen);
    if (leave == QLatin1String("done"))
        QVERIFY(m_h->click(screen->child(QStringLiteral("doneButton"))));
    else if (leave == QLatin1String("backKey"))
        m_h->pressBackKey();
    else
        QVERIFY(m_h->click(QStringLiteral("backImage")));
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    QTRY_VERIFY(!guard);

    if (stored < 0) {
        QVERIFY(m_offer->selectedColor().isNull());
        // A colour id of 0 is how the offer reports that no colour is chosen.
        QCOMPARE(m_offer->colorId(), 0);
    } else {
        // The record itself, and its id as the offer's colour.
        QCOMPARE(m_offer->selectedColor(), runtime::amf::objectOf(colours.at(stored)));
        QCOMPARE(m_offer->colorId(), runtime::amf::field(colours.at(stored), QStringLiteral("id")).toInt());
    }
    // Neither choosing nor leaving may reorder or replace the product's colours.
    QCOMPARE(m_product->modelTypeHasColors()->source(), colours);
}

void TestSelectionColors::colourWithoutPicture()
{
    const QVariantList colours = m_product->modelTypeHasColors()->source();
    auto* first = qobject_cast<runtime::amf::GenericObject*>(runtime::amf::objectOf(colours.at(0)).data());
    QVERIFY(first);
    // Changes the record in place. The product's list holds this same object, so the picker opened
    // next meets a first colour with a null image.
    first->set(QStringLiteral("image"), runtime::amf::null());
    auto* screen = open(m_offer);
    QVERIFY(screen);
    auto* image = screen->child(QStringLiteral("carImage"));
    // Pending work must be finished first, or an empty picture could merely mean that one has not
    // arrived yet.
    m_h->settle();
    QVERIFY(CacheManager::instance().picture(image).isNull());
    QCOMPARE(screen->colorName(), nameOf(colours.at(0)));
    // The next one has its picture; back to the first empties it again.
    screen->swatches().at(1)->colorButton_clickHandler();
    QTRY_COMPARE(shownOn(image), pictureOf(colours.at(1)));
    screen->swatches().at(0)->colorButton_clickHandler();
    // Checked without polling: going to a colour without a picture must clear the old one within
    // the click handler, so that colour 1's picture does not stay under colour 0's name.
    QVERIFY(CacheManager::instance().picture(image).isNull());
    screen->doneClick();
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    // A colour without a picture can be chosen like the others; Done stores its id.
    QCOMPARE(m_offer->colorId(), runtime::amf::field(colours.at(0), QStringLiteral("id")).toInt());
}

void TestSelectionColors::productWithoutColours()
{
    m_product->setModelTypeHasColors(runtime::collections::ObservableList::create());
    auto* screen = open(m_offer);
    QVERIFY(screen);
    QVERIFY(screen->swatches().isEmpty());
    QCOMPARE(screen->colorName(), QString());
    // With no colours the rule would cap the count at 0, so the grid's default is expected to
    // stay.
    QCOMPARE(screen->columnCount(), SelectionColors::DefaultColumnCount);
    // Done has nothing to store and still returns.
    screen->doneClick();
    QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    QVERIFY(m_offer->selectedColor().isNull());
    QCOMPARE(m_offer->colorId(), 0);
}

void TestSelectionColors::doneWidth_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("dense");
    QTest::newRow("240 dpi") << 240 << false;
    // The rows 399 and 400 pin the limit: 400 dpi itself already counts as dense.
    QTest::newRow("399 dpi") << 399 << false;
    QTest::newRow("400 dpi") << 400 << true;
    QTest::newRow("480 dpi") << 480 << true;
}

void TestSelectionColors::doneWidth()
{
    QFETCH(int, dpi);
    QFETCH(bool, dense);
    // The facts must be in place before the harness and the screen are made, and the scope holds
    // them until the test returns.
    DeviceFactsScope scope(DeviceFactsScope::android(1920, 1080, dpi));
    m_h = qor::testsupport::appHarness({1280, 720});
    auto* screen = open(m_offer);
    QVERIFY(screen);
    m_h->settle();
    // Compares two truths: on dense screens the width must be exactly 500, on the others it may be
    // anything else.
    QCOMPARE(screen->child(QStringLiteral("doneButton"))->width() == 500, dense);
}

QTEST_MAIN(TestSelectionColors)
#include "tst_selectioncolors.moc"
