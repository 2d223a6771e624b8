// The message popup and the notification popup in an offscreen window: how each form closes and with which commit
// flag, button labels and visibility, the self-closing timer, plain-text messages, line heights by device class,
// and the popup driver that later screen tests use.

#include "tests/support/PopupStage.h"

#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"
#include "runtime/device/DeviceFacts.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/PopupDriver.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using Stage = qor::testsupport::PopupStage;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::PopupDriver;
using velmora::components::LocalNotificationPopUpForm;
using velmora::components::PopUpForm;

// Puts real popup forms on the layer of a test window and checks them through their closed signal,
// their geometry and the driver's view of the open popups. A typical test builds a Stage, makes
// and configures a form, opens it on stage.layer, places it, and only then measures or clicks.
// Slots ending in _data fill a table, and the slot of the same name runs once per row. Forms are
// destroyed some time after they close, so tests that look at one afterwards hold it in a
// QPointer. The style registry is shared by the whole process and is reset before each run.
enum class Action { PressOk, PressCancel, Wait, BackKey };
// Makes Action known to the meta-type system, which addColumn<Action>() and QFETCH rely on. The
// macro has to stand outside any namespace, so Action can't move into the anonymous one below
// without its name being qualified here.
Q_DECLARE_METATYPE(Action)

namespace {

// Returns a configured popup that isn't open yet and has no parent; the caller opens it on a
// layer. A duration of 0 leaves it open until something closes it, while a positive one is the
// time in milliseconds after which it closes itself.
PopUpForm* makePopup(const QString& message, bool showOk, bool showCancel, int duration = 0)
{
    auto* popup = new PopUpForm;
    popup->setMessage(message);
    popup->setButtons(showOk, showCancel);
    popup->setDuration(duration);
    return popup;
}

} // namespace

class TestPopUpForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void closesWithCommitFlag_data();
    void closesWithCommitFlag();
    void closesOnce();
    void closedEarlyNeverFiresItsTimer();
    void labels_data();
    void labels();
    void buttonRow_data();
    void buttonRow();
    void selfClosingIsHalfAsHigh();
    void messageIsPlainText();
    void messageMetrics_data();
    void messageMetrics();
    void layoutFollowsTheDevice_data();
    void layoutFollowsTheDevice();
    void driverWaitsForTheTopPopup();
    void notificationShowsTitleThenBody();
    void notificationClosesOnTap();
};

void TestPopUpForm::initTestCase()
{
    qRegisterMetaType<Action>();
}

// Runs before each test function and each data row, so a style value set by one test, such as the
// 22.5 font size in notificationShowsTitleThenBody(), can't reach the next.
void TestPopUpForm::init()
{
    runtime::ui::StyleRegistry::instance().clear();
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 24);
}

void TestPopUpForm::closesWithCommitFlag_data()
{
    QTest::addColumn<bool>("showOk");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<int>("duration");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("commit");

    QTest::newRow("OK only, OK") << true << false << 0 << Action::PressOk << true;
    QTest::newRow("OK and Cancel, OK") << true << true << 0 << Action::PressOk << true;
    QTest::newRow("OK and Cancel, Cancel") << true << true << 0 << Action::PressCancel << false;
    QTest::newRow("Cancel only, Cancel") << false << true << 0 << Action::PressCancel << false;
    // Running out of time counts as a commit, unlike Cancel or the back key: this popup has no
    // button at all, yet closed carries true.
    QTest::newRow("no buttons, 1000 ms") << false << false << 1000 << Action::Wait << true;
    QTest::newRow("no buttons, back key") << false << false << 0 << Action::BackKey << false;
    QTest::newRow("OK and Cancel, back key") << true << true << 0 << Action::BackKey << false;
}

