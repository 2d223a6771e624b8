// The drop-down button in an offscreen application window, with real mouse clicks: the menu lists the other items
// under the button's label, a pick sets selectedItem once with the old and new value, the label shows the item's
// labelField, the update handler runs once and the menu closes; presets from code, the open-menu and open-keyboard
// cases, and the rows' event.

#include "FormsFixture.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/events/ButtonClickedEvent.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

#include <QPropertyAnimation>
#include <QtTest>

using namespace velmora::components;
using formstest::LayoutScreen;
using qor::testsupport::ScreenHarness;
using velmora::events::ButtonClickedEvent;
using velmora::renderers::ButtonItemRenderer;
using velmora::views::ApplicationManager;

namespace {

// Works mostly through ChoicesScreen, which starts the application, pushes the "Choices" layout
// and finds its two drop-downs. A test calls open() to click the button and wait for the slide,
// then pick() to click a row, and compares the label, the look, the spied signal and the handler
// counts. The updates() counter of the screen belongs to the layout's own handler, separate from a
// handler set in code. Rows are looked up in the button's data group, which may be null. The
// helper here builds one item with a single field, or with none when the field name is empty; each
// call makes a new object, so two equal records are still different items.
QVariant record(const QString& field, const QVariant& value)
{
    auto object = QSharedPointer<runtime::amf::GenericObject>::create(QStringLiteral("Item"));
    if (!field.isEmpty())
        object->set(field, value);
    return runtime::amf::wrap(object.staticCast<QObject>());
}

// Gives the labels in the order of the child items, so the tests can check the order of the rows
// too. Children that are not row renderers are skipped, and a button without a data group gives an
// empty list.
QStringList rowLabels(const DropDownButton* button)
{
    QStringList labels;
    if (!button->dataGroup())
        return labels;
    for (QQuickItem* child : button->dataGroup()->childItems()) {
        if (auto* row = qobject_cast<ButtonItemRenderer*>(child))
            labels.append(row->label());
    }
    return labels;
}

// Returns the first row with exactly this label, also when several share it, and null when there
// is none.
ButtonItemRenderer* rowLabelled(const DropDownButton* button, const QString& label)
{
    if (!button->dataGroup())
        return nullptr;
    for (QQuickItem* child : button->dataGroup()->childItems()) {
        auto* row = qobject_cast<ButtonItemRenderer*>(child);
        if (row && row->label() == label)
            return row;
    }
    return nullptr;
}

// The screen with the drop-downs, the bottom menu settled.
struct ChoicesScreen {
    ChoicesScreen()
    {
        // The application must be running with its start screen before another screen can be
        // pushed.
        h.start(formstest::kStartScreen);
        screen = qobject_cast<LayoutScreen*>(h.push(LayoutScreen::named(QStringLiteral("Choices"))));
        // The cast gives null when the layout has no such item or it is of another type.
        vehicle = qobject_cast<DropDownButton*>(h.find(QStringLiteral("vehicle")));
        other = qobject_cast<DropDownButton*>(h.find(QStringLiteral("other")));
        // Settling comes last, so that the first click meets items in their final places.
        h.settle();
    }
    // A stopped animation means the menu is at rest, open or closed; open() therefore asks for
    // isMenuOpen() as well.
    bool menuSettled() const { return h.skin()->menuEffect()->state() == QAbstractAnimation::Stopped; }
    // Taps the button with the mouse and waits until the menu has slid up.
    bool open(DropDownButton* button)
    {
        if (!h.click(button->child(QStringLiteral("button"))))
            return false;
        // The wait ends as soon as the slide has stopped. Without it, a click on a row could land
        // where the row was a moment ago.
        return QTest::qWaitFor([this] { return menuSettled(); }) && h.skin()->isMenuOpen();
    }
    // True means only that the row was found and clicked, not that the button took the choice;
    // keyboardOpenKeepsTheMenu relies on this. It does not wait for the menu to slide away, so a
    // caller that opens it again must do so first.
    bool pick(DropDownButton* button, const QString& label)
    {
        ButtonItemRenderer* row = rowLabelled(button, label);
        return row && h.click(row->child(QStringLiteral("button")));
    }
    // Tests name the items by index: 0 is Compact 1.4, 1 is Family 2.0 and 2 is Pick-up 3.0.
    QVariantList items() const { return vehicle->dataProvider()->items(); }

