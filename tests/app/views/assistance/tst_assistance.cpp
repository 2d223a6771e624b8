// The assistance screen in an offscreen window against the sample server: the number lookup and its three
// answers, dialling (a recording opener in place of the dialler), the hotline, the "tel:" links of numbers as
// records write them, the map link of a coordinate, and the position mail with a recording position sensor: no
// sensor, location access off and turned on, the time limit, the sensor giving up, and the mail as the server
// receives it.

#include "BuildSettings.h"
#include "app/beans/AllDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/Assistance.h"
#include "app/views/AssistanceInnerClass0.h"
#include "app/views/AssistanceNumberMenu.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/services/PositionSource.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QTest>

#include <cmath>
#include <memory>

using qor::model::DataModel;
using qor::testsupport::plain;
using qor::views::Assistance;
using qor::views::AssistanceInnerClass0;
using qor::views::EmailData;
using qor::views::EmailView;
using runtime::collections::ObservableList;
using runtime::services::RecordingPositionSensor;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;

namespace {

// Name of the fixture's root screen, at the bottom of the stacks compared below.
const QString kFirstScreen = QStringLiteral("FirstScreen");
// The command under which the server counts the mails it is asked to send and keeps the last call.
const QString kSendEmail = QStringLiteral("sendEmail");

// A small catalogue of insurers, regions and numbers: Cedar has one number in Beirut and two in North (numbers as
// records write them), Harbour three in North, nobody any in Bekaa.
struct Catalogue {
    // Harbour's id is the real number 2.0 while the other ids are whole, so the lookup is run with
    // both numeric types.
    QVariantList insurers{plain({{"id", 1}, {"name", "Cedar Insurance"}}),
                          plain({{"id", 2.0}, {"name", "Harbour Assurance"}})};
    // Bekaa can be chosen like the others but no number refers to it, which gives a region that is
    // empty for both insurers.
    QVariantList regions{plain({{"id", 1}, {"name", "Beirut"}}), plain({{"id", 2}, {"name", "North"}}),
                         plain({{"id", 3}, {"name", "Bekaa"}})};
    // Filled by the constructor through add(), in the order in which the lookup has to return its
    // matches.
    QVariantList numbers;

    Catalogue()
    {
        // The first two arguments are positions in the lists, not ids: add(0, 1, ...) means Cedar
        // (id 1) in North (id 2).
        add(0, 0, "+961 1 400-100");
        add(0, 1, "(06) 430 300");
        add(1, 1, "06 111 111");
        add(1, 1, "06 222 222");
        // Cedar's second number in North comes after two of Harbour's. The matches are therefore
        // not neighbours in the list, and the lookup has to go through all of it.
        add(0, 1, "06-555 #12");
        add(1, 1, "06 333 333");
    }
    // Appends one number record. insurer and region must be valid positions in the two lists
    // above, since QList::at() does not accept others.
    void add(int insurer, int region, const char* number)
    {
        // Each number carries its own copies of the insurer and the region, as the server sends them.
        const auto copy = [](const QVariant& record) {
            // A new record with the same id and name. As nothing is shared with the lists, a match
            // has to come from comparing the contents and not from being the same object.
            return plain({{"id", runtime::amf::field(record, "id")}, {"name", runtime::amf::field(record, "name")}});
        };
        numbers.append(plain({{"insuranceCompany", copy(insurers.at(insurer))},
                              {"region", copy(regions.at(region))},
                              {"number", QString::fromUtf8(number)}}));
    }
};

// Gives the last opened link, or an empty string when nothing was opened. The full encoding keeps
// a "#" visible as "%23". Only the last link is seen, so tests that care about repeated dialling
// also check the size of opened().
QString openedUrl(const RecordingUrlOpener& opener)
{
    return opener.opened().isEmpty() ? QString() : opener.opened().constLast().url.toString(QUrl::FullyEncoded);
}

} // namespace

class AssistanceTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // rules and texts
    void matchingNumbers_data();
    void matchingNumbers();
    void telLinks_data();
    void telLinks();
    void mapLinks_data();
    void mapLinks();
    void mailBodyAndSubject();

    // the lookup
    void submitWaitsForBothChoices();
    void noNumberSaysSo();
    void oneNumberAsksAndCalls_data();
    void oneNumberAsksAndCalls();
    void severalNumbersOpenTheMenu();
    void menuTitleIsRebuiltAtEachLookup();
    void hotlineIsDialled();
    void sampleCatalogueAnswers_data();
    void sampleCatalogueAnswers();
    void wideButtonsOnDenseScreens_data();
    void wideButtonsOnDenseScreens();

    // the position mail
    void noSensor();
    void mutedSensorTurnedOnWhilePopupIsOpen();
    void closingTheGpsPopupEndsTheListening();
    void onlyAValidCoordinateIsMailed();
    void waitEndsWithAMessageAfterTheTimeLimit();
    void sensorGivingUpEndsTheWait();
    void positionMailReachesTheServer();

