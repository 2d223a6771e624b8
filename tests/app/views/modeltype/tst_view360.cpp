// The 360-degree view: stepping and wrapping over 36 frames, slides as tables of move distances, one frame per
// arrow tap, the groups of each category, the interior decoded on its first tab tap, the arrows of a one-frame
// series, the size limits of a frame, decoders that a screen left behind never report, and the memory given up
// when the screen is left.

#include "app/Main.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/AssetsModel.h"
#include "app/views/View360.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/MemoryReclaim.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/PictureItem.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QBuffer>
#include <QFutureWatcherBase>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace qor;
using qor::beans::ModelTypeBean;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using qor::testsupport::TempFolders;
using qor::views::View360;
using runtime::amf::ObjectPtr;
using runtime::device::MemoryReclaim;
using runtime::device::Stage;
using runtime::ui::PictureItem;
using runtime::ui::ViewClass;

namespace {

// These names are the keys for a group's frames, index, container and decoders, and the exterior's
// is also the text expected on its tab.
const QString kExterior = View360::Exterior;
const QString kInterior = View360::Interior;

// Landscape by default, in keeping with the aspect ratio the view asks of the stage; frameLimits
// passes its own sizes.
struct App : qor::testsupport::CatalogueApp {
    explicit App(QSize size = {800, 480})
        : CatalogueApp(size)
    {
    }
};

// A frame: a picture of the given size whose top-left pixel tells the frame's number.
QByteArray framePng(int number, QSize size = {120, 80})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    // The red channel carries the number, which therefore has to stay within 0 to 255. PNG is
    // lossless, so it comes back unchanged after decoding; frame 35 gives red 35 and green 220.
    image.setPixel(0, 0, qRgb(number, 255 - number, 7));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The frame at index i carries the marker i, so a wrong order shows up as a wrong number.
runtime::amf::ListPtr series(int count, QSize size = {120, 80})
{
    QVariantList frames;
    for (int i = 0; i < count; ++i)
        frames.append(runtime::amf::wrap(runtime::amf::BytesPtr::create(framePng(i, size))));
    return runtime::collections::ObservableList::create(frames);
}

// By default category 1, which has both groups, and three interior frames; a count of 0 gives an
// empty list, not a null.
QVariant recordWith(int exterior, int interior = 3, int category = 1, QSize size = {120, 80})
{
    QSharedPointer<ModelTypeBean> record(new ModelTypeBean);
    record->setId(1001);
    record->setName(QStringLiteral("K5 1.6 Comfort"));
    record->setCategoryId(category);
    record->setExteriorImages(series(exterior, size));
    record->setInteriorImages(series(interior, size));
    return runtime::amf::wrap(ObjectPtr(record));
}

// The number of the frame an element shows (its marker pixel), -1 for none.
int frameNumberOf(const PictureItem* element)
{
    // Also covers an element that exists without a picture, so that no pixel is read from an empty
    // image.
    if (!element || element->image().isNull())
        return -1;
    return qRed(element->image().pixel(0, 0));
}

// The frame the group's container shows, checked to be its only frame and the element at the group's index.
int shownNumber(View360* screen, const QString& group)
{
    // Two views of the state have to agree: what hangs in the container and what the index points
    // to. Any mismatch gives -2, which no expected value in the tests equals, so a comparison with
    // a frame number fails.
    const PictureItem* shown = screen->shownFrame(group);
    int frames = 0;
    for (QQuickItem* item : screen->container(group)->childItems())
        frames += qobject_cast<PictureItem*>(item) ? 1 : 0;
    // value() yields null for an index outside the list instead of asserting, so a bad index ends
    // here as -2 as well. An empty container does too, since its count is 0.
    if (frames != 1 || shown != screen->decodedFrames(group).value(screen->currentIndex(group)))
        return -2;
    return frameNumberOf(shown);
}

// Pushes the view and waits until the exterior is decoded. It returns null if the push fails or
// the frames never come, so callers must check the result, and the exterior needs at least one
// frame, all of them readable.
View360* pushRendered(App& app, const QVariant& record)
{
    auto* screen = app.harness.push<View360>(record);
    if (!screen)
        return nullptr;
    if (!QTest::qWaitFor([screen] { return !screen->decodedFrames(kExterior).isEmpty(); }))
        return nullptr;
    app.harness.settle();
    return screen;
}

// A slide on the content: a press at the centre, one move event per distance, a release.
void slide(App& app, const QList<int>& moves)
{
    // The centre of the area is taken from its geometry, so the layout has to be at rest before
    // the press.
    app.harness.settle();
    auto* area = app.harness.find(QStringLiteral("swipeArea"));
    QPoint at = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QTest::mousePress(app.harness.window(), Qt::LeftButton, {}, at);
    for (int move : moves) {
        // Each distance is added to the last position, so it is the step between two events and
        // not the distance from the press: {-6, -6, 6} ends 6 pixels left of the start.
        at.rx() += move;
        QTest::mouseMove(app.harness.window(), at);
    }
    // Released where the last move ended, so the release adds no distance of its own.
    QTest::mouseRelease(app.harness.window(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

} // namespace

class TestView360 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void steps_data();
    void steps();
    void swipe_data();
    void swipe();
    void arrows_data();
    void arrows();
    void categories_data();
    void categories();
    void interiorOnFirstSwitch();
    void oneFrameSeries();
    void frameLimits_data();
    void frameLimits();
    void brokenOrEmptySeries();
    void backButton_data();
    void backButton();
    void decodersBoundToScreen();
    void memoryReleasedWhenLeft();

private:
    std::unique_ptr<TempFolders> m_folders;
};

// Runs before each table row too. The stage and the reclaim history are shared by the whole
// process, so what an earlier row left there has to be cleared.
void TestView360::init()
{
    m_folders = std::make_unique<TempFolders>();
    Stage::instance().reset();
    // memoryReleasedWhenLeft counts requests from zero, and every view left by an earlier test may
    // have added one.
    MemoryReclaim::clearHistory();
}

void TestView360::cleanup()
{
    m_folders.reset();
}

// The steps are applied one after another from frame 0. Indices run from 0 to frames - 1 and wrap
// at both ends.
void TestView360::steps_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("steps"); // n: next frame, p: previous frame
    QTest::addColumn<int>("expected");
    QTest::newRow("36 frames, none") << 36 << "" << 0;
    QTest::newRow("36 frames, one on") << 36 << "n" << 1;
    QTest::newRow("36 frames, 35 on") << 36 << QString(35, 'n') << 35;
    // The last step goes from 35 to 0, so a full round ends where it began; the next row checks
    // that counting then goes on to 1.
    QTest::newRow("36 frames, 36 on wrap to 0") << 36 << QString(36, 'n') << 0;
    QTest::newRow("36 frames, 37 on") << 36 << QString(37, 'n') << 1;
    QTest::newRow("36 frames, one back from 0") << 36 << "p" << 35;
    QTest::newRow("36 frames, 36 back") << 36 << QString(36, 'p') << 0;
    QTest::newRow("36 frames, on and back") << 36 << "nnnp" << 2;
    // Crosses the seam both ways: 0 to 35, to 34, and on again to 35.
    QTest::newRow("36 frames, back over 0 and on again") << 36 << "ppn" << 35;
    QTest::newRow("two frames, on twice") << 2 << "nn" << 0;
    QTest::newRow("two frames, back") << 2 << "p" << 1;
    // With one frame every step leads back to 0, forwards and backwards.
    QTest::newRow("one frame stays") << 1 << "nnp" << 0;
}

void TestView360::steps()
{
    QFETCH(int, frames);
    QFETCH(QString, steps);
    QFETCH(int, expected);
    App app;
    auto* screen = pushRendered(app, recordWith(frames));
    QVERIFY(screen);
    // Checks the starting frame first, so that a wrong start is not mistaken for a wrong step.
    QCOMPARE(shownNumber(screen, kExterior), 0);
    for (const QChar step : steps)
        screen->rotate(step == 'n');
    QCOMPARE(screen->currentIndex(kExterior), expected);
    // The index may be right while the old frame still hangs in the container, so the picture
    // shown is checked as well.
    QCOMPARE(shownNumber(screen, kExterior), expected);
}

// A move event turns the series by one frame if it covers at least 5 pixels, however far it goes
// beyond that. A move to the right goes back, one to the left goes on.
void TestView360::swipe_data()
{
    QTest::addColumn<QList<int>>("moves"); // pixels per touch move
    QTest::addColumn<int>("expected");     // of 36 frames
    QTest::newRow("+5 steps back") << QList<int>{5} << 35;
    // Three events, three frames back: 0 to 35, 34 and 33.
    QTest::newRow("+5 three times") << QList<int>{5, 5, 5} << 33;
    QTest::newRow("-5 steps on") << QList<int>{-5} << 1;
    QTest::newRow("-5 four times") << QList<int>{-5, -5, -5, -5} << 4;
    // Twelve moves of 4 make 48 pixels and still turn nothing: the distances of separate events
    // are not added up.
    QTest::newRow("+4 never") << QList<int>(12, 4) << 0;
    QTest::newRow("-4 never") << QList<int>(12, -4) << 0;
    QTest::newRow("+1 never") << QList<int>(30, 1) << 0;
    // Twelve times the threshold in a single event is still one frame, so a fast slide skips none.
    QTest::newRow("+60 is one frame") << QList<int>{60} << 35;
    QTest::newRow("-60 is one frame") << QList<int>{-60} << 1;
    // Two on and one back: 0, 1, 2, 1.
    QTest::newRow("there and back") << QList<int>{-6, -6, 6} << 1;
    // The three moves of 4 count for nothing, and they add nothing to the 5 that follows, which
    // turns one frame.
    QTest::newRow("slow then fast") << QList<int>{4, 4, 4, 5} << 35;
    // The slide covers 288 pixels to the left. Each event is one step, and 36 steps end at 0
    // again.
    QTest::newRow("36 on come round") << QList<int>(36, -8) << 0;
}

void TestView360::swipe()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, expected);
    App app;
    auto* screen = pushRendered(app, recordWith(36));
    QVERIFY(screen);
    slide(app, moves);
    QCOMPARE(screen->currentIndex(kExterior), expected);
    QCOMPARE(shownNumber(screen, kExterior), expected);
    // A new touch starts from where it lands: the jump to it is no move.
    slide(app, {});
    // After the "+60" row the last touch ended 60 pixels right of the centre; were that position
    // kept, this press at the centre would count as a move of -60 and turn a frame.
    QCOMPARE(screen->currentIndex(kExterior), expected);
}

