// The profile and password screens against the sample server: the form filled from the logged-in customer, the
// record sent, the saved customer kept (in memory and, for a remembered customer, in "customerLogIn"), the
// password rules and the server's answers, driven through the inputs and buttons of an offscreen window.

#include "app/beans/CustomerDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/ChangePassword.h"
#include "app/views/EditProfile.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataManager.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ServerScreenFixture.h"

#include <QTest>

#include <memory>

using qor::beans::CustomerDataBean;
using qor::model::CustomerPtr;
using qor::model::DataModel;
using qor::views::ChangePassword;
using qor::views::EditProfile;
using runtime::ui::ViewClass;
using velmora::datastorage::DataManager;

namespace {

// Name of the view beneath the tested screen. A stack that holds just this name means the tested
// screen has closed.
const QString kFirstScreen = QStringLiteral("FirstScreen");

using Fields = QList<QPair<QString, QString>>; // input objectName, text

} // namespace

// A test logs the demo customer in, opens one screen with open(), then drives it through type()
// and tap() and compares the popup, the DataModel and the calls the server recorded. Where an
// answer is scripted, that happens before save is tapped. The server works asynchronously from the
// test's view, so each test waits for a popup, a message or a call count before it looks at the
// results.
class ProfileTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formStartsWithTheCustomer();
    void saveSendsTheFormAndKeepsTheAnswer_data();
    void saveSendsTheFormAndKeepsTheAnswer();
    void nullAnswerChangesNothing();
    void rememberedCustomerKeepsTheSavedDetails_data();
    void rememberedCustomerKeepsTheSavedDetails();
    void passwordChange_data();
    void passwordChange();
    void wrongOldPasswordThenRightOne();
    void backKeyClosesTheSuccessPopupOnly_data();
    void backKeyClosesTheSuccessPopupOnly();
    void enterMovesAlongTheChain_data();
    void enterMovesAlongTheChain();

private:
    // Pushes the view registered under this name and makes it the target of the other helpers.
    // Returns null when the view is not a T.
    template <class T> T* open(const QString& name);
    bool type(const QString& field, const QString& text);
    bool tap(const QString& objectName);
    bool isFocused(const QString& field) const;

    // The view that type(), tap() and isFocused() act on, so open() has to run before them. As a
    // QPointer it turns null when the view is destroyed, which matters because a successful save
    // closes the screen.
    QPointer<runtime::ui::View> m_screen;
};

