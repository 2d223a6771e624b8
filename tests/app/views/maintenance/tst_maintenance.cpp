// The maintenance booking against the sample server: the whole road from the first step to the thank-you popup
// with the record checked field by field as the server received it, the telephone and mileage rules, the service
// types and the Body Repair row, the date, the server's answers and faults, and the ways back to the first screen.

#include "BookingSteps.h"

#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "app/views/AddNewVehicle.h"
#include "app/views/Maintenance.h"
#include "app/views/MaintenanceDetails.h"
#include "app/views/MaintenanceServices.h"
#include "app/views/MaintenanceServicesInnerClass0.h"
#include "app/views/SelectVehicleView.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/Utils.h"
#include "framework/views/AbstractMainView.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QDate>
#include <QTest>

using qor::beans::AllMaintenanceBean;
using qor::model::DataModel;
using qor::views::AddNewVehicle;
using qor::views::Maintenance;
using qor::views::MaintenanceDetails;
using qor::views::MaintenanceServices;
using qor::views::MaintenanceServicesInnerClass0;
using qor::views::SelectVehicleView;
using runtime::ui::ViewClass;

namespace {

// Key under which the sample server counts, records and scripts the save call. The tests read the
// sent record and set the answers through it, so it has to be the same operation name the date
// screen calls.
const QString kSave = qor::beans::services::kSaveMaintenanceDetailsMobileApp;
// Shown when the save call ends in a fault. The fault scripted in scheduleAnswers carries its own
// text, "Database down", and the customer sees this sentence instead.
const QString kConnectionMessage =
    QStringLiteral("Unable to establish connection with the server, please try again later.");

// Gives back the booking record that travelled as the call's one argument. With no argument or
// more than one the result is a null pointer, so a caller has to check it before reading a field.
QSharedPointer<AllMaintenanceBean> sentBooking(const qor::testsupport::ReceivedCall& call)
{
    return call.arguments.size() == 1 ? runtime::amf::recordOf<AllMaintenanceBean>(call.arguments.at(0))
                                      : QSharedPointer<AllMaintenanceBean>();
}

} // namespace

// Drives the three booking steps through taps and typing, then compares the record held by the
// first step with what the server received. The helpers openMaintenance, toServices and toDetails
// build on one another and leave the screen they name in front; with the first screen beneath, the
// navigator then holds 2, 3 and 4 screens. Each test function and each data row starts from
// screens newly set up by init(), so no test relies on what another one entered.
class MaintenanceTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bookingRoadSendsTheRecord();
    void telephoneLength_data();
    void telephoneLength();
    void mileageAndUnit_data();
    void mileageAndUnit();
    void noVehicleChosenSendsTheButtonText();
    void serviceTypes_data();
    void serviceTypes();
    void bodyRepairStaysChosenOnlyWithPhotos();
    void servicesStartUnselectedOnEachPass();
    void dateStartsTodayAndGoesNoEarlier();
    void scheduleAnswers_data();
    void scheduleAnswers();
    void thanksClosedByBackKeyKeepsTheDateScreen();
    void waysBackReachTheFirstScreen_data();
    void waysBackReachTheFirstScreen();

private:
    Maintenance* openMaintenance();
    // The default number has eight characters, the shortest length from two upwards that the first
    // step accepts, so tests that are not about the telephone pass straight through.
    MaintenanceServices* toServices(const QString& phone = QStringLiteral("98765432"));
    MaintenanceDetails* toDetails();
    // The index counts from 0 in the order of the screen: regular, mechanical, electrical, body
    // repair.
    MaintenanceServicesInnerClass0* serviceRow(int index) const;
    bool tapService(int index);

    // A guarded pointer: it turns null when the view is deleted, so a screen that has been popped
    // and destroyed can't be reached through it by mistake.
    QPointer<Maintenance> m_maintenance;
};

void MaintenanceTest::initTestCase()
{
    // Qt Test calls this once before the first test, so the font size holds for the whole run.
    // init() does not set it again.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 22);
}

void MaintenanceTest::init()
{
    // A failed QVERIFY leaves init() here, before the server pointer is dereferenced in the next
    // statement, and Qt Test then skips the test function.
    QVERIFY(setUpScreens({.demoCustomer = true}));
    maintenancetest::loadCatalogue(*m_server);
}