private:
    Assistance* openAssistance();
    void choose(const QString& button, const QVariant& item);
    void lookUp(int insurer, int region);

    // Built anew in init(). The test object itself lives through all rows, so without that a
    // change made by one row would reach the next.
    Catalogue m_catalogue;
    // Records the links instead of dialling. Declared before the override that points to it, so it
    // is destroyed after it.
    std::unique_ptr<RecordingUrlOpener> m_opener;
    std::unique_ptr<UrlOpener::Override> m_openerOverride;
    // Hands out the recording position sources. Tests use it to count how many were requested,
    // made and are still alive, and to reach the latest one through last().
    std::unique_ptr<RecordingPositionSensor> m_sensor;
    // Becomes null if the screen is destroyed, so comparisons with the active view never use a
    // dangling pointer.
    QPointer<Assistance> m_screen;
};

void AssistanceTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void AssistanceTest::init()
{
    // The opener must exist before the override, which takes its raw pointer.
    m_opener = std::make_unique<RecordingUrlOpener>();
    m_openerOverride = std::make_unique<UrlOpener::Override>(m_opener.get());
    // In place before any screen opens, so that the position source a screen asks for is a
    // recording one.
    m_sensor = std::make_unique<RecordingPositionSensor>();
    QVERIFY(setUpScreens());
    m_catalogue = Catalogue();
    auto& model = DataModel::instance();
    // The lists go into the model after the set-up and before openAssistance(), so the screen
    // finds them when it opens.
    model.setInsurancesList(ObservableList::create(m_catalogue.insurers));
    model.setRegionsList(ObservableList::create(m_catalogue.regions));
    model.setInsurancesNumbers(ObservableList::create(m_catalogue.numbers));
}

void AssistanceTest::cleanup()
{
    // Taken down in reverse order: first the screens that may still use the sensor or the opener,
    // then the override, and last the opener it points to.
    tearDownScreens();
    m_sensor.reset();
    m_openerOverride.reset();
    m_opener.reset();
}

// Returns null when the pushed view is not an Assistance, so tests wrap the call in QVERIFY.
// m_screen must be set this way before choose() or lookUp() is used.
Assistance* AssistanceTest::openAssistance()
{
    m_screen = qobject_cast<Assistance*>(m_h->push(ViewClass::named(QStringLiteral("Assistance"))));
    return m_screen;
}

void AssistanceTest::choose(const QString& button, const QVariant& item)
{
    // Sets the selection on the button directly, without opening its list. A failed check here
    // ends only this helper; the calling test goes on.
    auto* dropDown = m_screen->childAs<velmora::components::DropDownButton>(button);
    QVERIFY(dropDown);
    dropDown->setSelectedItem(item);
}

// Takes positions in the catalogue, not ids, and presses the real button, so both choices have to
// enable it first. lookUp(1, 0) asks for Harbour in Beirut.
void AssistanceTest::lookUp(int insurer, int region)
{
    choose(QStringLiteral("selectInsuranceButton"), m_catalogue.insurers.at(insurer));
    choose(QStringLiteral("selectARegion"), m_catalogue.regions.at(region));
    QVERIFY(m_h->click(QStringLiteral("submit")));
}

// ---- rules and texts

void AssistanceTest::matchingNumbers_data()
{
    // A position in the catalogue's list; -1 stands for a record without an id.
    QTest::addColumn<int>("insurer");
    QTest::addColumn<int>("region");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("one") << 0 << 0 << QStringList{"+961 1 400-100"};
    // The list holds three of Harbour's numbers among Cedar's, two of them between these two. They
    // have to be skipped and the order kept.
    QTest::newRow("two, in list order") << 0 << 1 << QStringList{"(06) 430 300", "06-555 #12"};
    QTest::newRow("three, a real id against whole ones")
        << 1 << 1 << QStringList{"06 111 111", "06 222 222", "06 333 333"};
    // Both Harbour and Beirut have numbers, but none for the pair, so matching just one of the two
    // is not enough.
    QTest::newRow("none in the region") << 1 << 0 << QStringList{};
    QTest::newRow("nobody's region") << 0 << 2 << QStringList{};
    QTest::newRow("no insurer") << -1 << 0 << QStringList{};
    QTest::newRow("no region") << 0 << -1 << QStringList{};
}

