// The inspection-fee lookup and its details against the sample server: the model years, Submit waiting for the
// five choices, the lookup sent field by field, the month and fee texts, every answer that ends in the rejection
// popup (and the form found as it was), the e-mail check before the reminder, the reminder sent field by field
// with its two endings, and faults that leave the customer on the screen.

#include "app/beans/AllDataBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/Mechanique.h"
#include "app/views/MechaniqueDetails.h"
#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/EmailValidator.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewNavigator.h"
#include "server/FailureRule.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ServerScreenFixture.h"

#include <QAbstractAnimation>
#include <QDate>
#include <QLocale>
#include <QPropertyAnimation>
#include <QTest>

using qor::model::DataModel;
using qor::testsupport::plain;
using qor::views::Mechanique;
using qor::views::MechaniqueDetails;
using runtime::ui::ViewClass;
using velmora::components::DropDownButton;
using velmora::components::VLTextInput;
using velmora::model::ServicesModel;
using velmora::renderers::ButtonItemRenderer;
using velmora::utils::EmailValidator;

namespace {

// Drives the inspection-fee form and its details view through real screens against an in-process
// sample server. A typical test opens the form, fills in its choices, submits, and then compares
// three things: what the screen shows, which call and arguments the server recorded, and which
// views are on the navigator's stack. The server gives its own answer unless a test first scripts
// a result, a delay or a failure, so that step has to come before the request it affects. The form
// in m_form, the fixture's server and screen harness, and the DataModel singleton are the state
// the steps share.
const QString kFirstScreen = QStringLiteral("FirstScreen");
// The server counts, scripts and delays calls under these names. The fault test also uses the
// first one as a prefix to tell lookup rows from reminder rows, so a change here must be matched
// in the rule texts of its data rows.
const QString kGetInfo = QStringLiteral("getMecaniqueInfo");
const QString kRegister = QStringLiteral("registerMecaniqueReminder");

// The choice a value picks in a list of the form: the entry whose field has that value.
QVariant entryWith(const DropDownButton* choice, const QString& field, const QVariant& value)
{
    // Linear search that returns the first match. The comparison is between QVariants, which
    // compare numbers by value, so the key 2019 finds a year whether the entry holds it as an
    // integer or as a real.
    for (const QVariant& item : choice->dataProvider()->source()) {
        if (runtime::amf::field(item, field) == value)
            return item;
    }
    // An invalid QVariant stands for "no such entry". A sample brand or code renamed in the
    // catalogue therefore shows up later, as a Submit that stays disabled or a wrong argument, not
    // as a failure here.
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every data row, and a
// slot ending in _data supplies the rows for the slot of the same name without that ending. The
// helpers below are private but not slots, so they are not run as tests. QObject has to stay the
// first base class, because moc requires it under multiple inheritance.
class MechaniqueTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modelYears_data();
    void modelYears();
    void submitWaitsForAllChoices_data();
    void submitWaitsForAllChoices();
    void lookupByTaps();
    void monthAndFeeTexts_data();
    void monthAndFeeTexts();
    void rejections_data();
    void rejections();
    void rejectionClosedByBackKeyStays();
    void customerEmailFilledIn_data();
    void customerEmailFilledIn();
    void emailValidator_data();
    void emailValidator();
    void reminder_data();
    void reminder();
    void faultsLeaveTheCustomerOnTheScreen_data();
    void faultsLeaveTheCustomerOnTheScreen();
    void lookupAnsweredAfterLeaving();
    void denseScreenSizes_data();
    void denseScreenSizes();

private:
    void loadCatalogue();
    Mechanique* openForm();
    DropDownButton* choice(const QString& name) const;
    // Chooses every entry of the form without the menu: brand, code, type, year, power.
    void chooseAll(const QString& plate);
    MechaniqueDetails* submit();
    bool menuSettled() const;
    bool pickByTap(const QString& control, const QString& label);

    // A guarded pointer, so it turns null if the navigator destroys the form. choice() relies on
    // that to return null instead of reading a dead view.
    QPointer<Mechanique> m_form;
};

void MechaniqueTest::initTestCase()
{
    // The expected fees, such as "LBP 150,000", use a comma between thousands. Without a fixed
    // default locale the result would depend on the machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the fee text's conventions
}

void MechaniqueTest::init()
{
    // A check that fails in init keeps Qt Test from running the test function for that row, so no
    // test body starts with half-built screens or without a catalogue.
    QVERIFY(setUpScreens());
    loadCatalogue();
}

void MechaniqueTest::cleanup()
{
    tearDownScreens();
}

// Encoding and decoding builds new objects, so the form works on a copy and not on the objects in
// the server's store. It also gives each value the type the codec delivers, which the form has to
// cope with in real use.
void MechaniqueTest::loadCatalogue()
{
    // The catalogue as the app reads it back from the server's answer.
    const auto copy = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    // A failing QVERIFY returns from this helper only, not from its caller. It still marks the row
    // as failed, and because init is the caller, the test function is then skipped.
    QVERIFY(!copy.hasError());
    DataModel::instance().setDataList(runtime::amf::objectOf(copy.value));
    QVERIFY(DataModel::instance().mechaniqueList());
}

// Pushes the view by its class name, as navigation does, and returns null when the resulting view
// is not a Mechanique. Tests wrap the call in QVERIFY because the later helpers depend on m_form.
Mechanique* MechaniqueTest::openForm()
{
    m_form = qobject_cast<Mechanique*>(m_h->push(ViewClass::named(QStringLiteral("Mechanique"))));
    m_h->settle();
    return m_form;
}

DropDownButton* MechaniqueTest::choice(const QString& name) const
{
    return m_form ? m_form->childAs<DropDownButton>(name) : nullptr;
}

// Needs an open form, since the drop-downs are used without null checks. Brand, code and year are
// found by name, type and power by urlCode, and those are the values the server later receives:
// with plate "70043" the lookup arguments are Kestrel, 70043, M, PRV, 2019, P20.
void MechaniqueTest::chooseAll(const QString& plate)
{
    choice("vehicleBrand")->setSelectedItem(entryWith(choice("vehicleBrand"), "name", "Kestrel"));
    choice("code")->setSelectedItem(entryWith(choice("code"), "name", "M"));
    choice("vehicleType")->setSelectedItem(entryWith(choice("vehicleType"), "urlCode", "PRV"));
    choice("modelYear")->setSelectedItem(entryWith(choice("modelYear"), "name", 2019));
    choice("enginePower")->setSelectedItem(entryWith(choice("enginePower"), "urlCode", "P20"));
    m_form->childAs<VLTextInput>("plateNumberTextInput")->setText(plate);
}

// Returns null when the tap fails, when no other view becomes active in time, or when the new view
// is not the details. A result only means that the view is up: the lookup's answer may still be on
// its way, so tests that need the content wait for contentVisible() themselves.
MechaniqueDetails* MechaniqueTest::submit()
{
    if (!tapIn(m_form, QStringLiteral("submit")))
        return nullptr;
    // The form stays active until the navigator has switched, so waiting for a different active
    // view is what shows that Submit has led somewhere.
    if (!QTest::qWaitFor([this] { return m_h->activeView() && m_h->activeView() != m_form; }))
        return nullptr;
    m_h->settle();
    return m_h->activeAs<MechaniqueDetails>();
}

bool MechaniqueTest::menuSettled() const
{
    // The bottom menu slides in and out by an animation. A tap during the slide could land where a
    // row no longer is or is not yet.
    return QTest::qWaitFor([this] { return m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped; });
}

bool MechaniqueTest::pickByTap(const QString& control, const QString& label)
{
    auto* button = choice(control);
    // The order of these conditions matters: the tap opens the menu, the wait lets it finish
    // sliding, and only then is the data group checked, before its rows are read below.
    if (!button || !tapIn(m_form, control) || !menuSettled() || !button->dataGroup())
        return false;
    // The group may have children that are not rows, and the cast skips them. The pick counts as
    // done only if the row's button took the click and the menu has closed again. There is no
    // scrolling here, so the wanted row has to be in sight when the menu opens.
    for (QQuickItem* child : button->dataGroup()->childItems()) {
        auto* row = qobject_cast<ButtonItemRenderer*>(child);
        if (row && row->label() == label)
            return m_h->click(row->child(QStringLiteral("button"))) && menuSettled() && !m_h->skin()->isMenuOpen();
    }
    return false;
}

// ---- the form

void MechaniqueTest::modelYears_data()
{
    // The list runs from next year down to 1950, so it has year - 1948 entries: 2027 gives 79,
    // from 2028 to 1950, and 1949 gives just one. The rows for 1950 and 1949 cover the short end,
    // where an off-by-one error would show first.
    QTest::addColumn<int>("year");
    QTest::newRow("2027") << 2027;
    QTest::newRow("2000") << 2000;
    QTest::newRow("1950: two years") << 1950;
    QTest::newRow("1949: 1950 alone") << 1949;
}

void MechaniqueTest::modelYears()
{
    QFETCH(int, year);
    const auto years = Mechanique::modelYearsOf(year);
    // The size and the loop together fix the whole list. At the last index, year - 1949, the
    // expected name is year + 1 - (year - 1949) = 1950.
    QCOMPARE(years->size(), year - 1948);
    for (int i = 0; i < years->size(); ++i)
        QCOMPARE(runtime::amf::field(years->source().at(i), "name"), QVariant(year + 1 - i));

    // The form's list is that of this year.
    QVERIFY(openForm());
    // The rows above feed a chosen year to the static function. This part checks that the open
    // form passes the current year to it, by comparing only the size and both ends.
    const auto shown = m_form->modelYearList();
    QCOMPARE(shown->size(), QDate::currentDate().year() - 1948);
    QCOMPARE(runtime::amf::field(shown->source().constFirst(), "name"), QVariant(QDate::currentDate().year() + 1));
    QCOMPARE(runtime::amf::field(shown->source().constLast(), "name"), QVariant(1950));
}

void MechaniqueTest::submitWaitsForAllChoices_data()
{
    QTest::addColumn<QString>("missing"); // empty: none
    QTest::newRow("all five") << QString();
    // The rows come from the form's own list of choices, so a choice added there gets its
    // "missing" row without a change here.
    for (const QString& name : Mechanique::choiceNames())
        QTest::newRow(qPrintable(name + " missing")) << name;
}

void MechaniqueTest::submitWaitsForAllChoices()
{
    QFETCH(QString, missing);
    QVERIFY(openForm());
    QVERIFY(!m_form->submitEnabled());
    for (const QString& name : Mechanique::choiceNames()) {
        // With all five chosen, missing is empty and equals no name, so nothing is skipped.
        // Otherwise exactly one drop-down stays without a selection.
        if (name != missing)
            choice(name)->setSelectedItem(choice(name)->dataProvider()->source().constFirst());
    }
    // The flag, the button's enabled state and the validity of the lookup object have to agree. A
    // difference would mean a button that can be tapped with no lookup to send, or the reverse.
    QCOMPARE(m_form->submitEnabled(), missing.isEmpty());
    QCOMPARE(m_form->child("submit")->isEnabled(), missing.isEmpty());
    QCOMPARE(m_form->lookup().isValid(), missing.isEmpty());
    m_form->submit_clickHandler(); // even a tap that reached the button
    // Gives a view that was wrongly pushed the time to appear before the stack is measured. A
    // length of 3 is the first screen, the form and the details, and 2 means the handler did
    // nothing.
    QTest::qWait(100);
    QCOMPARE(m_h->navigator()->length(), missing.isEmpty() ? 3 : 2);
    if (!missing.isEmpty())
        return;
    QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("MechaniqueDetails"));
    // The lookup handed on: six named fields in order, the plate empty as typed.
    const auto* lookup =
        qobject_cast<runtime::amf::GenericObject*>(runtime::amf::objectOf(m_h->activeView()->viewData()).data());
    QVERIFY(lookup);
    // The order of the names matters as much as the names themselves, because the server receives
    // the values as positional arguments in this same order, as the comparison further down shows.
    QCOMPARE(lookup->names(),
             (QStringList{"vehicleBrand", "plateNumberTextInput", "code", "vehicleType", "modelYear", "enginePower"}));
    QTRY_COMPARE(m_server->callCount(kGetInfo), 1);
    // These are the first entries of the five lists with the untouched plate in second place. The
    // year is next year because the year list starts there.
    QCOMPARE(m_server->lastCall(kGetInfo).arguments,
             (QVariantList{"Velar", "", "B", "PRV", QDate::currentDate().year() + 1, "P10"}));
}

