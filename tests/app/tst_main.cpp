/*
 * Runs the real Main application inside a ScreenHarness and checks what it sets up: device
 * classes, style values, skins, navigation, picture caches, fonts and the splash picture. Tests
 * that depend on the device first create a DeviceFactsScope, then call startMain(), then read
 * results from the harness, the singletons or Main itself. The style registry, data model and
 * picture cache are process-wide, so state left by one test would reach the next. cleanup()
 * therefore runs after each test and each data row. A few tests skip startMain() and call static
 * functions or build the splash item alone.
 */
#include "app/CustomSplashScreen.h"
#include "app/Main.h"
#include "app/model/DataModel.h"
#include "app/skin/ActionBarSkin.h"
#include "app/views/Home.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/AppLifecycle.h"
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/PictureItem.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemWindow.h"
#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include <QFontInfo>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using qor::Main;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::device::DeviceFacts;
using runtime::ui::StyleRegistry;

namespace {

// The style values per device class; "-" keeps the style sheet's value, "base+n" is the base font size plus n.
struct Expected {
    const char* selector;
    const char* name;
    // The index into this array is the position of the device in devices(), so both orders must
    // change together. A column moved in one place only would still compile and would test the
    // wrong device.
    const char* columns[7]; // S D F H M P T
};

// Each row is checked on all seven devices. For example, global fontSize on S is "base-8": the
// test strips "base", parses "-8" and expects the sheet's size minus 8. A cell starting with a
// digit is compared as a number and other text as a string, so new cells must fit one of these
// forms and must not be empty.
const Expected kTable[] = {
    {"backImage",
     "icon",
     {"backbutton160", "backbutton400", "backbutton400", "backbutton", "backbutton", "backbutton", "backbutton"}},
    {"homeImage",
     "icon",
     {"homeIcon160", "homeIcon400", "homeIcon400", "homeIcon", "homeIcon", "homeIcon", "homeIcon"}},
    {"global", "fontSize", {"base-8", "base+10", "-", "-", "-", "base+4", "-"}},
    {"global", "fontFamily", {"-", "Helvetica", "-", "-", "-", "Helvetica", "Helvetica"}},
    {"global", "fontWeight", {"-", "normal", "-", "-", "-", "normal", "normal"}},
    {"global", "busyIndicatorWidth", {"50", "175", "-", "-", "-", "100", "-"}},
    {"global", "busyIndicatorContainerWidth", {"110", "350", "-", "-", "-", "200", "-"}},
    {"renderers.DealerShipsItemRenderer", "rowHeight", {"70", "260", "-", "-", "-", "-", "-"}},
    {"renderers.OfferItemRenderer", "rowHeight", {"70", "260", "-", "-", "-", "-", "-"}},
    {".SelectVehicleItemRenderer", "rowHeight", {"70", "220", "-", "-", "-", "-", "-"}},
    {"renderers.ShowroomItemRenderer", "rowHeight", {"90", "180", "-", "-", "-", "-", "-"}},
    {".newsItemRendererView", "rowHeight", {"100", "260", "-", "-", "-", "-", "-"}},
    {"renderers.CheckBoxItemRenderer", "rowHeight", {"-", "260", "-", "-", "-", "-", "-"}},
    {".accessoriesItemRendererView", "rowHeight", {"-", "220", "-", "-", "-", "-", "-"}},
    {".maintenacneServicesItemRenderer", "rowHeight", {"-", "220", "-", "-", "-", "-", "-"}},
    {"com.velmora.components.ImageButton", "width", {"75", "-", "-", "200", "144", "200", "144"}},
    {"com.velmora.components.ImageButton", "height", {"75", "-", "-", "200", "144", "200", "144"}},
    {"com.velmora.components.Form", "rowHeight", {"50", "165", "-", "-", "-", "110", "-"}},
    {"com.velmora.components.Form", "fontSize", {"14", "41", "-", "-", "-", "28", "-"}},
    {"Component.ColorButton", "buttonHeight", {"30", "120", "-", "-", "-", "-", "-"}},
    {"Component.ColorButton", "buttonWidth", {"70", "300", "-", "-", "-", "-", "-"}},
    {"CheckBox", "height", {"20", "100", "-", "-", "-", "-", "-"}},
    {"CheckBox", "width", {"20", "100", "-", "-", "-", "-", "-"}},
    {"ButtonBar", "height", {"35", "140", "-", "-", "-", "80", "-"}},
    {"Button", "buttonHeight", {"40", "135", "-", "-", "-", "90", "-"}},
    {"Button", "cornerRadius", {"10", "20", "-", "-", "-", "-", "-"}},
    {"TextInput:prompt", "fontSize", {"-", "45", "-", "-", "-", "-", "-"}},
    {"TextArea:prompt", "fontSize", {"-", "45", "-", "-", "-", "-", "-"}},
};

// A device class letter, used in the names of the data rows, with facts that make Main choose that
// class.
struct DeviceOfClass {
    const char* name;
    DeviceFacts facts;
};

// One sample device per column of the table, in the column order S D F H M P T. S and M share 160
// dpi and differ only in screen size, so the pair also shows that density alone does not pick the
// class.
QList<DeviceOfClass> devices()
{
    return {
        {"S", DeviceFactsScope::android(480, 800, 160)},       {"D", DeviceFactsScope::android(1440, 2560, 560)},
        {"F", DeviceFactsScope::android(1080, 1920, 440)},     {"H", DeviceFactsScope::android(720, 1280, 320)},
        {"M", DeviceFactsScope::android(600, 1024, 160)},      {"P", DeviceFactsScope::iphone("7.0", 640, 1136, 326)},
        {"T", DeviceFactsScope::ipad("7.0", 1536, 2048, 264)},
    };
}

// Shorthand for a registry lookup. A value that was never set comes back as an invalid QVariant,
// which the tests use to tell an undeclared value from a declared one.
QVariant style(const QString& selector, const QString& name)
{
    return StyleRegistry::instance().value(selector, name);
}

} // namespace

