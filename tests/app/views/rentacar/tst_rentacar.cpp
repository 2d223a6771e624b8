// The rent-a-car screen against the sample server: the date panel and its limits, the date buttons' look, Submit
// waiting for a vehicle, the request road with and without a logged-in customer (a real login through the gate),
// the records sent checked field by field in the server's call log, the gate's one listener that goes with the
// screen, and faults that leave the customer on the form.

#include "app/beans/AllDataBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/RentACarBean.h"
#include "app/model/DataModel.h"
#include "app/views/RentACar.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DateSpinner.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewNavigator.h"
#include "server/FailureRule.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QDate>
#include <QTest>

using qor::model::DataModel;
using qor::testsupport::DeviceFactsScope;
using qor::views::RentACar;
using runtime::ui::ViewClass;
using velmora::components::DateSpinner;
using velmora::components::DropDownButton;
using velmora::components::VLTextArea;
using velmora::components::VLTextInput;
using velmora::events::Broadcaster;
using velmora::events::Event;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

namespace {

const QString kFirstScreen = QStringLiteral("FirstScreen");
const QString kRequest = QStringLiteral("requestARentACarMobileApp");

// Expected dates go through the screen's own formatter and count from today, so the tests keep
// working on any day and do not depend on the spelling of a date.
QString shown(int daysFromToday)
{
    return RentACar::dateFormatter(QDate::currentDate().addDays(daysFromToday));
}

QVariant fieldOf(const QVariant& record, const char* name)
{
    return runtime::amf::field(record, QString::fromLatin1(name));
}

} // namespace

// The helpers below drive the screen in m_rent, so open() has to come first in a test that uses
// them. Qt Test runs init() and cleanup() around each data row, which gives the rows separate
// screens and data.
class RentACarTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void datePanel_data();
    void datePanel();
    void panelHidesSubmitAndHoldsTheScroller();
    void spinnerSteps_data();
    void spinnerSteps();
    void dateButtonLook_data();
    void dateButtonLook();
    void submitWaitsForAVehicle();
    void requestRoad_data();
    void requestRoad();
    void untouchedFormSendsPleaseSelect();
    void gateListensOnceAndGoesWithTheScreen();
    void faultsLeaveTheForm_data();
    void faultsLeaveTheForm();

private:
    RentACar* open();
    DateSpinner* spinner() const { return m_rent->spinnerDate(); }
    bool chooseVehicle(const QString& name);
    // Opens the panel for "from" or "to", steps the spinner by `days` and confirms (or cancels).
    bool pickDate(const QString& button, int days, bool confirm = true);
    bool fillForm();
    bool logInThroughTheGate();

    // A guarded pointer: it turns null when the navigator destroys the screen, which
    // gateListensOnceAndGoesWithTheScreen() uses to see that the screen is really gone.
    QPointer<RentACar> m_rent;
};

void RentACarTest::init()
{
    QVERIFY(setUpScreens());
    // Encoding and decoding makes a deep copy of the server's catalogue, so what the screen does
    // to its records does not reach the objects in the server's store.
    const auto copy = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    QVERIFY(!copy.hasError());
    DataModel::instance().setDataList(runtime::amf::objectOf(copy.value));
    QVERIFY(DataModel::instance().rentalCars());
}

void RentACarTest::cleanup()
{
    tearDownScreens();
    // dateButtonLook() runs with made-up device facts; the tablet answer formed under them must
    // not carry over to the next test.
    ApplicationManager::resetTabletTest();
}

RentACar* RentACarTest::open()
{
    // The cast gives null when another view was pushed, which is why tests wrap the call in
    // QVERIFY. Settling lets the layout finish before anything is tapped or measured.
    m_rent = qobject_cast<RentACar*>(m_h->push(ViewClass::named(QStringLiteral("RentACar"))));
    m_h->settle();
    return m_rent;
}

bool RentACarTest::chooseVehicle(const QString& name)
{
    // Sets the selection on the drop-down directly, without opening its list. The first car with
    // the name is taken; an unknown name changes nothing and gives false, so a changed sample
    // shows up at once.
    auto* vehicle = m_rent->childAs<DropDownButton>(QStringLiteral("vehicle"));
    for (const QVariant& car : vehicle->dataProvider()->source()) {
        if (fieldOf(car, "name").toString() == name) {
            vehicle->setSelectedItem(car);
            return true;
        }
    }
    return false;
}

