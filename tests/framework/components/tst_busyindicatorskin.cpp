// The busy indicator: its text and font size from init(), the percentage that climbs by tick count and stops at
// 98 %, the 13 ms timer that runs while it is open and stops when it closes, and a reopening that counts from 1.

#include "tests/support/PopupStage.h"

#include "framework/components/BusyIndicatorSkin.h"

#include <QDir>
#include <QTextOption>
#include <QQuickItem>
#include <QtTest>

using Stage = qor::testsupport::PopupStage;
using velmora::components::BusyIndicatorSkin;

// Most tests switch the indicator's timer off and call tick() themselves, so that a percentage
// depends on the number of ticks and not on the clock; timerRunsWhileOpen() and the end of
// reopeningCountsFromOne() use the real timer. A use goes through init(), open() and close() in
// that order, and init() is called again before each reopening.
class TestBusyIndicatorSkin : public QObject {
    Q_OBJECT

private slots:
    void init();

    void labels_data();
    void labels();
    void percentageByTicks_data();
    void percentageByTicks();
    void timerRunsWhileOpen();
    void reopeningCountsFromOne();
    void spinnerTakesItsWidth();
    void textsFitTheBoxAtEveryDeviceClass_data();
    void textsFitTheBoxAtEveryDeviceClass();
};

namespace {

BusyIndicatorSkin* makeIndicator(Stage& stage)
{
    auto* indicator = new BusyIndicatorSkin(stage.layer);
    indicator->setSize(QSizeF(200, 200));
    indicator->setPosition(QPointF(140, 300));
    return indicator;
}

// Steps the indicator by hand without waiting for the clock, so even the 23076 ticks of five
// minutes need no five minutes.
void tick(BusyIndicatorSkin* indicator, int times)
{
    for (int i = 0; i < times; ++i)
        indicator->tick();
}

} // namespace

void TestBusyIndicatorSkin::init()
{
    // Clears the shared registry, since labels() and textsFitTheBoxAtEveryDeviceClass() set a base
    // font size that would carry over into later tests.
    runtime::ui::StyleRegistry::instance().clear();
}

void TestBusyIndicatorSkin::labels_data()
{
    QTest::addColumn<QVariant>("baseFontSize");
    QTest::addColumn<bool>("showPercentage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("fontSize");

    // The default text is drawn 5 larger than the base, a given text at the base itself, and
    // fractions are cut off: 24 + 5 = 29, 16.5 + 5 = 21.5 gives 21, and 16.5 gives 16.
    QTest::newRow("no text") << QVariant(24) << false << QString() << "Loading..." << 29;
    // An empty but non-null string must count as no text, like the null string above.
    QTest::newRow("empty text") << QVariant(24) << true << QString("") << "Loading..." << 29;
    QTest::newRow("a text") << QVariant(24) << true << "Downloading Content..."
                            << "Downloading Content..." << 24;
    QTest::newRow("fractional base") << QVariant(16.5) << false << QString() << "Loading..." << 21;
    QTest::newRow("fractional base with text") << QVariant(16.5) << false << "Sending..."
                                               << "Sending..." << 16;
}

void TestBusyIndicatorSkin::labels()
{
    QFETCH(QVariant, baseFontSize);
    QFETCH(bool, showPercentage);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, fontSize);

    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", baseFontSize);
    Stage stage;
    QVERIFY(stage.exposed);
    auto* indicator = makeIndicator(stage);
    indicator->setTimerEnabled(false);
    // A previous opening with the other form must not leak into this one.
    indicator->init(!showPercentage, text.isNull() ? QString("Previous") : QString());
    indicator->init(showPercentage, text);
    indicator->open(stage.layer);

    QCOMPARE(indicator->labelText(), shown);
    QCOMPARE(indicator->labelFontSize(), fontSize);
    QCOMPARE(indicator->showPercentage(), showPercentage);
    QCOMPARE(indicator->childProperty("labelText", "text").toString(), shown);
    QCOMPARE(indicator->childProperty("labelText", "font").value<QFont>().pixelSize(), fontSize);
    QCOMPARE(indicator->child("percentage")->isVisible(), showPercentage);
}