void AssistanceTest::matchingNumbers()
{
    QFETCH(int, insurer);
    QFETCH(int, region);
    QFETCH(QStringList, numbers);
    // Has a name but no id. Such a record must match nothing, rather than everything or the first
    // entry.
    const QVariant noId = plain({{"name", "Without id"}});
    // Called on the class with plain lists, so the matching rule is checked without opening the
    // screen.
    const QVariantList matches =
        Assistance::matchingNumbers(m_catalogue.numbers, insurer < 0 ? noId : m_catalogue.insurers.at(insurer),
                                    region < 0 ? noId : m_catalogue.regions.at(region));
    QStringList found;
    for (const QVariant& match : matches)
        found.append(runtime::amf::field(match, "number").toString());
    QCOMPARE(found, numbers);
}

void AssistanceTest::telLinks_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("link"); // empty: nothing is dialled

    QTest::newRow("plain") << "1234"
                           << "tel:1234";
    // Blanks and dashes are dropped, but a plus at the very front is kept, as it belongs to the
    // international form: "+961 1 400-100" becomes "+9611400100".
    QTest::newRow("blanks and dashes") << "+961 1 400-100"
                                       << "tel:+9611400100";
    QTest::newRow("brackets and dots") << "(06) 430.300"
                                       << "tel:06430300";
    // Both signs can be dialled and are kept. The "#" has to be encoded as "%23", because a bare
    // one would begin the fragment of the URL and cut the number short.
    QTest::newRow("star and hash") << "*123#"
                                   << "tel:*123%23";
    QTest::newRow("a plus inside is left out") << "06+123"
                                               << "tel:06123";
    // Only the dialable characters remain: "06", "123" and the "9" at the end join up to "061239".
    // The "?" and "&" are dropped, so a number cannot add a query to the link.
    QTest::newRow("letters and a query") << "06 123?body=x&call=9"
                                         << "tel:061239";
    // The letters, the colon and the brackets go and only the "1" is left. The scheme is thus
    // always "tel", whatever the record contains.
    QTest::newRow("a scheme of its own") << "javascript:alert(1)"
                                         << "tel:1";
    // "06", "#" and "1" remain, which gives "06%231" once encoded.
    QTest::newRow("slashes and a fragment") << "//evil.example/06#1"
                                            << "tel:06%231";
    // Only the digits 0 to 9 count. The two Arabic-Indic digits in front are left out and "12"
    // remains.
    QTest::newRow("other scripts' digits") << QString::fromUtf8("٠٦ 12") << "tel:12";
    // A plus or a star alone is not a number: without at least one digit there is no link.
    QTest::newRow("no digit") << "+ - *"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void AssistanceTest::telLinks()
{
    QFETCH(QString, number);
    QFETCH(QString, link);
    const QUrl url = UrlOpener::telUrl(number);
    // An invalid URL stands for "nothing to dial" and is compared as an empty string.
    QCOMPARE(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), link);
    if (!link.isEmpty()) {
        // Links built by telUrl() must also get through the opener's own check; otherwise a number
        // would be turned into a link and then refused.
        QVERIFY(UrlOpener::isAllowed(link));
        QCOMPARE(UrlOpener::acceptedUrl(link).scheme(), QStringLiteral("tel"));
    }

    // A record's number dialled from the menu row opens just that link, or nothing.
    QVERIFY(openAssistance());
    // Calls the row's handler with a record, so the path from the record to the opener is covered
    // as well as the conversion alone.
    m_screen->numberButton_clickHandler(plain({{"number", number}}));
    QCOMPARE(openedUrl(*m_opener), link);
    // For a number without digits the opener is not even asked: the link is neither opened nor
    // listed as refused.
    QVERIFY(m_opener->refusedLinks().isEmpty());
}