bool RentACarTest::pickDate(const QString& button, int days, bool confirm)
{
    if (!tapIn(m_rent, button == RentACar::From ? QStringLiteral("fromDate") : QStringLiteral("toDate")))
        return false;
    // Both buttons share one panel and one spinner, so it matters that the panel was opened for
    // the right button: confirming would otherwise set the other date.
    if (!m_rent->panelOpen() || m_rent->buttonLabelSelected() != button)
        return false;
    // The days count from where the spinner opens, not from today. That is today for a first
    // opening, or the "from" date for a "to" not yet chosen.
    spinner()->stepDay(days);
    return tapIn(m_rent, confirm ? QStringLiteral("confirm") : QStringLiteral("cancel")) && !m_rent->panelOpen();
}

bool RentACarTest::fillForm()
{
    // The order decides the dates. "From" moves 3 days from today; "to" then opens on that date
    // and moves 4 more, giving day 7, the shown(7) that the tests expect.
    if (!chooseVehicle(QStringLiteral("Kestrel K5 2.0 Sport")) || !pickDate(RentACar::From, 3) ||
        !pickDate(RentACar::To, 4))
        return false;
    if (!typeIn(m_rent, "pickUpLocation", "Beirut airport") || !typeIn(m_rent, "dropOffLocation", "Jounieh"))
        return false;
    // The markup characters are there to prove that the comment reaches the server as typed,
    // neither escaped nor stripped.
    m_rent->childAs<VLTextArea>("comment")->setText(QStringLiteral("Child seat, please <b>&</b>"));
    return true;
}

bool RentACarTest::logInThroughTheGate()
{
    // The gate pushes the account view, so its arrival is awaited before its fields are touched.
    if (!QTest::qWaitFor([this] { return m_h->activeView()->viewClassName() == QLatin1String("AccountView"); }))
        return false;
    auto* account = m_h->activeView();
    // The account view must have been handed the very event name that the rent-a-car screen
    // listens for; another value would mean that it was opened for some other purpose.
    if (account->viewData().toString() != RentACar::LoginEvent)
        return false;
    if (!typeIn(account, "email", m_server->demoEmail()) || !typeIn(account, "password", m_server->demoPassword()))
        return false;
    // Success means that the same screen object is active again, not merely another RentACar view.
    // The ten seconds leave time for the login call to the server.
    return tapIn(account, "loginButton") &&
           QTest::qWaitFor([this] { return m_h->activeView() == m_rent.data(); }, 10000);
}

// ---- the date panel

void RentACarTest::datePanel_data()
{
    // Steps: "from" or "to" with a number of days to step the spinner from where it opens, then confirm
    // ("+"), or cancel ("-"). Dates as days from today; "none": the button still shows "Please Select".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("fromShown");
    QTest::addColumn<QString>("toShown");
    QTest::addColumn<int>("lastOpenedAt");    // the spinner's date at the last opening, days from today
    QTest::addColumn<QString>("lastMinimum"); // its earliest date then: days from today, or "none"

    // Five steps back from today stop at the limit, so the date stays at 0 and the button shows
    // today.
    QTest::newRow("from: never before today") << QStringList{"from -5 +"} << "0"
                                              << "none" << 0 << "0";
    QTest::newRow("from: a later day") << QStringList{"from 9 +"} << "9"
                                       << "none" << 0 << "0";
    // With no "from" date the "to" spinner has no limit, and a date four days ago is accepted.
    QTest::newRow("to without from: any day") << QStringList{"to -4 +"} << "none"
                                              << "-4" << 0 << "none";
    // "To" opens on day 6 with day 6 as its limit, so ten steps back change nothing and both
    // buttons show day 6.
    QTest::newRow("to after from: not before it") << QStringList{"from 6 +", "to -10 +"} << "6"
                                                  << "6" << 6 << "6";
    QTest::newRow("to after from: later") << QStringList{"from 2 +", "to 5 +"} << "2"
                                          << "7" << 2 << "2";
    QTest::newRow("reopened from starts on its date") << QStringList{"from 10 +", "to 5 +", "from 0 +"} << "10"
                                                      << "15" << 10 << "0";
    // The dates go "from" 1, "to" 1 + 3 = 4, "from" 1 + 6 = 7. Reopened, "to" has 4 but its limit
    // is now 7, so the spinner opens at 7. The cancel leaves the button at 4.
    QTest::newRow("reopened to starts on its date") << QStringList{"from 1 +", "to 3 +", "from 6 +", "to 0 -"} << "7"
                                                    << "4" << 7 << "7";
    // The first opening of "from" has no date of its own and starts where the spinner was left, on
    // day 2; six steps make 8. "To" stays on 2 although it now lies before "from": the limit works
    // on the spinner, not on a confirmed date.
    QTest::newRow("a later from leaves the to date") << QStringList{"to 2 +", "from 6 +"} << "8"
                                                     << "2" << 2 << "0";
    // Cancel drops the date but does not move the spinner back, so "to" opens on day 4, where the
    // cancelled "from" left it. It has no limit because no "from" was confirmed.
    QTest::newRow("cancel changes nothing") << QStringList{"from 4 -", "to 3 -"} << "none"
                                            << "none" << 4 << "none";
    QTest::newRow("cancel keeps the confirmed date") << QStringList{"from 4 +", "from 3 -"} << "4"
                                                     << "none" << 4 << "0";
}