void TestBusyIndicatorSkin::percentageByTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("percentage");

    // Pace 3, 4, 5, ...: the n-th step comes after 3 + 4 + ... ticks.
    QTest::newRow("before the first step") << 2 << QString() << 1;
    // The percentage starts at 1 and rises by one per step. The steps fall on ticks 3, 7, 12, 18,
    // 25, 33, 42, 52 and 63, so tick 62 still shows 9 and tick 63 shows 10.
    QTest::newRow("2 % after 3 ticks (39 ms)") << 3 << "2%" << 2;
    QTest::newRow("still 2 % after 6 ticks") << 6 << "2%" << 2;
    QTest::newRow("3 % after 7 ticks") << 7 << "3%" << 3;
    QTest::newRow("9 % just before 0.8 s") << 62 << "9%" << 9;
    QTest::newRow("10 % after about 0.8 s") << 63 << "10%" << 10;
    // After pace 29 the pace reaches 30 and falls back to 5.
    QTest::newRow("28 % after paces 3 to 29") << 432 << "28%" << 28;
    // The paces 3 to 29 add up to 27 * 32 / 2 = 432 ticks, which makes 27 steps and 28 %. The next
    // step takes 5 ticks, so 436 changes nothing and 437 does.
    QTest::newRow("still 28 % four ticks later") << 436 << "28%" << 28;
    QTest::newRow("29 % five ticks later") << 437 << "29%" << 29;
    // Paces 5 to 26 are 22 more steps and 341 ticks: 432 + 341 = 773 and 28 + 22 = 50.
    QTest::newRow("50 % after about 10 s") << 773 << "50%" << 50;
    // The climb from pace 5 to 29 takes 425 ticks and 25 steps, and repeats: 857 ticks give 53 %,
    // 1282 give 78 %, and paces 5 to 10 add 45 ticks and 6 steps, which gives 84 % at 1327.
    QTest::newRow("84 %") << 1327 << "84%" << 84;
    QTest::newRow("85 % after about 17.4 s") << 1338 << "85%" << 85;
    // From 85 % the steps are much longer: tick 1437 is 99 ticks after 1338 and changes nothing,
    // the hundredth brings 86 %.
    QTest::newRow("85 % for 100 ticks") << 1437 << "85%" << 85;
    QTest::newRow("86 % after 100 ticks") << 1438 << "86%" << 86;
    // The 306 ticks since 1438 are three steps, which fits paces of 101, 102 and 103. The next two
    // rows fit in the same way: 726 ticks for four steps are 180 to 183, and 693 for three are 230
    // to 232.
    QTest::newRow("89 % after about 22.7 s") << 1744 << "89%" << 89;
    QTest::newRow("93 % after about 32.1 s") << 2470 << "93%" << 93;
    QTest::newRow("96 % after about 41.1 s") << 3163 << "96%" << 96;
    QTest::newRow("97 % after 300 ticks") << 3463 << "97%" << 97;
    // The last step takes 301 ticks, one more than the step before it: 3463 + 300 = 3763 is still
    // 97 %.
    QTest::newRow("97 % just before 98") << 3763 << "97%" << 97;
    QTest::newRow("98 % after about 48.9 s") << 3764 << "98%" << 98;
    // Whole-number division by the 13 ms interval: 60000 / 13 = 4615 ticks, past 3764, where the
    // climb ends.
    QTest::newRow("98 % after a minute") << 60000 / 13 << "98%" << 98;
    QTest::newRow("98 % after five minutes") << 300000 / 13 << "98%" << 98;
}

void TestBusyIndicatorSkin::percentageByTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, text);
    QFETCH(int, percentage);

    Stage stage;
    QVERIFY(stage.exposed);
    auto* indicator = makeIndicator(stage);
    indicator->setTimerEnabled(false);
    indicator->init(true);
    indicator->open(stage.layer);
    tick(indicator, ticks);
    QCOMPARE(indicator->percentageText(), text);
    QCOMPARE(indicator->percentage(), percentage);
    QCOMPARE(indicator->childProperty("percentage", "text").toString(), text);
}

void TestBusyIndicatorSkin::timerRunsWhileOpen()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* indicator = makeIndicator(stage);
    indicator->init(true, "Downloading Content...");
    // init() only prepares; the timer starts with open().
    QVERIFY(!indicator->isTimerActive());
    indicator->open(stage.layer);
    QVERIFY(indicator->isOpen());
    QVERIFY(indicator->isTimerActive());
    QTRY_COMPARE(indicator->percentageText(), QString("2%"));
    // 4 % takes 3 + 4 + 5 = 12 ticks, about 156 ms, so passing this shows that the timer keeps
    // firing.
    QTRY_VERIFY(indicator->percentage() >= 4);

    indicator->close();
    QVERIFY(!indicator->isOpen());
    QVERIFY(!indicator->isTimerActive());
    const int stopped = indicator->percentage();
    QTest::qWait(200); // fifteen ticks' time: the fixed wait is the point
    QCOMPARE(indicator->percentage(), stopped);
    // A layout pass of a closed indicator starts nothing.
    indicator->setSize(QSizeF(210, 210));
    QVERIFY(!indicator->isTimerActive());
}