void TestPopUpForm::closesWithCommitFlag()
{
    QFETCH(bool, showOk);
    QFETCH(bool, showCancel);
    QFETCH(int, duration);
    QFETCH(Action, action);
    QFETCH(bool, commit);

    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    // The QPointer turns null when the popup is destroyed, which the last check of this test waits
    // for. A raw pointer would dangle there.
    QPointer<PopUpForm> popup = makePopup("Do you want to save this picture?", showOk, showCancel, duration);
    // Attached before open(), so a closed signal sent too early would be counted as well.
    QSignalSpy spy(popup.data(), &PopUpForm::closed);
    popup->open(stage.layer);
    stage.place(popup);
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.top(), popup.data());
    QCOMPARE(popups.hasOk(), showOk && duration == 0);
    QCOMPARE(popups.hasCancel(), showCancel && duration == 0);

    QElapsedTimer clock;
    clock.start();
    switch (action) {
    case Action::PressOk:
        QVERIFY(popups.pressOk());
        break;
    case Action::PressCancel:
        QVERIFY(popups.pressCancel());
        break;
    case Action::Wait:
        QTest::qWait(duration / 2); // open for half its time: the fixed wait is the point
        QCOMPARE(spy.count(), 0);
        QVERIFY(popup->isOpen());
        // For the 1000 ms row, nothing may have been emitted after 500 ms, and the signal then has
        // up to 3000 ms more to arrive, which leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, duration * 3);
        QVERIFY(clock.elapsed() >= duration);
        break;
    case Action::BackKey:
        // Neither button can close a popup without buttons; whoever handles the back key closes it as cancelled.
        popup->close(false);
        break;
    }
    // Checked without waiting: by the time the press or close() returns, the signal has been sent
    // and the popup has left both the driver's count and the layer.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), commit);
    QCOMPARE(popups.count(), 0);
    QCOMPARE(stage.layer->count(), 0);
    // Destruction, unlike the signal, may come later from the event loop, so this check polls.
    QTRY_VERIFY(popup.isNull());
}

// The first close decides the flag. After close(true), neither close(false) nor the cancel handler
// may emit again or turn the result into false.
void TestPopUpForm::closesOnce()
{
    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    QPointer<PopUpForm> popup = makePopup("Saved", true, true);
    QSignalSpy spy(popup.data(), &PopUpForm::closed);
    popup->open(stage.layer);
    stage.place(popup);
    popup->close(true);
    popup->close(false);
    // The popup is still used after two calls to close(), so closing must not delete it on the
    // spot; destruction has to wait for the event loop.
    popup->cancel_clickHandler();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(!popup->isOpen());
    QVERIFY(!popups.top());
    QVERIFY(!popups.pressCancel());
    QTRY_VERIFY(popup.isNull());

    // Reopening a closed popup does nothing either.
    QPointer<PopUpForm> again = makePopup("Saved", true, false);
    QSignalSpy againSpy(again.data(), &PopUpForm::closed);
    again->open(stage.layer);
    stage.place(again);
    QVERIFY(popups.pressOk());
    // The popup may already be destroyed once the press returns, so reopening is tried only while
    // it still exists. The spy outlives its sender and can be read either way.
    if (again) {
        again->open(stage.layer);
        QVERIFY(!again->isOpen());
    }
    QCOMPARE(againSpy.count(), 1);
}

void TestPopUpForm::closedEarlyNeverFiresItsTimer()
{
    Stage stage;
    QVERIFY(stage.exposed);
    // A raw pointer is enough here because nothing touches the popup after close(); it may be
    // destroyed during the wait, while the spy keeps what it recorded.
    auto* popup = makePopup("Shared ", false, false, 200);
    QSignalSpy spy(popup, &PopUpForm::closed);
    popup->open(stage.layer);
    popup->close(false);
    QTest::qWait(400); // past the timer's 200 ms: the fixed wait is the point
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
}

void TestPopUpForm::labels_data()
{
    QTest::addColumn<QString>("okLabel");
    QTest::addColumn<QString>("cancelLabel");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("defaults") << QString() << QString() << QStringList{"OK", "Cancel"};
    // A null QString and an empty one are different values in Qt, so each gets a row; both must
    // leave the default label in place.
    QTest::newRow("empty labels keep defaults") << QString("") << QString("") << QStringList{"OK", "Cancel"};
    // Bare literals fit the QString columns because QTestData stores a streamed const char* as a
    // QString.
    QTest::newRow("Yes and No") << "Yes"
                                << "No" << QStringList{"Yes", "No"};
    QTest::newRow("Call, default Cancel") << "Call" << QString() << QStringList{"Call", "Cancel"};
}

