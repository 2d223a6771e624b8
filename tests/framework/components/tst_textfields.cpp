// The text fields and the scroller in an offscreen application window: where the screen scrolls when the soft
// keyboard opens for a field (Android and iOS, phone and tablet, form rows, horizontal groups, bottom-menu
// contents, list rows, screens without a scroller), Enter closing the keyboard, and masked passwords.

#include "FormsFixture.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/Form.h"
#include "framework/components/MyScroller.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"

#include <QPropertyAnimation>
#include <QtTest>

using namespace velmora::components;
using formstest::LayoutScreen;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::device::DeviceFacts;

namespace {

// Height handed to openKeyboard() and used to work out which part of the window the keyboard
// covers. Both uses must agree, or the check that a field would be covered says nothing about the
// keyboard that then opens.
constexpr int kKeyboardHeight = 350;

// Turns the device column of the data tables into the facts a DeviceFactsScope puts in force. Any
// name other than "iphone" and "ipad" falls through to Android, so a misspelt device in a row runs
// as an Android case instead of failing.
DeviceFacts factsFor(const QString& device)
{
    if (device == QLatin1String("iphone"))
        return DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326);
    if (device == QLatin1String("ipad"))
        return DeviceFactsScope::ipad(QStringLiteral("7.0"), 1536, 2048, 264);
    return DeviceFactsScope::android(480, 800, 160);
}

// The position of `item` in the scroller's content, measured independently of the controls.
qreal contentY(const QQuickItem* item, const QQuickItem* scroller)
{
    // A Flickable or ListView publishes its content through this property. A MyScroller is asked
    // through its own accessor, which then replaces the value read here.
    QQuickItem* content = scroller->property("contentItem").value<QQuickItem*>();
    if (auto* myScroller = qobject_cast<const MyScroller*>(scroller))
        content = myScroller->contentItem();
    // Mapping into the content instead of the viewport leaves the current scroll offset out of the
    // result. An item 220 down the content gives 220 both before and after scrolling, so tests may
    // call this once the scroller has moved.
    return item->mapToItem(content, QPointF(0, 0)).y();
}

// Reads the offset in the same terms as contentY(): when an item's top edge is at the top of the
// view, both give the same number. That is what lets the tests compare the two directly.
qreal scrollPosition(const QQuickItem* scroller)
{
    if (auto* myScroller = qobject_cast<const MyScroller*>(scroller))
        return myScroller->verticalScrollPosition();
    // Fallback for a plain Flickable or ListView. An item without this property would read as 0,
    // the same as one that has not scrolled.
    return scroller->property("contentY").toReal();
}

// The item whose bounds decide whether a field can be seen. A MyScroller has a separate viewport
// item, while a Flickable shows its content within its own bounds.
QQuickItem* visibleArea(QQuickItem* scroller)
{
    if (auto* myScroller = qobject_cast<MyScroller*>(scroller))
        return myScroller->viewport();
    return scroller;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, calling it once per row. Each test builds its own window, so rows share no screen,
// focus or keyboard state.
class TestTextFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keyboardOpensScrollsToTheRow_data();
    void keyboardOpensScrollsToTheRow();
    void iosMovesRowsUpFirst_data();
    void iosMovesRowsUpFirst();
    void fieldsWithoutScrollerScrollNothing();
    void menuContentScrollsItsOwnScroller();
    void listRowScrollsTheList();
    void textAreaScroll_data();
    void textAreaScroll();
    void enterClosesTheKeyboard_data();
    void enterClosesTheKeyboard();
    void passwordShowsMasked();
    void scrollerDoesNotFollowTheFocus();
    void focusOnTheFieldGoesToItsEditor();
};

void TestTextFields::initTestCase()
{
    // Called once, before any test creates a window, so that all of them lay out their text after
    // the font has been set.
    qor::testsupport::useRobotoFont();
}

// Runs before every data row, not just before every test function. The registry is one object for
// the whole process, so styles set for a tablet row would otherwise still be there when a phone
// row starts.
void TestTextFields::init()
{
    // The harness sets the app's style sheet and the styles of the device class in force.
    runtime::ui::StyleRegistry::instance().clear();
}