void MechaniqueTest::lookupByTaps()
{
    // A customer's road: every choice by a tap in the bottom menu, the plate typed, Enter, Submit.
    QVERIFY(openForm());
    const int nextYear = QDate::currentDate().year() + 1;
    QVERIFY(pickByTap("vehicleBrand", "Aurion"));
    QVERIFY(pickByTap("code", "G"));
    QVERIFY(pickByTap("vehicleType", "Motorcycle"));
    QVERIFY(!m_form->submitEnabled());
    // Next year is the first entry of the year list, so its row can be tapped without scrolling
    // the long menu.
    QVERIFY(pickByTap("modelYear", QString::number(nextYear)));
    QVERIFY(pickByTap("enginePower", "11 to 20 HP"));
    QVERIFY(m_form->submitEnabled());
    QVERIFY(typeIn(m_form, "plateNumberTextInput", "482916"));
    QTest::keyClick(m_h->window(), Qt::Key_Return);
    // Return in the plate field moves the focus to Submit. The wait that follows is there to catch
    // a form that goes on to submit by itself.
    QTRY_VERIFY(m_form->child("submit")->hasActiveFocus());
    QTest::qWait(100);
    QCOMPARE(m_h->navigator()->length(), 2); // Enter does not submit

    auto* details = submit();
    QVERIFY(details);
    QCOMPARE(details->title(), MechaniqueDetails::Title);
    QCOMPARE(m_form->title(), Mechanique::Title);
    QTRY_COMPARE(m_server->callCount(kGetInfo), 1);
    const auto call = m_server->lastCall(kGetInfo);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.arguments, (QVariantList{"Aurion", "482916", "G", "MTC", nextYear, "P20"}));

    // The server's month follows the plate's last digit: 6 % 12 + 1 = July.
    QTRY_VERIFY(details->contentVisible());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The reminder falls in the month before the payment, so a payment in July is announced in
    // June.
    QCOMPARE(details->childProperty("label1", "text").toString(), QStringLiteral("Reminder month: June"));
    QCOMPARE(details->childProperty("label3", "text").toString(), QStringLiteral("Payment month: July"));
    // Only the start is compared, because the amount is worked out by the sample server. Exact fee
    // texts are checked with scripted prices in the next test.
    QVERIFY(details->label2Text().startsWith(MechaniqueDetails::Label2Text + QStringLiteral("LBP ")));
    QVERIFY(details->child("mainGroup")->isVisible());
    QVERIFY(details->child("mainGroup")->isEnabled());
    QCOMPARE(m_h->popups().count(), 0);
}