void RentACarTest::datePanel()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, fromShown);
    QFETCH(QString, toShown);
    QFETCH(int, lastOpenedAt);
    QFETCH(QString, lastMinimum);
    QVERIFY(open());
    QDate openedAt;
    QDate minimum;
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const bool from = parts.at(0) == RentACar::From;
        QVERIFY(tapIn(m_rent, from ? "fromDate" : "toDate"));
        QVERIFY(m_rent->panelOpen());
        // Read before stepping, as the opening state is what is wanted. Later steps overwrite both
        // values, so the comparisons at the end concern the last opening.
        openedAt = spinner()->selectedDate();
        minimum = spinner()->minDate();
        const int days = parts.at(1).toInt();
        // Step one day at a time, as the arrows do.
        for (int i = 0; i < qAbs(days); ++i)
            spinner()->stepDay(days > 0 ? 1 : -1);
        // An invalid minimum stands for no limit, and then there is nothing to keep to.
        if (minimum.isValid())
            QVERIFY(spinner()->selectedDate() >= minimum);
        QVERIFY(tapIn(m_rent, parts.at(2) == QLatin1String("+") ? "confirm" : "cancel"));
        QVERIFY(!m_rent->panelOpen());
    }
    // Turns a cell of the data table into the button's text: "none" is the prompt, a number is a
    // date counted from today.
    const auto expected = [](const QString& days) {
        return days == QLatin1String("none") ? RentACar::PleaseSelect : shown(days.toInt());
    };
    QCOMPARE(m_rent->fromDateText(), expected(fromShown));
    QCOMPARE(m_rent->toDateText(), expected(toShown));
    // The buttons are checked besides the screen's own properties, so a broken binding between the
    // two is noticed.
    QCOMPARE(m_rent->childProperty("fromDate", "text").toString(), expected(fromShown));
    QCOMPARE(m_rent->childProperty("toDate", "text").toString(), expected(toShown));
    QCOMPARE(openedAt, QDate::currentDate().addDays(lastOpenedAt));
    QCOMPARE(minimum,
             lastMinimum == QLatin1String("none") ? QDate() : QDate::currentDate().addDays(lastMinimum.toInt()));
}

void RentACarTest::panelHidesSubmitAndHoldsTheScroller()
{
    QVERIFY(open());
    QVERIFY(chooseVehicle(QStringLiteral("Velar Sprint 1.6 Comfort")));
    auto* panel = m_rent->child("spinnerDateVgroup");
    QVERIFY(!panel->isVisible());
    QVERIFY(m_rent->child("submit")->isVisible());
    // Measured while the panel is closed, as the reference for the shrunken page below.
    const qreal pageHeight = m_rent->child("scroll")->height();
    // "To" is used because it has no earliest date while "from" is unset. Under the limit of
    // "from", which is today, the month-down tap below would be held back.
    QVERIFY(tapIn(m_rent, "toDate"));
    m_h->settle();
    QVERIFY(panel->isVisible());
    QVERIFY(!m_rent->child("submit")->isVisible());
    QVERIFY(!m_rent->child("scroll")->isEnabled());
    QVERIFY(m_rent->child("scroll")->height() < pageHeight); // the panel takes its place below the page
    // The arrows step the spinner.
    const QDate before = spinner()->selectedDate();
    QVERIFY(m_h->click(spinner()->child("dayUp")));
    QCOMPARE(spinner()->selectedDate(), before.addDays(1));
    QVERIFY(m_h->click(spinner()->child("monthDown")));
    // Only the month is compared, because going back a month may shorten the day: from 31 March it
    // lands on the last day of February.
    QCOMPARE(spinner()->selectedDate().month(), before.addDays(1).addMonths(-1).month());
    QVERIFY(tapIn(m_rent, "confirm"));
    m_h->settle();
    QVERIFY(!panel->isVisible());
    QVERIFY(m_rent->child("submit")->isVisible());
    QVERIFY(m_rent->child("scroll")->isEnabled());
}