void TestView360::arrows_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<int>("expected"); // of 36 frames
    // The left arrow goes on, just as a slide to the left does.
    QTest::newRow("left arrow: next") << QStringList{"graphicLeftButton"} << 1;
    QTest::newRow("right arrow: previous") << QStringList{"graphicRightArrow"} << 35;
    QTest::newRow("left three times") << QStringList(3, "graphicLeftButton") << 3;
    // From 0 back to 35 and 34, then on to 35.
    QTest::newRow("right twice, left once")
        << QStringList{"graphicRightArrow", "graphicRightArrow", "graphicLeftButton"} << 35;
}

void TestView360::arrows()
{
    QFETCH(QStringList, taps);
    QFETCH(int, expected);
    App app;
    auto* screen = pushRendered(app, recordWith(36));
    QVERIFY(screen);
    QVERIFY(screen->arrowsVisible());
    // These are other items than the two that the taps are aimed at, so both the arrows and their
    // touch areas have to be there.
    QVERIFY(app.harness.find(QStringLiteral("leftArrow"))->isVisible());
    QVERIFY(app.harness.find(QStringLiteral("rightArrow"))->isVisible());
    for (const QString& tap : taps)
        QVERIFY2(app.harness.click(tap), qPrintable(tap));
    QCOMPARE(screen->currentIndex(kExterior), expected);
    QCOMPARE(shownNumber(screen, kExterior), expected);
}