void MaintenanceTest::cleanup()
{
    // Qt Test runs cleanup after each test function and data row, also when a check in it failed,
    // so the screens of a broken test don't leak into the next one.
    tearDownScreens();
}

// Pushes the first booking step by its class name, as the application does with named views. The
// cast yields null if another class comes up, and the tests then stop at their QVERIFY.
Maintenance* MaintenanceTest::openMaintenance()
{
    m_maintenance = qobject_cast<Maintenance*>(m_h->push(ViewClass::named(QStringLiteral("Maintenance"))));
    m_h->settle();
    return m_maintenance;
}

// Walks from the first screen to the service types with nothing but a telephone number entered.
// Vehicle and mileage stay untouched, so the booking carries the button's prompt as vehicle name
// and a mileage of a blank and the unit.
MaintenanceServices* MaintenanceTest::toServices(const QString& phone)
{
    // The conditions run from left to right and stop at the first failure: typing needs the open
    // screen, and Next must come after the number, because the length is checked at that tap.
    if (!openMaintenance() || !typeIn(m_maintenance, QStringLiteral("numberTextInput"), phone) ||
        !tapIn(m_maintenance, QStringLiteral("next")))
        return nullptr;
    m_h->settle();
    return m_h->activeAs<MaintenanceServices>();
}

// Chooses the first service on the way, since Next refuses to go on while no service type is
// selected. Bookings sent from here therefore have the regular maintenance flag set.
MaintenanceDetails* MaintenanceTest::toDetails()
{
    if (!toServices() || !tapService(0) || !m_h->click(QStringLiteral("next")))
        return nullptr;
    m_h->settle();
    return m_h->activeAs<MaintenanceDetails>();
}

// Looks in the view that is in front now, not in a remembered one. While the body-repair or date
// screen covers the services the result is null, so callers return to the service screen first.
MaintenanceServicesInnerClass0* MaintenanceTest::serviceRow(int index) const
{
    return qobject_cast<MaintenanceServicesInnerClass0*>(
        qor::testsupport::itemNamed(m_h->activeView(), QStringLiteral("serviceRow%1").arg(index)));
}

// Taps the row's own area and not its check box or edit button, which the tests click separately.
// For Body Repair the tap can leave another screen in front, so a true result only says that the
// click was delivered.
bool MaintenanceTest::tapService(int index)
{
    // The rows are looked up and clicked by their place on the screen, so the layout has to be
    // finished first.
    m_h->settle();
    auto* row = serviceRow(index);
    return row && m_h->click(row->child(QStringLiteral("rowArea")));
}