// Closed and opened again, the simulation starts over: the text keeps what it showed until the next step, 2 %.
void TestBusyIndicatorSkin::reopeningCountsFromOne()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* indicator = makeIndicator(stage);
    indicator->setTimerEnabled(false);
    indicator->init(true);
    indicator->open(stage.layer);
    // 4000 ticks are past 3764, where 98 % is reached, so the text stands at its last value before
    // closing.
    tick(indicator, 4000);
    QCOMPARE(indicator->percentageText(), QString("98%"));
    indicator->close();

    indicator->init(true);
    indicator->open(stage.layer);
    // init() and open() put the counter back to 1 but leave the text alone, so the two differ
    // until the third tick; the pace is back at 3 as well.
    QCOMPARE(indicator->percentage(), 1);
    QCOMPARE(indicator->percentageText(), QString("98%"));
    tick(indicator, 2);
    QCOMPARE(indicator->percentageText(), QString("98%"));
    tick(indicator, 1);
    QCOMPARE(indicator->percentageText(), QString("2%"));

    // With its real timer, a reopened indicator runs again.
    indicator->close();
    indicator->setTimerEnabled(true);
    QVERIFY(!indicator->isTimerActive());
    // The percentage is switched off here, yet the counter behind it still has to climb.
    indicator->init(false);
    indicator->open(stage.layer);
    QVERIFY(indicator->isTimerActive());
    QTRY_COMPARE(indicator->percentage(), 2);
}

void TestBusyIndicatorSkin::spinnerTakesItsWidth()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* indicator = makeIndicator(stage);
    indicator->setTimerEnabled(false);
    indicator->setBusyIndicatorWidth(100);
    indicator->init();
    indicator->open(stage.layer);
    auto* spinner = indicator->child("busyIndicator");
    QVERIFY(spinner);
    QCOMPARE(spinner->width(), 100.0);
    // Only a width was set; the spinner is square, so its height follows.
    QCOMPARE(spinner->height(), 100.0);
    QVERIFY(spinner->isVisible());
    indicator->setBusyIndicatorWidth(50);
    QCOMPARE(spinner->width(), 50.0);
    indicator->close();
    QVERIFY(!spinner->isVisible());

    // Reopened, the spinner shows again.
    indicator->init();
    indicator->open(stage.layer);
    // The control may be visible while the part it draws is still hidden or transparent, so the
    // drawn item is checked by itself.
    auto* drawn = spinner->property("contentItem").value<QQuickItem*>();
    QVERIFY(drawn);
    QTRY_VERIFY(drawn->isVisible());
    QTRY_COMPARE(drawn->opacity(), 1.0); // it fades in
}

// Definitions may follow the main function and the moc include, since the class above declares
// them.
QTEST_MAIN(TestBusyIndicatorSkin)
#include "tst_busyindicatorskin.moc"

void TestBusyIndicatorSkin::textsFitTheBoxAtEveryDeviceClass_data()
{
    // The application's style values per device class (base font size, spinner side, box side) and a window of the
    // class's size; the style sheet's values where the class sets none.
    QTest::addColumn<int>("baseFontSize");
    QTest::addColumn<int>("spinner");
    QTest::addColumn<int>("box");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("text");
    struct DeviceClass {
        const char* name;
        int font;
        int spinner;
        int box;
        QSize window;
    };
    // What is left of the box below the spinner differs a lot: 110 - 50 = 60 for the small phone
    // with base size 16, 200 - 100 = 100 for the other phone with base size 28.
    const DeviceClass classes[] = {
        {"small phone 480x800", 16, 50, 110, {480, 800}},
        {"dense phone", 34, 175, 350, {1080, 1920}},
        {"phone 400 dpi", 24, 90, 260, {1080, 1920}},
        {"phone 280 dpi", 24, 90, 260, {720, 1280}},
        {"phone below 280 dpi", 24, 90, 260, {600, 1024}},
        {"other phone", 28, 100, 200, {640, 1136}},
        {"tablet", 24, 90, 260, {768, 1024}},
    };
    for (const auto& c : classes) {
        // The null string leads to the default text, which is drawn larger than a given one, so
        // each class is tried with both forms: 7 * 2 = 14 rows.
        for (const QString& text : {QString(), QStringLiteral("Downloading Content...")}) {
            QTest::addRow("%s, %s", c.name, text.isEmpty() ? "Loading..." : "Downloading Content...")
                << c.font << c.spinner << c.box << c.window << text;
        }
    }
}

