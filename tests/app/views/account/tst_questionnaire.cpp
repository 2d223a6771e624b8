// The questionnaire against the sample server: answers reset at opening, the tab filter on the shared list,
// answers kept across tabs, the records sent for both tabs in the list's order, the server's answers, and null
// data as an empty questionnaire.

#include "app/beans/AllDataBean.h"
#include "app/beans/QuestionnaireBean.h"
#include "runtime/amf/Codec.h"
#include "app/model/DataModel.h"
#include "app/views/Questionnaire.h"
#include "app/views/QuestionnaireInnerClass0.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QTest>

#include <memory>

using qor::beans::QuestionnaireBean;
using qor::model::DataModel;
using qor::views::Questionnaire;
using qor::views::QuestionnaireInnerClass0;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;

namespace {

const QString kFirstScreen = QStringLiteral("FirstScreen");
// Name of the remote method, used both to script its answer and to look up the recorded call.
const QString kSave = QStringLiteral("SaveQuestionnaire");

// Five questions as the catalogue sends them (plain objects), types 1, 2, 1, 2, 1, each answered "Good" already.
ListPtr questionList()
{
    // The types alternate, so the first tab shows source indexes 0, 2 and 4 and the second shows 1
    // and 3. Many expectations below rest on this mapping.
    auto list = ObservableList::create();
    const int types[] = {1, 2, 1, 2, 1};
    for (int i = 0; i < 5; ++i) {
        auto q = QSharedPointer<runtime::amf::GenericObject>::create(QString());
        q->set(QStringLiteral("id"), double(10 + i));
        q->set(QStringLiteral("question"), QStringLiteral("Question %1?").arg(i));
        q->set(QStringLiteral("questionType"), double(types[i]));
        q->set(QStringLiteral("priority"), double(i));
        q->set(QStringLiteral("name"), QStringLiteral("Q%1").arg(i));
        // A leftover answer on purpose: if opening did not reset it, the tests would find "Good"
        // where they expect "none".
        q->set(QStringLiteral("answer"), QStringLiteral("Good"));
        list->append(runtime::amf::wrap(runtime::amf::ObjectPtr(q)));
    }
    return list;
}

// Reads the unfiltered source, so the index does not depend on the selected tab. Index 3, for
// example, is the second row of the second tab.
QString answerOf(const ListPtr& list, int sourceIndex)
{
    return runtime::amf::field(list->source().at(sourceIndex), QStringLiteral("answer")).toString();
}

using Answers = QList<QPair<int, QString>>; // (tab, visible row) answered with a value, in order

} // namespace

// Tests hand a list to open(), then use tab() and answer(), which count visible rows, and check
// the outcome with answerOf(), which counts source positions. The screen works on the very list it
// is given, so answers can be read from that list without asking the screen.
class QuestionnaireTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingResetsAnswersAndShowsTheFirstTab();
    void answersStayAcrossTabs();
    void submitSendsBothTabsInListOrder_data();
    void submitSendsBothTabsInListOrder();
    void otherAnswerShowsNoThanks_data();
    void otherAnswerShowsNoThanks();
    void reopeningShowsNoAnswer();
    void nullQuestionsIsAnEmptyQuestionnaire();
    void catalogueQuestionsOnTabsOfEqualSize();

private:
    Questionnaire* open(const QVariant& data);
    QList<QuestionnaireInnerClass0*> rows() const;
    bool checked(QuestionnaireInnerClass0* row, const char* radio) const;
    bool tab(int index);
    bool answer(int row, const QString& value);

    // Target of the helpers, set by open(). It turns null once the view is destroyed, and rows()
    // then returns an empty list.
    QPointer<Questionnaire> m_screen;
};

void QuestionnaireTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void QuestionnaireTest::init()
{
    // Asks the fixture for the demo customer, whose id goes out as the first argument when the
    // questionnaire is submitted.
    QVERIFY(setUpScreens({.demoCustomer = true}));
}

void QuestionnaireTest::cleanup()
{
    tearDownScreens();
}

Questionnaire* QuestionnaireTest::open(const QVariant& data)
{
    // The list is passed as the view's data on push. The result is null if the pushed view is not
    // a Questionnaire.
    m_screen = qobject_cast<Questionnaire*>(m_h->push(ViewClass::named(QStringLiteral("Questionnaire")), data));
    m_h->settle();
    return m_screen;
}