void ProfileTest::initTestCase()
{
    // Style values live in a shared registry, so this is set once, before init() builds the first
    // screens.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void ProfileTest::init()
{
    // Runs before each data row too, so no row sees the edits or call counts of the one before.
    // When this check fails, Qt Test does not run the test function.
    QVERIFY(setUpScreens());
}

void ProfileTest::cleanup()
{
    tearDownScreens();
}

template <class T> T* ProfileTest::open(const QString& name)
{
    m_screen = m_h->push(ViewClass::named(name));
    m_h->settle();
    // m_screen keeps the view as its base type, so the helpers work for both screens and only the
    // caller gets the concrete type.
    return qobject_cast<T*>(m_screen.data());
}

bool ProfileTest::isFocused(const QString& field) const
{
    return hasFocus(m_screen, field);
}

bool ProfileTest::tap(const QString& objectName)
{
    return tapIn(m_screen, objectName);
}

bool ProfileTest::type(const QString& field, const QString& text)
{
    return typeIn(m_screen, field, text);
}

// ---- the profile

void ProfileTest::formStartsWithTheCustomer()
{
    // The flag says whether the customer is remembered. The login comes before open() because the
    // form is filled from the logged-in customer.
    logInDemo(false);
    auto* profile = open<EditProfile>(QStringLiteral("EditProfile"));
    QVERIFY(profile);
    QCOMPARE(profile->title(), QStringLiteral("EDIT ACCOUNT"));
    QCOMPARE(profile->customer(), DataModel::instance().customer()); // the same record
    const auto demo = m_server->store().demoCustomer();
    const Fields expected = {
        {"givenName", demo->givenName()},  {"familyName", demo->familyName()}, {"address", demo->address()},
        {"homePhone", demo->phone()},      {"cellPhone", demo->cellPhone()},   {"workPhone", demo->workPhone()},
        {"workExt", demo->workPhoneExt()}, {"emailEdit", demo->email()},
    };
    for (const auto& [field, text] : expected) {
        // An empty sample value would equal an input that was never filled, so the comparison
        // below would prove nothing for that field.
        QVERIFY2(!text.isEmpty(), qPrintable(field));
        QCOMPARE(profile->inputText(field), text);
    }
}

void ProfileTest::saveSendsTheFormAndKeepsTheAnswer_data()
{
    QTest::addColumn<Fields>("typed");
    QTest::newRow("every field") << Fields{
        {"givenName", "Rana"},     {"familyName", "Khoury"},         {"address", "Main Street 4"},
        {"homePhone", "01555666"}, {"cellPhone", "03777888"},        {"workPhone", "05123456"},
        {"workExt", "7"},          {"emailEdit", "rana@qor.example"}};
    // Seven inputs stay untouched here, and their prefilled texts must still be sent.
    QTest::newRow("the name only") << Fields{{"givenName", "Ramzi"}};
    // An emptied input must travel as an empty text, not as null. The isNull() check in the test
    // is there for this row.
    QTest::newRow("a field emptied") << Fields{{"workExt", ""}};
}

void ProfileTest::saveSendsTheFormAndKeepsTheAnswer()
{
    QFETCH(Fields, typed);
    logInDemo(false);
    // Held across the save, so the test can tell a replaced record from one edited in place.
    const CustomerPtr before = DataModel::instance().customer();
    auto* profile = open<EditProfile>(QStringLiteral("EditProfile"));
    for (const auto& [field, text] : typed)
        QVERIFY2(type(field, text), qPrintable(field));
    QVERIFY(tap(QStringLiteral("save")));
    // The last typed input had the focus, and tapping the button has to take it away.
    QVERIFY(profile->child(QStringLiteral("save"))->hasActiveFocus());

    auto popups = m_h->popups();
    // The popup marks the end of the round trip. The recorded call and the new customer are read
    // after it.
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), EditProfile::SavedMessage);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    // Checked without waiting: the busy indicator has to be gone by the time the popup shows.
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());

    // The call: the customer's id, then a new record of the eight inputs, without id, full name or offer count.
    const auto call = m_server->lastCall(QStringLiteral("editCustomer"));
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.arguments.size(), 2);
    QCOMPARE(call.arguments.at(0).toDouble(), before->id());
    const auto sent = runtime::amf::recordOf<CustomerDataBean>(call.arguments.at(1));
    QVERIFY(sent);
    // An unset number is NaN in this record and an unset text is a null QString. The id travels
    // only as the first argument.
    QVERIFY(qIsNaN(sent->id()));
    QVERIFY(sent->fullName().isNull());
    QVERIFY(qIsNaN(sent->offersCount()));
    // Links each input's objectName to the getter of the field it edits. The names differ in
    // places: homePhone belongs to phone() and workExt to workPhoneExt(). The table serves twice,
    // for the sent record and for the saved one.
    const QList<QPair<QString, QString (CustomerDataBean::*)() const>> pairs = {
        {"givenName", &CustomerDataBean::givenName},  {"familyName", &CustomerDataBean::familyName},
        {"address", &CustomerDataBean::address},      {"homePhone", &CustomerDataBean::phone},
        {"cellPhone", &CustomerDataBean::cellPhone},  {"workPhone", &CustomerDataBean::workPhone},
        {"workExt", &CustomerDataBean::workPhoneExt}, {"emailEdit", &CustomerDataBean::email},
    };
    for (const auto& [field, getter] : pairs) {
        QCOMPARE((sent.data()->*getter)(), profile->inputText(field));
        // QString treats null and empty as equal, so the comparison above would accept a null for
        // an emptied workExt. This check tells the two apart.
        QVERIFY2(!(sent.data()->*getter)().isNull(), qPrintable(field));
    }

    // The saved record is the logged-in customer now; the server holds the new details.
    const CustomerPtr after = DataModel::instance().customer();
    QVERIFY(after);
    // Compares pointers: the model must hold another object. Its id still equals the old one,
    // although the record that was sent carried none.
    QVERIFY(after != before);
    QCOMPARE(after->id(), before->id());
    // Looks up the getter for each typed field, so a row checks just what it changed. "the name
    // only" compares givenName with "Ramzi" and nothing else.
    for (const auto& [field, text] : typed) {
        for (const auto& [name, getter] : pairs) {
            if (name == field)
                QCOMPARE((after.data()->*getter)(), text);
        }
    }
    const auto stored = m_server->store().customerByEmail(after->email());
    QVERIFY(stored);
    QCOMPARE(stored->givenName(), after->givenName());

    QVERIFY(popups.pressOk());
    // Pressing OK closes the profile screen as well as the popup. The view leaves the stack a
    // little later, hence the retrying comparison.
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
}