// Follows one booking through every step and enters something different from the default wherever
// it can, so that a field which is lost or swapped on the way shows up in the record checked at
// the end.
void MaintenanceTest::bookingRoadSendsTheRecord()
{
    QVERIFY(openMaintenance());
    QCOMPARE(m_maintenance->title(), QStringLiteral("MAINTENANCE"));
    const auto customer = DataModel::instance().customer();
    // The name field starts with the signed-in customer's given and family name, joined by one
    // blank. The test then types over it, and the typed name is the one expected at the server.
    QCOMPARE(m_maintenance->inputText(QStringLiteral("nameTextInput")),
             customer->givenName() + QLatin1Char(' ') + customer->familyName());
    // Selected stands for kilometres, so a booking that never touches the switch is sent in KM.
    QVERIFY(m_maintenance->toggleSwitch()->isSelected());
    QVERIFY(typeIn(m_maintenance, QStringLiteral("nameTextInput"), QStringLiteral("Dana Demo")));
    QVERIFY(typeIn(m_maintenance, QStringLiteral("numberTextInput"), QStringLiteral("71234567")));
    QVERIFY(typeIn(m_maintenance, QStringLiteral("mileageTextInput"), QStringLiteral("45200")));
    QVERIFY(tapIn(m_maintenance, QStringLiteral("toggleSwitch"))); // to the other side: miles
    QVERIFY(!m_maintenance->toggleSwitch()->isSelected());

    // Step 2: a vehicle of the own list, added on the way.
    QVERIFY(tapIn(m_maintenance, QStringLiteral("selectVehicle")));
    auto* list = m_h->activeAs<SelectVehicleView>();
    QVERIFY(list);
    QCOMPARE(list->booking(), m_maintenance->booking()); // the same record
    // On the vehicle list this is the button that adds a vehicle; it opens the empty form.
    QVERIFY(m_h->click(QStringLiteral("button")));
    auto* form = m_h->activeAs<AddNewVehicle>();
    QVERIFY(form);
    // The type has to come before the brand, because the brand list stays disabled until a type is
    // chosen.
    QVERIFY(maintenancetest::pick(*m_h, form->dropDown(QStringLiteral("vehicleType")), QStringLiteral("CARS")));
    QVERIFY(maintenancetest::pick(*m_h, form->dropDown(QStringLiteral("vehicleBrand")), QStringLiteral("Kestrel")));
    QVERIFY(typeIn(form, QStringLiteral("vehicleModel"), QStringLiteral("K5")));
    QVERIFY(maintenancetest::pick(*m_h, form->dropDown(QStringLiteral("modelYear")), QStringLiteral("2022")));
    QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
    // The form closes after the save has been handled, so the comparison is repeated until the
    // list is in front again. The list is the same object as before, kept beneath the form.
    QTRY_COMPARE(m_h->activeView(), list);
    m_h->settle();
    auto* vehicleRow =
        qobject_cast<runtime::ui::LayoutItem*>(qor::testsupport::itemNamed(list, QStringLiteral("vehicleRow0")));
    QVERIFY(vehicleRow);
    // The tap lands 40 from the row's left edge at half its height, clear of the edit and delete
    // buttons, which would do something else than choose the vehicle.
    QVERIFY(maintenancetest::tapAt(*m_h, vehicleRow, {40, vehicleRow->height() / 2}));
    QTRY_COMPARE(m_h->activeView(), m_maintenance.data());
    m_h->settle();
    // The button takes brand and model without the year, and the same text is later expected as
    // the vehicle name in the sent record.
    QCOMPARE(m_maintenance->child(QStringLiteral("selectVehicle"))->property("text").toString(),
             QStringLiteral("Kestrel K5"));
    QCOMPARE(m_maintenance->vehicleFontSize(), int(velmora::utils::Utils::baseFontSize()) + 1);

    // Step 3: two service types.
    QVERIFY(tapIn(m_maintenance, QStringLiteral("next")));
    auto* services = m_h->activeAs<MaintenanceServices>();
    QVERIFY(services);
    QCOMPARE(services->title(), QStringLiteral("SERVICE TYPE"));
    QCOMPARE(services->booking(), m_maintenance->booking());
    // Rows 1 and 2 are mechanical and electrical maintenance. Leaving out the first and the last
    // row makes a flag shifted by one position visible in the sent record.
    QVERIFY(tapService(1));
    QVERIFY(m_h->click(serviceRow(2)->child(QStringLiteral("checkBox")))); // the box counts as the row
    QVERIFY(serviceRow(2)->isSelected());
    QVERIFY(m_h->click(QStringLiteral("next")));

    // Step 4: date, vehicle request, comment.
    auto* details = m_h->activeAs<MaintenanceDetails>();
    QVERIFY(details);
    QCOMPARE(details->title(), QStringLiteral("SELECT A DATE"));
    // Nine days ahead differs from the preselected day and can cross a month or year end, which
    // makes the three date lists follow together.
    const QDate date = QDate::currentDate().addDays(9);
    details->setSelectedDate(date);
    m_h->settle();
    // The day list counts from 0, so the 15th of a month is entry 14.
    QCOMPARE(details->child(QStringLiteral("day"))->property("currentIndex").toInt(), date.day() - 1);
    QVERIFY(tapIn(details, QStringLiteral("checkBox")));
    QVERIFY(details->requestAVehicle());
    auto* comment = details->childAs<velmora::components::VLTextArea>(QStringLiteral("comment"));
    // The angle brackets check that the comment reaches the server character for character,
    // neither escaped nor read as markup.
    comment->setText(QStringLiteral("Brakes squeak <a little>"));
    QVERIFY(tapIn(details, QStringLiteral("schedule")));

    // The popup appears once the answer has been handled, so by now the call is recorded and can
    // be read without further waiting.
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), MaintenanceDetails::ThanksMessage);
    QCOMPARE(m_h->popups().buttons().size(), 1);
    QCOMPARE(m_server->callCount(kSave), 1);
    const auto call = m_server->lastCall(kSave);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    const auto sent = sentBooking(call);
    QVERIFY(sent);
    QCOMPARE(sent->customerId(), customer->id());
    QCOMPARE(sent->customerName(), QStringLiteral("Dana Demo"));
    QCOMPARE(sent->customerNumber(), QStringLiteral("71234567"));
    // The typed 45200 was grouped when the field was left, and the unit comes from the switch that
    // was tapped over to miles. Both are joined into one text with a blank between them.
    QCOMPARE(sent->mileage(), QStringLiteral("45,200 Miles"));
    QCOMPARE(sent->customerVehicleName(), QStringLiteral("Kestrel K5"));
    QCOMPARE(sent->regularMaintenance(), false);
    QCOMPARE(sent->mechanicalMaintenance(), true);
    QCOMPARE(sent->electricalMaintenance(), true);
    QCOMPARE(sent->bodyRepair(), false);
    // The date travels as text with day before month, two digits each: 5 March 2030 would be
    // 05/03/2030.
    QCOMPARE(sent->preferredDate(), date.toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(sent->requestAVehicle(), true);
    QCOMPARE(sent->comment(), QStringLiteral("Brakes squeak <a little>"));
    // Nothing on this road touches insurance, approval or pictures, so they must arrive in their
    // starting state.
    QVERIFY(sent->insurance().isEmpty());
    QCOMPARE(sent->approval(), false);
    // Sizes can't be negative, so a sum of 0 proves that the four picture lists are empty one by
    // one. Reading the sizes also requires the lists to exist in the received record.
    QCOMPARE(sent->carPictures()->sourceSize() + sent->idPictures()->sourceSize() +
                 sent->insurancePictures()->sourceSize() + sent->drivingLicensePictures()->sourceSize(),
             0);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->popups().pressOk());
    // OK takes away the booking screens together; a navigator length of 1 means only the first
    // screen is left.
    QTRY_COMPARE(m_h->navigator()->length(), 1); // back on the first screen
}