    // The pointers below refer to items of the application that h runs, so they must not be used
    // after h is gone.
    ScreenHarness h;
    LayoutScreen* screen = nullptr;
    DropDownButton* vehicle = nullptr;
    DropDownButton* other = nullptr;
};

} // namespace

class TestDropDownButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void menuListsTheOtherItems_data();
    void menuListsTheOtherItems();
    void pickSelectsNotifiesAndCloses();
    void presetFromCode();
    void tapWhileAnotherMenuIsOpenOpensNothing();
    void keyboardOpenKeepsTheMenu();
    void handlerGoesWithItsContext();
    void labelField_data();
    void labelField();
    void sameItem_data();
    void sameItem();
    void stretchesToItsContainer();
    void rowEventBubblesToTheListOfRows();
};

void TestDropDownButton::initTestCase()
{
    // Done once for the whole class, before the first screen is built.
    qor::testsupport::useRobotoFont();
}

void TestDropDownButton::init()
{
    // The registry outlives a single test, so styles left in it would change the look of the next
    // screen.
    runtime::ui::StyleRegistry::instance().clear();
}

// The chosen item moves from the rows to the title. With index 1 the title is Family 2.0 and the
// rows are items 0 and 2.
void TestDropDownButton::menuListsTheOtherItems_data()
{
    QTest::addColumn<int>("selected"); // preset from code; -1: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no choice yet: every item, under the prompt")
        << -1 << "Select a vehicle" << QStringList{"Compact 1.4", "Family 2.0", "Pick-up 3.0"};
    QTest::newRow("first chosen") << 0 << "Compact 1.4" << QStringList{"Family 2.0", "Pick-up 3.0"};
    QTest::newRow("second chosen: first and third, in order")
        << 1 << "Family 2.0" << QStringList{"Compact 1.4", "Pick-up 3.0"};
    QTest::newRow("last chosen") << 2 << "Pick-up 3.0" << QStringList{"Compact 1.4", "Family 2.0"};
}

void TestDropDownButton::menuListsTheOtherItems()
{
    QFETCH(int, selected);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);

    ChoicesScreen s;
    QVERIFY(s.vehicle);
    // The -1 of the first row must not reach at(), which accepts only valid indexes.
    if (selected >= 0)
        s.vehicle->setSelectedItem(s.items().at(selected));
    QVERIFY(s.open(s.vehicle));

    QCOMPARE(s.h.skin()->appMenu()->menuTitle(), title);
    // The skin shows the button's own menu object, not a copy of it.
    QCOMPARE(s.h.skin()->appMenu()->content(), s.vehicle->menu());
    QCOMPARE(rowLabels(s.vehicle), rows);
    // Neither a preset nor opening the menu counts as an update; only a pick does.
    QCOMPARE(s.screen->updates(), 0);
}

