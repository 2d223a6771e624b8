// The colours screen and its swatches: the column rule as a table and on a real screen, a tap on a swatch,
// a fresh start at each push, the availability note, an empty colour list, the swatch skin's looks and the forms
// of a colour code.

#include "app/Component/ColorButton.h"
#include "app/Component/ColorButtonSkin.h"
#include "app/Main.h"
#include "app/beans/ModelTypeBean.h"
#include "app/views/ColorView.h"
#include "app/views/ColorViewInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/StyleRegistry.h"
#include "server/SamplePictures.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/TempFolders.h"

#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::ModelTypeBean;
using qor::Component::ColorButton;
using qor::Component::ColorButtonSkin;
using qor::testsupport::TempFolders;
using qor::views::ColorView;
using qor::views::ColorViewInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::device::Stage;
using runtime::ui::StyleRegistry;
using runtime::ui::ViewClass;
using velmora::utils::CacheManager;
using App = qor::testsupport::CatalogueApp;

namespace {

// Names and codes are parallel lists: entry i of one belongs to entry i of the other. Their five
// entries also cap the records built here, because at() must not get an index past the end.
const QStringList kNames = {"Arctic White", "Midnight Black", "Ruby Red", "Ocean Blue", "Forest Green"};
// The codes carry no alpha. QColor::fromRgb ignores that part and gives an opaque colour, so the
// skin test can compare with these directly.
const QList<QRgb> kCodes = {0xF4F4F2, 0x111111, 0xA01020, 0x1F4E8C, 0x2E6B3A};

// Builds one entry of a colour list as a generic record. For i = 2 that is id 102, Ruby Red and
// 0xA01020.
QVariant colour(int i, bool withImage = true)
{
    runtime::amf::ObjectPtr object(new runtime::amf::GenericObject);
    auto* record = static_cast<runtime::amf::GenericObject*>(object.data());
    record->set(QStringLiteral("id"), 100 + i);
    record->set(QStringLiteral("name"), kNames.at(i));
    record->set(QStringLiteral("code"), int(kCodes.at(i)));
    if (withImage) {
        // The tile is made from the colour's own code and name, so the pictures of two colours can
        // be told apart. At 480 by 300 it is wider than tall, the shape the width check in the tap
        // test depends on.
        const QByteArray png =
            qor::server::SamplePictures::tile(QColor::fromRgb(kCodes.at(i)), kNames.at(i), {480, 300});
        record->set(QStringLiteral("image"), runtime::amf::wrap(runtime::amf::BytesPtr::create(png)));
    } else {
        // The field is present and null here, not left out.
        record->set(QStringLiteral("image"), runtime::amf::null());
    }
    return runtime::amf::wrap(object);
}

// Zero colours gives a list without entries, not a missing list; the missing case is a bare bean
// made in emptyAndPictureless(). Category 1, the default, is one for which the availability note
// stays hidden.
QVariant recordWith(int colours, int category = 1, bool images = true)
{
    QSharedPointer<ModelTypeBean> record(new ModelTypeBean);
    record->setId(1001);
    record->setName(QStringLiteral("K5 1.6 Comfort"));
    record->setParentName(QStringLiteral("K5"));
    record->setCategoryId(category);
    QVariantList list;
    for (int i = 0; i < colours; ++i)
        list.append(colour(i, images));
    record->setModelHasColors(runtime::collections::ObservableList::create(list));
    return runtime::amf::wrap(ObjectPtr(record));
}

// QImage's equality also compares the pixel format, so this and pictureOf() both convert to ARGB32
// first. An element without a picture gives a null image, which stays null when converted.
QImage shownOn(QQuickItem* element)
{
    return CacheManager::instance().picture(element).convertToFormat(QImage::Format_ARGB32);
}

// Decodes the expected picture straight from the record's bytes, without the cache that the
// screen's picture is read from. The bytes are dereferenced unchecked, so the record must have
// been built with images and the index must lie inside its list.
QImage pictureOf(const QVariant& record, int index)
{
    const auto colours = runtime::amf::recordOf<ModelTypeBean>(record)->modelHasColors();
    const auto bytes = runtime::amf::bytesOf(runtime::amf::field(colours->items().at(index), QStringLiteral("image")));
    return QImage::fromData(*bytes).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table of the one
// it is named after. init() and cleanup() run around each row of a table, so no row starts with
// the folders or cached pictures of the row before.
class TestColorView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnRule_data();
    void columnRule();
    void columnsOnScreen_data();
    void columnsOnScreen();
    void tapShowsThatColour();
    void availabilityNote_data();
    void availabilityNote();
    void emptyAndPictureless();
    void swatchLooks();
    void colourCodes_data();
    void colourCodes();

private:
    std::unique_ptr<TempFolders> m_folders;
};

void TestColorView::init()
{
    m_folders = std::make_unique<TempFolders>();
    // Stage is one shared instance that keeps the aspect ratio and touch mode of an earlier
    // screen, so it is reset before each run.
    Stage::instance().reset();
}

void TestColorView::cleanup()
{
    CacheManager::instance().clearCache(ColorView::PictureGroup);
    m_folders.reset();
}

void TestColorView::columnRule_data()
{
    QTest::addColumn<qreal>("screenWidth");
    QTest::addColumn<QVariant>("buttonWidth");
    QTest::addColumn<int>("colours"); // -1: no list
    QTest::addColumn<int>("expected");
    // Seven is what columnRule() passes as the current count. No row that computes a count arrives
    // at 7, so getting it back means the count was left alone.
    const int keep = 7;
    // 1000 / 300 is 3.33, so three whole buttons fit, and with five colours the width decides.
    QTest::newRow("1000 / 300, five colours") << 1000.0 << QVariant(300) << 5 << 3;
    // Three would fit, but two colours need just two columns: the smaller number wins.
    QTest::newRow("1000 / 300, two colours") << 1000.0 << QVariant(300) << 2 << 2;
    QTest::newRow("1000 / 300, three colours") << 1000.0 << QVariant(300) << 3 << 3;
    QTest::newRow("1200 / 300, five colours") << 1200.0 << QVariant(300) << 5 << 4;
    // 800 / 120 is 6.67, and the expected 6 shows that the result is cut down, not rounded.
    QTest::newRow("800 / 120, eight colours") << 800.0 << QVariant(120) << 8 << 6;
    QTest::newRow("narrower than a button") << 200.0 << QVariant(300) << 5 << keep;
    // Exactly one button fits and the count is still kept, so a single column is not set from the
    // width.
    QTest::newRow("as wide as a button") << 300.0 << QVariant(300) << 5 << keep;
    // The style value arrives as a QVariant and may be zero, unset, negative or text. None of
    // these is a usable divisor, so the count must stay.
    QTest::newRow("buttonWidth 0") << 1000.0 << QVariant(0) << 5 << keep;
    QTest::newRow("buttonWidth unset") << 1000.0 << QVariant() << 5 << keep;
    QTest::newRow("buttonWidth negative") << 1000.0 << QVariant(-50) << 5 << keep;
    QTest::newRow("buttonWidth text") << 1000.0 << QVariant(QStringLiteral("wide")) << 5 << keep;
    // Taking the smaller number would give 0 columns here, so the count is kept instead.
    QTest::newRow("empty colour list") << 1000.0 << QVariant(300) << 0 << keep;
    QTest::newRow("no colour list") << 1000.0 << QVariant(300) << -1 << keep;
}

void TestColorView::columnRule()
{
    QFETCH(qreal, screenWidth);
    QFETCH(QVariant, buttonWidth);
    QFETCH(int, colours);
    QFETCH(int, expected);
    QCOMPARE(ColorView::columnsFor(screenWidth, buttonWidth, colours, 7), expected);
}

void TestColorView::columnsOnScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("columns");
    QTest::newRow("1000 wide, five colours") << 1000 << 5 << 3;
    QTest::newRow("1000 wide, two colours") << 1000 << 2 << 2;
    QTest::newRow("250 wide keeps the grid's own") << 250 << 5 << ColorView::DefaultColumnCount;
    QTest::newRow("no colours keeps the grid's own") << 1000 << 0 << ColorView::DefaultColumnCount;
}