// A selected value of -1 means that no tab is pressed. That is the start for categories with the
// exterior alone, where the bar has a single tab.
void TestView360::categories_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("selected");
    QTest::newRow("1") << 1 << QStringList{kExterior, kInterior} << 0;
    QTest::newRow("2") << 2 << QStringList{kExterior} << -1;
    QTest::newRow("3") << 3 << QStringList{kExterior} << -1;
    QTest::newRow("4") << 4 << QStringList{kExterior, kInterior} << 0;
}

void TestView360::categories()
{
    QFETCH(int, category);
    QFETCH(QStringList, groups);
    QFETCH(int, selected);
    App app;
    auto* screen = pushRendered(app, recordWith(4, 4, category));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("360 View"));
    QVERIFY(!screen->actionBarVisible());
    // init() has reset the stage, so these two settings must come from pushing the view.
    QCOMPARE(Stage::instance().aspectRatio(), Stage::AspectRatio::Landscape);
    QCOMPARE(Stage::instance().touchMode(), Stage::TouchMode::TouchPoint);

    QCOMPARE(screen->view360GroupList(), groups);
    // With two tabs one must stay selected; with a single tab the selection may be empty.
    QCOMPARE(screen->selectionRequired(), groups.size() == 2);
    QCOMPARE(screen->selectedTab(), selected);
    // The exterior is shown even when no tab is selected, so the shown group cannot be read off
    // the selected tab.
    QCOMPARE(screen->shownGroup(), kExterior);
    auto* bar = app.harness.find(QStringLiteral("buttonBar"));
    QCOMPARE(bar->property("count").toInt(), groups.size());
    // The bar and the screen each hold a selection, and the two have to agree, -1 included.
    QCOMPARE(bar->property("currentIndex").toInt(), selected);
    auto* exteriorTab = app.harness.find(QStringLiteral("tabExterior"));
    QVERIFY(exteriorTab);
    QCOMPARE(exteriorTab->property("text").toString(), kExterior);
    QCOMPARE(exteriorTab->property("checked").toBool(), selected == 0);
    QCOMPARE(app.harness.find(QStringLiteral("tabInterior")) != nullptr, groups.size() == 2);
    QVERIFY(app.harness.find(QStringLiteral("externalImageGroup"))->isVisible());
    // The interior's item exists for every category and is merely hidden, so the lookup gives an
    // item even where there is no interior tab.
    QVERIFY(!app.harness.find(QStringLiteral("internalImageGroup"))->isVisible());

    // The only tab of an exterior-only model selects and lets go again; the interior is never decoded.
    QVERIFY(app.harness.click(exteriorTab));
    // Holds for both kinds: with two tabs the selection was 0 already and stays, with one it goes
    // from -1 to 0.
    QCOMPARE(screen->selectedTab(), 0);
    QVERIFY(exteriorTab->property("checked").toBool());
    if (groups.size() == 1) {
        QVERIFY(app.harness.click(exteriorTab));
        QCOMPARE(screen->selectedTab(), -1);
        QVERIFY(!exteriorTab->property("checked").toBool());
        QCOMPARE(bar->property("currentIndex").toInt(), -1);
        QCOMPARE(screen->decoderCount(kInterior), 0);
        QVERIFY(!screen->frames(kInterior));
    }
    // Four frames, four decoders: the taps above have not started the exterior a second time.
    QCOMPARE(screen->decoderCount(kExterior), 4);
    QCOMPARE(shownNumber(screen, kExterior), 0);
}