// ---- the details

void MechaniqueTest::monthAndFeeTexts_data()
{
    // Month and price are QVariant columns so that a row can send either an integer or a real,
    // since a number can arrive from the server in both forms.
    QTest::addColumn<QVariant>("month");
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("fee");
    // The reminder month has to wrap around the turn of the year: month 1 gives December, not a
    // month 0.
    QTest::newRow("January") << QVariant(1) << QVariant(150000) << "December"
                             << "January"
                             << "LBP 150,000";
    QTest::newRow("December") << QVariant(12) << QVariant(275000) << "November"
                              << "December"
                              << "LBP 275,000";
    // A whole number sent as a real is accepted, so 7.0 is July and 1500000.0 has no decimals in
    // its text. The rejection rows hold the counterpart, 2.5, which is no month.
    QTest::newRow("July, as a real") << QVariant(7.0) << QVariant(1500000.0) << "June"
                                     << "July"
                                     << "LBP 1,500,000";
    QTest::newRow("a small fee stays undivided") << QVariant(3) << QVariant(150) << "February"
                                                 << "March"
                                                 << "LBP 150";
    QTest::newRow("no fee") << QVariant(5) << QVariant(0) << "April"
                            << "May"
                            << "LBP 0";
}

void MechaniqueTest::monthAndFeeTexts()
{
    QFETCH(QVariant, month);
    QFETCH(QVariant, price);
    QFETCH(QString, before);
    QFETCH(QString, payment);
    QFETCH(QString, fee);
    // The scripted answer has to be in place before the lookup goes out, so this comes before the
    // form is opened.
    m_server->scriptResult(kGetInfo, plain({{"status", 1}, {"paymentMonth", month}, {"price", price}}));
    QVERIFY(openForm());
    chooseAll(QStringLiteral("1"));
    auto* details = submit();
    QVERIFY(details);
    QTRY_VERIFY(details->contentVisible());
    QCOMPARE(details->label1Text(), before);
    QCOMPARE(details->label3Text(), payment);
    QCOMPARE(details->feeText(), fee);
    QCOMPARE(details->childProperty("label2", "text").toString(), MechaniqueDetails::Label2Text + fee);
    QCOMPARE(m_h->popups().count(), 0);
}