void RentACarTest::spinnerSteps_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("expected");
    const QDate none;
    QTest::newRow("day over a month's end") << QDate(2031, 1, 31) << "day" << 1 << none << QDate(2031, 2, 1);
    // February has no 31st, so the day is cut to the month's last one, 28 in 2031, and does not
    // run over into March.
    QTest::newRow("month from the 31st") << QDate(2031, 1, 31) << "month" << 1 << none << QDate(2031, 2, 28);
    QTest::newRow("month into a leap February") << QDate(2032, 1, 30) << "month" << 1 << none << QDate(2032, 2, 29);
    QTest::newRow("year from a leap day") << QDate(2032, 2, 29) << "year" << 1 << none << QDate(2033, 2, 28);
    QTest::newRow("month back over a year") << QDate(2031, 1, 15) << "month" << -1 << none << QDate(2030, 12, 15);
    QTest::newRow("day down to the limit")
        << QDate(2031, 5, 10) << "day" << -3 << QDate(2031, 5, 9) << QDate(2031, 5, 9);
    // One year back would be 10 May 2030, before the limit, so the spinner stops on the limit
    // itself, 1 January 2031, and does not refuse the step.
    QTest::newRow("year down to the limit")
        << QDate(2031, 5, 10) << "year" << -1 << QDate(2031, 1, 1) << QDate(2031, 1, 1);
    // With 0 steps it is setting the limit that moves the date: 10 May lies before 1 June and is
    // lifted to it.
    QTest::newRow("a later limit moves the date")
        << QDate(2031, 5, 10) << "day" << 0 << QDate(2031, 6, 1) << QDate(2031, 6, 1);
}

void RentACarTest::spinnerSteps()
{
    QFETCH(QDate, start);
    QFETCH(QString, column);
    QFETCH(int, steps);
    QFETCH(QDate, minimum);
    QFETCH(QDate, expected);
    // A spinner on its own, without screen or panel, so the results rest on its date arithmetic
    // alone.
    DateSpinner spinner;
    spinner.setSelectedDate(start);
    // Set after the start date, so that a limit later than the start has a date to move. A null
    // QDate means no limit.
    spinner.setMinDate(minimum);
    if (column == QLatin1String("day"))
        spinner.stepDay(steps);
    else if (column == QLatin1String("month"))
        spinner.stepMonth(steps);
    else
        spinner.stepYear(steps);
    QCOMPARE(spinner.selectedDate(), expected);
    // The C locale gives English month names, whatever the language of the machine that runs the
    // test.
    QCOMPARE(spinner.monthText(), QLocale::c().monthName(expected.month()));
}

void RentACarTest::dateButtonLook_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::newRow("phone") << false;
    QTest::newRow("tablet") << true;
}

void RentACarTest::dateButtonLook()
{
    QFETCH(bool, tablet);
    // By these facts the tablet measures 8 by 5 inches (1280 / 160, 800 / 160) and the phone 2 by
    // about 3.3 inches.
    DeviceFactsScope facts(tablet ? DeviceFactsScope::android(1280, 800, 160)
                                  : DeviceFactsScope::android(480, 800, 240));
    // The tablet answer has to be formed anew after the facts change, and before the screen opens
    // and picks its font sizes.
    ApplicationManager::resetTabletTest();
    QCOMPARE(ApplicationManager::tablet(), tablet);
    QVERIFY(open());
    const int base = velmora::utils::Utils::incrementFontSize(0);
    QVERIFY(m_rent->fromDateItalic());
    QCOMPARE(m_rent->fromDateFontSize(), base);
    QVERIFY(pickDate(RentACar::From, 1));
    QVERIFY(!m_rent->fromDateItalic());
    QVERIFY(!m_rent->childProperty("fromDate", "font").value<QFont>().italic());
    // A confirmed date drops the italics on both kinds of device, but only a tablet also enlarges
    // it, by 5 over the base size.
    QCOMPARE(m_rent->fromDateFontSize(), tablet ? base + 5 : base);
    QCOMPARE(m_rent->childProperty("fromDate", "font").value<QFont>().pixelSize(), m_rent->fromDateFontSize());
    QVERIFY(m_rent->toDateItalic()); // the other button keeps its prompt look
    QCOMPARE(m_rent->toDateFontSize(), base);
}