void TestColorView::columnsOnScreen()
{
    QFETCH(int, width);
    QFETCH(int, colours);
    QFETCH(int, columns);
    App app({width, 600});
    // The button size is set before the push, so the screen is built with it and the sums of the
    // rule table carry over: 1000 / 300 gives 3.
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), 300);
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonHeight"), 120);
    auto* screen = app.harness.push<ColorView>(recordWith(colours));
    QVERIFY(screen);
    QCOMPARE(screen->swatches().size(), colours);
    QCOMPARE(screen->columnCount(), columns);
    // The count is read from the grid item too, so a value that is computed but not handed to the
    // grid fails here.
    QCOMPARE(app.harness.find(QStringLiteral("tileLayout"))->property("columns").toInt(), columns);
    // first() must not be called on an empty list, and the row without colours has no swatch to
    // measure.
    if (colours > 0) {
        QCOMPARE(screen->swatches().first()->colorButton()->width(), 300.0);
        QCOMPARE(screen->swatches().first()->colorButton()->height(), 120.0);
    }
    // A style change takes effect at once; 0 leaves the count as it is.
    StyleRegistry::instance().setValue(ColorButton::StyleSelector, QStringLiteral("buttonWidth"), 0);
    QCOMPARE(screen->columnCount(), columns);
}