void MechaniqueTest::rejections_data()
{
    QTest::addColumn<QVariant>("answer"); // invalid: the server's own
    QTest::addColumn<QString>("plate");
    // Builds an answer with a fixed price, leaving the paymentMonth field out altogether when the
    // month is an invalid QVariant. "No month" is thus a missing field and not a null one.
    const auto answer = [](QVariant status, QVariant month) {
        QList<QPair<QString, QVariant>> fields{{"status", status}};
        if (month.isValid())
            fields.append({"paymentMonth", month});
        fields.append({"price", 150000});
        return plain(fields);
    };
    QTest::newRow("server: letters in the plate") << QVariant() << "AB12";
    QTest::newRow("server: empty plate") << QVariant() << "";
    // Here the month is valid and only the status is bad, while the next rows have a good status
    // and a bad month. Each condition must be enough by itself to reject the answer.
    QTest::newRow("status -1 with a month") << answer(-1, 5) << "1";
    QTest::newRow("month 0") << answer(1, 0) << "1";
    QTest::newRow("month 13") << answer(1, 13) << "1";
    QTest::newRow("month -3") << answer(1, -3) << "1";
    QTest::newRow("month 2.5") << answer(1, 2.5) << "1";
    // The text "5" would convert to a valid month, so this row makes sure that the type is checked
    // and not just the converted value.
    QTest::newRow("month as text") << answer(1, "5") << "1";
    QTest::newRow("no month") << answer(1, QVariant()) << "1";
    QTest::newRow("null answer") << runtime::amf::null() << "1";
    QTest::newRow("text answer") << QVariant(QStringLiteral("ok")) << "1";
}