void AssistanceTest::mapLinks_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("query"); // what follows "loc:"; empty: no link

    QTest::newRow("Beirut") << 33.9 << 35.5 << "33.9+35.5";
    // The plus only separates the two values; a negative longitude keeps its own sign after it, as
    // in "+-151.2093".
    QTest::newRow("south and west") << -33.8688 << -151.2093 << "-33.8688+-151.2093";
    // Zero is a real position and gets a link. It must not be taken for a missing coordinate.
    QTest::newRow("zero") << 0.0 << 0.0 << "0+0";
    // Small values are written out in decimals: 1e-7 has to appear as "0.0000001", not in exponent
    // form.
    QTest::newRow("tiny, no exponent") << 0.0000001 << 1e-7 << "0.0000001+0.0000001";
    // The limits themselves are valid: 90 for the latitude and -180 for the longitude. The next
    // two rows lie half a degree beyond and give no link.
    QTest::newRow("the edges") << 90.0 << -180.0 << "90+-180";
    QTest::newRow("latitude too large") << 90.5 << 35.5 << "";
    QTest::newRow("longitude too large") << 33.9 << 180.5 << "";
    // NaN is how QGeoCoordinate marks a value that is not set, so a coordinate with one half
    // missing gives no link at all.
    QTest::newRow("no latitude") << std::nan("") << 35.5 << "";
    QTest::newRow("no longitude") << 33.9 << std::nan("") << "";
    QTest::newRow("infinite") << 33.9 << HUGE_VAL << "";
}

void AssistanceTest::mapLinks()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, query);
    const QString link = Assistance::mapLink(QGeoCoordinate(latitude, longitude));
    // For a coordinate that is not valid the whole link must be empty, not just the part after
    // "loc:".
    if (query.isEmpty()) {
        QVERIFY(link.isEmpty());
        return;
    }
    // Only the scheme and the authority are taken from the build setting. The path and the query
    // are spelled out in the expected text, so the test holds for another host but not for another
    // form of link.
    const QUrl service(QString::fromUtf8(buildsettings::mapService));
    QCOMPARE(link, service.scheme() + "://" + service.authority() + "/maps?z=15&t=m&q=loc:" + query);
}

void AssistanceTest::mailBodyAndSubject()
{
    const QString body = Assistance::mailBody(QGeoCoordinate(33.9, 35.5));
    // Contains HTML line breaks, since the body is sent as HTML. The blank at the end, before the
    // link, is part of the expected text.
    const QString greeting = "Dear Friend ,<br><br>Please find below the link related to my location:<br> ";
    QVERIFY(body.startsWith(greeting));
    QVERIFY(body.endsWith("loc:33.9+35.5<br>" + EmailData::footer()));
    // Compares the whole body, so nothing may stand between the greeting, the link and the footer
    // except the one line break.
    QCOMPARE(body, greeting + Assistance::mapLink(QGeoCoordinate(33.9, 35.5)) + "<br>" + EmailData::footer());
    QCOMPARE(Assistance::MailSubject, QStringLiteral("Qor App"));
}

// ---- the lookup

void AssistanceTest::submitWaitsForBothChoices()
{
    QVERIFY(openAssistance());
    QCOMPARE(m_screen->title(), QStringLiteral("ASSISTANCE"));
    QQuickItem* submit = m_h->find(QStringLiteral("submit"));
    QVERIFY(submit);
    QVERIFY(!submit->isEnabled());
    choose(QStringLiteral("selectInsuranceButton"), m_catalogue.insurers.at(0));
    QVERIFY(!submit->isEnabled());
    // Calling the handler goes around the disabled button, so the handler's own guard is tested
    // too.
    m_screen->submit_clickHandler(); // a lookup without a region does nothing
    QCOMPARE(m_h->popups().count(), 0);
    choose(QStringLiteral("selectARegion"), m_catalogue.regions.at(0));
    QVERIFY(submit->isEnabled());
}

void AssistanceTest::noNumberSaysSo()
{
    QVERIFY(openAssistance());
    // Harbour has no number in Beirut, so this pair leads to the message.
    lookUp(1, 0);
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), Assistance::NoNumbers);
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    QVERIFY(m_h->popups().pressOk());
    // Closing the message must neither dial nor open an empty menu.
    QVERIFY(m_opener->opened().isEmpty());
    QVERIFY(!m_h->skin()->isMenuOpen());
}

void AssistanceTest::oneNumberAsksAndCalls_data()
{
    QTest::addColumn<bool>("call");
    QTest::newRow("Call") << true;
    QTest::newRow("Cancel") << false;
}