// Collects the rows by their numbered names, questionRow0, questionRow1 and so on, up to the first
// number that is missing. Call it afresh after a tab change, because the rows then show other
// questions.
QList<QuestionnaireInnerClass0*> QuestionnaireTest::rows() const
{
    QList<QuestionnaireInnerClass0*> found;
    for (int i = 0; m_screen; ++i) {
        auto* row = qobject_cast<QuestionnaireInnerClass0*>(
            qor::testsupport::itemNamed(m_screen, QStringLiteral("questionRow%1").arg(i)));
        if (!row)
            break;
        found.append(row);
    }
    return found;
}

// Reads the radio button itself and not the row's answer, so it shows what the customer would see.
bool QuestionnaireTest::checked(QuestionnaireInnerClass0* row, const char* radio) const
{
    return row->child(QString::fromLatin1(radio))->property("checked").toBool();
}

// True only if the click landed and the screen reports the tab as selected. It may be called for
// the tab that is already open.
bool QuestionnaireTest::tab(int index)
{
    const bool clicked = m_h->click(index == 0 ? QStringLiteral("firstTab") : QStringLiteral("secondTab"));
    m_h->settle();
    return clicked && m_screen->selectedTab() == index;
}

bool QuestionnaireTest::answer(int row, const QString& value)
{
    // Lets a tab change finish first, so that the row number refers to the rows of the new tab.
    m_h->settle();
    const auto shown = rows();
    if (row >= shown.size())
        return false;
    // The button's name comes from the value: "Excellent" becomes "excellentRadioButton".
    const QString radio = value.toLower() + QStringLiteral("RadioButton");
    // The click alone is not enough: the row must report the new answer as well.
    return m_h->click(shown.at(row)->child(radio)) && shown.at(row)->answer() == value;
}

void QuestionnaireTest::openingResetsAnswersAndShowsTheFirstTab()
{
    const auto list = questionList();
    QVERIFY(open(runtime::amf::wrap(list)));
    QCOMPARE(m_screen->title(), QStringLiteral("QUESTIONNAIRE"));
    QCOMPARE(m_screen->questions(), list); // the shared list itself
    for (int i = 0; i < list->sourceSize(); ++i)
        QCOMPARE(answerOf(list, i), QStringLiteral("none"));
    QCOMPARE(list->filterId(), Questionnaire::FilterId);
    // size() counts what the tab filter lets through, here the three questions of type 1, while
    // sourceSize() still covers the whole list.
    QCOMPARE(list->size(), 3);
    // Row items may appear a little after the list has changed, so their number is retried.
    QTRY_COMPARE(rows().size(), 3);
    const QStringList texts = {"Question 0?", "Question 2?", "Question 4?"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows().at(i)->child(QStringLiteral("itemName"))->property("text").toString(), texts.at(i));
        // After the reset no button may be checked: "none" matches none of the three.
        for (const char* radio : {"excellentRadioButton", "goodRadioButton", "poorRadioButton"})
            QVERIFY(!checked(rows().at(i), radio));
        QCOMPARE(rows().at(i)->height(), QuestionnaireInnerClass0::kDefaultRowHeight);
    }
    QVERIFY(tab(1));
    QCOMPARE(list->size(), 2);
    QTRY_COMPARE(rows().size(), 2);
    QCOMPARE(rows().at(0)->child(QStringLiteral("itemName"))->property("text").toString(),
             QStringLiteral("Question 1?"));
}

void QuestionnaireTest::answersStayAcrossTabs()
{
    const auto list = questionList();
    QVERIFY(open(runtime::amf::wrap(list)));
    QVERIFY(answer(0, QStringLiteral("Excellent")));
    // Row 2 of the first tab is source index 4. On the second tab, the answer given to row 1 below
    // belongs to index 3.
    QVERIFY(answer(2, QStringLiteral("Good")));
    QVERIFY(answer(2, QStringLiteral("Poor"))); // a second tap in the group replaces the answer
    QVERIFY(tab(1));
    QVERIFY(answer(1, QStringLiteral("Good")));
    QVERIFY(tab(0));
    QTRY_COMPARE(rows().size(), 3);
    // Back on the first tab, the buttons have to be set again from the answers kept in the list.
    QVERIFY(checked(rows().at(0), "excellentRadioButton"));
    QVERIFY(!checked(rows().at(0), "goodRadioButton"));
    QVERIFY(checked(rows().at(2), "poorRadioButton"));
    QVERIFY(!checked(rows().at(2), "goodRadioButton"));
    // This row was never answered, so it must not pick up the choice of a neighbour.
    QVERIFY(!checked(rows().at(1), "excellentRadioButton"));
    QCOMPARE(answerOf(list, 0), QStringLiteral("Excellent"));
    QCOMPARE(answerOf(list, 3), QStringLiteral("Good"));
    QCOMPARE(answerOf(list, 4), QStringLiteral("Poor"));
}