// The text and the percentage sit inside the box, a text too wide for one line wraps between words (never inside
// one) and shrinks when a word alone is too wide, and nothing is cut off.
void TestBusyIndicatorSkin::textsFitTheBoxAtEveryDeviceClass()
{
    QFETCH(int, baseFontSize);
    QFETCH(int, spinner);
    QFETCH(int, box);
    QFETCH(QSize, window);
    QFETCH(QString, text);
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", baseFontSize);
    Stage stage(window);
    QVERIFY(stage.exposed);
    auto* indicator = new BusyIndicatorSkin(stage.layer);
    indicator->setTimerEnabled(false);
    indicator->setSize(QSizeF(box, box));
    indicator->setPosition(QPointF((window.width() - box) / 2.0, (window.height() - box) / 2.0));
    indicator->setBusyIndicatorWidth(spinner);
    indicator->init(true, text);
    indicator->open(stage.layer);
    auto* label = indicator->child("labelText");
    auto* percentage = indicator->child("percentage");
    auto* spinnerItem = indicator->child("busyIndicator");
    QVERIFY(label && percentage && spinnerItem);
    percentage->setProperty("text", QStringLiteral("100%")); // wider than any it shows
    QTRY_VERIFY(percentage->isVisible());
    const QRectF boxRect(0, 0, box, box);

    const QString shown = label->property("text").toString();
    QCOMPARE(shown, text.isEmpty() ? QStringLiteral("Loading...") : text);
    QCOMPARE(label->property("wrapMode").toInt(), int(QTextOption::WordWrap)); // between words only
    QVERIFY(!label->property("truncated").toBool());
    // As lines break only between words, there can be no more lines than words: 2 for "Downloading
    // Content...", 1 for the default text.
    QVERIFY(label->property("lineCount").toInt() <= shown.split(QLatin1Char(' ')).size());
    QVERIFY2(label->property("paintedWidth").toReal() <= label->width() + 0.5,
             qPrintable(
                 QStringLiteral("painted %1 in %2").arg(label->property("paintedWidth").toReal()).arg(label->width())));
    QVERIFY(label->property("paintedHeight").toReal() <= label->height() + 0.5);
    // Mapped to the indicator's coordinates, since the label's own position is relative to its
    // parent item, which need not be the indicator.
    const QRectF labelRect = label->mapRectToItem(indicator, QRectF(0, 0, label->width(), label->height()));
    QVERIFY2(boxRect.contains(labelRect), qPrintable(QStringLiteral("label at %1,%2 %3x%4")
                                                         .arg(labelRect.x())
                                                         .arg(labelRect.y())
                                                         .arg(labelRect.width())
                                                         .arg(labelRect.height())));

    QVERIFY(!percentage->property("truncated").toBool());
    QVERIFY(percentage->property("paintedWidth").toReal() <= percentage->width() + 0.5);
    QVERIFY(percentage->property("paintedHeight").toReal() <= percentage->height() + 0.5);
    const QRectF percentRect =
        percentage->mapRectToItem(indicator, QRectF(0, 0, percentage->width(), percentage->height()));
    QVERIFY2(boxRect.contains(percentRect), qPrintable(QStringLiteral("percentage at %1,%2 %3x%4")
                                                           .arg(percentRect.x())
                                                           .arg(percentRect.y())
                                                           .arg(percentRect.width())
                                                           .arg(percentRect.height())));
    // Spinner, text and percentage one below the other, none over another.
    const QRectF spinnerRect = spinnerItem->mapRectToItem(indicator, QRectF(0, 0, spinner, spinner));
    QVERIFY(boxRect.contains(spinnerRect));
    QVERIFY(spinnerRect.bottom() <= labelRect.top() + 0.5);
    QVERIFY(labelRect.bottom() <= percentRect.top() + 0.5);

    const QString dir = qEnvironmentVariable("QOR_RENDER_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    QString name = QString::fromLatin1(QTest::currentDataTag());
    // The data tag holds spaces, commas and dots; each run of such characters becomes one dash, so
    // "tablet, Loading..." gives "tablet-Loading-".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    // The picture is not compared with anything: this part fails only if grabbing or saving it
    // fails. The cut-out is the box with 10 pixels around it.
    const QImage image = stage.window.grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image
                .copy(indicator->position().toPoint().x() - 10, indicator->position().toPoint().y() - 10, box + 20,
                      box + 20)
                .save(dir + QStringLiteral("/busyindicator-") + name + QStringLiteral(".png")));
}