void TestPopUpForm::labels()
{
    QFETCH(QString, okLabel);
    QFETCH(QString, cancelLabel);
    QFETCH(QStringList, buttons);

    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    auto* popup = makePopup("Call the hotline?", true, true);
    popup->setOkLabel(okLabel);
    popup->setCancelLabel(cancelLabel);
    popup->open(stage.layer);
    stage.place(popup);
    QCOMPARE(popups.buttons(), buttons);
    QCOMPARE(popups.message(), QString("Call the hotline?"));
}

void TestPopUpForm::buttonRow_data()
{
    QTest::addColumn<bool>("showOk");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("OK only") << true << false << 0 << QStringList{"OK"};
    QTest::newRow("Cancel only") << false << true << 0 << QStringList{"Cancel"};
    QTest::newRow("both") << true << true << 0 << QStringList{"OK", "Cancel"};
    QTest::newRow("none") << false << false << 0 << QStringList{};
    QTest::newRow("self-closing without buttons") << false << false << 1000 << QStringList{};
    // A duration drops Cancel but not OK: with 1000 ms, asking for OK still shows it, while asking
    // for Cancel gives an empty, hidden row.
    QTest::newRow("self-closing with OK") << true << false << 1000 << QStringList{"OK"};
    QTest::newRow("self-closing with Cancel") << false << true << 1000 << QStringList{};
}

// A hidden button takes no room: the visible buttons share the whole row.
void TestPopUpForm::buttonRow()
{
    QFETCH(bool, showOk);
    QFETCH(bool, showCancel);
    QFETCH(int, duration);
    QFETCH(QStringList, buttons);

    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    auto* popup = makePopup("Unable to establish connection with the server, please try again later.", showOk,
                            showCancel, duration);
    popup->open(stage.layer);
    stage.place(popup);
    QCOMPARE(popups.buttons(), buttons);
    auto* row = popup->child("hGroup");
    QVERIFY(row);
    QCOMPARE(row->isVisible(), !buttons.isEmpty());
    // Without buttons the row is hidden and there is no width to share; the gap formula below
    // would also give a negative number for zero buttons.
    if (buttons.isEmpty())
        return;
    const qreal spacing = row->property("spacing").toReal();
    // There is one gap fewer than there are buttons: two buttons add one spacing, a single button
    // adds none and must fill the row alone.
    qreal used = spacing * (buttons.size() - 1);
    for (const char* name : {"popUpOkButton", "popUpCancelButton"}) {
        auto* button = popup->child(name);
        // A hidden button may still report a width, so only visible ones are added.
        if (button->isVisible())
            used += button->width();
    }
    QCOMPARE(used, row->width());
}

void TestPopUpForm::selfClosingIsHalfAsHigh()
{
    Stage stage;
    QVERIFY(stage.exposed);
    auto* normal = makePopup("Saved", true, false);
    // Same message as the normal popup, so the difference in height comes from the buttons and the
    // duration and not from the text.
    auto* selfClosing = makePopup("Saved", false, false, 1000);
    normal->open(stage.layer);
    selfClosing->open(stage.layer);
    stage.place(normal);
    stage.place(selfClosing);
    PopupDriver::settle(&stage.window);
    QCOMPARE(selfClosing->height(), normal->height() / 2);
    auto* label = selfClosing->child("popUpLabel");
    QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    // The message sits in the middle of the popup.
    const QPointF centre = label->mapToItem(selfClosing, QPointF(label->width() / 2, label->height() / 2));
    // Both sides are rounded because centring can land on half a pixel.
    QCOMPARE(qRound(centre.y()), qRound(selfClosing->height() / 2));

    // A long message never gets cut: the popup grows with it.
    auto* longOne = makePopup(QString("A long message that wraps. ").repeated(20), false, false, 1000);
    longOne->open(stage.layer);
    stage.place(longOne);
    PopupDriver::settle(&stage.window);
    auto* longLabel = longOne->child("popUpLabel");
    QVERIFY(longOne->height() >= longLabel->height());
    QVERIFY(longOne->height() > normal->height());
}

void TestPopUpForm::messageIsPlainText()
{
    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    // As rich text this would show bold type, decode the entity and try to load an image. A QML
    // Text hands back its text property unchanged in whatever format, so comparing the string
    // isn't enough and textFormat is checked too.
    const QString text = "<b>Offer</b> &amp; <img src=\"http://example.com/x.png\">";
    auto* popup = makePopup(text, true, false);
    popup->open(stage.layer);
    stage.place(popup);
    QCOMPARE(popups.message(), text);
    QCOMPARE(popup->childProperty("popUpLabel", "textFormat").toInt(), 0); // Text.PlainText
}