// ---- sending

void RentACarTest::submitWaitsForAVehicle()
{
    QVERIFY(open());
    QVERIFY(pickDate(RentACar::From, 1));
    QVERIFY(!m_rent->submitEnabled());
    QVERIFY(!m_rent->child("submit")->isEnabled());
    // No vehicle, no request: this covers the building of the request, and the call below covers
    // the handler, neither of which may rely on the disabled button.
    QVERIFY(!m_rent->request());
    m_rent->submit_clickHandler(); // even a tap that reached the button
    // Gives a popup or a pushed view time to appear, since the checks that follow prove an
    // absence.
    QTest::qWait(100);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "RentACar"}));
    // A listener here would mean that the handler had reached the login gate in spite of the empty
    // vehicle.
    QCOMPARE(Broadcaster::instance().listenerCount(RentACar::LoginEvent), 0);
    QVERIFY(chooseVehicle(QStringLiteral("Aurion City 1.6 Comfort")));
    QVERIFY(m_rent->submitEnabled());
    QVERIFY(m_rent->child("submit")->isEnabled());
}

void RentACarTest::requestRoad_data()
{
    QTest::addColumn<bool>("loggedIn"); // else the login gate, with a real login
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QVariant>("answer"); // invalid: the server's own ("1")
    QTest::addColumn<bool>("thanked");

    QTest::newRow("customer, OK, answer \"1\"") << true << true << QVariant() << true;
    QTest::newRow("customer, OK, answer 1") << true << true << QVariant(1) << true;
    // The number may arrive as an integer, a double or a string; all three forms of 1 count as
    // accepted.
    QTest::newRow("customer, OK, answer 1.0") << true << true << QVariant(1.0) << true;
    QTest::newRow("customer, OK, answer \"0\"") << true << true << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("customer, OK, answer \"save\"") << true << true << QVariant(QStringLiteral("save")) << false;
    // True converts to 1 in a loose comparison, yet it must not be taken for the accepting answer.
    QTest::newRow("customer, OK, answer true") << true << true << QVariant(true) << false;
    // The AMF null is a valid QVariant, unlike the empty QVariant() of the other rows, so it is
    // really scripted as the server's answer and must not bring the thanks.
    QTest::newRow("customer, OK, null answer") << true << true << runtime::amf::null() << false;
    QTest::newRow("customer, Cancel") << true << false << QVariant() << false;
    QTest::newRow("login gate, OK") << false << true << QVariant() << true;
    QTest::newRow("login gate, OK, answer \"0\"") << false << true << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("login gate, Cancel") << false << false << QVariant() << false;
}