void TestView360::interiorOnFirstSwitch()
{
    App app;
    auto* screen = pushRendered(app, recordWith(36, 5));
    QVERIFY(screen);
    // Waiting for the exterior has not started the interior, although the record has five frames
    // for it.
    QCOMPARE(screen->decoderCount(kInterior), 0);
    screen->rotate(true);
    screen->rotate(true);

    // Created after the exterior has been rendered, so the one signal expected below belongs to
    // the interior.
    QSignalSpy rendered(screen, &View360::groupRendered);
    QVERIFY(app.harness.click(QStringLiteral("tabInterior")));
    QCOMPARE(screen->selectedTab(), 1);
    // Checked straight after the tap: the decoders, one for each frame, are created by the switch
    // itself, and only their results are waited for.
    QCOMPARE(screen->decoderCount(kInterior), 5);
    // The signal comes once for the group and not for each frame, when all five are done.
    QTRY_COMPARE(rendered.size(), 1);
    QCOMPARE(rendered.at(0).at(0).toString(), kInterior);
    QCOMPARE(screen->finishedDecoders(kInterior), 5);
    QVERIFY(!app.harness.find(QStringLiteral("externalImageGroup"))->isVisible());
    QVERIFY(app.harness.find(QStringLiteral("internalImageGroup"))->isVisible());
    QCOMPARE(shownNumber(screen, kInterior), 0);
    // The step acts on the shown group: the interior wraps from 0 to 4, and the exterior stays at
    // 2, where the two steps above put it.
    screen->rotate(false);
    QCOMPARE(shownNumber(screen, kInterior), 4);
    QCOMPARE(screen->currentIndex(kExterior), 2);

    // Back on the exterior: where it was left, nothing decoded again.
    QVERIFY(app.harness.click(QStringLiteral("tabExterior")));
    QVERIFY(app.harness.find(QStringLiteral("externalImageGroup"))->isVisible());
    QVERIFY(!app.harness.find(QStringLiteral("internalImageGroup"))->isVisible());
    QCOMPARE(shownNumber(screen, kExterior), 2);
    QVERIFY(app.harness.click(QStringLiteral("tabInterior")));
    QCOMPARE(shownNumber(screen, kInterior), 4);
    // The counts still match the two series, 36 and 5; switching back and forth adds no decoders.
    QCOMPARE(screen->decoderCount(kExterior), 36);
    QCOMPARE(screen->decoderCount(kInterior), 5);
    // Gives a late second signal time to arrive; without the wait the count could be right merely
    // because it was read too early.
    QTest::qWait(50);
    QCOMPARE(rendered.size(), 1);
}