// The rows sit on both sides of each limit. On Android, named "linux" or "android", small means
// under 200 dpi with a size up to 900x500 in either orientation, and dense means 400 dpi or more.
// The Apple rows get the normal values at either extreme.
void TestPopUpForm::messageMetrics_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("inset");

    // Dpi is written as 160.0 because QTestData checks the streamed type against the column, and a
    // plain 160 would be rejected as an int.
    QTest::newRow("android small wide") << "linux 3.4" << 160.0 << 800 << 480 << 20 << 0;
    QTest::newRow("android small tall") << "android 4.2" << 199.0 << 480 << 800 << 20 << 0;
    QTest::newRow("android small edge 900x500") << "linux" << 120.0 << 900 << 500 << 20 << 0;
    QTest::newRow("android 200 dpi is not small") << "linux" << 200.0 << 480 << 800 << 40 << 0;
    QTest::newRow("android 901 wide is not small") << "linux" << 160.0 << 901 << 500 << 40 << 0;
    QTest::newRow("android 500x901 is not small") << "linux" << 160.0 << 500 << 901 << 40 << 0;
    QTest::newRow("android dense") << "linux" << 400.0 << 1080 << 1920 << 60 << 20;
    QTest::newRow("android 399 dpi") << "linux" << 399.0 << 1080 << 1920 << 40 << 0;
    QTest::newRow("android other") << "linux" << 320.0 << 720 << 1280 << 40 << 0;
    // At 458 dpi an Android device would get 60 and 20; this row keeps 40 and 0, so density alone
    // doesn't decide.
    QTest::newRow("iphone dense") << "iphone os 7.0.4" << 458.0 << 1125 << 2436 << 40 << 0;
    QTest::newRow("ipad small") << "ipad os 6.1" << 132.0 << 480 << 800 << 40 << 0;
}

void TestPopUpForm::messageMetrics()
{
    QFETCH(QString, os);
    QFETCH(qreal, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lineHeight);
    QFETCH(int, inset);

    // A static function that takes the device facts as arguments, so no stage, popup or
    // DeviceFactsScope is needed.
    const auto metrics = PopUpForm::messageMetricsFor(os, dpi, width, height);
    QCOMPARE(metrics.lineHeight, lineHeight);
    QCOMPARE(metrics.inset, inset);
}

void TestPopUpForm::layoutFollowsTheDevice_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("inset");

    QTest::newRow("android small") << "linux 5.10" << 160.0 << 480 << 800 << 20 << 0;
    QTest::newRow("android dense") << "android 4.4" << 480.0 << 1080 << 1920 << 60 << 20;
    QTest::newRow("iphone") << "iphone os 7.0.4 iphone5,2" << 326.0 << 640 << 1136 << 40 << 0;
}

void TestPopUpForm::layoutFollowsTheDevice()
{
    QFETCH(QString, os);
    QFETCH(qreal, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lineHeight);
    QFETCH(int, inset);

    // Held in an optional so that the override can end in the middle of the test and not only at
    // its closing brace.
    std::optional<DeviceFactsScope> facts;
    facts.emplace(runtime::device::DeviceFacts{os, "LNX 6.4.2", dpi, width, height});
    Stage stage;
    QVERIFY(stage.exposed);
    auto* popup = makePopup("Your request has been sent successfully.", true, false);
    // Ends the override after the popup is built but before it opens. The row's values must still
    // show up, so the popup has to take its device facts during construction; moving this line
    // below open() would stop the test from proving that.
    facts.reset();
    popup->open(stage.layer);
    stage.place(popup);
    PopupDriver::settle(&stage.window);

    QCOMPARE(popup->childProperty("popUpLabel", "lineHeight").toInt(), lineHeight);
    auto* column = popup->child("vGroup");
    const QPointF topLeft = column->mapToItem(popup, QPointF(0, 0));
    QCOMPARE(qRound(topLeft.x()), inset);
    // The gap on the right is what remains of the popup's width after the column and the left gap.
    // With an inset of 20 the column is therefore 40 narrower than the popup, 20 on each side.
    QCOMPARE(qRound(popup->width() - column->width() - topLeft.x()), inset);
    // The column stays inside the frame, 20 or more from its top and bottom on a dense screen.
    QVERIFY(topLeft.y() >= inset);
    QVERIFY(popup->height() - column->height() - topLeft.y() >= inset);
}