void TestTextFields::keyboardOpensScrollsToTheRow_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("firstField"); // had the keyboard open before, or empty
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("target"); // the element brought to the top; empty: the screen stays

    // The rows pin down which element counts as the field's row. A FormItem wins even when the
    // field sits in a group inside it; a group directly in the column stands for its fields; a
    // field directly in the column stands for itself.
    QTest::newRow("row is a FormItem: the FormItem") << "ScrollForm"
                                                     << ""
                                                     << "name"
                                                     << "nameItem";
    QTest::newRow("group in a FormItem: the FormItem") << "ScrollForm"
                                                       << ""
                                                       << "phone"
                                                       << "phoneItem";
    // "ext" shares its group with "phone", so both must scroll to the same element, whichever of
    // the two was tapped.
    QTest::newRow("second field of that group: the FormItem") << "ScrollForm"
                                                              << ""
                                                              << "ext"
                                                              << "phoneItem";
    QTest::newRow("group in the column: the group") << "ScrollForm"
                                                    << ""
                                                    << "plate"
                                                    << "plateRow";
    QTest::newRow("field in the column: the field") << "ScrollForm"
                                                    << ""
                                                    << "email"
                                                    << "email";
    // Here the scroller is not a MyScroller, so the helpers above take their fallback branches.
    QTest::newRow("a Flickable as scroll: the field") << "FlickForm"
                                                      << ""
                                                      << "flickField"
                                                      << "flickField";
    // Tapping "name" opens the keyboard first; moving on to "phone" while it is open must not
    // scroll again.
    QTest::newRow("keyboard already open: stays") << "ScrollForm"
                                                  << "name"
                                                  << "phone"
                                                  << "";
}

// Taps a field, opens the keyboard and checks that the target's top edge lands on the top edge of
// the scroller. With firstField set, the keyboard is already open when the field is tapped, and
// the position must not change.
void TestTextFields::keyboardOpensScrollsToTheRow()
{
    QFETCH(QString, layout);
    QFETCH(QString, firstField);
    QFETCH(QString, field);
    QFETCH(QString, target);

    // Must come before the harness, which picks its styles by the device class in force when it
    // starts. Being declared first, it is also destroyed last, after the window has gone.
    DeviceFactsScope facts(factsFor(QStringLiteral("android")));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    // Stands in for the main class, which on Android keeps the skin's keyboard flag in step with
    // the keyboard. The isKeyboardOpen() checks below rely on it.
    formstest::followKeyboardLikeMain(h);
    QVERIFY(h.push(LayoutScreen::named(layout)));
    QQuickItem* scroller = h.find(QStringLiteral("scroll"));
    QQuickItem* fieldItem = h.find(field);
    QVERIFY(scroller && fieldItem);
    // Lets the layout finish before any geometry is read; positions taken earlier could still
    // change.
    h.settle();

    if (!firstField.isEmpty()) {
        QVERIFY(formstest::tapInto(h, h.find(firstField)));
        formstest::openKeyboard(h, kKeyboardHeight);
        QVERIFY(h.skin()->isKeyboardOpen());
    } else {
        // Without scrolling, the field would end up under the keyboard.
        const qreal bottom = fieldItem->mapToScene(QPointF(0, fieldItem->height())).y();
        // Guards the fixture rather than the control. In a window 800 high the keyboard would
        // leave 450 free, so the field's bottom edge must lie lower than 450 for the row to
        // describe a covered field.
        QVERIFY2(bottom > h.window()->height() - kKeyboardHeight, "the case needs a field the keyboard covers");
    }
    // Taken after the first field had its turn, because opening the keyboard for that one may
    // already have scrolled. The later comparison is therefore against this value and not against
    // 0.
    const qreal before = scrollPosition(scroller);

    QVERIFY(formstest::tapInto(h, fieldItem));
    // Focus comes first and the keyboard second: the scroll happens on opening, for the field that
    // has the focus at that moment.
    if (firstField.isEmpty())
        formstest::openKeyboard(h, kKeyboardHeight);
    h.settle();

    if (target.isEmpty()) {
        QCOMPARE(scrollPosition(scroller), before);
        return;
    }
    QCOMPARE(scrollPosition(scroller), contentY(h.find(target), scroller));
    // The target may be a whole row with the field somewhere inside it, so having the row at the
    // top does not by itself prove that the field can be seen.
    QVERIFY(formstest::inSight(fieldItem, visibleArea(scroller)));
    QVERIFY(h.skin()->isKeyboardOpen());
    // Only a VLTextInput is asked about this flag; for other kinds of field the check is skipped.
    if (auto* input = qobject_cast<VLTextInput*>(fieldItem))
        QVERIFY(input->needsSoftKeyboard());
}

