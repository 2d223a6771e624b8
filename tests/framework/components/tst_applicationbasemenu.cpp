// The bottom menu's container and its skin: where the title bar and the content go for a menu height, the styles
// of the background and the title bar, which taps ask to close, the content's replacement and measured height.

#include "tests/support/PopupStage.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/skins/AppMenuSkin.h"
#include "tests/support/PopupDriver.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using Stage = qor::testsupport::PopupStage;
using qor::testsupport::PopupDriver;
using velmora::components::ApplicationBaseMenu;
using velmora::components::ApplicationMenu;
using velmora::skins::AppMenuSkin;

namespace {

const QString Selector = QStringLiteral("com.velmora.components.ApplicationBaseMenu");

void styleMenu()
{
    auto& styles = runtime::ui::StyleRegistry::instance();
    // The three colours are given in three forms, a number, a QColor and a string, and each must
    // come out as a colour.
    styles.setValue(Selector, "backgroundColor", 0x000000);
    styles.setValue(Selector, "backgroundAlpha", 0.5);
    styles.setValue(Selector, "topFillBackgroundColor", QColor("#3a6fb0"));
    styles.setValue(Selector, "topBackgroundAlpha", 0.75);
    styles.setValue(Selector, "bottomFillBackgroundColor", "#1d3d66");
}

// A content with one control of the given height, as a screen builds it.
ApplicationMenu* makeContent(const QString& title, qreal controlHeight)
{
    auto* content = new ApplicationMenu;
    content->setMenuTitle(title);
    // With height 0 no control is made, so the content measures 0; a caller may add its own, as
    // taps() does.
    if (controlHeight > 0) {
        auto* control = new QQuickItem(content);
        control->setSize(QSizeF(100, controlHeight));
    }
    return content;
}

// What the application skin does when it shows the menu: the container covers the window, the content keeps its
// measured height plus 1 (at most half the window), and menuHeight is the content's height plus 70.
void show(Stage& stage, ApplicationBaseMenu* menu, ApplicationMenu* content)
{
    menu->setParentItem(stage.window.contentItem());
    menu->setSize(stage.window.size());
    menu->setContent(content);
    menu->setMenuTitle(content->menuTitle());
    const qreal half = stage.window.height() / 2.0;
    // The content is measured after setContent(), and its height is set before menuHeight, which
    // is derived from it. For a control 99 high in a window 800 high: 99 is below 400, the content
    // gets 100 and menuHeight becomes 170.
    const qreal measured = content->measuredHeight();
    content->setHeight(measured > half ? half : measured + 1);
    menu->setMenuHeight(int(content->height()) + 70);
    menu->setOpen(true);
}

} // namespace

// Each test builds its own stage and container, and show() plays the part of the application skin,
// except in measuredHeight(), which needs contents only. Expected positions follow from the
// window's height and menuHeight.
class TestApplicationBaseMenu : public QObject {
    Q_OBJECT

private slots:
    void init();

    void layoutPass_data();
    void layoutPass();
    void backgroundFollowsStyles();
    void titleLabel();
    void taps_data();
    void taps();
    void disabledStateHalvesAlpha();
    void contentIsReplaced();
    void measuredHeight();
};

void TestApplicationBaseMenu::init()
{
    // The style registry is one shared instance, so styles set by one test or data row would
    // otherwise reach the next.
    runtime::ui::StyleRegistry::instance().clear();
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 24);
}

void TestApplicationBaseMenu::layoutPass_data()
{
    QTest::addColumn<qreal>("controlHeight");
    QTest::addColumn<int>("menuHeight");

    // The expected values follow from show(): 0 + 1 + 70 = 71, 99 + 1 + 70 = 170, and 1200 is cut
    // to 400, half of 800, which gives 470.
    QTest::newRow("only a title") << 0.0 << 71;
    QTest::newRow("one row") << 99.0 << 170;
    QTest::newRow("taller than half: cut to half") << 1200.0 << 470;
}