void TestColorView::tapShowsThatColour()
{
    App app({800, 480});
    const QVariant record = recordWith(5);
    auto* screen = app.harness.push<ColorView>(record);
    QCOMPARE(screen->title(), QStringLiteral("COLORS"));
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Landscape);
    QCOMPARE(Stage::instance().touchMode(), Stage::TouchMode::TouchPoint);
    QCOMPARE(screen->exteriorColors(), runtime::amf::recordOf<ModelTypeBean>(record)->modelHasColors());

    auto* image = app.harness.find(QStringLiteral("carImage"));
    auto* title = app.harness.find(QStringLiteral("titleText"));
    QCOMPARE(screen->selectedColorIndex(), 0);
    QCOMPARE(title->property("text").toString(), kNames[0]);
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), screen->titleFontSize());
    // The picture may reach the element after the push has returned, so it is polled for, while
    // the name is compared at once.
    QTRY_COMPARE(shownOn(image), pictureOf(record, 0));

    // The third swatch is Ruby Red at index 2; index, title and picture must all follow the one
    // tap.
    QVERIFY(app.harness.click(screen->swatches().at(2)->colorButton()));
    QCOMPARE(screen->selectedColorIndex(), 2);
    QCOMPARE(title->property("text").toString(), kNames[2]);
    QTRY_COMPARE(shownOn(image), pictureOf(record, 2));
    // A picture wider than tall is limited to the screen's width.
    QTRY_VERIFY(screen->carImageWidth() > 0);
    QVERIFY(screen->carImageWidth() <= screen->width());

    // Each push makes a new screen on the first colour.
    screen->popView();
    // The pop may finish later, so the test waits for the start view before it pushes again.
    QTRY_VERIFY(app.harness.activeView()->viewClassName() == QStringLiteral("Start"));
    auto* again = app.harness.push<ColorView>(record);
    QVERIFY(again != screen);
    QCOMPARE(again->selectedColorIndex(), 0);
    QCOMPARE(again->colorName(), kNames[0]);
}

void TestColorView::availabilityNote_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
}

void TestColorView::availabilityNote()
{
    QFETCH(int, category);
    QFETCH(bool, shown);
    App app({800, 480});
    auto* screen = app.harness.push<ColorView>(recordWith(2, category));
    QCOMPARE(screen->availableVisible(), shown);
    auto* note = app.harness.find(QStringLiteral("availableLabel"));
    QCOMPARE(note->isVisible(), shown);
    // Hidden, it takes no room.
    QCOMPARE(note->parentItem()->height() > app.harness.find(QStringLiteral("titleText"))->height() + 1, shown);
}