void ProfileTest::nullAnswerChangesNothing()
{
    logInDemo(false);
    const CustomerPtr before = DataModel::instance().customer();
    // The text is copied because the test later checks the same record object. Comparing pointers
    // alone would miss a name changed in place.
    const QString givenName = before->givenName();
    // Takes the place of the server's own answer to this call, so it has to be set before save is
    // tapped.
    m_server->scriptResult(QStringLiteral("editCustomer"), runtime::amf::null());
    auto* profile = open<EditProfile>(QStringLiteral("EditProfile"));
    QVERIFY(type(QStringLiteral("givenName"), QStringLiteral("Nobody")));
    QVERIFY(tap(QStringLiteral("save")));
    // No popup will come to wait for, so the test waits for the call to arrive and then for the
    // busy indicator to go.
    QTRY_COMPARE(m_server->callCount(QStringLiteral("editCustomer")), 1);
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The absence of a popup cannot be waited for. The pause gives a late one time to appear
    // before the count is taken.
    QTest::qWait(100);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(DataModel::instance().customer(), before);
    QCOMPARE(before->givenName(), givenName);
    // The screen stays open with the typed text, so the customer can try again without entering it
    // anew.
    QCOMPARE(m_h->activeView(), profile);
    QCOMPARE(profile->inputText(QStringLiteral("givenName")), QStringLiteral("Nobody"));
}

void ProfileTest::rememberedCustomerKeepsTheSavedDetails_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void ProfileTest::rememberedCustomerKeepsTheSavedDetails()
{
    QFETCH(bool, remembered);
    logInDemo(remembered);
    const QString oldName = DataModel::instance().customer()->givenName();
    open<EditProfile>(QStringLiteral("EditProfile"));
    QVERIFY(type(QStringLiteral("givenName"), QStringLiteral("Renamed")));
    QVERIFY(type(QStringLiteral("address"), QStringLiteral("New Road 1")));
    QVERIFY(tap(QStringLiteral("save")));
    // Waits until the answer has been handled. Resetting the window earlier could cut the save
    // short.
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(DataModel::instance().customer()->givenName(), QStringLiteral("Renamed"));

    // A restart reads the remembered customer again.
    m_h.reset();
    DataModel::resetForTesting();
    const CustomerPtr restarted = DataModel::instance().customer();
    // The file is also read directly. For a customer who is not remembered, this shows that no
    // customer record lies in the cache, and not merely that the model ignored one.
    const auto file = runtime::amf::recordOf<CustomerDataBean>(
        DataManager::instance().readData(m_folders->cache(), DataModel::CustomerFile));
    if (remembered) {
        QVERIFY(restarted);
        QCOMPARE(restarted->givenName(), QStringLiteral("Renamed"));
        QCOMPARE(restarted->address(), QStringLiteral("New Road 1"));
        QCOMPARE(restarted->email(), m_server->demoEmail());
        // The id must survive the restart, because the next editCustomer call sends it as its
        // first argument.
        QVERIFY(!qIsNaN(restarted->id()));
    } else {
        QVERIFY(!restarted);
        QVERIFY(!file);
    }
    Q_UNUSED(oldName);
}

// ---- the password