void AssistanceTest::oneNumberAsksAndCalls()
{
    QFETCH(bool, call);
    QVERIFY(openAssistance());
    // Cedar has exactly one number in Beirut, the case that asks before dialling instead of
    // opening the menu.
    lookUp(0, 0);
    QVERIFY(m_h->popups().waitForPopup());
    // The question is made of the insurer's and the region's name; the number itself is not shown.
    QCOMPARE(m_h->popups().message(), QStringLiteral("Cedar Insurance Beirut"));
    QCOMPARE(m_h->popups().buttons(), (QStringList{"Call", "Cancel"}));
    QVERIFY(call ? m_h->popups().pressOk() : m_h->popups().pressCancel());
    // The call goes out only after "Call", with the number cleaned from "+961 1 400-100". After
    // "Cancel" the opener must have recorded nothing.
    QCOMPARE(openedUrl(*m_opener), call ? QStringLiteral("tel:+9611400100") : QString());
    QCOMPARE(m_h->navigator()->activeView(), m_screen.data());
}

void AssistanceTest::severalNumbersOpenTheMenu()
{
    QVERIFY(openAssistance());
    // Harbour has three numbers in North, so the menu opens and no popup is shown.
    lookUp(1, 1);
    QVERIFY(m_h->skin()->isMenuOpen());
    QCOMPARE(m_h->popups().count(), 0);
    auto* menu = m_screen->chooseNumberMenu();
    // The skin's menu has to hold the very menu object of this screen and to show its title.
    QCOMPARE(m_h->skin()->appMenu()->content(), menu);
    QCOMPARE(m_h->skin()->appMenu()->menuTitle(), menu->menuTitle());
    QVERIFY(m_h->find(QStringLiteral("listNumberMenu")));

    QStringList labels;
    QList<AssistanceInnerClass0*> rows;
    // Runs to four although three rows are expected. The search for a fourth should come back
    // empty; if there were one, it would appear in the labels and fail the comparison.
    for (int i = 0; i < 4; ++i) {
        auto* row = qobject_cast<AssistanceInnerClass0*>(
            qor::testsupport::itemNamed(menu, QStringLiteral("numberRow%1").arg(i)));
        if (!row)
            break;
        rows.append(row);
        labels.append(row->childProperty(QStringLiteral("numberButton"), "text").toString());
    }
    // Each label is the region's name, three blanks and the number as the record writes it,
    // uncleaned. The cleaning happens only when it is dialled.
    QCOMPARE(labels, (QStringList{"North   06 111 111", "North   06 222 222", "North   06 333 333"}));

    // A tap on a row dials its number; the menu stays open for another.
    QVERIFY(m_h->click(rows.at(1)->child(QStringLiteral("numberButton"))));
    QCOMPARE(openedUrl(*m_opener), QStringLiteral("tel:06222222"));
    QVERIFY(m_h->skin()->isMenuOpen());
    QVERIFY(m_h->click(rows.at(2)->child(QStringLiteral("numberButton"))));
    QCOMPARE(openedUrl(*m_opener), QStringLiteral("tel:06333333"));
    QCOMPARE(m_opener->opened().size(), 2);

    // A null record dials nothing.
    m_screen->numberButton_clickHandler(runtime::amf::null());
    m_screen->numberButton_clickHandler(QVariant());
    // Both kinds of "nothing" were passed, the AMF null and the invalid QVariant, and the count is
    // still that of the two taps before.
    QCOMPARE(m_opener->opened().size(), 2);
}

void AssistanceTest::menuTitleIsRebuiltAtEachLookup()
{
    QVERIFY(openAssistance());
    QStringList titles;
    // The order covers a change of insurer in both directions and the same insurer twice in a row.
    // If a lookup added to the previous title instead of starting from OwnTitle, the names would
    // pile up. Both insurers have several numbers in North, so the menu opens each time.
    for (int insurer : {0, 1, 0, 0}) {
        choose(QStringLiteral("selectInsuranceButton"), m_catalogue.insurers.at(insurer));
        choose(QStringLiteral("selectARegion"), m_catalogue.regions.at(1));
        m_screen->submit_clickHandler();
        QVERIFY(m_h->skin()->isMenuOpen());
        titles.append(m_h->skin()->appMenu()->menuTitle());
        m_h->skin()->hideMenuBar();
        // Waits until the menu is really closed, so that the next check for an open menu sees the
        // new lookup and not the old one.
        QTRY_VERIFY(!m_h->skin()->isMenuOpen());
    }
    const QString own = qor::views::AssistanceNumberMenu::OwnTitle;
    QCOMPARE(titles, (QStringList{own + " Cedar Insurance", own + " Harbour Assurance", own + " Cedar Insurance",
                                  own + " Cedar Insurance"}));
}

