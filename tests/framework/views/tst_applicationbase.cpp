/*
 * Drives the application shell from outside: back key, menu, popups, busy indicator, keyboard,
 * backgrounds and full-size pictures. Each test builds a ScreenHarness, starts it, acts mostly
 * through the static functions of ApplicationManager, and then reads the outcome from the skin,
 * the navigator and the list of popups. The harness is held in a member and dropped after each
 * test or data row, so each one starts with a new application. Anything the start depends on, such
 * as device facts or the first state, has to be set before start() is called. Expected sizes
 * follow from a window of 480 by 800.
 */
#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/PopUpForm.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/AbstractView.h"
#include "framework/views/ApplicationManager.h"
#include "framework/views/FullSizePicture.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/PictureItem.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ScreenHarness.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::device::DeviceFacts;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::ViewClass;
using velmora::components::ApplicationMenu;
using velmora::components::PopUpForm;
using velmora::views::AbstractView;
using velmora::views::ApplicationManager;
using velmora::views::FullSizePicture;

namespace {

// A menu content of a given height (one plain child item).
ApplicationMenu* menuOfHeight(qreal height, const QString& title = QStringLiteral("Share"))
{
    // The row is both owned and placed by the menu. A height of 0 adds no row at all, which gives
    // the menu with just a title.
    auto* menu = new ApplicationMenu;
    menu->setMenuTitle(title);
    if (height > 0) {
        auto* row = new QQuickItem(menu);
        row->setSize({100, height});
    }
    return menu;
}

} // namespace

// A plain screen with a content group, for pictures.
class PictureScreen : public AbstractView {
    Q_OBJECT
public:
    explicit PictureScreen(QQuickItem* parent = nullptr)
        : AbstractView(parent)
    {
        // The group is 600 high while the window is 800. This lets the picture tests tell what is
        // measured against the window from what is centred in the group.
        group = new QQuickItem(this);
        group->setSize({480, 600});
    }
    // Owned by the screen as its child, so the pointer is good as long as the screen is.
    QQuickItem* group = nullptr;
};

// Popup answers are collected in m_closes, so a test can check both how many handlers ran and with
// which flag.
class ApplicationBaseTest : public QObject {
    Q_OBJECT
private:
    // Built inside each test and not in init(), because some tests must change the device facts or
    // the state first.
    std::unique_ptr<ScreenHarness> h;
    QList<bool> m_closes; // commit flags seen by popup close handlers

    // Home, then A, then B.
    void startWithThreeScreens()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        h->push(ViewClass::named(QStringLiteral("A")));
        h->push(ViewClass::named(QStringLiteral("B")));
        QCOMPARE(h->navigator()->length(), 3);
    }
    PopUpForm* popUp(const QString& message)
    {
        // The test object itself is the owner of the handler, so the handler stays valid for the
        // whole test. Tests about a vanishing owner call ShowPopUp directly.
        return ApplicationManager::ShowPopUp(
            this, [this](bool commit) { m_closes << commit; }, message, true);
    }