void ProfileTest::passwordChange_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmPassword");
    QTest::addColumn<QVariant>("answer"); // scripted; invalid: the server's own answer
    QTest::addColumn<QString>("label");   // the inline message afterwards
    QTest::addColumn<bool>("changed");    // the success popup shows
    QTest::addColumn<int>("calls");

    const QString demo = QStringLiteral("qor-demo-2024");
    // The screen itself refuses a mismatch, so the expected number of server calls is 0.
    QTest::newRow("new and confirmation differ")
        << demo << "new-pass-1"
        << "new-pass-2" << QVariant() << ChangePassword::MismatchMessage << false << 0;
    // The two entries are compared with regard to case.
    QTest::newRow("differ only in case") << demo << "Secret1"
                                         << "secret1" << QVariant() << ChangePassword::MismatchMessage << false << 0;
    // The screen cannot judge the old password. The call goes out, and the refusal comes from the
    // server.
    QTest::newRow("wrong old password") << "not-it"
                                        << "new-pass-1"
                                        << "new-pass-1" << QVariant() << ChangePassword::WrongPasswordMessage << false
                                        << 1;
    QTest::newRow("right old password") << demo << "new-pass-1"
                                        << "new-pass-1" << QVariant() << QString() << true << 1;
    // Two empty entries match, and the screen sets no minimum length, so the call is made and
    // succeeds.
    QTest::newRow("empty new passwords are sent") << demo << ""
                                                  << "" << QVariant() << QString() << true << 1;
    // A text answer counts as success unless it is the wrong-password text. The content "OK" has
    // no special meaning.
    QTest::newRow("another text") << demo << "x1"
                                  << "x1" << QVariant("OK") << QString() << true << 1;
    // The wrong-password text is matched exactly. One more character, here the full stop, makes it
    // just another text and so a success.
    QTest::newRow("the wrong-password text with its full stop")
        << demo << "x1"
        << "x1" << QVariant("The current provided password is incorrect.") << QString() << true << 1;
    // A QVariant holding nullptr is valid, unlike the default QVariant() of the rows above. The
    // test therefore scripts a null answer instead of leaving the reply to the server.
    QTest::newRow("null answer") << demo << "x1"
                                 << "x1" << QVariant::fromValue(nullptr) << ChangePassword::NotChangedMessage << false
                                 << 1;
    // Answers that are not text count neither as success nor as a wrong password, so they get the
    // general message. The flag true below is treated the same way.
    QTest::newRow("a number") << demo << "x1"
                              << "x1" << QVariant(1.0) << ChangePassword::NotChangedMessage << false << 1;
    QTest::newRow("a flag") << demo << "x1"
                            << "x1" << QVariant(true) << ChangePassword::NotChangedMessage << false << 1;
}

void ProfileTest::passwordChange()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmPassword);
    QFETCH(QVariant, answer);
    QFETCH(QString, label);
    QFETCH(bool, changed);
    QFETCH(int, calls);
    // An invalid variant scripts nothing, and the sample server then checks the old password
    // itself.
    if (answer.isValid())
        m_server->scriptResult(QStringLiteral("changePassword"), answer);
    logInDemo(false);
    auto* screen = open<ChangePassword>(QStringLiteral("ChangePassword"));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("CHANGE PASSWORD"));
    QVERIFY(type(QStringLiteral("oldPassword"), oldPassword));
    QVERIFY(type(QStringLiteral("newPassword"), newPassword));
    QVERIFY(type(QStringLiteral("confirmPassword"), confirmPassword));
    QVERIFY(tap(QStringLiteral("save")));
    QVERIFY(screen->child(QStringLiteral("save"))->hasActiveFocus());

    auto popups = m_h->popups();
    if (changed) {
        QVERIFY(popups.waitForPopup());
        QCOMPARE(popups.message(), ChangePassword::ChangedMessage);
        QCOMPARE(popups.buttons(), QStringList{"OK"});
    } else {
        // The refusal appears inline and not as a popup. The pause after it leaves time for an
        // unwanted popup to show up.
        QTRY_COMPARE(screen->message(), label);
        QTest::qWait(100);
        QCOMPARE(popups.count(), 0);
    }
    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(screen->message(), label);
    // The label is hidden while it has no text, so a success must leave it both empty and
    // invisible.
    QCOMPARE(screen->child(QStringLiteral("label"))->isVisible(), !label.isEmpty());
    QCOMPARE(screen->child(QStringLiteral("label"))->property("text").toString(), label);
    QCOMPARE(m_server->callCount(QStringLiteral("changePassword")), calls);
    if (calls > 0) {
        const auto call = m_server->lastCall(QStringLiteral("changePassword"));
        QCOMPARE(call.destination, QStringLiteral("userManagementService"));
        // The customer is identified by email here, not by id as in editCustomer. The confirmation
        // is not sent, as it only serves the check on the screen.
        QCOMPARE(call.arguments, (QVariantList{m_server->demoEmail(), oldPassword, newPassword}));
    }
    // The inputs keep their texts after a refusal.
    if (!changed) {
        QCOMPARE(screen->inputText(QStringLiteral("oldPassword")), oldPassword);
        QCOMPARE(screen->inputText(QStringLiteral("newPassword")), newPassword);
        QCOMPARE(screen->inputText(QStringLiteral("confirmPassword")), confirmPassword);
    }
    // Shown masked.
    const QString shown = screen->input(QStringLiteral("oldPassword"))->textField()->property("displayText").toString();
    // Every string contains the empty one, so an empty password has to be let through before the
    // search.
    QVERIFY(oldPassword.isEmpty() || !shown.contains(oldPassword));
    // The server's own answer: the new password logs in.
    if (changed && !answer.isValid()) {
        bool accepted = false;
        m_server->store().login(m_server->demoEmail(), newPassword, &accepted);
        QVERIFY(accepted);
    }
}