void TestView360::oneFrameSeries()
{
    App app;
    auto* screen = pushRendered(app, recordWith(36, 1));
    QVERIFY(screen);
    QVERIFY(screen->arrowsVisible());
    QVERIFY(app.harness.click(QStringLiteral("tabInterior")));
    QTRY_COMPARE(screen->decodedFrames(kInterior).size(), 1);
    app.harness.settle();
    // The arrows go once the interior has been decoded and turns out to hold one frame.
    QVERIFY(!screen->arrowsVisible());
    for (const char* name : {"graphicLeftButton", "graphicRightArrow", "leftArrow", "rightArrow"})
        QVERIFY2(!app.harness.find(QString::fromLatin1(name))->isVisible(), name);
    // Hidden, they take no room.
    QCOMPARE(app.harness.find(QStringLiteral("graphicLeftButton"))->width(), 0.0);
    QCOMPARE(app.harness.find(QStringLiteral("graphicRightArrow"))->width(), 0.0);
    // Stepping does no harm with one frame: the index comes back to 0 each time.
    screen->rotate(true);
    screen->rotate(false);
    QCOMPARE(shownNumber(screen, kInterior), 0);

    // Back on the longer exterior the arrows stay hidden; slides still turn it.
    QVERIFY(app.harness.click(QStringLiteral("tabExterior")));
    QVERIFY(!screen->arrowsVisible());
    // Two moves over the threshold, so two frames on, from 0 to 2.
    slide(app, {-6, -6});
    QCOMPARE(shownNumber(screen, kExterior), 2);
}

// Width and height are limited separately, each only if the picture exceeds it. The height limit
// depends on the height of the button bar, so the table holds the part to subtract and not the
// result.
void TestView360::frameLimits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("limitWidth");  // to the screen's width less 70
    QTest::addColumn<int>("heightChange"); // 0: the picture's; else the screen's height less the bar's less this
    QTest::newRow("fits") << QSize(800, 480) << QSize(480, 300) << false << 0;
    QTest::newRow("wider") << QSize(800, 480) << QSize(900, 200) << true << 0;
    // 800 - 70 = 730: a picture exactly that wide keeps its size. One pixel more, in the next row,
    // and it is cut to 730.
    QTest::newRow("as wide as the limit") << QSize(800, 480) << QSize(730, 200) << false << 0;
    QTest::newRow("one wider than the limit") << QSize(800, 480) << QSize(731, 200) << true << 0;
    QTest::newRow("taller") << QSize(800, 480) << QSize(300, 600) << false << 30;
    // Both limits at once: the width becomes 640 - 70 = 570 and the height 400 less the bar less
    // 30.
    QTest::newRow("wider and taller") << QSize(640, 400) << QSize(1200, 900) << true << 30;
}