void TestApplicationBaseMenu::layoutPass()
{
    QFETCH(qreal, controlHeight);
    QFETCH(int, menuHeight);

    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    show(stage, menu, makeContent("Share", controlHeight));
    QCOMPARE(menu->menuHeight(), menuHeight);

    auto* skin = menu->skin();
    const qreal h = stage.window.height();
    QCOMPARE(skin->size(), menu->size());
    // The 70 that show() adds is split into a title bar of 60 and a gap of 10 below the content.
    // With menuHeight 170 and h 800 the title starts at 630, the content at 690, and the content's
    // 100 end at 790.
    QCOMPARE(skin->child("title")->y(), h - menuHeight);
    QCOMPARE(skin->child("title")->height(), 60.0);
    QCOMPARE(skin->child("contentGroup")->y(), h - menuHeight + 60);
    // The content ends 10 above the bottom edge.
    const QPointF contentBottom = menu->content()->mapToItem(menu, QPointF(0, menu->content()->height()));
    QCOMPARE(contentBottom.y(), h - 10);
    QCOMPARE(menu->content()->width(), menu->width());

    // A new size moves the groups with it.
    menu->setSize(QSizeF(800, 480));
    // menuHeight is not worked out anew: with 170 the title moves to 310, with 470 it sits at 10,
    // just below the top edge.
    QCOMPARE(skin->child("title")->y(), 480.0 - menuHeight);
    QCOMPARE(skin->child("contentGroup")->y(), 480.0 - menuHeight + 60);
    QCOMPARE(menu->content()->width(), 800.0);
}

void TestApplicationBaseMenu::backgroundFollowsStyles()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    show(stage, menu, makeContent("This service temporary unavailable", 0));
    auto* skin = menu->skin();
    QVERIFY(!skin->child("background")->isVisible());
    const QColor plainTop = skin->layoutObject("topFil")->property("color").value<QColor>();

    // The menu is already shown, so the skin must take up changed styles without being rebuilt.
    styleMenu();
    QVERIFY(skin->child("background")->isVisible());
    // rgb() leaves the alpha out; the alpha is compared in whole percent, since QColor stores it
    // as an integer and 0.75 does not come back exactly.
    QCOMPARE(skin->childProperty("bgFill", "color").value<QColor>().rgb(), QColor(Qt::black).rgb());
    QCOMPARE(qRound(skin->childProperty("bgFill", "color").value<QColor>().alphaF() * 100), 50);
    QCOMPARE(skin->layoutObject("topFil")->property("color").value<QColor>().rgb(), QColor("#3a6fb0").rgb());
    QCOMPARE(qRound(skin->layoutObject("topFil")->property("color").value<QColor>().alphaF() * 100), 75);
    QCOMPARE(skin->layoutObject("bottomFil")->property("color").value<QColor>(), QColor("#1d3d66"));

    // backgroundColor also decides whether the title bar's own colour applies: without it the bar
    // returns to its plain colour, although topFillBackgroundColor is still set.
    runtime::ui::StyleRegistry::instance().unset(Selector, "backgroundColor");
    QVERIFY(!skin->child("background")->isVisible());
    QCOMPARE(skin->layoutObject("topFil")->property("color").value<QColor>(), plainTop);
    QCOMPARE(skin->childProperty("menuTitle", "text").toString(), QString("This service temporary unavailable"));
}

void TestApplicationBaseMenu::titleLabel()
{
    // Replaces the 24 from init() with a fractional base, for which the label must still get a
    // whole pixel size.
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 20.7);
    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    show(stage, menu, makeContent("Share", 120));
    auto* label = menu->skin()->child("menuTitle");
    QCOMPARE(label->property("text").toString(), QString("Share"));
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 23);
    QVERIFY(label->isVisible());
    menu->setMenuTitle("Select the phone number");
    QCOMPARE(label->property("text").toString(), QString("Select the phone number"));
}

void TestApplicationBaseMenu::taps_data()
{
    QTest::addColumn<bool>("styled");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("requests");

    QTest::newRow("background") << true << "background" << 1;
    QTest::newRow("title bar") << true << "title" << 1;
    // Without styles the background item is hidden, as backgroundFollowsStyles() shows, but the
    // title bar must still take the tap.
    QTest::newRow("title bar without styles") << false << "title" << 1;
    QTest::newRow("content") << true << "content" << 0;
    QTest::newRow("content's empty part") << true << "contentGroup" << 0;
}