// Qt Test calls the private slots one by one on a single MainTest object, so members keep their
// values between tests unless cleanup() resets them. A slot ending in _data supplies the rows for
// the slot of the same name.
class MainTest : public QObject {
    Q_OBJECT
private:
    // Empty before startMain() and after cleanup(), so main() and everything reached through the
    // harness can be used only between the two.
    std::unique_ptr<ScreenHarness> h;
    // Home loads the catalogue at its first activation: from the sample server, into a temporary cache folder.
    std::unique_ptr<qor::testsupport::SampleServerFixture> server;
    // Replaced by each startMain(), so a start does not find pictures or data cached by an earlier
    // one.
    std::unique_ptr<qor::testsupport::TempFolders> folders;

    // `beforeStart` runs once Main has set its style sheet, before pre-initialisation.
    void startMain(QSize size = {480, 800}, const std::function<void()>& beforeStart = {})
    {
        // The server is created by the first start and kept for the later ones, so the endpoint is
        // set once per run. It is not part of cleanup().
        if (!server) {
            server = std::make_unique<qor::testsupport::SampleServerFixture>();
            qor::model::DataModel::setEndpointForTests(server->endpoint());
        }
        // The folders come first, then the model reset, then Main, so that whatever the
        // application opens while starting already has the temporary folders in place.
        folders = std::make_unique<qor::testsupport::TempFolders>();
        qor::model::DataModel::resetForTesting();
        // Main sets its style sheet while it is built, which is why the hook can run straight
        // after this line. A value set by the hook replaces the sheet's value but can still be
        // overwritten by the device column during start().
        h = std::make_unique<ScreenHarness>(size, new Main);
        if (beforeStart)
            beforeStart();
        // Device-specific values are applied in this step, so the registry holds the plain sheet
        // before it and the adjusted values after it.
        h->start();
        QTRY_VERIFY(!h->skin()->isBusyIndicatorVisible()); // the first download is over
    }
    // The cast holds because startMain() gives the harness a Main and nothing else.
    Main* main() const { return static_cast<Main*>(h->application()); }

private slots:
    void cleanup()
    {
        // The application goes first because it may still use the model and the folders. The model
        // follows, before its folders disappear. Clearing the registry last leaves no style values
        // behind, which brandTypefaceIsRegistered() relies on when it expects fontFamily to be
        // unset.
        h.reset();
        qor::model::DataModel::resetForTesting();
        folders.reset();
        StyleRegistry::instance().clear();
    }