void TestPopUpForm::driverWaitsForTheTopPopup()
{
    Stage stage;
    QVERIFY(stage.exposed);
    PopupDriver popups(&stage.window);
    QVERIFY(!popups.top());
    QVERIFY(!popups.pressOk());

    auto* first = makePopup("First", true, false);
    first->open(stage.layer);
    stage.place(first);
    QPointer<PopUpForm> second;
    // Opens the second popup only once events run, so waitForPopup(2) really has to wait. The
    // lambda holds references to locals of this function, and with stage.layer as context the
    // timer is dropped if the layer is destroyed first.
    QTimer::singleShot(50, stage.layer, [&] {
        second = makePopup("Second", true, true);
        second->setOkLabel("Yes");
        second->open(stage.layer);
        stage.place(second);
    });
    QVERIFY(popups.waitForPopup(2));
    QCOMPARE(popups.message(), QString("Second"));
    QCOMPARE(popups.buttons(), QStringList({"Yes", "Cancel"}));

    // The click reaches the top popup only; the one below stays open.
    QSignalSpy firstSpy(first, &PopUpForm::closed);
    QVERIFY(popups.pressCancel());
    QCOMPARE(popups.count(), 1);
    QCOMPARE(firstSpy.count(), 0);
    // With the second popup gone, the same driver object now reports the first: it looks up the
    // top popup anew and keeps no old one.
    QCOMPARE(popups.message(), QString("First"));
    QVERIFY(popups.pressOk());
    QVERIFY(popups.waitForNoPopup());
    QCOMPARE(firstSpy.count(), 1);
}

void TestPopUpForm::notificationShowsTitleThenBody()
{
    // Replaces the 24 from init() before the notification is built. All three labels must then
    // report a pixel size of 26, not the configured 22.5.
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 22.5);
    Stage stage;
    QVERIFY(stage.exposed);
    auto* note = new LocalNotificationPopUpForm;
    note->setTitle("Service reminder");
    note->setBody("Your car is due for its 20,000 km service.");
    note->open(stage.layer);
    stage.place(note);
    PopupDriver::settle(&stage.window);

    auto* title = note->child("titleLabel");
    auto* body = note->child("bodyLabel");
    QVERIFY(title && body);
    QCOMPARE(title->property("text").toString(), QString("Service reminder"));
    QCOMPARE(body->property("text").toString(), QString("Your car is due for its 20,000 km service."));
    // The body may start exactly where the title ends, but must not overlap it.
    QVERIFY(title->y() + title->height() <= body->y());
    for (const char* name : {"titleLabel", "bodyLabel", "notificationLabel"})
        QCOMPARE(note->childProperty(name, "font").value<QFont>().pixelSize(), 26);
    QVERIFY(note->height() >= note->child("vGroup")->height());
}

void TestPopUpForm::notificationClosesOnTap()
{
    Stage stage;
    QVERIFY(stage.exposed);
    QPointer<LocalNotificationPopUpForm> note = new LocalNotificationPopUpForm;
    note->setTitle("Title");
    note->setBody("Body");
    QSignalSpy spy(note.data(), &LocalNotificationPopUpForm::closed);
    note->open(stage.layer);
    stage.place(note);
    // A tap beside the notification hits the layer's blocker and changes nothing.
    QTest::mouseClick(&stage.window, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    QVERIFY(note->isOpen());

    // The tap goes to a label inside the notification, so text lying on top must not keep it from
    // closing.
    QVERIFY(PopupDriver::click(note->child("bodyLabel")));
    QCOMPARE(spy.count(), 1);
    // Either state is fine right after the tap: already destroyed, or closed and waiting for
    // destruction.
    QVERIFY(!note || !note->isOpen());
    // If the object still exists, a second close() must be ignored, which the unchanged signal
    // count confirms.
    if (note)
        note->close();
    QCOMPARE(spy.count(), 1);
    QTRY_VERIFY(note.isNull());
}

// Supplies main(), which creates the application object before the test object; windows and timers
// need it.
QTEST_MAIN(TestPopUpForm)
#include "tst_popupform.moc"