void QuestionnaireTest::submitSendsBothTabsInListOrder_data()
{
    QTest::addColumn<Answers>("given");
    QTest::addColumn<int>("submitFrom");
    QTest::addColumn<QStringList>("sent");

    // Unanswered questions do not block the submit. They are sent with the text "none".
    QTest::newRow("nothing answered") << Answers{} << 0 << QStringList{"none", "none", "none", "none", "none"};
    // The two answers on the first tab go to its rows 0 and 1, which are source indexes 0 and 2.
    // The one on the second tab goes to index 1, giving Poor, Excellent, Good.
    QTest::newRow("both tabs, sent from the second") << Answers{{0, "Poor"}, {1, "Excellent"}, {0, "Good"}} << 1
                                                     << QStringList{"Poor", "Excellent", "Good", "none", "none"};
    QTest::newRow("one on each tab, sent from the first")
        << Answers{{1, "Good"}, {0, "Excellent"}} << 0 << QStringList{"Excellent", "Good", "none", "none", "none"};
}

void QuestionnaireTest::submitSendsBothTabsInListOrder()
{
    QFETCH(Answers, given);
    QFETCH(int, submitFrom);
    QFETCH(QStringList, sent);
    const auto list = questionList();
    QVERIFY(open(runtime::amf::wrap(list)));
    // Each answer on the first visible row of its tab that is still unanswered, in order.
    QHash<int, int> nextRow;
    for (const auto& [tabIndex, value] : given) {
        QVERIFY(tab(tabIndex));
        // A tab's counter starts at 0 on first use and moves on after each answer, so the second
        // answer for tab 0 lands on its row 1.
        QVERIFY(answer(nextRow[tabIndex]++, value));
    }
    QVERIFY(tab(submitFrom));
    QVERIFY(m_h->click(QStringLiteral("submit")));

    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), Questionnaire::ThanksMessage);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The screen closes by itself after a successful submit. OK has not been pressed at this
    // point.
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});

    const auto call = m_server->lastCall(kSave);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.arguments.size(), 2);
    QCOMPARE(call.arguments.at(0).toDouble(), DataModel::instance().customer()->id());
    const ListPtr records = runtime::amf::listOf(call.arguments.at(1));
    QVERIFY(records);
    // Five records go out whichever tab is open, so the filter must not limit what is sent.
    QCOMPARE(records->sourceSize(), 5);
    for (int i = 0; i < 5; ++i) {
        // The questions were opened as plain objects but have to be sent as QuestionnaireBean
        // records. A null here means the conversion did not take place.
        const auto record = runtime::amf::recordOf<QuestionnaireBean>(records->source().at(i));
        QVERIFY2(record, qPrintable(QString::number(i)));
        QCOMPARE(record->id(), double(10 + i));
        QCOMPARE(record->question(), QStringLiteral("Question %1?").arg(i));
        // Follows the alternating types of questionList(): even positions have type 1, odd ones
        // type 2.
        QCOMPARE(record->questionType(), double(i % 2 == 0 ? 1 : 2));
        QCOMPARE(record->priority(), double(i));
        QCOMPARE(record->name(), QStringLiteral("Q%1").arg(i));
        QCOMPARE(record->answer(), sent.at(i));
    }
}

void QuestionnaireTest::otherAnswerShowsNoThanks_data()
{
    QTest::addColumn<QVariant>("answer");
    // None of these answers counts as saved, whether it is the text "1", another text, null or the
    // number 1.
    QTest::newRow("1") << QVariant(QStringLiteral("1"));
    QTest::newRow("Save") << QVariant(QStringLiteral("Save"));
    QTest::newRow("null") << runtime::amf::null();
    QTest::newRow("a number") << QVariant(1.0);
}

void QuestionnaireTest::otherAnswerShowsNoThanks()
{
    QFETCH(QVariant, answer);
    m_server->scriptResult(kSave, answer);
    QVERIFY(open(runtime::amf::wrap(questionList())));
    // The fetched column is also called answer and hides the method, hence the explicit this.
    QVERIFY(this->answer(0, QStringLiteral("Good")));
    QVERIFY(m_h->click(QStringLiteral("submit")));
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), Questionnaire::NotSavedMessage);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Unlike after a success, the questionnaire stays on the stack, so the answers can be
    // submitted again.
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Questionnaire"}));
    QVERIFY(popups.pressOk());
    QVERIFY(popups.waitForNoPopup());
    QCOMPARE(rows().at(0)->answer(), QStringLiteral("Good")); // the screen stays as it was
}