// The rule goes by length: 2 to 7 characters are refused, while 0, 1 and 8 or more pass. The last
// row has twelve characters counting the plus sign, so eight is a lower bound and not an exact
// length.
void MaintenanceTest::telephoneLength_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("refused");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("one character") << "7" << false;
    QTest::newRow("two") << "71" << true;
    QTest::newRow("seven") << "7123456" << true;
    QTest::newRow("eight") << "71234567" << false;
    QTest::newRow("twelve") << "+96171234567" << false;
}

void MaintenanceTest::telephoneLength()
{
    QFETCH(QString, phone);
    QFETCH(bool, refused);

    QVERIFY(openMaintenance());
    // The empty row leaves the field as it opened instead of typing nothing into it.
    if (!phone.isEmpty())
        QVERIFY(typeIn(m_maintenance, QStringLiteral("numberTextInput"), phone));
    QVERIFY(tapIn(m_maintenance, QStringLiteral("next")));
    if (refused) {
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), QStringLiteral("Please enter 8 digits number in phone number."));
        QCOMPARE(m_h->popups().buttons().size(), 1);
        QVERIFY(m_h->popups().pressOk());
        QCOMPARE(m_h->activeView(), m_maintenance.data());
        // A null text differs from an empty one: null means the number was never set on the
        // record, so the refusal happened before anything was copied from the fields.
        QVERIFY(m_maintenance->booking()->customerNumber().isNull()); // nothing written
        return;
    }
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(m_h->activeAs<MaintenanceServices>());
    // The number is stored as typed, plus sign included.
    QCOMPARE(m_maintenance->booking()->customerNumber(), phone);
}