void TestView360::frameLimits()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, picture);
    QFETCH(bool, limitWidth);
    QFETCH(int, heightChange);
    App app(screen);
    // The interior is empty here; only the exterior's frame is measured.
    auto* view = pushRendered(app, recordWith(2, 0, 1, picture));
    QVERIFY(view);
    const qreal bar = app.harness.find(QStringLiteral("buttonBar"))->height();
    QVERIFY(bar > 0);
    // Each side is worked out by itself, without keeping the proportions: 900 by 200 gives a frame
    // of 730 by 200. The letterbox then keeps the picture's shape inside it.
    const QSizeF expected(limitWidth ? view->width() - 70 : picture.width(),
                          heightChange ? view->height() - bar - heightChange : picture.height());
    QCOMPARE(view->exteriorFrameSize(), expected);
    // The container takes that size (inside its area) and the frame fills it, the whole picture in view.
    auto* container = view->container(kExterior);
    auto* area = container->parentItem();
    // The area around the container may be smaller than the computed size, in which case the area
    // decides.
    QCOMPARE(container->width(), qMin(area->width(), expected.width()));
    QCOMPARE(container->height(), qMin(area->height(), expected.height()));
    const PictureItem* frame = view->shownFrame(kExterior);
    QCOMPARE(frame->size(), container->size());
    QCOMPARE(frame->fillMode(), PictureItem::FillMode::Letterbox);
    QVERIFY(frame->smooth());
    const QRectF painted = frame->paintedRect();
    // Half a pixel is allowed for rounding when the picture is scaled.
    QVERIFY(painted.width() <= container->width() + 0.5 && painted.height() <= container->height() + 0.5);
    // The proportions must survive the scaling: in a frame of 730 by 200 a picture of 900 by 200
    // is painted about 162 high, still 4.5 to 1.
    QVERIFY(qAbs(painted.width() / painted.height() - qreal(picture.width()) / picture.height()) < 0.02);
}

void TestView360::brokenOrEmptySeries()
{
    App app;
    // One frame that is not a picture keeps the group from being rendered; an empty series shows nothing.
    QVariant record = recordWith(5, 0);
    auto list = runtime::amf::recordOf<ModelTypeBean>(record)->exteriorImages();
    // Replaces the frame in the record's own list, so this has to happen before the view is pushed
    // and starts decoding.
    list->replace(3, runtime::amf::wrap(runtime::amf::BytesPtr::create(QByteArray("not a picture"))));
    // Pushed directly, because pushRendered would wait for exterior frames that never come.
    auto* screen = app.harness.push<View360>(record);
    QVERIFY(screen);
    // Four of the five finish; the broken one is not counted, so the group never gets complete and
    // not even its good frames are shown.
    QTRY_COMPARE(screen->finishedDecoders(kExterior), 4);
    QTest::qWait(50);
    QVERIFY(screen->decodedFrames(kExterior).isEmpty());
    QVERIFY(!screen->shownFrame(kExterior));
    // With no decoded frames there is nothing to wrap around, and a step has to leave the index at
    // 0.
    screen->rotate(true);
    QCOMPARE(screen->currentIndex(kExterior), 0);

    QVERIFY(app.harness.click(QStringLiteral("tabInterior")));
    // An empty list starts no decoder, so there is also no completion that could render the group.
    QCOMPARE(screen->decoderCount(kInterior), 0);
    QTest::qWait(50);
    QVERIFY(screen->decodedFrames(kInterior).isEmpty());
    screen->rotate(false);
    QCOMPARE(screen->currentIndex(kInterior), 0);
}

// Only the Android rows change the picture with the device; both iPhone rows get the plain one, at
// 163 dpi as well as at 401.
void TestView360::backButton_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Android small") << DeviceFactsScope::android(800, 480, 160) << "backbutton160";
    QTest::newRow("Android 400 dpi") << DeviceFactsScope::android(1920, 1080, 400) << "backbutton400";
    QTest::newRow("Android ordinary") << DeviceFactsScope::android(800, 480, 240) << "backbutton";
    QTest::newRow("iPhone small") << DeviceFactsScope::iphone("6.1", 480, 320, 163) << "backbutton";
    QTest::newRow("iPhone 400 dpi") << DeviceFactsScope::iphone("7.0.4", 1136, 640, 401) << "backbutton";
}