void AssistanceTest::hotlineIsDialled()
{
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("hotline")));
    QCOMPARE(m_opener->opened().size(), 1);
    // The expected link is made from the same build setting, so the test does not depend on a
    // particular hotline number.
    QCOMPARE(openedUrl(*m_opener), UrlOpener::telUrl(QString::fromUtf8(buildsettings::hotlineNumber)).toString());
    // Guards the comparison above: two empty strings would be equal, but they do not start with
    // "tel:".
    QVERIFY(openedUrl(*m_opener).startsWith("tel:"));
}

void AssistanceTest::sampleCatalogueAnswers_data()
{
    QTest::addColumn<QString>("insurer");
    QTest::addColumn<QString>("region");
    // How many numbers the sample catalogue holds for the pair. It selects the kind of answer
    // checked: the message for 0, the question for 1, the menu for more.
    QTest::addColumn<int>("answers");
    QTest::newRow("several") << "Cedar Insurance"
                             << "Beirut" << 2;
    QTest::newRow("one") << "Harbour Assurance"
                         << "North" << 1;
    QTest::newRow("none") << "Phoenix Mutual"
                          << "Keserwan" << 0;
}

void AssistanceTest::sampleCatalogueAnswers()
{
    QFETCH(QString, insurer);
    QFETCH(QString, region);
    QFETCH(int, answers);
    // The sample catalogue as the app decodes the server's answer.
    const auto answer = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    // The data went through encoding and decoding first, so the lookup works on records in the
    // form they have after the transfer, not on the store's own objects.
    QVERIFY(!answer.hasError());
    auto& model = DataModel::instance();
    // Hands the decoded answer to the model. The insurers and regions chosen below come from the
    // model's lists, not from m_catalogue.
    model.setDataList(runtime::amf::objectOf(answer.value));
    // Finds an entry by its name and returns an invalid QVariant when there is none.
    const auto named = [](const runtime::collections::ListPtr& list, const QString& name) {
        for (const QVariant& item : list->items()) {
            if (runtime::amf::field(item, "name").toString() == name)
                return item;
        }
        return QVariant();
    };
    QVERIFY(openAssistance());
    choose(QStringLiteral("selectInsuranceButton"), named(model.insurancesList(), insurer));
    choose(QStringLiteral("selectARegion"), named(model.regionsList(), region));
    QVERIFY(m_h->click(QStringLiteral("submit")));
    if (answers == 0)
        QCOMPARE(m_h->popups().message(), Assistance::NoNumbers);
    else if (answers == 1)
        QCOMPARE(m_h->popups().message(), insurer + ' ' + region);
    else
        QCOMPARE(m_screen->chooseNumberMenu()->numbers()->size(), answers);
    // The menu may be open only when there is a choice to make; for none or one it has to stay
    // closed.
    QCOMPARE(m_h->skin()->isMenuOpen(), answers > 1);
}

void AssistanceTest::wideButtonsOnDenseScreens_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<bool>("wide");
    QTest::newRow("160 dpi") << qreal(160) << false;
    QTest::newRow("399 dpi") << qreal(399) << false;
    // The limit belongs to the wide side: 399 dpi still gives normal buttons, 400 dpi gives wide
    // ones.
    QTest::newRow("400 dpi") << qreal(400) << true;
}

void AssistanceTest::wideButtonsOnDenseScreens()
{
    QFETCH(qreal, dpi);
    QFETCH(bool, wide);
    // Only the density changes from row to row; the screen size stays at 1080 by 1920. The scope
    // has to exist before the screen opens, so that the width is chosen under these facts.
    qor::testsupport::DeviceFactsScope facts({QStringLiteral("linux 3.4"), QStringLiteral("AND 6.4"), dpi, 1080, 1920});
    QVERIFY(openAssistance());
    QCOMPARE(m_screen->wideButtons(), wide);
    // Checks the laid-out buttons as well as the flag. On a dense screen the width is exactly
    // kWideButtonWidth, otherwise it has to be smaller.
    for (const char* name : {"submit", "hotline"}) {
        QQuickItem* button = m_h->find(QString::fromLatin1(name));
        QVERIFY(button);
        if (wide)
            QCOMPARE(button->width(), qreal(Assistance::kWideButtonWidth));
        else
            QVERIFY(button->width() < Assistance::kWideButtonWidth);
    }
}

// ---- the position mail

void AssistanceTest::noSensor()
{
    // Set before the tap, because the screen asks for a sensor only when the picture is tapped;
    // requests() below counts exactly one such request.
    m_sensor->setPresent(false);
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), QStringLiteral("Geolocation feature not supported"));
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    // No wait has begun without a sensor, so there must be no busy indicator behind the message.
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->popups().pressOk());
    QCOMPARE(m_sensor->requests(), 1);
    QCOMPARE(m_h->navigator()->activeView(), m_screen.data());
}