void ProfileTest::wrongOldPasswordThenRightOne()
{
    logInDemo(false);
    auto* screen = open<ChangePassword>(QStringLiteral("ChangePassword"));
    QVERIFY(type(QStringLiteral("oldPassword"), QStringLiteral("wrong")));
    QVERIFY(type(QStringLiteral("newPassword"), QStringLiteral("fresh-one")));
    QVERIFY(type(QStringLiteral("confirmPassword"), QStringLiteral("fresh-one")));
    QVERIFY(tap(QStringLiteral("save")));
    // Waiting for this message makes sure the first answer has been handled before the second
    // attempt begins.
    QTRY_COMPARE(screen->message(), ChangePassword::WrongPasswordMessage);

    // Only the old password is typed again. The new one and its confirmation must still be there
    // from the first attempt, or the second would not succeed.
    QVERIFY(type(QStringLiteral("oldPassword"), m_server->demoPassword()));
    QVERIFY(tap(QStringLiteral("save")));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), ChangePassword::ChangedMessage);
    // The success has to clear the message left by the refusal.
    QCOMPARE(screen->message(), QString());
    QVERIFY(!screen->child(QStringLiteral("label"))->isVisible());
    QCOMPARE(m_server->callCount(QStringLiteral("changePassword")), 2);
}

void ProfileTest::backKeyClosesTheSuccessPopupOnly_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("profile") << "EditProfile";
    QTest::newRow("password") << "ChangePassword";
}

void ProfileTest::backKeyClosesTheSuccessPopupOnly()
{
    QFETCH(QString, screen);
    logInDemo(false);
    auto* view = open<runtime::ui::View>(screen);
    // The profile can be saved as it was filled. The password screen needs the right old password
    // for its success popup, while the two empty new entries match and are accepted.
    if (screen == QLatin1String("ChangePassword"))
        QVERIFY(type(QStringLiteral("oldPassword"), m_server->demoPassword()));
    QVERIFY(tap(QStringLiteral("save")));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    m_h->pressBackKey();
    QVERIFY(popups.waitForNoPopup());
    QTest::qWait(100);
    // Back is used up by the popup: the tested screen stays active, with two views on the stack.
    // Pressing OK, in contrast, also closes the profile screen.
    QCOMPARE(m_h->activeView(), view);
    QCOMPARE(m_h->navigator()->length(), 2);
}

void ProfileTest::enterMovesAlongTheChain_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QString>("alone"); // an input with only its own Enter handling
    // emailEdit lies outside the chain, so it gets a check of its own. The password screen has no
    // such input, and its empty value skips that part.
    QTest::newRow("profile") << "EditProfile" << EditProfile::enterChain() << "emailEdit";
    QTest::newRow("password") << "ChangePassword" << ChangePassword::enterChain() << QString();
}

void ProfileTest::enterMovesAlongTheChain()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, chain);
    QFETCH(QString, alone);
    logInDemo(false);
    open<runtime::ui::View>(screen);
    // The key presses below go to the window and reach whichever item has the focus, so the walk
    // has to begin with the first input focused.
    QVERIFY(type(chain.first(), QStringLiteral("a")));
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(m_h->window(), Qt::Key_Return);
        QVERIFY2(isFocused(chain.at(i)), qPrintable(chain.at(i)));
    }
    // Enter on the last input ends the walk. The focus leaves the chain and does not wrap round to
    // the first input.
    QTest::keyClick(m_h->window(), Qt::Key_Return);
    for (const QString& field : chain)
        QVERIFY2(!isFocused(field), qPrintable(field));
    if (!alone.isEmpty()) {
        QVERIFY(type(alone, QStringLiteral("x@qor.example")));
        QTest::keyClick(m_h->window(), Qt::Key_Return);
        // Enter here must release the input without passing the focus to a member of the chain.
        QVERIFY(!isFocused(alone));
        for (const QString& field : chain)
            QVERIFY2(!isFocused(field), qPrintable(field));
    }
}

// Creates the application and runs the private slots. The moc include after it is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ProfileTest)
#include "tst_profile.moc"