void RentACarTest::requestRoad()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, confirm);
    QFETCH(QVariant, answer);
    QFETCH(bool, thanked);
    // Scripted before the form is sent; without a script the sample server gives its own answer.
    if (answer.isValid())
        m_server->scriptResult(kRequest, answer);
    if (loggedIn)
        logInDemo(false);
    QVERIFY(open());
    QVERIFY(fillForm());
    QVERIFY(tapIn(m_rent, "submit"));
    if (!loggedIn) {
        // The listener is added when Submit meets a customer who is not logged in, and the login
        // event removes it again. One left behind could ask the question a second time at a later
        // login.
        QCOMPARE(Broadcaster::instance().listenerCount(RentACar::LoginEvent), 1);
        QVERIFY(logInThroughTheGate());
        QCOMPARE(Broadcaster::instance().listenerCount(RentACar::LoginEvent), 0);
        // The form as it was before the login.
        QCOMPARE(m_rent->fromDateText(), shown(3));
        QCOMPARE(m_rent->childAs<VLTextInput>("pickUpLocation")->text(), QStringLiteral("Beirut airport"));
    }
    QVERIFY(m_h->popups().waitForPopup());
    // After the gate the question has its own wording, which tells the two roads apart. The
    // customer must confirm on both; a login alone sends nothing.
    QCOMPARE(m_h->popups().message(), loggedIn ? RentACar::ConfirmQuestion : RentACar::ConfirmAfterLoginQuestion);
    QCOMPARE(m_h->popups().buttons(), (QStringList{"OK", "Cancel"}));
    if (!confirm) {
        QVERIFY(m_h->popups().pressCancel());
        // Time for an unwanted call to reach the server before its absence is checked.
        QTest::qWait(200);
        QCOMPARE(m_server->callCount(kRequest), 0);
        QCOMPARE(m_h->popups().count(), 0);
        QCOMPARE(m_h->activeView(), m_rent.data());
        return;
    }
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_server->callCount(kRequest), 1);
    const auto call = m_server->lastCall(kRequest);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.arguments.size(), 2);
    const auto demo = m_server->store().demoCustomer();
    const QVariant customer = call.arguments.at(0);
    // The argument must arrive as a typed record, not as an anonymous object with the same fields.
    QVERIFY(runtime::amf::recordOf<qor::beans::CustomerDataBean>(customer));
    QCOMPARE(fieldOf(customer, "id").toDouble(), demo->id());
    QCOMPARE(fieldOf(customer, "email").toString(), demo->email());
    // The full name is put together from given and family name with one space between them.
    const QString fullName = demo->givenName() + QLatin1Char(' ') + demo->familyName();
    QCOMPARE(fieldOf(customer, "fullName").toString(), fullName);
    // The name is also found on the customer in DataModel, so sending fills in the shared record
    // and not a copy made for the call.
    QCOMPARE(DataModel::instance().customer()->fullName(), fullName); // the shared record itself
    const QVariant request = call.arguments.at(1);
    QVERIFY(runtime::amf::recordOf<qor::beans::RentACarBean>(request));
    QCOMPARE(fieldOf(request, "carSelected").toString(), QStringLiteral("Kestrel K5 2.0 Sport"));
    QCOMPARE(fieldOf(request, "fromDate").toString(), shown(3));
    // "To" was stepped by 4 from the "from" date on day 3, hence day 7.
    QCOMPARE(fieldOf(request, "toDate").toString(), shown(7));
    QCOMPARE(fieldOf(request, "comment").toString(), QStringLiteral("Child seat, please <b>&</b>"));
    QCOMPARE(fieldOf(request, "pickUpLocation").toString(), QStringLiteral("Beirut airport"));
    QCOMPARE(fieldOf(request, "dropOffLocation").toString(), QStringLiteral("Jounieh"));

    QVERIFY(m_h->popups().waitForPopup());
    // By the time the answer's popup is up, the busy indicator must have gone, or it would cover
    // the form afterwards.
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    if (thanked) {
        QCOMPARE(m_h->popups().message(), RentACar::ThanksMessage);
        QVERIFY(m_h->popups().pressOk());
        // Closing the thanks leaves the form; the navigator is back at the first screen alone.
        QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
        return;
    }
    QCOMPARE(m_h->popups().message(), RentACar::NotTakenMessage);
    QVERIFY(m_h->popups().pressOk());
    QVERIFY(m_h->popups().waitForNoPopup());
    // A refusal is no fault: the server answered, but the customer stays on the filled form and
    // can send it again.
    QCOMPARE(m_h->activeView(), m_rent.data());
    QCOMPARE(m_rent->toDateText(), shown(7));
    QCOMPARE(m_rent->childAs<VLTextInput>("dropOffLocation")->text(), QStringLiteral("Jounieh"));
}

void RentACarTest::untouchedFormSendsPleaseSelect()
{
    logInDemo(false);
    QVERIFY(open());
    QVERIFY(chooseVehicle(QStringLiteral("Velar Sprint 1.6 Comfort")));
    QVERIFY(tapIn(m_rent, "submit"));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_server->callCount(kRequest), 1);
    const QVariant request = m_server->lastCall(kRequest).arguments.value(1);
    QCOMPARE(fieldOf(request, "carSelected").toString(), QStringLiteral("Velar Sprint 1.6 Comfort"));
    // A date never chosen is sent as the button's prompt text, not as an empty string or a null.
    QCOMPARE(fieldOf(request, "fromDate").toString(), RentACar::PleaseSelect);
    QCOMPARE(fieldOf(request, "toDate").toString(), RentACar::PleaseSelect);
    for (const char* text : {"comment", "pickUpLocation", "dropOffLocation"}) {
        // The type is checked as well, because a null or absent value would also turn into an
        // empty string in the next line.
        QCOMPARE(fieldOf(request, text).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(fieldOf(request, text).toString(), QString());
    }
}