// "shown" is the text after the field has been left, "sent" the text in the booking. The second is
// the first plus a blank and the unit.
void MaintenanceTest::mileageAndUnit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QString>("sent");

    QTest::newRow("seven digits") << "1234567"
                                  << "1,234,567" << false << "1,234,567 KM";
    QTest::newRow("already grouped") << "1,234,567"
                                     << "1,234,567" << false << "1,234,567 KM";
    // Commas are dropped before grouping: 12,34,5 becomes 12345 and then 12,345.
    QTest::newRow("commas misplaced") << "12,34,5"
                                      << "12,345" << true << "12,345 Miles";
    QTest::newRow("three digits") << "950"
                                  << "950" << false << "950 KM";
    // Grouping applies to the whole part alone; the decimals stay behind the point as typed.
    QTest::newRow("a fraction") << "12345.5"
                                << "12,345.5" << false << "12,345.5 KM";
    // Text that is no number is passed on as it stands, and the unit is still added.
    QTest::newRow("not a number stays") << "about 40k"
                                        << "about 40k" << false << "about 40k KM";
    QTest::newRow("empty: blank and unit") << ""
                                           << "" << true << " Miles";
}

void MaintenanceTest::mileageAndUnit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, miles);
    QFETCH(QString, sent);

    QVERIFY(openMaintenance());
    // An empty field has nothing to regroup, so that row goes straight to the switch. Its
    // telephone field stays empty too, which Next accepts.
    if (!typed.isEmpty()) {
        QVERIFY(typeIn(m_maintenance, QStringLiteral("mileageTextInput"), typed));
        // Grouping happens when the field loses the focus, so another field has to be entered
        // before the text is read. The number typed here is also long enough for Next to let the
        // booking through.
        QVERIFY(typeIn(m_maintenance, QStringLiteral("numberTextInput"), QStringLiteral("71234567"))); // leaves it
        QCOMPARE(m_maintenance->inputText(QStringLiteral("mileageTextInput")), shown);
        // Entered and left again: the same text.
        QVERIFY(typeIn(m_maintenance, QStringLiteral("mileageTextInput"), shown));
        // Leaving the field a second time must not change text that is already grouped: 1,234,567
        // stays 1,234,567 and gains no further commas.
        QVERIFY(tapIn(m_maintenance, QStringLiteral("nameTextInput")));
        QCOMPARE(m_maintenance->inputText(QStringLiteral("mileageTextInput")), shown);
    }
    if (miles)
        QVERIFY(tapIn(m_maintenance, QStringLiteral("toggleSwitch")));
    QCOMPARE(m_maintenance->toggleSwitch()->isSelected(), !miles);
    QVERIFY(tapIn(m_maintenance, QStringLiteral("next")));
    QVERIFY(m_h->activeAs<MaintenanceServices>());
    QCOMPARE(m_maintenance->booking()->mileage(), sent);
}

// Choosing a vehicle is optional. Without a choice the button still shows its prompt, and that
// text becomes the vehicle name in the booking; the customer name comes from the prefilled field.
void MaintenanceTest::noVehicleChosenSendsTheButtonText()
{
    QVERIFY(toServices());
    QCOMPARE(m_maintenance->booking()->customerVehicleName(), Maintenance::VehiclePrompt);
    QCOMPARE(m_maintenance->booking()->customerName(), DataModel::instance().customer()->givenName() +
                                                           QLatin1Char(' ') +
                                                           DataModel::instance().customer()->familyName());
}

void MaintenanceTest::serviceTypes_data()
{
    // Taps are row indexes in the order they are made. An empty "flags" list means Next is
    // expected to refuse, so it doubles as the mark for the popup branch.
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<QList<bool>>("flags"); // regular, mechanical, electrical, body repair; empty: refused

    QTest::newRow("none") << QList<int>{} << QList<bool>{};
    QTest::newRow("tapped twice is off again") << QList<int>{0, 0} << QList<bool>{};
    QTest::newRow("regular") << QList<int>{0} << QList<bool>{true, false, false, false};
    // Tapped in reverse order on purpose: the flags follow the row and not the sequence of taps.
    QTest::newRow("mechanical and electrical") << QList<int>{2, 1} << QList<bool>{false, true, true, false};
    QTest::newRow("first three") << QList<int>{0, 1, 2} << QList<bool>{true, true, true, false};
    // Body Repair is left again without a photo, so the row falls back to unselected and Next
    // finds nothing chosen.
    QTest::newRow("body repair without photos") << QList<int>{3} << QList<bool>{};
}