void AssistanceTest::mutedSensorTurnedOnWhilePopupIsOpen()
{
    // Muted stands for location access being switched off: the sensor exists but cannot deliver.
    m_sensor->setMuted(true);
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), QStringLiteral("Turn on your GPS please."));
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    auto* gps = m_sensor->last();
    QVERIFY(gps);
    // A muted sensor is not started. Starting waits until access is turned on.
    QCOMPARE(gps->starts(), 0);

    // Location access turned on with the popup still open: the popup goes, then the wait begins.
    gps->setMuted(false);
    // The user does not have to close the popup: the sensor's own signal takes it away and starts
    // the wait.
    QTRY_COMPARE(m_h->popups().count(), 0);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(gps->starts(), 1);
    QCOMPARE(gps->updateInterval(), 0);
    QVERIFY(m_screen->isWaitingForPosition());
    // The wait has a time limit from the start, so a sensor that never answers cannot leave the
    // busy indicator up for good.
    QCOMPARE(m_screen->positionTimeout(), Assistance::kDefaultPositionTimeout);
    QVERIFY(m_screen->positionTimer()->isActive());

    QVERIFY(gps->sendPosition(QGeoCoordinate(33.9, 35.5)));
    // The position leads straight to the mail screen, which is pushed on top of Assistance and
    // does not replace it.
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Assistance", "EmailView"}));
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QTRY_COMPARE(m_sensor->alive(), 0); // dropped once its position was used
    // The same sensor served from the muted state to the position; turning access on did not make
    // a second one.
    QCOMPARE(m_sensor->made(), 1);
}

void AssistanceTest::closingTheGpsPopupEndsTheListening()
{
    m_sensor->setMuted(true);
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    QVERIFY(m_h->popups().waitForPopup());
    // The raw pointer stays usable through this test because the sensor is kept after the popup
    // closes, as the count of one made sensor shows further down.
    auto* gps = m_sensor->last();
    // Muted again and again while the popup is open: still one popup.
    emit gps->mutedChanged(true);
    emit gps->mutedChanged(true);
    // Three muted reports in total lead to a single popup. Without that rule the user would have
    // to close one for each report.
    QCOMPARE(m_h->popups().count(), 1);
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_h->popups().count(), 0);
    gps->setMuted(false); // too late: nobody listens
    // Closing the popup ended the interest in the sensor, so turning access on afterwards must not
    // start a wait the user no longer expects.
    QCOMPARE(gps->starts(), 0);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_h->popups().count(), 0);

    // The next tap goes on with the same sensor, now on.
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    QCOMPARE(m_sensor->made(), 1);
    QCOMPARE(gps->starts(), 1);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
}

void AssistanceTest::onlyAValidCoordinateIsMailed()
{
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    auto* gps = m_sensor->last();
    QVERIFY(gps && gps->isUpdating());
    // Three useless positions follow: an empty one, a latitude beyond 90 and one that is NaN. They
    // are delivered, but the screen must ignore them and go on waiting instead of mailing a body
    // without a link.
    QVERIFY(gps->sendPosition(QGeoCoordinate()));
    QVERIFY(gps->sendPosition(QGeoCoordinate(91, 35.5)));
    QVERIFY(gps->sendPosition(QGeoCoordinate(std::nan(""), 35.5)));
    // The two screens are FirstScreen and Assistance, so no mail screen has been opened yet.
    QCOMPARE(m_h->navigator()->length(), 2);
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    // The first valid position ends the wait, also after several invalid ones.
    QVERIFY(gps->sendPosition(QGeoCoordinate(-33.5, 151.25)));
    QTRY_COMPARE(m_h->navigator()->length(), 3);
    auto* email = qobject_cast<EmailView*>(m_h->navigator()->activeView());
    QVERIFY(email);
    QCOMPARE(email->emailData().subject, QStringLiteral("Qor App"));
    QCOMPARE(email->emailData().content, Assistance::mailBody(QGeoCoordinate(-33.5, 151.25)));
    // Checks the coordinate as literal text too, because the comparison above uses mailBody() on
    // both sides and would not notice a wrong format.
    QVERIFY(email->emailData().content.contains("q=loc:-33.5+151.25<br>"));
}