void TestDropDownButton::pickSelectsNotifiesAndCloses()
{
    ChoicesScreen s;
    const QVariantList items = s.items();
    int handlerCalls = 0;
    // This handler comes on top of the one in the layout, which is why handlerCalls and updates()
    // are compared separately.
    s.vehicle->setUpdateSelectedItemHandler(s.screen, [&handlerCalls] { ++handlerCalls; });
    QSignalSpy changes(s.vehicle, &DropDownButton::selectedItemChanged);
    QVERIFY(runtime::amf::isNull(s.vehicle->selectedItem()));
    // Until something is chosen, the prompt is italic and in a reduced font size; after a pick the
    // label is upright and larger.
    QVERIFY(s.vehicle->italic());
    QCOMPARE(s.vehicle->fontSize(), velmora::utils::Utils::decrementFontSize(1));

    QVERIFY(s.open(s.vehicle));
    // Closing the menu may delete the rows, and a QPointer then turns null instead of dangling.
    // The check after the pick accepts either: rows gone, or the listener removed.
    QPointer<QQuickItem> rows = s.vehicle->dataGroup();
    QVERIFY(ButtonClickedEvent::hasListener(rows, s.vehicle));
    QVERIFY(s.pick(s.vehicle, QStringLiteral("Pick-up 3.0")));

    QCOMPARE(changes.size(), 1);
    // The signal carries the old value first and the new one second; the old one is null for a
    // first choice.
    QVERIFY(runtime::amf::isNull(changes.at(0).at(0)));
    QVERIFY(DropDownButton::isSameItem(changes.at(0).at(1), items.at(2)));
    QVERIFY(DropDownButton::isSameItem(s.vehicle->selectedItem(), items.at(2)));
    QCOMPARE(s.vehicle->label(), QStringLiteral("Pick-up 3.0"));
    // Compares the text in the child item as well, since the label property alone would not prove
    // that the user sees it.
    QCOMPARE(s.vehicle->childProperty(QStringLiteral("buttonLabel"), "text").toString(), QStringLiteral("Pick-up 3.0"));
    QVERIFY(!s.vehicle->italic());
    QCOMPARE(s.vehicle->fontSize(), velmora::utils::Utils::incrementFontSize(3));
    QCOMPARE(handlerCalls, 1);
    QCOMPARE(s.screen->updates(), 1);
    QVERIFY(!s.h.skin()->isMenuOpen());
    QVERIFY(!rows || !ButtonClickedEvent::hasListener(rows, s.vehicle));
    // isMenuOpen() is already false while the menu still slides down, so the next open() has to
    // wait for the animation.
    QTRY_VERIFY(s.menuSettled());

    // A second pick: the old value is the first pick.
    QVERIFY(s.open(s.vehicle));
    // The first pick was item 2, so the menu built for the second opening offers items 0 and 1.
    QCOMPARE(rowLabels(s.vehicle), QStringList({"Compact 1.4", "Family 2.0"}));
    QVERIFY(s.pick(s.vehicle, QStringLiteral("Compact 1.4")));
    QCOMPARE(changes.size(), 2);
    QVERIFY(DropDownButton::isSameItem(changes.at(1).at(0), items.at(2)));
    QVERIFY(DropDownButton::isSameItem(changes.at(1).at(1), items.at(0)));
    QCOMPARE(handlerCalls, 2);
    QCOMPARE(s.screen->updates(), 2);
}

void TestDropDownButton::presetFromCode()
{
    ChoicesScreen s;
    const QVariantList items = s.items();
    int handlerCalls = 0;
    s.vehicle->setUpdateSelectedItemHandler(s.screen, [&handlerCalls] { ++handlerCalls; });
    QSignalSpy changes(s.vehicle, &DropDownButton::selectedItemChanged);

    s.vehicle->setSelectedItem(items.at(1));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(s.vehicle->label(), QStringLiteral("Family 2.0"));
    QVERIFY(!s.vehicle->italic());
    s.vehicle->setSelectedItem(items.at(1)); // the same record again
    // Setting the same record again is no change, so the count stays at 1.
    QCOMPARE(changes.size(), 1);

    // A new prompt leaves the choice and the look.
    s.vehicle->setLabel(QStringLiteral("Choose again"));
    QCOMPARE(s.vehicle->label(), QStringLiteral("Choose again"));
    QVERIFY(DropDownButton::isSameItem(s.vehicle->selectedItem(), items.at(1)));
    QVERIFY(!s.vehicle->italic());

    // Null is stored; label and look stay.
    s.vehicle->setSelectedItem(runtime::amf::null());
    // Going from a record to null is a change and is signalled, although nothing visible moves.
    QCOMPARE(changes.size(), 2);
    QVERIFY(runtime::amf::isNull(s.vehicle->selectedItem()));
    QCOMPARE(s.vehicle->label(), QStringLiteral("Choose again"));
    QVERIFY(!s.vehicle->italic());
    // Choices made from code emit the signal but run no update handler; code that presets a value
    // must not expect one.
    QCOMPARE(handlerCalls, 0);
    QCOMPARE(s.screen->updates(), 0);
    // The menu is created on opening, and this button was not opened.
    QVERIFY(!s.vehicle->menu());
}