void MechaniqueTest::rejections()
{
    QFETCH(QVariant, answer);
    QFETCH(QString, plate);
    if (answer.isValid())
        m_server->scriptResult(kGetInfo, answer);
    QVERIFY(openForm());
    chooseAll(plate);
    // The selections are noted before leaving the form, so that what the customer finds on
    // returning can be compared with them.
    QList<QVariant> chosen;
    for (const QString& name : Mechanique::choiceNames())
        chosen.append(choice(name)->selectedItem());
    auto* details = submit();
    QVERIFY(details);
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), MechaniqueDetails::InvalidValueMessage);
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(!details->contentVisible());
    QVERIFY(!details->child("mainGroup")->isVisible());
    // The plate is argument 1. It goes out exactly as entered, letters or empty included: the form
    // does not check it, and the rejection comes from the answer.
    QCOMPARE(m_server->lastCall(kGetInfo).arguments.at(1), QVariant(plate));

    // OK: back to the form with every entry as it was.
    QVERIFY(m_h->popups().pressOk());
    // Pressing OK takes the details off the stack and returns to the same form object, not to a
    // new one. That is why the entries can still be there.
    QTRY_COMPARE(m_h->activeView(), m_form.data());
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Mechanique"}));
    for (int i = 0; i < chosen.size(); ++i)
        QVERIFY(DropDownButton::isSameItem(choice(Mechanique::choiceNames().at(i))->selectedItem(), chosen.at(i)));
    QCOMPARE(m_form->childAs<VLTextInput>("plateNumberTextInput")->text(), plate);
    QVERIFY(m_form->submitEnabled());
}

void MechaniqueTest::rejectionClosedByBackKeyStays()
{
    m_server->scriptResult(kGetInfo, plain({{"status", -1}, {"paymentMonth", 0}, {"price", 0}}));
    QVERIFY(openForm());
    chooseAll(QStringLiteral("1"));
    auto* details = submit();
    QVERIFY(details);
    QVERIFY(m_h->popups().waitForPopup());
    // Closing the popup with the back key is not the same as pressing OK: it takes away the popup
    // only. The pause afterwards gives an unwanted return to the form time to happen before the
    // active view is compared.
    m_h->pressBackKey();
    QVERIFY(m_h->popups().waitForNoPopup());
    QTest::qWait(100);
    QCOMPARE(m_h->activeView(), details);
    QVERIFY(!details->contentVisible());
}

void MechaniqueTest::customerEmailFilledIn_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("logged in") << true;
    QTest::newRow("no customer") << false;
}