void TestTextFields::iosMovesRowsUpFirst_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("moved");  // the element whose position changes
    // For a row at y = 200, "half" expects 100, "halfPlus60" expects 160 and "same" expects 200.
    QTest::addColumn<QString>("rule");   // "half", "halfPlus60", "same"
    QTest::addColumn<QString>("target"); // the element brought to the top, at its new place

    // On the phone the rule depends on the kind of row: a lone field in a FormItem, a group in a
    // FormItem and a field directly in the column each get a different one. On the tablet all
    // three are halved.
    QTest::newRow("phone, FormItem row: half + 60") << "iphone"
                                                    << "name"
                                                    << "nameItem"
                                                    << "halfPlus60"
                                                    << "nameItem";
    QTest::newRow("tablet, FormItem row: half") << "ipad"
                                                << "name"
                                                << "nameItem"
                                                << "half"
                                                << "nameItem";
    QTest::newRow("phone, group in FormItem: its FormItem half") << "iphone"
                                                                 << "phone"
                                                                 << "phoneItem"
                                                                 << "half"
                                                                 << "phoneItem";
    QTest::newRow("tablet, group in FormItem: its FormItem half") << "ipad"
                                                                  << "phone"
                                                                  << "phoneItem"
                                                                  << "half"
                                                                  << "phoneItem";
    QTest::newRow("phone, field in the column stays") << "iphone"
                                                      << "email"
                                                      << "email"
                                                      << "same"
                                                      << "email";
    QTest::newRow("tablet, field in the column: half") << "ipad"
                                                       << "email"
                                                       << "email"
                                                       << "half"
                                                       << "email";
}

// On iOS the row is first moved within its parent and only then scrolled to. The test checks both
// steps: the row's new y, and a scroll position that matches the new place and not the old one.
void TestTextFields::iosMovesRowsUpFirst()
{
    QFETCH(QString, device);
    QFETCH(QString, field);
    QFETCH(QString, moved);
    QFETCH(QString, rule);
    QFETCH(QString, target);

    DeviceFactsScope facts(factsFor(device));
    ScreenHarness h(QSize(480, 1100)); // iOS form rows are tall: every field on the window
    h.start(formstest::kStartScreen);
    // No stand-in for the main class: on iOS the field sets the soft-keyboard flag itself.
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("ScrollForm"))));
    // Makes sure the device facts took effect, since the expected rule differs between phone and
    // tablet.
    QCOMPARE(velmora::views::ApplicationManager::isTablet(), device == QLatin1String("ipad"));
    QQuickItem* scroller = h.find(QStringLiteral("scroll"));
    QQuickItem* fieldItem = h.find(field);
    QQuickItem* movedItem = h.find(moved);
    QVERIFY(scroller && fieldItem && movedItem);
    h.settle();
    const qreal y = movedItem->y();
    // At y = 0, "half" and "same" would both expect 0, and the row could not tell a moved element
    // from one left alone.
    QVERIFY(y > 0);

    QVERIFY(formstest::tapInto(h, fieldItem));
    // The tap alone must not set the flag; it has to follow the keyboard becoming visible.
    QVERIFY(!h.skin()->isKeyboardOpen());
    // Nothing below processes events, so setting the flag, moving the row and scrolling must all
    // be done by the time this call returns.
    h.keyboard()->setVisible(true);

    QVERIFY(h.skin()->isKeyboardOpen());
    // Any rule other than the two named ones counts as "same".
    const qreal expected = rule == QLatin1String("half") ? y / 2 : rule == QLatin1String("halfPlus60") ? y / 2 + 60 : y;
    QCOMPARE(movedItem->y(), expected);
    // Measured after the move. If "nameItem" went from 200 to 160 in the content, the scroller
    // must stand at 160; scrolling before moving would leave it at 200.
    QCOMPARE(scrollPosition(scroller), contentY(h.find(target), scroller));
}