void AssistanceTest::waitEndsWithAMessageAfterTheTimeLimit()
{
    QVERIFY(openAssistance());
    // Must be set before the tap that starts the wait. At 50 ms the test sees the limit expire
    // without sending any position.
    m_screen->setPositionTimeout(50);
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    // A QPointer, because the screen gives this sensor up when the time is over and the test waits
    // for exactly that.
    QPointer<runtime::services::RecordingPositionSource> gps = m_sensor->last();
    QVERIFY(m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), Assistance::PositionNotFound);
    QCOMPARE(m_h->popups().buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(!m_screen->isWaitingForPosition());
    QTRY_VERIFY(!gps); // dropped
    QVERIFY(m_h->popups().pressOk());
    // Still only the first screen and Assistance: a wait that ran out opens no mail.
    QCOMPARE(m_h->navigator()->length(), 2);

    // The next tap makes a new sensor and waits again.
    m_screen->setPositionTimeout(Assistance::kDefaultPositionTimeout);
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    // The first sensor was dropped with the time limit, so a second one is made. This differs from
    // the closed popup, where the same sensor is used again.
    QCOMPARE(m_sensor->made(), 2);
    QVERIFY(m_sensor->last()->isUpdating());
    // The second attempt works to the end, so nothing of the expired wait blocks it.
    QVERIFY(m_sensor->last()->sendPosition(QGeoCoordinate(33.9, 35.5)));
    QTRY_COMPARE(m_h->navigator()->length(), 3);
}

void AssistanceTest::sensorGivingUpEndsTheWait()
{
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    auto* gps = m_sensor->last();
    // Reports the failure long before the default time limit, so the message below comes from the
    // sensor giving up and not from the timer.
    QVERIFY(gps->sendFailure());
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), Assistance::PositionNotFound);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The timer has to stop with the failure. If it went on, the same message would appear a
    // second time when it expired.
    QVERIFY(!m_screen->positionTimer()->isActive());
    QTRY_COMPARE(m_sensor->alive(), 0);
}

// Follows the mail all the way: tap, position, mail form, server call and the return to the
// screen. The tests before it stop at the mail form.
void AssistanceTest::positionMailReachesTheServer()
{
    QVERIFY(openAssistance());
    QVERIFY(m_h->click(QStringLiteral("graphicBig")));
    QVERIFY(m_sensor->last()->sendPosition(QGeoCoordinate(33.9, 35.5)));
    QTRY_COMPARE(m_h->navigator()->length(), 3);
    auto* email = qobject_cast<EmailView*>(m_h->navigator()->activeView());
    QVERIFY(email);
    // Only the two addresses are typed. The subject and the body were filled in from the position,
    // which the next checks and the arguments of the call confirm.
    QVERIFY(typeIn(email, QStringLiteral("fromTextInput"), QStringLiteral("me@example.com")));
    QVERIFY(typeIn(email, QStringLiteral("toTextInput"), QStringLiteral("friend@example.com")));
    QCOMPARE(email->inputText(QStringLiteral("subjectTextInput")), QStringLiteral("Qor App"));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    // Polls for the asynchronous call and expects exactly one, so a single tap must not send the
    // mail twice.
    QTRY_COMPARE(m_server->callCount(kSendEmail), 1);
    const auto call = m_server->lastCall(kSendEmail);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    // The server receives the values by position: sender first, receiver second, then the subject
    // at index 3 and the body at index 4. Changing that order in the client would put them in the
    // wrong places.
    QCOMPARE(call.arguments.size(), 5);
    QCOMPARE(call.arguments.at(0).toString(), QStringLiteral("me@example.com"));
    QCOMPARE(call.arguments.at(1).toString(), QStringLiteral("friend@example.com"));
    QCOMPARE(call.arguments.at(2).toString(), QString(""));
    QCOMPARE(call.arguments.at(3).toString(), QStringLiteral("Qor App"));
    QCOMPARE(call.arguments.at(4).toString(), Assistance::mailBody(QGeoCoordinate(33.9, 35.5)));
    // Looks for the link as literal text, so the body is also checked independently of mailBody().
    // The "&" signs and the "+" must arrive unchanged for the link to work.
    QVERIFY(call.arguments.at(4).toString().contains("/maps?z=15&t=m&q=loc:33.9+35.5<br>"));
    // Sent: back on the assistance screen, with the choices as they were.
    QTRY_COMPARE(m_h->navigator()->activeView(), m_screen.data());
    // The store's outbox holds one mail, so the server accepted the call and did not merely
    // receive it.
    QCOMPARE(m_server->store().outbox().size(), 1);
}

// Supplies main() for this test class. The moc output is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(AssistanceTest)
#include "tst_assistance.moc"