void MechaniqueTest::customerEmailFilledIn()
{
    QFETCH(bool, loggedIn);
    // The customer is set before the details open, because their e-mail field is filled from it.
    // The name field stays empty in both rows, even when a customer is known.
    if (loggedIn)
        DataModel::instance().setCustomer(m_server->store().demoCustomer());
    QVERIFY(openForm());
    chooseAll(QStringLiteral("1234"));
    auto* details = submit();
    QVERIFY(details);
    QTRY_VERIFY(details->contentVisible());
    QCOMPARE(details->childAs<VLTextInput>("email")->text(), loggedIn ? m_server->demoEmail() : QString());
    QCOMPARE(details->childAs<VLTextInput>("enterName")->text(), QString());
}

// ---- the reminder

void MechaniqueTest::emailValidator_data()
{
    // The address is judged in parts, and the message names the part at fault. So a blank at the
    // start is reported for the part before the @, and a blank at the end for the domain, although
    // both are the same slip.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message"); // empty: valid
    QTest::newRow("plain") << "demo@qor.example"
                           << "";
    QTest::newRow("sub-domain, plus, dots") << "first.last+tag@mail.qor-cars.example"
                                            << "";
    QTest::newRow("empty") << "" << EmailValidator::MissingMessage;
    QTest::newRow("no @") << "demo.qor.example" << EmailValidator::AtSignMessage;
    // The number of @ signs decides first: with two of them there is no clear split into local
    // part and domain to judge.
    QTest::newRow("two @") << "demo@qor@example.com" << EmailValidator::AtSignMessage;
    QTest::newRow("nothing before @") << "@qor.example" << EmailValidator::LocalPartMessage;
    QTest::newRow("blank inside") << "de mo@qor.example" << EmailValidator::LocalPartMessage;
    QTest::newRow("double dot") << "de..mo@qor.example" << EmailValidator::LocalPartMessage;
    QTest::newRow("leading blank") << " demo@qor.example" << EmailValidator::LocalPartMessage;
    QTest::newRow("no dot in the domain") << "demo@localhost" << EmailValidator::DomainMessage;
    QTest::newRow("empty label") << "demo@qor..example" << EmailValidator::DomainMessage;
    QTest::newRow("trailing dot") << "demo@qor.example." << EmailValidator::DomainMessage;
    QTest::newRow("hyphen at a label's edge") << "demo@-qor.example" << EmailValidator::DomainMessage;
    QTest::newRow("digits as top level") << "demo@qor.123" << EmailValidator::DomainMessage;
    QTest::newRow("trailing blank") << "demo@qor.example " << EmailValidator::DomainMessage;
}

void MechaniqueTest::emailValidator()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    QCOMPARE(EmailValidator().validate(address), message);
}

void MechaniqueTest::reminder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QVariant>("answer"); // invalid: the server's own
    QTest::addColumn<QString>("ending");  // "invalid", "thanks", "unavailable"
    // In the "invalid" rows this column holds the validator's message instead, and in the
    // "unavailable" row it is not compared.
    QTest::addColumn<QString>("thanks");

    QTest::newRow("bad address: nothing sent")
        << "Rana"
        << "rana.example" << QVariant() << "invalid" << EmailValidator::AtSignMessage;
    QTest::newRow("empty address: nothing sent") << "Rana"
                                                 << "" << QVariant() << "invalid" << EmailValidator::MissingMessage;
    QTest::newRow("server thanks, with a name")
        << "Rana"
        << "rana@qor.example" << QVariant() << "thanks"
        << "Thank you Rana. We will remind you before your inspection fee is due.";
    QTest::newRow("server thanks, no name") << ""
                                            << "rana@qor.example" << QVariant() << "thanks"
                                            << "Thank you. We will remind you before your inspection fee is due.";
    QTest::newRow("thanks with markup show as typed")
        << "Rana"
        << "rana@qor.example" << plain({{"status", 1}, {"thankYou", "<b>Thanks</b> &amp; bye"}}) << "thanks"
        << "<b>Thanks</b> &amp; bye";
    // Status 0 without a text still counts as registered, and the popup then shows the fixed
    // message with nothing after it. Among these rows only status -1 leads to the "unavailable"
    // ending.
    QTest::newRow("thanks without a text") << "Rana"
                                           << "rana@qor.example" << plain({{"status", 0}}) << "thanks"
                                           << "";
    QTest::newRow("status -1") << "Rana"
                               << "rana@qor.example" << plain({{"status", -1}, {"thankYou", "x"}}) << "unavailable"
                               << "";
}