void TestColorView::emptyAndPictureless()
{
    App app({800, 480});
    auto* empty = app.harness.push<ColorView>(recordWith(0));
    QVERIFY(empty);
    QCOMPARE(empty->swatches().size(), 0);
    QCOMPARE(empty->colorName(), QString());
    QVERIFY(CacheManager::instance().picture(app.harness.find(QStringLiteral("carImage"))).isNull());
    empty->changeColor(3, QStringLiteral("none")); // an index past the list shows no picture
    QVERIFY(CacheManager::instance().picture(app.harness.find(QStringLiteral("carImage"))).isNull());
    empty->popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));

    // A record without a colour list, and colours without pictures: names show, pictures do not.
    QSharedPointer<ModelTypeBean> bare(new ModelTypeBean);
    auto* none = app.harness.push<ColorView>(runtime::amf::wrap(ObjectPtr(bare)));
    QVERIFY(none);
    QCOMPARE(none->swatches().size(), 0);
    none->popView();
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    auto* pictureless = app.harness.push<ColorView>(recordWith(3, 1, false));
    QVERIFY(app.harness.click(pictureless->swatches().at(1)->colorButton()));
    QCOMPARE(pictureless->colorName(), kNames[1]);
    // Nothing signals that a picture will not come, so a short wait gives a late one time to show
    // up before the check for none.
    QTest::qWait(100);
    QVERIFY(CacheManager::instance().picture(app.harness.find(QStringLiteral("carImage"))).isNull());
}

void TestColorView::swatchLooks()
{
    App app({800, 480});
    auto* screen = app.harness.push<ColorView>(recordWith(2));
    // The second swatch is used while the first colour is selected, so a tap that got through
    // would move the index from 0 to 1.
    auto* button = screen->swatches().at(1)->colorButton();
    ColorButtonSkin* skin = button->skin();
    QCOMPARE(skin->skinState(), QStringLiteral("up"));
    QCOMPARE(skin->topColor(), QColor::fromRgb(kCodes[1]));
    QCOMPARE(skin->bottomColor(), QColor::fromRgb(kCodes[1]));
    QCOMPARE(skin->borderColor(), QColor(Qt::black));
    QCOMPARE(skin->swatchOpacity(), 1.0);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    auto* fill = skin->child(QStringLiteral("fill"));
    QVERIFY(fill);

    button->setEnabled(false);
    QCOMPARE(skin->skinState(), QStringLiteral("disabled"));
    QCOMPARE(skin->swatchOpacity(), 0.5);
    QCOMPARE(skin->layoutRoot()->opacity(), 0.5);
    // rgb() leaves the alpha out, so the colour is compared here and the transparency separately
    // below.
    QCOMPARE(skin->topColor().rgb(), QColor::fromRgb(kCodes[1]).rgb());
    // Alpha is stored in steps, hence the tolerance: 0.85 in eight bits is 217 / 255, or 0.851.
    QVERIFY(qAbs(skin->topColor().alphaF() - 0.85) < 0.01);
    QVERIFY(qAbs(skin->bottomColor().alphaF() - 0.85) < 0.01);
    // Disabled takes no taps.
    QVERIFY(!app.harness.click(button) || screen->selectedColorIndex() == 0);
    QCOMPARE(screen->selectedColorIndex(), 0);

    // Never smaller than 21 by 21.
    button->setStyle(QStringLiteral("buttonWidth"), 5);
    button->setStyle(QStringLiteral("buttonHeight"), 0);
    QCOMPARE(button->implicitWidth(), 21.0);
    QCOMPARE(button->implicitHeight(), 21.0);
}

void TestColorView::colourCodes_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QColor>("expected");
    const QColor red = QColor::fromRgb(0xA01020);
    // The first five rows give one colour in different forms; in decimal 0xA01020 is 10489888, the
    // text of the fifth.
    QTest::newRow("number") << QVariant(0xA01020) << red;
    QTest::newRow("real number") << QVariant(double(0xA01020)) << red;
    QTest::newRow("#rrggbb") << QVariant(QStringLiteral("#a01020")) << red;
    QTest::newRow("0xRRGGBB") << QVariant(QStringLiteral("0xA01020")) << red;
    QTest::newRow("decimal text") << QVariant(QString::number(0xA01020)) << red;
    // The name navy means #000080, which is also the value of Qt::darkBlue.
    QTest::newRow("name") << QVariant(QStringLiteral("navy")) << QColor(Qt::darkBlue);
    // A default QColor is invalid, which is not the same as black, so unreadable text cannot pass
    // for colour 0.
    QTest::newRow("nonsense") << QVariant(QStringLiteral("not a colour")) << QColor();
}

void TestColorView::colourCodes()
{
    QFETCH(QVariant, code);
    QFETCH(QColor, expected);
    QCOMPARE(ColorViewInnerClass0::colorOfCode(code), expected);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestColorView)
#include "tst_colorview.moc"