void TestDropDownButton::tapWhileAnotherMenuIsOpenOpensNothing()
{
    ChoicesScreen s;
    auto* share = new ApplicationMenu;
    share->setMenuTitle(QStringLiteral("Share"));
    // The menu has no rows, so it needs a height of its own to slide up.
    share->setImplicitHeight(120);
    ApplicationManager::showMenu(share);
    QTRY_VERIFY(s.menuSettled());

    // The open menu covers the screen, so the tap comes from code.
    s.vehicle->button_clickHandler();
    QCoreApplication::processEvents();
    QCOMPARE(s.h.skin()->appMenu()->content(), share);
    QCOMPARE(s.h.skin()->appMenu()->menuTitle(), QStringLiteral("Share"));
    // The deletion may need another turn of the event loop, hence the polling.
    QTRY_VERIFY(!s.vehicle->menu()); // the unused content is gone
}

void TestDropDownButton::keyboardOpenKeepsTheMenu()
{
    ChoicesScreen s;
    QVERIFY(s.open(s.vehicle));
    // Set after the menu is up and before the pick, so that only the closing step meets an open
    // keyboard.
    s.h.skin()->setKeyboardOpen(true);
    QVERIFY(s.pick(s.vehicle, QStringLiteral("Family 2.0")));

    QCOMPARE(s.vehicle->label(), QStringLiteral("Family 2.0"));
    QCOMPARE(s.screen->updates(), 1);
    // The choice is taken as usual, but the menu stays up while the keyboard is open.
    QVERIFY(s.h.skin()->isMenuOpen());
    // The rows no longer pick.
    QVERIFY(s.pick(s.vehicle, QStringLiteral("Pick-up 3.0")));
    QCOMPARE(s.vehicle->label(), QStringLiteral("Family 2.0"));
    QCOMPARE(s.screen->updates(), 1);
}

// The handler is tied to the lifetime of its context object. Once that is deleted, the button must
// drop the handler, which may refer to things that went with the context.
void TestDropDownButton::handlerGoesWithItsContext()
{
    ChoicesScreen s;
    int calls = 0;
    // Has no parent, so that the test alone decides when it dies.
    auto* context = new QObject;
    s.vehicle->setUpdateSelectedItemHandler(context, [&calls] { ++calls; });
    QVERIFY(s.vehicle->hasUpdateSelectedItemHandler());
    delete context;
    QVERIFY(!s.vehicle->hasUpdateSelectedItemHandler());
    QVERIFY(s.open(s.vehicle));
    QVERIFY(s.pick(s.vehicle, QStringLiteral("Compact 1.4")));
    QCOMPARE(calls, 0);
    QCOMPARE(s.screen->updates(), 1); // the layout's own handler still runs
}

void TestDropDownButton::labelField_data()
{
    QTest::addColumn<QString>("labelField");
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("picked"); // the label after picking the first row

    // Numbers are shown as plain digits, without a thousands separator: 2025 gives "2025".
    QTest::newRow("years by their number")
        << "name" << QVariantList{record("name", 2025), record("name", 2024)} << QStringList{"2025", "2024"} << "2025";
    QTest::newRow("another field") << "power" << QVariantList{record("power", "90 HP"), record("power", "120 HP")}
                                   << QStringList{"90 HP", "120 HP"} << "90 HP";
    // The first record has "code" and no "name". Its row is still listed and can be picked; only
    // the label is empty.
    QTest::newRow("field missing: empty label")
        << "name" << QVariantList{record("code", "B"), record("name", "A")} << QStringList{"", "A"} << "";
    // Items may also be plain maps; the label is then found by key.
    QTest::newRow("plain maps") << "name"
                                << QVariantList{QVariantMap{{"name", "North"}}, QVariantMap{{"name", "South"}}}
                                << QStringList{"North", "South"} << "North";
}

void TestDropDownButton::labelField()
{
    QFETCH(QString, labelField);
    QFETCH(QVariantList, items);
    QFETCH(QStringList, rows);
    QFETCH(QString, picked);

    ChoicesScreen s;
    s.other->setLabelField(labelField);
    s.other->setDataProvider(runtime::collections::ObservableList::create(items));
    // Field and items are both set before the menu opens, so its rows are built from them.
    QVERIFY(s.open(s.other));
    QCOMPARE(rowLabels(s.other), rows);
    // In the row with the missing field the label looked for is empty, and the first item matches
    // it.
    QVERIFY(s.pick(s.other, rows.first()));
    QCOMPARE(s.other->label(), picked);
    QVERIFY(DropDownButton::isSameItem(s.other->selectedItem(), items.first()));
}