void MechaniqueTest::reminder()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QVariant, answer);
    QFETCH(QString, ending);
    QFETCH(QString, thanks);
    QVERIFY(openForm());
    chooseAll(QStringLiteral("70043"));
    auto* details = submit();
    QVERIFY(details);
    QTRY_VERIFY(details->contentVisible());
    // Scripted only after the lookup is answered. It is keyed by the operation name, so it affects
    // the reminder call alone.
    if (answer.isValid())
        m_server->scriptResult(kRegister, answer);
    if (!name.isEmpty())
        QVERIFY(typeIn(details, "enterName", name));
    if (!email.isEmpty())
        QVERIFY(typeIn(details, "email", email));
    QVERIFY(tapIn(details, "checkBox")); // the check box flips its flag; sending does not read it
    QVERIFY(details->checkBoxSelected());
    QVERIFY(tapIn(details, "submit"));

    if (ending == QLatin1String("invalid")) {
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), thanks);
        QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
        QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
        QVERIFY(m_h->popups().pressOk());
        // A request would leave asynchronously, so a count of zero straight after OK would prove
        // little. The pause gives a wrongly sent call time to reach the server.
        QTest::qWait(200);
        QCOMPARE(m_server->callCount(kRegister), 0);
        QCOMPARE(m_h->activeView(), details);
        return;
    }
    QTRY_COMPARE(m_server->callCount(kRegister), 1);
    const auto call = m_server->lastCall(kRegister);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    // The reminder repeats the six lookup values and adds name and e-mail as arguments 7 and 8.
    // Comparing the first six with the recorded lookup as well shows that both calls describe the
    // same vehicle.
    const QVariantList expected{"Kestrel", "70043", "M", "PRV", 2019, "P20", name, email};
    QCOMPARE(call.arguments, expected);
    QCOMPARE(m_server->lastCall(kGetInfo).arguments, expected.mid(0, 6));

    if (ending == QLatin1String("unavailable")) {
        // This ending uses the bottom menu and no popup, hence the wait for the slide and the
        // popup count of zero. The customer stays on the details.
        QTRY_VERIFY(m_h->skin()->isMenuOpen());
        QVERIFY(menuSettled());
        QCOMPARE(m_h->skin()->appMenu()->menuTitle(), MechaniqueDetails::UnavailableTitle);
        QVERIFY(details->unavailableMenu());
        QCOMPARE(details->unavailableMenu()->measuredHeight(), 0.0);
        QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
        QCOMPARE(m_h->popups().count(), 0);
        QCOMPARE(m_h->activeView(), details);
        return;
    }
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_h->popups().message(), MechaniqueDetails::RegisteredMessage + thanks);
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    const auto* label = m_h->popups().top()->child(QStringLiteral("popUpLabel"));
    // The label has to be plain text, or Qt could render the tags in a server's thank-you text
    // instead of showing them as typed.
    QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    QVERIFY(m_h->popups().pressOk());
    // After the thanks both views go: the details and the form leave the stack together, and only
    // the first screen remains.
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
}

// ---- faults

void MechaniqueTest::faultsLeaveTheCustomerOnTheScreen_data()
{
    // A rule starts with the operation's name, followed by the kind of failure and a number. Its
    // text is parsed in the test, where a malformed rule stops the row with the parser's own
    // message.
    QTest::addColumn<QString>("rule");
    QTest::newRow("lookup: fault") << "getMecaniqueInfo:fault:1";
    QTest::newRow("lookup: http 500") << "getMecaniqueInfo:http500:1";
    QTest::newRow("lookup: garbage") << "getMecaniqueInfo:garbage:1";
    QTest::newRow("reminder: fault") << "registerMecaniqueReminder:fault:1";
    QTest::newRow("reminder: http 500") << "registerMecaniqueReminder:http500:1";
}