private slots:
    // Runs before each data row as well, so the flags of one row do not add up with those of the
    // next.
    void init() { m_closes.clear(); }
    void cleanup() { h.reset(); }

    // The rows fix which open thing takes the key. A request for the first screen comes first and
    // leaves menu and busy indicator alone. Otherwise the busy indicator is hidden, and then the
    // newest popup takes the key, or else an open menu, or else one screen is popped. Three
    // screens are open at the start, so a length of 3 means no pop, 2 one pop and 1 the first
    // screen.
    void backKeyOrder_data()
    {
        QTest::addColumn<bool>("flag"); // a screen asked to return to the first screen
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("popups");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("keyboard"); // the soft-keyboard flag
        QTest::addColumn<int>("length");    // screens after the key
        QTest::addColumn<bool>("busyAfter");
        QTest::addColumn<int>("popupsAfter");
        QTest::addColumn<bool>("menuAfter");
        QTest::addColumn<QList<bool>>("closes");
        using L = QList<bool>;
        QTest::newRow("nothing open: one pop")
            << false << false << 0 << false << false << 2 << false << 0 << false << L{};
        QTest::newRow("busy: hidden and one pop")
            << false << true << 0 << false << false << 2 << false << 0 << false << L{};
        QTest::newRow("popup: cancelled, no pop")
            << false << false << 1 << false << false << 3 << false << 0 << false << L{false};
        QTest::newRow("two popups: only the last")
            << false << false << 2 << false << false << 3 << false << 1 << false << L{false};
        // Hiding the indicator does not use up the key: the popup is cancelled by the same press.
        // The popup does use it up, so no screen goes.
        QTest::newRow("busy and popup") << false << true << 1 << false << false << 3 << false << 0 << false << L{false};
        QTest::newRow("popup over menu: menu stays")
            << false << false << 1 << true << false << 3 << false << 0 << true << L{false};
        QTest::newRow("menu: closed, no pop")
            << false << false << 0 << true << false << 3 << false << 0 << false << L{};
        // The key is used up even though the menu stays open; no screen is popped from under it.
        QTest::newRow("menu while typing: stays")
            << false << false << 0 << true << true << 3 << false << 0 << true << L{};
        QTest::newRow("flag with menu: first screen, menu stays")
            << true << false << 0 << true << false << 1 << false << 0 << true << L{};
        QTest::newRow("flag with busy: first screen, busy stays")
            << true << true << 0 << false << false << 1 << true << 0 << false << L{};
    }
    void backKeyOrder()
    {
        QFETCH(bool, flag);
        QFETCH(bool, busy);
        QFETCH(int, popups);
        QFETCH(bool, menu);
        QFETCH(bool, keyboard);
        startWithThreeScreens();
        auto* skin = h->skin();
        if (menu)
            ApplicationManager::showMenu(menuOfHeight(100));
        if (busy)
            ApplicationManager::showBusyIndicator();
        // Keeps the oldest popup, to check later that it is the one left when the key has closed
        // the newest.
        QPointer<PopUpForm> first;
        for (int i = 0; i < popups; ++i) {
            auto* p = popUp(QStringLiteral("popup %1").arg(i));
            if (i == 0)
                first = p;
        }
        skin->setKeyboardOpen(keyboard);
        h->application()->setBackKeyPressed(flag);

        h->pressBackKey();

        QTEST(h->navigator()->length(), "length");
        QTEST(skin->isBusyIndicatorVisible(), "busyAfter");
        QTEST(h->popups().count(), "popupsAfter");
        QTEST(skin->isMenuOpen(), "menuAfter");
        QTEST(m_closes, "closes");
        // The request for the first screen holds for one key press. In each row the flag is down
        // afterwards, whether it was set or not.
        QCOMPARE(h->application()->backKeyPressed(), false);
        if (popups == 2)
            QCOMPARE(h->popups().top(), first.data()); // the first one is still open
    }

    void secondBackKeyClosesTheNextPopup()
    {
        startWithThreeScreens();
        popUp(QStringLiteral("first"));
        popUp(QStringLiteral("second"));
        h->pressBackKey();
        // Popups close from the newest to the oldest, so the first message is on top again.
        QCOMPARE(h->popups().message(), QStringLiteral("first"));
        h->pressBackKey();
        QCOMPARE(h->popups().count(), 0);
        QCOMPARE(h->navigator()->length(), 3);
        // Both handlers were told "not committed", each once, and the screens stayed as they were.
        QCOMPARE(m_closes, (QList<bool>{false, false}));
    }

    // The content may take up to half of the 800 window. Content above 400 is cut to 400;
    // otherwise it gets one more than its own height, so 400 gives 401 and 0 gives 1. The menu
    // adds 70 to what is shown: 400 becomes 470 and 101 becomes 171.
    void menuHeights_data()
    {
        QTest::addColumn<qreal>("content");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("menuHeight");
        QTest::newRow("taller than half: exactly half") << 500.0 << 400 << 470;
        QTest::newRow("exactly half: plus one") << 400.0 << 401 << 471;
        QTest::newRow("shorter: plus one") << 100.0 << 101 << 171;
        QTest::newRow("only a title: 1 and 71") << 0.0 << 1 << 71;
    }
    void menuHeights()
    {
        QFETCH(qreal, content);
        QFETCH(int, shown);
        QFETCH(int, menuHeight);
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* menu = menuOfHeight(content, QStringLiteral("This service temporary unavailable"));
        ApplicationManager::showMenu(menu);
        auto* container = h->skin()->appMenu();
        QVERIFY(container->isOpen());
        QCOMPARE(int(menu->height()), shown);
        QCOMPARE(container->menuHeight(), menuHeight);
        QCOMPARE(container->menuTitle(), QStringLiteral("This service temporary unavailable"));
        // The container covers the whole window height, not just the menu's, and it is what
        // slides: from 800, just below the window, up to 0.
        QCOMPARE(container->height(), 800.0);
        QCOMPARE(h->skin()->menuEffect()->startValue().toReal(), 800.0);
        QCOMPARE(h->skin()->menuEffect()->endValue().toReal(), 0.0);
        // The effect runs over time, so the end position has to be waited for. The heights above
        // are settled as soon as showMenu returns.
        QTRY_COMPARE(container->y(), 0.0);
    }

    void menuMeasuresAPositionedContentAtOnce()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        QQmlComponent component(runtime::ui::sharedEngine());
        // Three rows of 50 and two gaps of 10 make 170. One more gives the 171 expected below, and
        // the menu's 70 gives 241.
        component.setData("import QtQuick\nColumn { spacing: 10; Repeater { model: 3; Rectangle { width: 100; "
                          "height: 50 } } }",
                          QUrl());
        auto* menu = new ApplicationMenu;
        auto* column = qobject_cast<QQuickItem*>(component.create());
        QVERIFY(column);
        // Both parents are needed. The first makes the menu own the column, which comes from
        // create() without an owner; the second puts it into the menu's picture so that it is
        // measured.
        column->setParent(menu);
        column->setParentItem(menu);
        ApplicationManager::showMenu(menu); // no frame has run: the column is placed now
        QCOMPARE(int(menu->height()), 171);
        QCOMPARE(h->skin()->appMenu()->menuHeight(), 241);
    }

    void showMenuWhileOpenIsIgnored()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* first = menuOfHeight(100, QStringLiteral("first"));
        first->setParent(h->application()); // owned elsewhere: must survive
        ApplicationManager::showMenu(first);
        QPointer<ApplicationMenu> second = menuOfHeight(200, QStringLiteral("second"));
        // The open menu keeps its content, title and height: 171 is 100 plus 1 plus 70, all from
        // the first menu.
        ApplicationManager::showMenu(second);
        QCOMPARE(h->skin()->appMenu()->content(), first);
        QCOMPARE(h->skin()->appMenu()->menuTitle(), QStringLiteral("first"));
        QCOMPARE(h->skin()->appMenu()->menuHeight(), 171);
        // The second menu has no parent, so the refused call must dispose of it. This does not
        // have to happen at once, hence the wait.
        QTRY_VERIFY(second.isNull()); // nobody held it
    }

    void hideMenu()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* container = h->skin()->appMenu();
        ApplicationManager::hideMenu(); // closed: nothing changes
        QVERIFY(!container->isOpen());
        ApplicationManager::showMenu(menuOfHeight(100));
        h->skin()->setKeyboardOpen(true);
        // While the soft-keyboard flag is set, the menu refuses to close, whether asked by a call
        // or by a tap on its title.
        ApplicationManager::hideMenu();
        QVERIFY(container->isOpen());
        container->title_clickHandler(); // the title bar while typing
        QVERIFY(container->isOpen());
        h->skin()->setKeyboardOpen(false);
        // With the flag cleared, a tap beside the menu closes it.
        container->background_clickHandler();
        QVERIFY(!container->isOpen());
        QCOMPARE(h->skin()->menuEffect()->endValue().toReal(), 800.0);
        // The slide runs the other way now, back down to 800.
        QTRY_COMPARE(container->y(), 800.0);
        QVERIFY(container->content()); // stays until the next showing
    }

    void facadePushAndPopTidyUp()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* skin = h->skin();
        ApplicationManager::showMenu(menuOfHeight(100));
        skin->setKeyboardOpen(true);
        h->keyboard()->setVisible(true);
        // The last argument asks for the busy indicator, which is checked below.
        ApplicationManager::pushView(ViewClass::named(QStringLiteral("A")), {}, {}, {}, true);
        QCOMPARE(h->navigator()->length(), 2);
        QVERIFY(skin->isBusyIndicatorVisible());
        QVERIFY(!skin->isKeyboardOpen());
        QCOMPARE(h->keyboard()->hideRequests(), 1);
        // The menu closed although the keyboard flag was set before the push. hideMenu() alone
        // would have left it open, so the push has to deal with the keyboard as well.
        QVERIFY(!skin->isMenuOpen());

        ApplicationManager::showMenu(menuOfHeight(100));
        ApplicationManager::popView();
        // Popping through the facade also takes down the indicator that the push put up. It was
        // still showing until here.
        QVERIFY(!skin->isBusyIndicatorVisible());
        QVERIFY(!skin->isMenuOpen());
        QCOMPARE(h->navigator()->length(), 1);
    }

    // What happens depends on the platform and, on iOS, on the item with the focus. On iOS the
    // flag is cleared without a request to hide the keyboard, and a text field being typed in is
    // left alone altogether. On Android the keyboard is asked to hide and the text field keeps the
    // focus.
    void hideKeyboard_data()
    {
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QString>("focus"); // "text", "button", "none"
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<int>("hideRequests");
        QTest::addColumn<bool>("focusKept");
        const auto ios = DeviceFactsScope::iphone("7.0", 640, 1136, 326);
        const auto android = DeviceFactsScope::android(720, 1280, 320);
        QTest::newRow("iOS, typing: nothing happens") << ios << "text" << true << 0 << true;
        QTest::newRow("iOS, on a button: flag cleared, focus kept") << ios << "button" << false << 0 << true;
        QTest::newRow("iOS, on anything else: focus dropped") << ios << "item" << false << 0 << false;
        QTest::newRow("android: flag cleared, keyboard hidden") << android << "text" << false << 1 << true;
    }
    void hideKeyboard()
    {
        QFETCH(DeviceFacts, facts);
        QFETCH(QString, focus);
        // Comes before the harness, so that the application starts on the row's device.
        DeviceFactsScope scope(facts);
        h = std::make_unique<ScreenHarness>();
        h->start();
        QQmlComponent component(runtime::ui::sharedEngine());
        // Any word other than "text" and "button" gives a plain Item, which stands for things that
        // are neither a text field nor a button.
        const QByteArray qml = focus == QLatin1String("text") ? "import QtQuick\nTextInput { width: 100; height: 30 }"
                               : focus == QLatin1String("button") ? "import QtQuick.Controls\nButton { text: \"x\" }"
                                                                  : "import QtQuick\nItem { width: 10; height: 10 }";
        component.setData(qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(item);
        // The item has to be in the window's item tree before it can take the active focus.
        item->setParentItem(h->activeView());
        item->forceActiveFocus();
        // Makes sure the focus really is where the row wants it; without that the "focus kept"
        // result would say nothing.
        QCOMPARE(h->window()->activeFocusItem(), item.get());
        h->skin()->setKeyboardOpen(true);
        ApplicationManager::HidekeyboardTextInput();
        QTEST(h->skin()->isKeyboardOpen(), "flagAfter");
        QTEST(h->keyboard()->hideRequests(), "hideRequests");
        QTEST(item->hasActiveFocus(), "focusKept");
    }

    void busyIndicatorStandsAtTheCentre()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* busy = h->skin()->busyIndicator();
        // A fixed size makes the centre predictable: (480 - 200) / 2 is 140 and (800 - 200) / 2 is
        // 300.
        busy->setSize({200, 200});
        ApplicationManager::showBusyIndicator(true, QStringLiteral("Downloading Content..."));
        QVERIFY(busy->isOpen());
        QCOMPARE(busy->labelText(), QStringLiteral("Downloading Content..."));
        QVERIFY(busy->showPercentage());
        QCOMPARE(busy->position(), QPointF(140, 300));
        ApplicationManager::hideBusyIndicator();
        ApplicationManager::hideBusyIndicator(); // hidden: nothing changes
        QVERIFY(!busy->isOpen());
        QVERIFY(!h->skin()->isBusyIndicatorVisible());
    }

    void popupIsCentredAndRecentred()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* popup = popUp(QStringLiteral("Saved"));
        // The popup leaves 25 free on each side: 480 - 50 is 430. Its height depends on the
        // message, so y is worked out from the actual height.
        QCOMPARE(popup->width(), 430.0);
        QCOMPARE(popup->x(), 25.0);
        QCOMPARE(popup->y(), 400 - popup->height() / 2);
        QCOMPARE(h->skin()->popUp(), popup);
        h->window()->resize(600, 900);
        // The window reports its new size through events, so the popup follows a little later. 600
        // - 50 is 550, and the centre moves to half of 900.
        QTRY_COMPARE(popup->width(), 550.0);
        QCOMPARE(popup->y(), 450 - popup->height() / 2);
    }

    void closeHandlerIsDroppedWithItsOwner()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* owner = new QObject;
        bool called = false;
        // The first argument ties the handler to the owner's life, although the handler itself
        // does not use the owner.
        QPointer<PopUpForm> popup = ApplicationManager::ShowPopUp(
            owner, [&called](bool) { called = true; }, QStringLiteral("late"), false);
        delete owner; // the screen went away while its question was open
        // Even a committed answer must not reach the handler once the owner is gone; the popup
        // itself can still be closed.
        popup->close(true);
        QVERIFY(!called);
    }

    // From iOS 7 on the navigator leaves 40 free at the top, and the height shrinks by the same
    // amount: 800 - 40 is 760. The "7.0.4" row makes sure a three-part version is read correctly.
    void navigatorPlacement_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("height");
        QTest::newRow("iOS 6.1 fills") << "6.1" << 0.0 << 800.0;
        QTest::newRow("iOS 7.0 starts 40 lower") << "7.0" << 40.0 << 760.0;
        QTest::newRow("iOS 7.0.4 too") << "7.0.4" << 40.0 << 760.0;
    }
    void navigatorPlacement()
    {
        QFETCH(QString, version);
        DeviceFactsScope scope(DeviceFactsScope::iphone(version, 640, 1136, 326));
        h = std::make_unique<ScreenHarness>();
        h->start();
        QTEST(h->navigator()->y(), "top");
        QTEST(h->navigator()->height(), "height");
    }

    void changeStateSwapsTheBackgroundExceptForNormal()
    {
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* app = h->application();
        auto* skin = h->skin();
        QCOMPARE(app->currentState(), QStringLiteral("normal"));
        QCOMPARE(skin->currentBackground(), skin->normalBackground());
        ApplicationManager::changeState(QStringLiteral("portrait"), QStringLiteral("landscape"));
        QCOMPARE(app->currentState(), QStringLiteral("landscape"));
        // Each named state other than "normal" brings its own background, and the one it replaces
        // is taken out of the skin, as the next two lines check.
        QCOMPARE(skin->currentBackground(), skin->landscapeBackground());
        QCOMPARE(skin->landscapeBackground()->parentItem(), skin);
        QVERIFY(!skin->normalBackground()->parentItem());
        ApplicationManager::changeState(QStringLiteral("landscape"), QStringLiteral("normal"));
        QCOMPARE(app->currentState(), QStringLiteral("normal"));
        // Going to "normal" changes the name of the state but leaves the landscape background in
        // place.
        QCOMPARE(skin->currentBackground(), skin->landscapeBackground());
        // The background is behind everything.
        QCOMPARE(skin->childItems().constFirst(), skin->landscapeBackground());
    }

    void eachBackgroundIsReadWhenFirstShown_data()
    {
        QTest::addColumn<QString>("startState");
        QTest::addColumn<QString>("otherState");
        QTest::newRow("portrait start") << QStringLiteral("normal") << QStringLiteral("landscape");
        QTest::newRow("landscape start") << QStringLiteral("landscape") << QStringLiteral("portrait");
    }

    void eachBackgroundIsReadWhenFirstShown()
    {
        QFETCH(QString, startState);
        QFETCH(QString, otherState);
        h = std::make_unique<ScreenHarness>();
        // Set before start(), so the skin picks its first background from this state.
        h->application()->changeState(startState);
        h->start();
        auto* skin = h->skin();
        const bool landscapeStart = startState == QLatin1String("landscape");
        auto* shown = landscapeStart ? skin->landscapeBackground() : skin->normalBackground();
        auto* other = landscapeStart ? skin->normalBackground() : skin->landscapeBackground();
        QCOMPARE(skin->currentBackground(), shown);
        QVERIFY(!shown->image().isNull());
        // The other orientation's picture is not read until the first rotation to it.
        QVERIFY(other->source().isEmpty());
        // An empty source alone would not rule out a picture set directly, so the image is checked
        // as well.
        QVERIFY(other->image().isNull());

        QSignalSpy otherReads(other, &runtime::ui::PictureItem::imageChanged);
        // Both spies start after the first showing. The first background's own read is therefore
        // not counted, and 0 is expected for it below.
        QSignalSpy shownReads(shown, &runtime::ui::PictureItem::imageChanged);
        ApplicationManager::changeState(startState, otherState);
        QCOMPARE(skin->currentBackground(), other);
        QVERIFY(!other->image().isNull());
        // The background was not on screen while the skin got its size, so it has to take the size
        // when it is brought in.
        QCOMPARE(other->size(), skin->size());
        // In the row that starts in "normal", this step leaves the landscape background where it
        // is, so the change after it finds it already shown. In the other row both backgrounds
        // really swap. The counts must be the same either way.
        ApplicationManager::changeState(otherState, startState);
        ApplicationManager::changeState(startState, otherState);
        // Read once each, whatever the number of rotations.
        QCOMPARE(otherReads.count(), 1);
        QCOMPARE(shownReads.count(), 0);
    }

    // A picture wider than high is capped by the window's width of 480, any other by its height of
    // 800, and none is enlarged. 1000 by 999 is scaled by 0.48 to 480 by 479.52; 300 by 1200 is
    // scaled by two thirds to 200 by 800; 500 by 500 fits and keeps its size.
    void fullSizeCaps_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("byWidth");
        QTest::addColumn<QSizeF>("shown");
        QTest::newRow("square: by height") << QSize(500, 500) << false << QSizeF(500, 500);
        QTest::newRow("1000x999: by width") << QSize(1000, 999) << true << QSizeF(480, 479.52);
        QTest::newRow("tall: by height") << QSize(300, 1200) << false << QSizeF(200, 800);
    }
    void fullSizeCaps()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, byWidth);
        QFETCH(QSizeF, shown);
        h = std::make_unique<ScreenHarness>();
        h->start();
        auto* screen = h->push<PictureScreen>();
        QImage bitmap(picture, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        runtime::ui::PictureItem source;
        source.setImage(bitmap);
        // The returned number is the overlay's index among the group's children. hideFullSizePic
        // takes the same number, so it has to be used before the children change.
        const int position = ApplicationManager::showFullSizePic(screen->group, &source, this, {});
        auto* overlay = qobject_cast<FullSizePicture*>(screen->group->childItems().value(position));
        QVERIFY(overlay);
        // NaN means that no cap is set. Exactly one of the two caps is set, and which one depends
        // on the picture's shape.
        QCOMPARE(qIsNaN(overlay->maxWidth()), !byWidth);
        QCOMPARE(qIsNaN(overlay->maxHeight()), byWidth);
        QCOMPARE(byWidth ? overlay->maxWidth() : overlay->maxHeight(), byWidth ? 480.0 : 800.0);
        QCOMPARE(overlay->size(), shown);
        // Centred in the group, not in the window. The tall picture is higher than the group, so
        // its y is (600 - 800) / 2, which is -100.
        QCOMPARE(overlay->position(), QPointF((480 - shown.width()) / 2, (600 - shown.height()) / 2));
        // The copy holds the picture at its original size; the scaling affects the display alone.
        QCOMPARE(velmora::utils::CacheManager::instance().picture(overlay->copy()).size(), picture);
        ApplicationManager::hideFullSizePic(screen->group, position);
        QVERIFY(!overlay->parentItem());
    }

    // The prompt comes when the press has lasted 1000 ms, and 999 is just short of it. Once the
    // prompt is up, each answer other than OK hands null to the handler.
    void longPress_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("answer"); // "", "ok", "cancel", "back"
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("gotCopy");
        QTest::newRow("released after 999 ms: no prompt") << 999 << "" << false << false;
        QTest::newRow("held 1000 ms, OK: the copy") << 1000 << "ok" << true << true;
        QTest::newRow("held 1000 ms, Cancel: null") << 1000 << "cancel" << true << false;
        QTest::newRow("held 1000 ms, back key: null") << 1000 << "back" << true << false;
    }
    void longPress()
    {
        QFETCH(int, held);
        QFETCH(QString, answer);
        QFETCH(bool, prompt);
        QFETCH(bool, gotCopy);
        h = std::make_unique<ScreenHarness>();
        h->start();
        QPointer<ManualOneShotTimer> timer;
        // Installed before the picture is shown, so that the press below gets the test's timer and
        // not a real one. The guarded pointer also shows when the overlay has thrown the timer
        // away.
        h->application()->setLongPressTimerFactory([&timer](QObject* parent) {
            timer = new ManualOneShotTimer(parent);
            return timer.data();
        });
        auto* screen = h->push<PictureScreen>();
        QImage bitmap(400, 300, QImage::Format_RGB32);
        bitmap.fill(Qt::blue);
        runtime::ui::PictureItem source;
        source.setImage(bitmap);
        int calls = 0;
        // Starts as null, the same value that a refusal hands over. The call count is what tells a
        // refusal from a handler that was not called.
        QQuickItem* received = nullptr;
        const int position = ApplicationManager::showFullSizePic(screen->group, &source, screen, [&](QQuickItem* copy) {
            ++calls;
            received = copy;
        });
        auto* overlay = qobject_cast<FullSizePicture*>(screen->group->childItems().value(position));
        // Lets the pushed screen and the overlay take their places; the mapping below would
        // otherwise give a point that no longer lies on the picture.
        h->settle();
        const QPoint centre = overlay->mapToScene(QPointF(overlay->width() / 2, overlay->height() / 2)).toPoint();
        QTest::mousePress(h->window(), Qt::LeftButton, {}, centre);
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // Moves the timer on by hand, so the boundary is met exactly and the test does not have to
        // wait.
        timer->advance(held);
        if (!prompt) {
            QTest::mouseRelease(h->window(), Qt::LeftButton, {}, centre);
            QVERIFY(!timer);                                            // stopped and dropped
            QTest::mousePress(h->window(), Qt::LeftButton, {}, centre); // only the first press counts
            QVERIFY(!timer);
            QCOMPARE(h->popups().count(), 0);
            QCOMPARE(calls, 0);
            return;
        }
        QCOMPARE(h->popups().message(), QStringLiteral("Do you want to save this picture?"));
        QCOMPARE(h->popups().buttons(), QStringList({"OK", "Cancel"}));
        QTest::mouseRelease(h->window(), Qt::LeftButton, {}, centre); // too late to matter
        if (answer == QLatin1String("ok"))
            QVERIFY(h->popups().pressOk());
        else if (answer == QLatin1String("cancel"))
            QVERIFY(h->popups().pressCancel());
        else
            h->pressBackKey();
        // The handler runs once for each way of answering, the back key included.
        QCOMPARE(calls, 1);
        QCOMPARE(received, gotCopy ? overlay->copy() : nullptr);
        // Home and the picture screen are both still there.
        QCOMPARE(h->navigator()->length(), 2); // the back key only answered the question
    }
};

QTEST_MAIN(ApplicationBaseTest)
#include "tst_applicationbase.moc"