// Records are compared by identity, plain values by content. The integer 2024 equals the double
// 2024.0, but the text "1" is not the number 1, and a null from runtime::amf equals an invalid
// QVariant.
void TestDropDownButton::sameItem_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");

    const QVariant one = record("name", "A");
    QTest::newRow("the same record") << one << one << true;
    QTest::newRow("an equal but other record") << one << record("name", "A") << false;
    QTest::newRow("equal texts") << QVariant(QStringLiteral("A")) << QVariant(QStringLiteral("A")) << true;
    QTest::newRow("equal numbers") << QVariant(2024) << QVariant(2024.0) << true;
    QTest::newRow("text and number") << QVariant(QStringLiteral("1")) << QVariant(1) << false;
    QTest::newRow("null and null") << runtime::amf::null() << QVariant() << true;
    QTest::newRow("null and a record") << runtime::amf::null() << one << false;
}

void TestDropDownButton::sameItem()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(DropDownButton::isSameItem(a, b), same);
    // The comparison must give the same answer with the operands swapped.
    QCOMPARE(DropDownButton::isSameItem(b, a), same);
}

void TestDropDownButton::stretchesToItsContainer()
{
    ChoicesScreen s;
    QQuickItem* column = s.h.find(QStringLiteral("choices"));
    QCOMPARE(s.vehicle->x(), 0.0);
    QCOMPARE(s.vehicle->width(), column->width());
    QVERIFY(s.vehicle->height() > 0);
    column->setWidth(300);
    // Compared without a wait: the button must follow its container's width at once.
    QCOMPARE(s.vehicle->width(), 300.0);
}

void TestDropDownButton::rowEventBubblesToTheListOfRows()
{
    // A row sends its item and no picture; a listener further up sees it only when nobody below stopped it.
    QQuickItem outer;
    // The parents are declared first, so the children are destroyed first and detach; a parent
    // that went earlier would try to delete an object on the stack.
    QQuickItem rows(&outer);
    ButtonItemRenderer row(&rows);
    const QVariant item = record("name", "A");
    row.setItem(item);
    // There is no window here to trigger the layout, so it is requested by hand.
    QVERIFY(row.ensureLayout());
    QCOMPARE(row.label(), QStringLiteral("A"));

    QObject context;
    QList<QQuickItem*> seenAt;
    // Registered before the listener on rows but expected to be called after it: the order comes
    // from the path upwards, not from the registration.
    ButtonClickedEvent::addListener(&outer, &context,
                                    [&seenAt](ButtonClickedEvent& e) { seenAt.append(e.currentTarget()); });
    ButtonClickedEvent::addListener(&rows, &context, [&seenAt, &item](ButtonClickedEvent& e) {
        QCOMPARE(e.type(), QStringLiteral("buttonClickedEvent"));
        QVERIFY(e.bubbles());
        QVERIFY(e.cancelable());
        QVERIFY(DropDownButton::isSameItem(e.item(), item));
        QVERIFY(!e.itemImage());
        seenAt.append(e.currentTarget());
    });
    row.button_clickHandler();
    QCOMPARE(seenAt, QList<QQuickItem*>({&rows, &outer}));

    seenAt.clear();
    // The context identifies the listener to remove. The one on outer stays, so its absence from
    // seenAt below shows that stopPropagation() worked.
    ButtonClickedEvent::removeListener(&rows, &context);
    ButtonClickedEvent::addListener(&rows, &context, [&seenAt](ButtonClickedEvent& e) {
        seenAt.append(e.currentTarget());
        e.stopPropagation();
        e.preventDefault();
    });
    // Dispatched directly to read the return value, which is false once a listener has prevented
    // the default. Listeners get the event by reference, so their changes can be read from it
    // afterwards.
    ButtonClickedEvent event(item);
    QVERIFY(!ButtonClickedEvent::dispatch(&row, event));
    QVERIFY(event.isDefaultPrevented());
    QCOMPARE(seenAt, QList<QQuickItem*>({&rows}));
}

QTEST_MAIN(TestDropDownButton)
#include "tst_dropdownbutton.moc"