void MechaniqueTest::faultsLeaveTheCustomerOnTheScreen()
{
    QFETCH(QString, rule);
    const auto parsed = qor::server::parseFailureRule(rule);
    QVERIFY2(!parsed.hasError(), qPrintable(parsed.errorString()));
    qor::server::applyFailure(m_server->server(), parsed.rule);
    const bool lookupFails = rule.startsWith(kGetInfo);

    QVERIFY(openForm());
    chooseAll(QStringLiteral("55"));
    auto* details = submit();
    QVERIFY(details);
    // In the reminder rows the lookup has to succeed first, since the fields to fill in are part
    // of the content it reveals.
    if (!lookupFails) {
        QTRY_VERIFY(details->contentVisible());
        QVERIFY(typeIn(details, "enterName", "Rana"));
        QVERIFY(typeIn(details, "email", "rana@qor.example"));
        QVERIFY(tapIn(details, "submit"));
    }
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), ServicesModel::ConnectedMessage);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->popups().pressCancel());
    QVERIFY(m_h->popups().waitForNoPopup());
    QCOMPARE(m_h->activeView(), details);
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Mechanique", "MechaniqueDetails"}));
    // A failed lookup leaves the content hidden, while a failed reminder leaves it as it was, so
    // the customer can try again without typing anything anew.
    QCOMPARE(details->contentVisible(), !lookupFails);
    if (!lookupFails) {
        QCOMPARE(details->childAs<VLTextInput>("enterName")->text(), QStringLiteral("Rana"));
        QCOMPARE(details->childAs<VLTextInput>("email")->text(), QStringLiteral("rana@qor.example"));
        // Submit again: the server answers this time.
        QVERIFY(tapIn(details, "submit"));
        QVERIFY(m_h->popups().waitForPopup());
        QVERIFY(m_h->popups().message().startsWith(MechaniqueDetails::RegisteredMessage));
        // Two calls in all: the failed one is counted too, and the second is answered.
        QCOMPARE(m_server->callCount(kRegister), 2);
    }
}

void MechaniqueTest::lookupAnsweredAfterLeaving()
{
    // The delay keeps the lookup open long enough to leave the details while it is still pending,
    // as the busy indicator confirms below.
    m_server->scriptDelay(kGetInfo, 400);
    QVERIFY(openForm());
    chooseAll(QStringLiteral("12"));
    QPointer<MechaniqueDetails> details = submit();
    QVERIFY(details);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    m_h->pressBackKey(); // hides the busy indicator and pops the details
    QTRY_COMPARE(m_h->activeView(), m_form.data());
    QTRY_COMPARE(m_server->callCount(kGetInfo), 1);
    // The pause outlasts the 400 ms delay, so the late answer has had its time to arrive. It must
    // neither open a popup nor change the view, nor bring back the busy indicator.
    QTest::qWait(600);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->activeView(), m_form.data());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
}

void MechaniqueTest::denseScreenSizes_data()
{
    QTest::addColumn<bool>("dense");
    QTest::newRow("phone") << false;
    QTest::newRow("dense phone") << true;
}

void MechaniqueTest::denseScreenSizes()
{
    QFETCH(bool, dense);
    // The device facts are replaced before the form opens, so that both views are built under
    // them. The object has a name because a temporary would be gone before the next statement.
    qor::testsupport::DeviceFactsScope facts(dense ? qor::testsupport::DeviceFactsScope::android(1080, 1920, 480)
                                                   : qor::testsupport::DeviceFactsScope::android(480, 800, 240));
    QVERIFY(openForm());
    QCOMPARE(m_form->submitWidth(), dense ? 500 : 300);
    chooseAll(QStringLiteral("7"));
    auto* details = submit();
    QVERIFY(details);
    QTRY_VERIFY(details->contentVisible());
    QCOMPARE(details->submitWidth(), dense ? 500 : 300);
    QCOMPARE(details->child("mainGroup")->property("spacing").toInt(), dense ? 30 : 10);
    // The heading size is compared with the helper's result and not with a number, so the check
    // follows the current device facts in both rows. The next check makes sure that the label
    // really uses that size.
    QCOMPARE(details->headingFontSize(), velmora::utils::Utils::incrementFontSize(3));
    QCOMPARE(details->childProperty("vehicleInspection", "font").value<QFont>().pixelSize(),
             details->headingFontSize());
}

// Generates the main function that runs the slots above. The include after it is needed because a
// Q_OBJECT class is declared in this .cpp file, so its moc output has to be compiled here, after
// the class.
QTEST_MAIN(MechaniqueTest)
#include "tst_mechanique.moc"