// With no scroller around the field, opening the keyboard must shift nothing: neither the group
// holding the fields nor the screen itself.
void TestTextFields::fieldsWithoutScrollerScrollNothing()
{
    DeviceFactsScope facts(factsFor(QStringLiteral("android")));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    formstest::followKeyboardLikeMain(h);
    auto* screen = h.push(LayoutScreen::named(QStringLiteral("NoScroll")));
    QVERIFY(screen);
    QQuickItem* group = h.find(QStringLiteral("vGroup"));
    h.settle();
    // Taken in scene coordinates, so a shift of any ancestor shows up too, not only a change of
    // the group's own y.
    const QPointF groupPlace = group->mapToScene(QPointF(0, 0));

    for (const char* name : {"toTextInput", "statusMessage"}) {
        QVERIFY(formstest::tapInto(h, h.find(QString::fromLatin1(name))));
        h.keyboard()->setVisible(true);
        h.settle();
        QCOMPARE(group->mapToScene(QPointF(0, 0)), groupPlace);
        // Closed again so that the second field also meets a keyboard that is just opening, which
        // is the moment that triggers scrolling.
        h.keyboard()->setVisible(false);
    }
    QCOMPARE(screen->y(), 0.0);
}

void TestTextFields::menuContentScrollsItsOwnScroller()
{
    DeviceFactsScope facts(factsFor(QStringLiteral("android")));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    formstest::followKeyboardLikeMain(h);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("NoScroll"))));
    auto* content = new formstest::LayoutMenu(QStringLiteral("MenuWithField"));
    content->setMenuTitle(QStringLiteral("Comment"));
    velmora::views::ApplicationManager::showMenu(content);
    // The menu is still moving while its effect runs. Tapping the field has to wait until it rests
    // at its final place.
    QTRY_COMPARE(h.skin()->menuEffect()->state(), QAbstractAnimation::Stopped);
    QVERIFY(h.skin()->isMenuOpen());

    // Scroller and field are looked up through the menu's content and not through the window, so
    // they belong to the menu and not to the screen behind it.
    auto* scroller = qobject_cast<MyScroller*>(content->child(QStringLiteral("scroll")));
    QQuickItem* field = content->child(QStringLiteral("commentText"));
    QVERIFY(scroller && field);
    QVERIFY(formstest::tapInto(h, field));
    h.keyboard()->setVisible(true);

    QCOMPARE(scroller->verticalScrollPosition(), contentY(content->child(QStringLiteral("commentRow")), scroller));
    // The line above compares two measured values, which would still agree if the layout changed.
    // The fixed number also pins the row's place in the menu.
    QCOMPARE(scroller->verticalScrollPosition(), 220.0);
    // The screen behind is not scrolled, and the menu stays up while the keyboard is open.
    velmora::views::ApplicationManager::hideMenu();
    QVERIFY(h.skin()->isMenuOpen());
}

void TestTextFields::listRowScrollsTheList()
{
    DeviceFactsScope facts(factsFor(QStringLiteral("android")));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    formstest::followKeyboardLikeMain(h);
    auto* screen = h.push<formstest::FieldListScreen>();
    QVERIFY(screen);
    QQuickItem* list = screen->list();
    QVERIFY(list);
    // Jumps the screen's move animation to its end instead of waiting for it to play; the list
    // must have arrived at 0 before anything in it is tapped.
    screen->moveEffect()->setCurrentTime(screen->moveEffect()->duration());
    QTRY_COMPARE(list->y(), 0.0);
    screen->setSelectedIndex(3);
    h.settle();

    QQuickItem* cell = h.find(QStringLiteral("cell3"));
    QVERIFY(cell);
    QQuickItem* field = nullptr;
    // The row's component is a direct child of the cell, next to other possible children, so each
    // child is tested for being a LayoutItem before it is asked for the field.
    for (QQuickItem* child : cell->childItems()) {
        if (auto* row = qobject_cast<runtime::ui::LayoutItem*>(child))
            field = row->child(QStringLiteral("rowField"));
    }
    QVERIFY(field);
    // This 40 goes into the expected position at the end of the test, so a changed row layout
    // fails here first, where the cause is plain.
    QCOMPARE(field->y(), 40.0);
    QVERIFY(formstest::tapInto(h, field));
    h.keyboard()->setVisible(true);

    // With the field at 40 in its row and the selected index 3, this comes to 125 - 40 + 300 =
    // 385. The factor 100.0 makes the sum a double, the type QCOMPARE needs to match toReal().
    QCOMPARE(list->property("contentY").toReal(), 125 - 40 + 3 * 100.0);
}