void TestApplicationBaseMenu::taps()
{
    QFETCH(bool, styled);
    QFETCH(QString, target);
    QFETCH(int, requests);

    if (styled)
        styleMenu();
    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    // Built without a control so that the test can add one and keep a pointer to it as a tap
    // target; it must be there before show() measures the content.
    auto* content = makeContent("Share", 0);
    auto* control = new QQuickItem(content);
    control->setSize(QSizeF(200, 100));
    show(stage, menu, content);
    QSignalSpy spy(menu, &ApplicationBaseMenu::closeRequested);

    QQuickItem* item = target == "content" ? control : menu->skin()->child(target);
    QVERIFY(item);
    QVERIFY(PopupDriver::click(item));
    QCOMPARE(spy.count(), requests);
}

void TestApplicationBaseMenu::disabledStateHalvesAlpha()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    show(stage, menu, makeContent("Share", 50));
    auto* root = menu->skin()->layoutRoot();
    QCOMPARE(root->property("state").toString(), QString("normal"));
    QCOMPARE(root->opacity(), 1.0);
    menu->setEnabled(false);
    QCOMPARE(root->property("state").toString(), QString("disabled"));
    QCOMPARE(root->opacity(), 0.5);
    menu->setEnabled(true);
    QCOMPARE(root->opacity(), 1.0);
}

// A content the container adopted goes when it is replaced; a content owned by its screen only leaves.
void TestApplicationBaseMenu::contentIsReplaced()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    QObject screen;
    QPointer<ApplicationMenu> owned = makeContent("Owned by the screen", 50);
    // The QObject parent is the only thing that tells the two cases apart: this content has one,
    // the other has none when it is handed over.
    owned->setParent(&screen);
    QPointer<ApplicationMenu> adopted = makeContent("Adopted", 50);

    show(stage, menu, adopted);
    QCOMPARE(menu->content(), adopted.data());
    QCOMPARE(adopted->parentItem(), menu->skin()->contentGroup());
    show(stage, menu, owned);
    QCOMPARE(menu->content(), owned.data());
    // The deletion may be left to the event loop, so this waits for it; the QPointer turns null
    // when the content is gone.
    QTRY_VERIFY(adopted.isNull());
    QCOMPARE(menu->skin()->childProperty("menuTitle", "text").toString(), QString("Owned by the screen"));

    menu->setContent(nullptr);
    QVERIFY(!owned.isNull());
    QVERIFY(!owned->parentItem());
    QVERIFY(!menu->content());

    // A screen that goes while its content is shown leaves an empty container.
    show(stage, menu, owned);
    // Deleting the content also takes it out of the screen's children, so the screen does not
    // delete it a second time.
    delete owned.data();
    QVERIFY(!menu->content());
    menu->skin()->layoutPass();
}

void TestApplicationBaseMenu::measuredHeight()
{
    ApplicationMenu empty;
    QCOMPARE(empty.measuredHeight(), 0.0);

    ApplicationMenu rows;
    auto* first = new QQuickItem(&rows);
    first->setSize(QSizeF(10, 80));
    auto* second = new QQuickItem(&rows);
    second->setY(80);
    second->setSize(QSizeF(10, 90));
    auto* hidden = new QQuickItem(&rows);
    hidden->setY(400);
    hidden->setSize(QSizeF(10, 90));
    hidden->setVisible(false);
    // The visible rows end at 80 + 90 = 170; the hidden one would end at 490 and must not count.
    QCOMPARE(rows.measuredHeight(), 170.0);

    ApplicationMenu sized;
    // A content without rows can state its height through its implicit height.
    sized.setImplicitHeight(240);
    QCOMPARE(sized.measuredHeight(), 240.0);
}

QTEST_MAIN(TestApplicationBaseMenu)
#include "tst_applicationbasemenu.moc"