    // The rows sit on both sides of each limit: 500 dpi gives D and 499 gives F, 280 gives H and
    // 279 gives M. At 160 dpi a 480x800 screen is S while 600x1024 is M, and turning the small
    // screen to 800x480 keeps it S. Moving a limit in Main means moving the matching pair here.
    void deviceClass_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("deviceClass");
        QTest::newRow("android 480x800@160: small") << DeviceFactsScope::android(480, 800, 160) << "S";
        QTest::newRow("android 800x480@160: small") << DeviceFactsScope::android(800, 480, 160) << "S";
        QTest::newRow("android 600x1024@160: not small") << DeviceFactsScope::android(600, 1024, 160) << "M";
        QTest::newRow("android at 440 dpi") << DeviceFactsScope::android(1080, 1920, 440) << "F";
        QTest::newRow("android at exactly 500 dpi") << DeviceFactsScope::android(1080, 1920, 500) << "D";
        QTest::newRow("android at 499 dpi") << DeviceFactsScope::android(1080, 1920, 499) << "F";
        QTest::newRow("android at exactly 280 dpi") << DeviceFactsScope::android(720, 1280, 280) << "H";
        QTest::newRow("android at 279 dpi") << DeviceFactsScope::android(720, 1280, 279) << "M";
        QTest::newRow("small wins over dense") << DeviceFactsScope::android(480, 800, 199) << "S";
        QTest::newRow("iphone") << DeviceFactsScope::iphone("7.0", 640, 1136, 326) << "P";
        QTest::newRow("ipad") << DeviceFactsScope::ipad("6.1", 1536, 2048, 264) << "T";
    }
    void deviceClass()
    {
        QFETCH(DeviceFacts, facts);
        // The scope must be a named local that outlives the calls below, since deviceClass() takes
        // no argument and reads the facts that are current at that moment.
        DeviceFactsScope scope(facts);
        QTEST(Main::deviceClassName(Main::deviceClass()), "deviceClass");
    }

    // Crosses the seven devices with the 28 table rows, which gives 196 data rows. Each starts the
    // whole application, so every row added to the table costs seven more starts. Names such as "S
    // global fontSize" identify a failing cell directly.
    void styleColumns_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cell");
        const auto classes = devices();
        for (int column = 0; column < classes.size(); ++column) {
            for (const Expected& row : kTable) {
                QTest::addRow("%s %s %s", classes.at(column).name, row.selector, row.name)
                    << classes.at(column).facts << QString::fromLatin1(row.selector) << QString::fromLatin1(row.name)
                    << QString::fromLatin1(row.columns[column]);
            }
        }
    }
    void styleColumns()
    {
        QFETCH(DeviceFacts, facts);
        QFETCH(QString, selector);
        QFETCH(QString, name);
        QFETCH(QString, cell);
        DeviceFactsScope scope(facts);
        // The sheet is applied alone first to record its own values. startMain() then sets the
        // sheet again and adds the device column, so the difference between the two readings is
        // exactly what the column changed.
        StyleRegistry::instance().clear();
        Main::applyStyleSheet();
        const QVariant sheet = style(selector, name);
        // This has to be read before startMain(), because the S, D and P columns overwrite global
        // fontSize itself. With a sheet size of 20, for example, P must end at 24; a base read
        // after the start would already be 24 and the test would expect 28.
        const int base = style(QStringLiteral("global"), QStringLiteral("fontSize")).toInt();
        QVERIFY(sheet.isValid()); // the style sheet declares every value the table can change
        startMain();
        const QVariant actual = style(selector, name);
        // The order of the branches matters only in that "-" and "base" are recognised before the
        // general cases. mid(4) drops the word "base" and leaves "-8" or "+10", and toInt()
        // accepts both signs. "75" is compared as a number, "backbutton160" as text because it
        // starts with a letter.
        if (cell == QLatin1String("-"))
            QCOMPARE(actual, sheet);
        else if (cell.startsWith(QLatin1String("base")))
            QCOMPARE(actual.toInt(), base + cell.mid(4).toInt());
        else if (cell.at(0).isDigit())
            QCOMPARE(actual.toInt(), cell.toInt());
        else
            QCOMPARE(actual.toString(), cell);
    }

    // The iPhone facts select the P column, whose container width is 200 and indicator width 100.
    // The item itself takes the container width and the indicator is drawn inside it, so swapping
    // the two values would fail both lines.
    void theSkinReadsTheBusyIndicatorSizesOfItsClass()
    {
        DeviceFactsScope scope(DeviceFactsScope::iphone("7.0", 640, 1136, 326));
        startMain();
        QCOMPARE(h->skin()->busyIndicator()->width(), 200.0);
        QCOMPARE(h->skin()->busyIndicator()->busyIndicatorWidth(), 100.0);
    }

    // The facts must be in force before startMain(), because the folder is read from the running
    // application and not from a static function.
    void savedPicturesFolderOnAndroidOnly_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("folder");
        QTest::newRow("android") << DeviceFactsScope::android(720, 1280, 320) << "QorPhoto/";
        QTest::newRow("iphone") << DeviceFactsScope::iphone("7.0", 640, 1136, 326) << "";
    }
    void savedPicturesFolderOnAndroidOnly()
    {
        QFETCH(DeviceFacts, facts);
        DeviceFactsScope scope(facts);
        startMain();
        QTEST(main()->imageFile(), "folder");
    }

    void actionBarButtonsAndTheirIcons()
    {
        // This device is class S, hence the icons ending in 160 below.
        DeviceFactsScope scope(DeviceFactsScope::android(480, 800, 160));
        startMain();
        QVERIFY(h->activeAs<qor::views::Home>());
        QVERIFY(!h->navigator()->actionBar()->isVisible()); // Home hides the action bar
        QCOMPARE(main()->backIcon(), QUrl(QStringLiteral("qrc:/assets/backbutton160.png")));
        QCOMPARE(main()->homeIcon(), QUrl(QStringLiteral("qrc:/assets/homeIcon160.png")));
        // Two views are pushed so that one step back and a jump home give different results: back
        // must leave Dealerships on the stack.
        h->push(runtime::ui::ViewClass::named(QStringLiteral("Dealerships")));
        h->push(runtime::ui::ViewClass::named(QStringLiteral("DealerDetails")));
        QVERIFY(h->click(QStringLiteral("backImage")));
        QCOMPARE(h->navigator()->stackNames(), QStringList({"Home", "Dealerships"}));
        // Restores a depth of three, so that the home button has to remove two views at once to
        // reach a length of 1.
        h->push(runtime::ui::ViewClass::named(QStringLiteral("DealerDetails")));
        QVERIFY(h->click(QStringLiteral("homeImage")));
        QCOMPARE(h->navigator()->length(), 1);
    }

    void actionBarTakesTheAppBackground()
    {
        startMain();
        h->push(runtime::ui::ViewClass::named(QStringLiteral("Dealerships")));
        auto* bar = h->navigator()->actionBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->hasBackgroundItem());
        // The background is looked up by type among the bar's children, so the check fails if the
        // bar has some other background item.
        auto* background = bar->findChild<qor::skin::ActionBarSkin*>();
        QVERIFY(background);
        QCOMPARE(background->size(), bar->size());
        // The style sheet's chrome colour, at full alpha.
        QCOMPARE(background->colors(), qor::skin::ActionBarSkin::gradientColors(0x0d3159, 1.0));
        // Changes the style while the skin is alive and reads the colour at once, so the skin must
        // follow the registry without a restart or a turn of the event loop. Black chrome must
        // give 0x19, which is 25, in each channel.
        StyleRegistry::instance().setValue(QStringLiteral("ActionBar"), QStringLiteral("chromeColor"), 0x000000);
        QCOMPARE(background->aboveStepColor(), QColor(0x19, 0x19, 0x19));
    }

    void homeButtonsPushTheirModules()
    {
        startMain();
        QVERIFY(h->click(QStringLiteral("rent")));
        QCOMPARE(h->navigator()->stackNames(), QStringList({"Home", "RentACar"}));
        // Returns to Home first. Without it the second button would not be on the active view and
        // the stack could not be just Home and Information.
        h->pressBackKey();
        QVERIFY(h->click(QStringLiteral("graphic")));
        QCOMPARE(h->navigator()->stackNames(), QStringList({"Home", "Information"}));
    }

    void softKeyboardSetsAndClearsTheFlag()
    {
        startMain();
        auto* skin = h->skin();
        h->keyboard()->setVisible(true);
        QVERIFY(skin->isKeyboardOpen());
        h->keyboard()->setVisible(false);
        QVERIFY(!skin->isKeyboardOpen());
        QCOMPARE(h->keyboard()->hideRequests(), 1); // the skin stops asking for the keyboard
    }

    // Suspending the application must empty exactly the groups that Main lists and leave other
    // groups alone. Changing that list means changing the expected count of eight as well.
    void backgroundEmptiesTheEightGroups()
    {
        startMain();
        auto& cache = velmora::utils::CacheManager::instance();
        QImage picture(4, 4, QImage::Format_RGB32);
        const auto key = velmora::utils::CacheKey::url(QStringLiteral("http://127.0.0.1/p.png"));
        QStringList groups = Main::backgroundClearedGroups();
        QCOMPARE(groups.size(), 8);
        // The same key goes into ten groups, which works because entries are counted per group.
        // The last two are not in Main's list and serve as the control.
        for (const QString& group : groups + QStringList{"_Used", "_DealerShipsItemRenderer"})
            cache.addToCache(key, picture, group);
        // The spy has to exist before the state change. The count is read without waiting, so the
        // signal must be sent during simulate(), once for the whole list and not once per group.
        QSignalSpy cleared(main(), &Main::pictureGroupsCleared);
        main()->lifecycle()->simulate(Qt::ApplicationSuspended);
        QCOMPARE(cleared.count(), 1);
        for (const QString& group : groups)
            QCOMPARE(cache.entryCount(group), 0);
        QCOMPARE(cache.entryCount(QStringLiteral("_Used")), 1);
        QCOMPARE(cache.entryCount(QStringLiteral("_DealerShipsItemRenderer")), 1);
        // The cache is a singleton that cleanup() does not touch, so the two surviving entries are
        // removed here to keep them out of later tests.
        cache.clearCache(QStringLiteral("_Used"));
        cache.clearCache(QStringLiteral("_DealerShipsItemRenderer"));
    }

    void brandTypefaceIsRegistered()
    {
        // Called without startMain(), so the font is registered on its own and no style sheet is
        // loaded yet.
        QVERIFY(Main::registerFonts());
        QFont font(Main::kBrandFont);
        // QFontInfo reports the font actually found, whereas QFont::family() would only repeat the
        // requested name. If registration had no effect, a substitute family would show up here.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Roboto"));
        QCOMPARE(style(QStringLiteral("global"), QStringLiteral("fontFamily")), QVariant()); // cleaned
        Main::applyStyleSheet();
        QCOMPARE(style(QStringLiteral("global"), QStringLiteral("fontFamily")).toString(), Main::kBrandFont);
    }

    void fontStylesReachTheTexts_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("sheetWeight"); // empty: the style sheet's own
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        // Plain ints are needed because the column is declared as int and Qt Test checks that each
        // streamed value has exactly that type.
        const int normal = QFont::Normal;
        const int bold = QFont::Bold;
        QTest::newRow("iPhone") << DeviceFactsScope::iphone("7.0", 640, 1136, 326) << ""
                                << "Helvetica" << normal;
        QTest::newRow("iPad") << DeviceFactsScope::ipad("7.0", 1536, 2048, 264) << ""
                              << "Helvetica" << normal;
        QTest::newRow("iPhone, bold sheet") << DeviceFactsScope::iphone("7.0", 640, 1136, 326) << "bold"
                                            << "Helvetica" << normal; // the column sets "normal"
        QTest::newRow("Android 320 dpi") << DeviceFactsScope::android(720, 1280, 320) << "" << Main::kBrandFont
                                         << normal;
        // The H column has "-" for fontWeight, so the bold set before the start survives. The same
        // change on an iPhone is lost to the P column.
        QTest::newRow("Android 320 dpi, bold sheet")
            << DeviceFactsScope::android(720, 1280, 320) << "bold" << Main::kBrandFont << bold;
    }
    void fontStylesReachTheTexts()
    {
        QFETCH(DeviceFacts, facts);
        QFETCH(QString, sheetWeight);
        QFETCH(QString, family);
        QFETCH(int, weight);
        DeviceFactsScope scope(facts);
        // The hook imitates a style sheet with another weight: it writes after Main has set the
        // sheet and before the device column is applied. Capturing by reference is fine because
        // startMain() calls it before returning.
        startMain({480, 800}, [&sheetWeight] {
            if (!sheetWeight.isEmpty())
                Main::setStyleManager(QStringLiteral("global"), QStringLiteral("fontWeight"), sheetWeight);
        });
        // Opens a real pop-up and takes the font from its label, so the whole way from registry to
        // drawn text is covered. A label that cannot be found yields the family "none", and the
        // comparison then fails instead of a null pointer being used.
        const auto labelFont = [this](const QString& message) {
            velmora::views::ApplicationManager::ShowPopUp(nullptr, {}, message, false);
            QQuickItem* label = h->find(QStringLiteral("popUpLabel"));
            return label ? label->property("font").value<QFont>() : QFont(QStringLiteral("none"));
        };
        const QFont font = labelFont(QStringLiteral("Shown in the app's face"));
        QCOMPARE(font.family(), family);
        QCOMPARE(int(font.weight()), weight);

        // A later change reaches the texts made after it.
        Main::setStyleManager(QStringLiteral("global"), QStringLiteral("fontWeight"), QStringLiteral("bold"));
        QCOMPARE(int(labelFont(QStringLiteral("Bold now")).weight()), int(QFont::Bold));
    }

    void splashReadsOnlyThePictureOfItsFinalShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("picture");
        QTest::newRow("portrait") << QSize(480, 800) << qor::CustomSplashScreen::kTallPicture;
        QTest::newRow("landscape") << QSize(800, 480) << qor::CustomSplashScreen::kLandscapePicture;
    }

    void splashReadsOnlyThePictureOfItsFinalShape()
    {
        QFETCH(QSize, size);
        QFETCH(QString, picture);
        qor::testsupport::ItemWindow window({100, 100});
        // A bare item stands between window and splash and starts with no size, so the test alone
        // decides when and in which order width and height arrive.
        auto* content = new QQuickItem(window.contentItem());
        auto* splash = new qor::CustomSplashScreen(content);
        // Both spies are attached before the window is shown, so a read that came too early would
        // be counted.
        QSignalSpy sources(splash, &runtime::ui::PictureItem::sourceChanged);
        QSignalSpy reads(splash, &runtime::ui::PictureItem::imageChanged);
        QVERIFY(window.showExposed());
        QVERIFY(splash->source().isEmpty()); // nothing read for an empty size
        // The window's size arrives as a width and then a height, as a platform delivers it.
        content->setWidth(size.width());
        content->setHeight(size.height());
        // The choice of picture is delayed, hence the wait. After the first step a portrait item
        // is 480x0, which looks wider than tall; reading at that point would load the landscape
        // picture first and give counts of 2.
        QTRY_COMPARE(splash->source(), QUrl(picture));
        QCOMPARE(sources.count(), 1);
        QCOMPARE(reads.count(), 1);
        QVERIFY(!splash->image().isNull());

        // A turn to the other shape reads that shape's picture, once.
        content->setWidth(size.height());
        content->setHeight(size.width());
        QTRY_COMPARE(sources.count(), 2);
        QCOMPARE(splash->source(), qor::CustomSplashScreen::pictureFor(QSizeF(size.height(), size.width())));
        QCOMPARE(reads.count(), 2);
    }

    // Checks the choice by shape without a window, then loads both files, so a picture missing
    // from the resources is noticed even if no other test shows it.
    void splashPicksItsPictureByShape()
    {
        QCOMPARE(qor::CustomSplashScreen::pictureFor({1136, 640}), QUrl(qor::CustomSplashScreen::kLandscapePicture));
        QCOMPARE(qor::CustomSplashScreen::pictureFor({640, 1136}), QUrl(qor::CustomSplashScreen::kTallPicture));
        QVERIFY(!runtime::ui::PictureItem::load(QUrl(qor::CustomSplashScreen::kTallPicture)).isNull());
        QVERIFY(!runtime::ui::PictureItem::load(QUrl(qor::CustomSplashScreen::kLandscapePicture)).isNull());
    }
};

// Supplies main() with the application object that Qt Quick items and fonts need. The moc include
// has to follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MainTest)
#include "tst_main.moc"