void TestTextFields::textAreaScroll_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("keyboardOpenBefore");
    // With a screen 800 high these stand for 400, 0, 700 and the starting position of 30.
    QTest::addColumn<QString>("expected"); // "half", "top", "heightMinus100", "unchanged"

    QTest::newRow("Android, row ends below half: half") << "android"
                                                        << "bottomArea" << false << "half";
    QTest::newRow("Android, row ends above half: top") << "android"
                                                       << "topArea" << false << "top";
    // "topArea" opens the keyboard beforehand, and "bottomArea" is tapped while it is open.
    QTest::newRow("Android, keyboard already open: unchanged") << "android"
                                                               << "bottomArea" << true << "unchanged";
    QTest::newRow("iOS phone: height - 100") << "iphone"
                                             << "bottomArea" << false << "heightMinus100";
    QTest::newRow("iOS tablet: half") << "ipad"
                                      << "bottomArea" << false << "half";
}

// Text areas scroll to positions derived from the screen's height, not to the top of their row as
// the one-line fields do, so the expected value is computed from the height.
void TestTextFields::textAreaScroll()
{
    QFETCH(QString, device);
    QFETCH(QString, field);
    QFETCH(bool, keyboardOpenBefore);
    QFETCH(QString, expected);

    DeviceFactsScope facts(factsFor(device));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    formstest::followKeyboardLikeMain(h);
    auto* screen = h.push(LayoutScreen::named(QStringLiteral("AreaForm")));
    QVERIFY(screen);
    auto* scroller = qobject_cast<MyScroller*>(h.find(QStringLiteral("scroll")));
    QVERIFY(scroller);
    h.settle();

    if (keyboardOpenBefore) {
        QVERIFY(formstest::tapInto(h, h.find(QStringLiteral("topArea"))));
        h.keyboard()->setVisible(true);
    }
    // Set after the first field may have scrolled, so every row starts from the same place. A
    // start other than 0 makes "top" a real movement and keeps it apart from "unchanged".
    scroller->setVerticalScrollPosition(30);
    QVERIFY(formstest::tapInto(h, h.find(field)));
    if (!keyboardOpenBefore)
        h.keyboard()->setVisible(true);

    const qreal height = screen->height();
    // A height of 0 would make "half" and "top" the same number.
    QVERIFY(height > 0);
    const qreal position = scroller->verticalScrollPosition();
    if (expected == QLatin1String("half"))
        QCOMPARE(position, height / 2);
    else if (expected == QLatin1String("top"))
        QCOMPARE(position, 0.0);
    else if (expected == QLatin1String("heightMinus100"))
        QCOMPARE(position, height - 100);
    else
        QCOMPARE(position, 30.0);
}

void TestTextFields::enterClosesTheKeyboard_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("field");
    // Stored as int because QFETCH must name the exact type of the column; the test casts it back
    // to Qt::Key.
    QTest::addColumn<int>("key");

    QTest::newRow("one-line, Return") << "android"
                                      << "ScrollForm"
                                      << "name" << int(Qt::Key_Return);
    QTest::newRow("one-line, keypad Enter") << "android"
                                            << "ScrollForm"
                                            << "email" << int(Qt::Key_Enter);
    // The multi-line rows matter most: in such a field Return would normally insert a line break,
    // and here it must close the keyboard instead.
    QTest::newRow("multi-line, Return") << "android"
                                        << "AreaForm"
                                        << "topArea" << int(Qt::Key_Return);
    QTest::newRow("one-line on iOS") << "iphone"
                                     << "ScrollForm"
                                     << "name" << int(Qt::Key_Return);
    QTest::newRow("multi-line on iOS") << "iphone"
                                       << "AreaForm"
                                       << "topArea" << int(Qt::Key_Return);
}