void MaintenanceTest::serviceTypes()
{
    QFETCH(QList<int>, taps);
    QFETCH(QList<bool>, flags);

    auto* services = toServices();
    QVERIFY(services);
    QCOMPARE(services->services()->size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QVariant item = services->services()->at(i);
        // The ids run from 1 while rows count from 0, so row 3, Body Repair, has id 4. They are
        // compared as doubles through the generic field access.
        QCOMPARE(runtime::amf::field(item, QStringLiteral("id")).toDouble(), double(i + 1));
        QCOMPARE(runtime::amf::field(item, QStringLiteral("name")).toString(),
                 MaintenanceServices::serviceNames().at(i));
        // The list item and the text drawn in the row are both checked, since a row could be bound
        // to the wrong item.
        QCOMPARE(serviceRow(i)->child(QStringLiteral("itemName"))->property("text").toString(),
                 MaintenanceServices::serviceNames().at(i));
        QVERIFY(!serviceRow(i)->isSelected());
        QVERIFY(!serviceRow(i)->child(QStringLiteral("editButton"))->isVisible());
    }
    QCOMPARE(serviceRow(0)->fontSize(), int(velmora::utils::Utils::baseFontSize()) + 3);
    for (int index : taps) {
        QVERIFY(tapService(index));
        if (index == 3) { // Body Repair opens the body-repair screens with the booking, and back
            QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("BodyRepairView"));
            // Compares object identity, not content: the body-repair screens must work on this
            // very booking, or photos added there would be missing from the record that is sent.
            QCOMPARE(runtime::amf::objectOf(m_h->activeView()->viewData()),
                     runtime::amf::ObjectPtr(m_maintenance->booking()));
            m_h->pressBackKey();
            QTRY_COMPARE(m_h->activeView(), services);
        }
    }
    QVERIFY(m_h->click(QStringLiteral("next")));
    // After a refusal the service screen must still be in front, so the customer can correct the
    // choice.
    if (flags.isEmpty()) {
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), QStringLiteral("Please select service type."));
        QVERIFY(m_h->popups().pressOk());
        QCOMPARE(m_h->activeView(), services);
        return;
    }
    QVERIFY(m_h->activeAs<MaintenanceDetails>());
    const auto booking = m_maintenance->booking();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QList<bool>{booking->regularMaintenance(), booking->mechanicalMaintenance(),
                          booking->electricalMaintenance(), booking->bodyRepair()}),
             flags);
}

// A tap on Body Repair opens its screens first; whether the row ends up selected is settled on
// return, by the photos in the booking. The test then shows that deselecting the row changes the
// flag but not the photos.
void MaintenanceTest::bodyRepairStaysChosenOnlyWithPhotos()
{
    auto* services = toServices();
    QVERIFY(services);
    const auto booking = m_maintenance->booking();
    QVERIFY(tapService(3));
    QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("BodyRepairView"));
    // Stands in for taking a picture. It has to be in the booking before the back key is pressed,
    // because the row is decided when the service screen comes back. One photo in one of the lists
    // is enough.
    booking->idPictures()->append(runtime::amf::wrap(runtime::amf::ObjectPtr(new qor::beans::PhotoBean)));
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), services);
    m_h->settle();
    QVERIFY(serviceRow(3)->isSelected());
    QVERIFY(serviceRow(3)->child(QStringLiteral("editButton"))->isVisible());
    QVERIFY(!serviceRow(0)->child(QStringLiteral("editButton"))->isVisible());

    // The edit button opens the body-repair screens again without changing the row.
    QVERIFY(m_h->click(serviceRow(3)->child(QStringLiteral("editButton"))));
    QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("BodyRepairView"));
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), services);
    QVERIFY(serviceRow(3)->isSelected());

    // A tap on the chosen row only deselects it; the photos stay with the booking.
    QVERIFY(tapService(3));
    // Deselecting must not open the body-repair screens, unlike the tap that selects.
    QCOMPARE(m_h->activeView(), services);
    QVERIFY(!serviceRow(3)->isSelected());
    QVERIFY(!serviceRow(3)->child(QStringLiteral("editButton"))->isVisible());
    QVERIFY(tapService(0));
    QVERIFY(m_h->click(QStringLiteral("next")));
    auto* details = m_h->activeAs<MaintenanceDetails>();
    QVERIFY(details);
    QVERIFY(tapIn(details, QStringLiteral("schedule")));
    QVERIFY(m_h->popups().waitForPopup());
    const auto sent = sentBooking(m_server->lastCall(kSave));
    QVERIFY(sent);
    // The flag follows the row at the moment Next is tapped, so it is false here even though one
    // photo travels with the same record.
    QCOMPARE(sent->bodyRepair(), false);
    QCOMPARE(sent->regularMaintenance(), true);
    QCOMPARE(sent->idPictures()->sourceSize(), 1);
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_h->navigator()->length(), 1);
}