void TestView360::backButton()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, picture);
    DeviceFactsScope scope(facts);
    App app;
    // Does not wait for the frames, so the back button is tapped whether or not they have been
    // decoded.
    auto* screen = app.harness.push<View360>(recordWith(2));
    QVERIFY(screen);
    QCOMPARE(screen->backIconName(), picture);
    QCOMPARE(screen->backIconSource(), qor::model::AssetsModel::picture(picture).url());
    QVERIFY(app.harness.click(QStringLiteral("backButton")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
}

void TestView360::decodersBoundToScreen()
{
    App app;
    // Large frames, so that decoding is still going on when the screen is left; the leaving happens before the
    // event loop runs again in any case, so no completion can have been delivered.
    const QVariant record = recordWith(12, 3, 1, {1600, 1200});
    velmora::views::ApplicationManager::pushView(ViewClass::of<View360>(), record);
    // A QPointer, since the screen is deleted in the course of the test; it turns null then, and
    // the checks below rely on that.
    QPointer<View360> screen = qobject_cast<View360*>(app.harness.activeView());
    QVERIFY(screen);
    QCOMPARE(screen->decoderCount(kExterior), 12);
    QSignalSpy rendered(screen.data(), &View360::groupRendered);
    screen->popView();
    QCOMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    // Left, the screen holds no decoder any more, while it waits for its deletion.
    QVERIFY(screen);
    QVERIFY(screen->findChildren<QFutureWatcherBase*>().isEmpty());
    // Lets decoding that has already begun run to its end. Its completions would be delivered by
    // the event loop on the next line, which is where a decoder still tied to the screen would
    // report.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(rendered.size(), 0);
    // The screen may or may not be gone after the events above; if it is still there, it must have
    // taken nothing in.
    if (screen) {
        QCOMPARE(screen->finishedDecoders(kExterior), 0);
        QVERIFY(screen->decodedFrames(kExterior).isEmpty());
        QVERIFY(screen->findChildren<PictureItem*>().isEmpty());
    }
    // In the end the screen itself must go as well; nothing may keep it alive.
    QTRY_VERIFY(!screen);
}

void TestView360::memoryReleasedWhenLeft()
{
    App app;
    const QVariant record = recordWith(6, 4);
    QPointer<View360> screen = pushRendered(app, record);
    QVERIFY(screen);
    // Opens the interior too, so that leaving has the elements of both groups to give up.
    QVERIFY(app.harness.click(QStringLiteral("tabInterior")));
    QTRY_COMPARE(screen->decodedFrames(kInterior).size(), 4);
    // Guarded pointers, not owners: each one turns null when its element is deleted, which is what
    // the loop below checks.
    QList<QPointer<PictureItem>> elements;
    for (auto* element : screen->decodedFrames(kExterior) + screen->decodedFrames(kInterior))
        elements.append(element);
    // Six exterior and four interior frames. Without this count an empty list would let the loop
    // below pass without checking anything.
    QCOMPARE(elements.size(), 10);
    // Showing and switching groups asks for no reclaim; the single request expected below must
    // come from leaving.
    QCOMPARE(MemoryReclaim::requests(), 0);

    QVERIFY(app.harness.click(QStringLiteral("backButton")));
    QTRY_COMPARE(app.harness.activeView()->viewClassName(), QStringLiteral("Start"));
    QCOMPARE(MemoryReclaim::requests(), 1);
    for (const auto& element : elements)
        QVERIFY(!element);
    // The elements have to be gone either way; the screen object may still be waiting for its
    // deletion, and then it must be empty.
    if (screen) {
        for (const QString& group : {kExterior, kInterior}) {
            QVERIFY(!screen->frames(group));
            QVERIFY(!screen->container(group));
            QVERIFY(screen->decodedFrames(group).isEmpty());
            QCOMPARE(screen->currentIndex(group), 0);
        }
    }
    // The record keeps its frames; the next visit starts afresh.
    QCOMPARE(runtime::amf::recordOf<ModelTypeBean>(record)->exteriorImages()->size(), 6);
    auto* again = pushRendered(app, record);
    QVERIFY(again);
    QVERIFY(again != screen);
    // Frame 0 is found by its marker, so the new view has decoded the record's bytes once more.
    QCOMPARE(shownNumber(again, kExterior), 0);
}

// Supplies main(). As the class with Q_OBJECT is declared in this .cpp, its moc output is included
// after it.
QTEST_MAIN(TestView360)
#include "tst_view360.moc"