void QuestionnaireTest::reopeningShowsNoAnswer()
{
    const auto list = questionList();
    QVERIFY(open(runtime::amf::wrap(list)));
    QVERIFY(answer(1, QStringLiteral("Excellent")));
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    // The same list object is opened again and still carries the earlier answer, so the empty
    // buttons must come from the reset at opening.
    QVERIFY(open(runtime::amf::wrap(list)));
    QTRY_COMPARE(rows().size(), 3);
    for (auto* row : rows())
        QVERIFY(!checked(row, "excellentRadioButton"));
    // Row 1 of the first tab, answered above, is source index 2.
    QCOMPARE(answerOf(list, 2), QStringLiteral("none"));
}

void QuestionnaireTest::nullQuestionsIsAnEmptyQuestionnaire()
{
    QVERIFY(open(runtime::amf::null()));
    // Null data gives an empty list, not a null one, so the tabs and the submit go on working.
    QVERIFY(m_screen->questions());
    QCOMPARE(m_screen->questions()->sourceSize(), 0);
    QCOMPARE(rows().size(), 0);
    QVERIFY(tab(1));
    QVERIFY(m_h->click(QStringLiteral("submit")));
    QVERIFY(m_h->popups().waitForPopup());
    // An empty questionnaire is still submitted and thanked for, with an empty list as the second
    // argument.
    QCOMPARE(m_h->popups().message(), Questionnaire::ThanksMessage);
    // value(1) yields an invalid variant if the argument is absent, so a short call fails the
    // check below instead of reading past the end.
    const ListPtr records = runtime::amf::listOf(m_server->lastCall(kSave).arguments.value(1));
    QVERIFY(records);
    QCOMPARE(records->sourceSize(), 0);
}

// The sample catalogue's questions, as the app decodes them: three on each tab, so a tab change replaces every
// row's item in place.
void QuestionnaireTest::catalogueQuestionsOnTabsOfEqualSize()
{
    // The round trip through the encoder gives the test decoded objects, as the app would receive
    // them, and not the store's own.
    const auto decoded = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(m_server->store().catalogue().allData()))));
    const auto catalogue = runtime::amf::recordOf<qor::beans::AllDataBean>(decoded.value);
    QVERIFY(catalogue);
    const ListPtr list = catalogue->question();
    QVERIFY(list);
    QVERIFY(open(runtime::amf::wrap(list)));
    QTRY_COMPARE(rows().size(), 3);
    // Remembered in order to recognise later which tab's questions the rows are showing.
    const QString firstOnSales = rows().at(0)->questionText();
    QVERIFY(answer(0, QStringLiteral("Excellent")));

    QVERIFY(tab(1));
    QCOMPARE(list->size(), 3);
    // With three rows on either tab the count never changes, so only a different text proves that
    // the new questions have arrived.
    QTRY_VERIFY(rows().size() == 3 && rows().at(0)->questionText() != firstOnSales);
    for (auto* row : rows()) {
        QCOMPARE(runtime::amf::field(row->item(), QStringLiteral("questionType")).toInt(), 2);
        QCOMPARE(row->child(QStringLiteral("itemName"))->property("text").toString(), row->questionText());
        // The first row was checked "Excellent" on the other tab. The button must follow the new
        // item and not keep its old state.
        QVERIFY(!checked(row, "excellentRadioButton"));
    }
    QVERIFY(answer(0, QStringLiteral("Poor")));

    QVERIFY(tab(0));
    // Waits for the text again, for the same reason, before the buttons are read.
    QTRY_COMPARE(rows().at(0)->questionText(), firstOnSales);
    QVERIFY(checked(rows().at(0), "excellentRadioButton"));
    QVERIFY(!checked(rows().at(0), "poorRadioButton"));
    QCOMPARE(answerOf(list, 0), QStringLiteral("Excellent"));
    // In the catalogue the first question of the second tab stands at source index 3, after the
    // three of the first tab, and not alternating as in questionList().
    QCOMPARE(answerOf(list, 3), QStringLiteral("Poor"));
}

QTEST_MAIN(QuestionnaireTest)
#include "tst_questionnaire.moc"