// Separates the two directions: going back to the service screen finds the old one with its
// selection, while Next on the first step creates a new one with no row selected.
void MaintenanceTest::servicesStartUnselectedOnEachPass()
{
    auto* first = toServices();
    QVERIFY(first);
    QVERIFY(tapService(0));
    QVERIFY(tapService(2));
    QVERIFY(m_h->click(QStringLiteral("next")));
    QVERIFY(m_h->activeAs<MaintenanceDetails>());
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), first);
    QVERIFY(serviceRow(0)->isSelected()); // going back keeps every entry
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), m_maintenance.data());
    QVERIFY(tapIn(m_maintenance, QStringLiteral("next")));
    auto* second = m_h->activeAs<MaintenanceServices>();
    QVERIFY(second);
    // A different object shows that the screen was built anew, not the earlier one shown again.
    QVERIFY(second != first);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!serviceRow(i)->isSelected());
    // The booking outlives the service screens, so it still holds the flag of the first pass
    // although row 0 is now unselected.
    QVERIFY(m_maintenance->booking()->regularMaintenance()); // until Next sets the flags again
}

// Covers the lower limit of the date and the changes made through the month and year lists, whose
// handlers take an index counted from 0.
void MaintenanceTest::dateStartsTodayAndGoesNoEarlier()
{
    auto* details = toDetails();
    QVERIFY(details);
    const QDate today = QDate::currentDate();
    QCOMPARE(details->minimumDate(), today);
    QCOMPARE(details->selectedDate(), today);
    QCOMPARE(details->labelFontSize(), int(velmora::utils::Utils::baseFontSize()) + 3);
    // A date before the minimum is pulled up to today instead of being refused or kept.
    details->setSelectedDate(today.addDays(-1));
    QCOMPARE(details->selectedDate(), today);
    // Outside January, entry 0 means January, which has passed this year: in June it would give a
    // date five months back. The result may be any allowed date, so the check asks just for today
    // or later.
    details->month_changeHandler(today.month() == 1 ? 1 : 0); // a month of next year, or earlier this year
    QCOMPARE(details->selectedDate() >= today, true);
    // Next year's 31 March is far enough from the minimum that the limit does not interfere, and
    // its day does not exist in February.
    details->setSelectedDate(QDate(today.year(), 3, 31).addYears(1));
    details->month_changeHandler(1); // February has fewer days: the last one
    // Day 31 is cut to the month's length, 28 or 29, instead of running over into March. The
    // expected day is computed so that leap years pass too.
    QCOMPARE(details->selectedDate(), QDate(today.year() + 1, 2, QDate(today.year() + 1, 2, 1).daysInMonth()));
    // From February of next year, the first entry of the year list can lead to a February already
    // past, so the limit has to hold here as well.
    details->year_changeHandler(0);
    QVERIFY(details->selectedDate() >= today);
    QCOMPARE(details->dateText(), details->selectedDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Only the text "save" counts as success. Any other text or a number gives the not-sent message,
// and a fault gives the connection message.
void MaintenanceTest::scheduleAnswers_data()
{
    QTest::addColumn<QString>("answer"); // "fault" for a server fault
    QTest::addColumn<QString>("message");

    QTest::newRow("save") << "save" << MaintenanceDetails::ThanksMessage;
    QTest::newRow("another text") << "not saved" << MaintenanceDetails::NotSentMessage;
    QTest::newRow("a number") << "1" << MaintenanceDetails::NotSentMessage;
    QTest::newRow("server fault") << "fault" << kConnectionMessage;
}

void MaintenanceTest::scheduleAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);

    auto* details = toDetails();
    QVERIFY(details);
    // The "save" row scripts nothing and so checks the sample server's own answer. The row "1" is
    // sent as a number, not as text, to cover an answer of another type.
    if (answer == QLatin1String("fault"))
        m_server->scriptFault(kSave, QStringLiteral("Server.Processing"), QStringLiteral("Database down"));
    else if (answer == QLatin1String("1"))
        m_server->scriptResult(kSave, 1);
    else if (answer != QLatin1String("save"))
        m_server->scriptResult(kSave, answer);
    QVERIFY(tapIn(details, QStringLiteral("schedule")));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), message);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Exactly one call, also after a fault: the screen does not repeat the request by itself.
    QCOMPARE(m_server->callCount(kSave), 1);
    QCOMPARE(m_h->activeView(), details);
    // The messages come with different buttons, so the popup is closed with whichever one it
    // offers.
    if (m_h->popups().hasOk())
        QVERIFY(m_h->popups().pressOk());
    else
        QVERIFY(m_h->popups().pressCancel());
    QVERIFY(m_h->popups().waitForNoPopup());
    if (answer == QLatin1String("save")) {
        QTRY_COMPARE(m_h->navigator()->length(), 1);
        return;
    }
    QCOMPARE(m_h->activeView(), details); // the customer stays, with every entry
    // First screen, first step, service types and date screen: nothing was popped.
    QCOMPARE(m_h->navigator()->length(), 4);
}