void RentACarTest::gateListensOnceAndGoesWithTheScreen()
{
    // Passing the gate twice without logging in keeps one listener; leaving the screen removes it at once, and a
    // later login event reaches nobody.
    QVERIFY(open());
    QVERIFY(chooseVehicle(QStringLiteral("Velar Sprint 1.6 Comfort")));
    for (int round = 0; round < 2; ++round) {
        QVERIFY(tapIn(m_rent, "submit"));
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
        // Back without logging in: the listener stays, since the customer may yet log in while the
        // form is open. The second round must not add another.
        m_h->pressBackKey();
        QTRY_COMPARE(m_h->activeView(), m_rent.data());
        QCOMPARE(Broadcaster::instance().listenerCount(RentACar::LoginEvent), 1);
    }
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    QCOMPARE(Broadcaster::instance().listenerCount(RentACar::LoginEvent), 0);
    // With a customer in place, a listener that had outlived the screen would have all it needs to
    // ask its question, so the empty popup count below means something.
    DataModel::instance().setCustomer(m_server->store().demoCustomer());
    Broadcaster::broadcastEvent(Event(RentACar::LoginEvent), false);
    QTest::qWait(100);
    QCOMPARE(m_h->popups().count(), 0);
    // Polled, because the navigator may destroy the view some time after taking it off the stack.
    QTRY_VERIFY(m_rent.isNull());
}

void RentACarTest::faultsLeaveTheForm_data()
{
    QTest::addColumn<QString>("rule");
    // The parts of the rule are the operation, the kind of failure and how many calls it strikes.
    // With 1 the first request fails and the second gets through.
    QTest::newRow("fault") << "requestARentACarMobileApp:fault:1";
    QTest::newRow("http 500") << "requestARentACarMobileApp:http500:1";
    QTest::newRow("garbage") << "requestARentACarMobileApp:garbage:1";
}

void RentACarTest::faultsLeaveTheForm()
{
    QFETCH(QString, rule);
    // Parsed and checked first, so a misspelt rule ends the test here and does not pass for a
    // server that works.
    const auto parsed = qor::server::parseFailureRule(rule);
    QVERIFY2(!parsed.hasError(), qPrintable(parsed.errorString()));
    qor::server::applyFailure(m_server->server(), parsed.rule);
    logInDemo(false);
    QVERIFY(open());
    QVERIFY(fillForm());
    QVERIFY(tapIn(m_rent, "submit"));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QVERIFY(m_h->popups().waitForPopup());
    // All three failures bring the same message, from the services model and not from the screen:
    // the request never got an answer that the screen could judge.
    QCOMPARE(m_h->popups().message(), ServicesModel::ConnectedMessage);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Cancel closes the message without a further call; the repeat below comes from a new Submit,
    // which the count of two calls confirms.
    QVERIFY(m_h->popups().pressCancel());
    QVERIFY(m_h->popups().waitForNoPopup());
    QCOMPARE(m_h->activeView(), m_rent.data());
    QCOMPARE(m_rent->fromDateText(), shown(3));
    QCOMPARE(m_rent->childAs<VLTextInput>("pickUpLocation")->text(), QStringLiteral("Beirut airport"));
    // Sending again sends the same request, and the server takes it this time.
    QVERIFY(tapIn(m_rent, "submit"));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), RentACar::ThanksMessage);
    const auto calls = m_server->callsTo(kRequest);
    // The failed call is in the log too, so its arguments can be set against those of the second.
    QCOMPARE(calls.size(), 2);
    for (const char* field : {"carSelected", "fromDate", "toDate", "comment", "pickUpLocation", "dropOffLocation"})
        QCOMPARE(fieldOf(calls.at(1).arguments.at(1), field), fieldOf(calls.at(0).arguments.at(1), field));
}

// The class with Q_OBJECT is declared in this source and not in a header, so its generated moc
// code has to be included at the end.
QTEST_MAIN(RentACarTest)
#include "tst_rentacar.moc"