// Types a text, presses the key and checks that focus, keyboard and skin flag are all given up
// while the text stays as typed.
void TestTextFields::enterClosesTheKeyboard()
{
    QFETCH(QString, device);
    QFETCH(QString, layout);
    QFETCH(QString, field);
    QFETCH(int, key);

    DeviceFactsScope facts(factsFor(device));
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    formstest::followKeyboardLikeMain(h);
    QVERIFY(h.push(LayoutScreen::named(layout)));
    QQuickItem* fieldItem = h.find(field);
    QVERIFY(formstest::tapInto(h, fieldItem));
    h.keyboard()->setVisible(true);
    QVERIFY(h.skin()->isKeyboardOpen());
    formstest::typeText(h.window(), QStringLiteral("abc"));
    // Shows that key events reach the field's editor. Without this, a key press that went nowhere
    // could be mistaken for one that was handled.
    QCOMPARE(fieldItem->property("text").toString(), QStringLiteral("abc"));

    QTest::keyClick(h.window(), Qt::Key(key));

    QQuickItem* focus = h.window()->activeFocusItem();
    // No focus item at all, or the window's root item, both mean that no control holds the focus
    // any more.
    QVERIFY(!focus || focus == h.window()->contentItem());
    QVERIFY(!formstest::editorOf(fieldItem)->hasActiveFocus());
    QVERIFY(!h.keyboard()->isVisible());
    // The keyboard must have been asked to hide, not merely be out of view. More than one request
    // is accepted.
    QVERIFY(h.keyboard()->hideRequests() >= 1);
    QVERIFY(!h.skin()->isKeyboardOpen());
    QCOMPARE(fieldItem->property("text").toString(), QStringLiteral("abc")); // no new line either
}

void TestTextFields::passwordShowsMasked()
{
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("Login"))));
    auto* password = qobject_cast<VLTextInput*>(h.find(QStringLiteral("password")));
    auto* email = qobject_cast<VLTextInput*>(h.find(QStringLiteral("email")));
    QVERIFY(password && email);
    QVERIFY(password->displayAsPassword());
    QVERIFY(!email->displayAsPassword());

    QVERIFY(formstest::tapInto(h, password));
    formstest::typeText(h.window(), QStringLiteral("s3cret"));
    QCOMPARE(password->text(), QStringLiteral("s3cret"));
    // In the Qt Quick editor, displayText is what is drawn, while the text checked above is the
    // real value. Only the former may be masked.
    const QString shown = password->textField()->property("displayText").toString();
    // One mask character for each of the six typed.
    QCOMPARE(shown.size(), 6);
    QVERIFY(!shown.contains(QStringLiteral("s3cret")));
    // Catches partial masking as well: a first letter left readable would pass the check for the
    // whole word.
    QVERIFY(!shown.contains(QLatin1Char('s')));
    // What is shown stays masked when the screen's code sets the text.
    password->setText(QStringLiteral("other1"));
    QVERIFY(!password->textField()->property("displayText").toString().contains(QStringLiteral("other")));
    // Echo mode 0 is TextInput.Normal, so the masking belongs to the password field alone and does
    // not spread to its neighbour.
    QCOMPARE(email->textField()->property("echoMode").toInt(), 0);
}

void TestTextFields::scrollerDoesNotFollowTheFocus()
{
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("ScrollForm"))));
    auto* scroller = qobject_cast<MyScroller*>(h.find(QStringLiteral("scroll")));
    // Shrinks the window until "email" lies below the visible part; the last check of this test
    // confirms that it does.
    h.window()->resize(480, 300);
    h.settle();
    // No soft keyboard on this machine: focusing a field out of sight leaves the scroller where it is.
    QQuickItem* field = h.find(QStringLiteral("email"));
    // Focus is set directly because a field out of sight offers no point to tap.
    field->forceActiveFocus();
    QVERIFY(formstest::editorOf(field)->hasActiveFocus());
    h.settle();
    QCOMPARE(scroller->verticalScrollPosition(), 0.0);
    // Without this, a position of 0 would prove little, as a field already in view gives no reason
    // to scroll.
    QVERIFY(!formstest::inSight(field, scroller->viewport()));
}

void TestTextFields::focusOnTheFieldGoesToItsEditor()
{
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("ScrollForm"))));
    // The flag is set by hand, so focus moves between the fields as it would with the keyboard
    // already up.
    h.skin()->setKeyboardOpen(true);
    for (const char* name : {"name", "comment"}) {
        QQuickItem* field = h.find(QString::fromLatin1(name));
        field->forceActiveFocus();
        // The field is only a wrapper around its editor. Focus left on the wrapper would send key
        // presses to an item that does not edit text.
        QCOMPARE(h.window()->activeFocusItem(), formstest::editorOf(field));
    }
}

// Supplies main() with the application object the windows need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTextFields)
#include "tst_textfields.moc"