// The way home hangs on the OK button, not on the popup closing. After the back key the date
// screen is still usable, and a second tap on schedule sends the booking once more, hence two
// calls.
void MaintenanceTest::thanksClosedByBackKeyKeepsTheDateScreen()
{
    auto* details = toDetails();
    QVERIFY(details);
    QVERIFY(tapIn(details, QStringLiteral("schedule")));
    QVERIFY(m_h->popups().waitForPopup());
    m_h->pressBackKey();
    QVERIFY(m_h->popups().waitForNoPopup());
    QCOMPARE(m_h->activeView(), details);
    QVERIFY(tapIn(details, QStringLiteral("schedule")));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_server->callCount(kSave), 2);
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_h->navigator()->length(), 1);
}

// With the login screen beneath, the booking starts at length 3, so stepping back by a single
// screen would leave 2. Expecting 1 in all four rows proves that the login screen is skipped.
void MaintenanceTest::waysBackReachTheFirstScreen_data()
{
    QTest::addColumn<bool>("accountBeneath");
    QTest::addColumn<bool>("backKey");

    QTest::newRow("back key") << false << true;
    QTest::newRow("back key over the login screen") << true << true;
    QTest::newRow("own back button") << false << false;
    QTest::newRow("own back button over the login screen") << true << false;
}

void MaintenanceTest::waysBackReachTheFirstScreen()
{
    QFETCH(bool, accountBeneath);
    QFETCH(bool, backKey);

    if (accountBeneath)
        QVERIFY(m_h->push(ViewClass::named(QStringLiteral("AccountView"))));
    QVERIFY(openMaintenance());
    QCOMPARE(m_maintenance->backPictureName(), QStringLiteral("backbutton"));
    // No key has been pressed here: the flag is true while the first step is in front, false while
    // the vehicle list covers it, true again on return and false after leaving.
    QVERIFY(m_h->application()->backKeyPressed());
    QVERIFY(tapIn(m_maintenance, QStringLiteral("selectVehicle")));
    QVERIFY(!m_h->application()->backKeyPressed()); // later steps go back one screen
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), m_maintenance.data());
    QVERIFY(m_h->application()->backKeyPressed());
    if (backKey)
        m_h->pressBackKey();
    else
        QVERIFY(m_h->click(QStringLiteral("backImage")));
    QTRY_COMPARE(m_h->navigator()->length(), 1);
    QVERIFY(!m_h->application()->backKeyPressed());
}

// The class with Q_OBJECT is defined in this source, so its generated moc code has to be included
// below it.
QTEST_MAIN(MaintenanceTest)
#include "tst_maintenance.moc"
