/*
 * Lets the customer rate questions on two tabs and sends the answers to the server. Both tabs are
 * one shared list seen through a filter: a tab change swaps the filter, while the answers stay in
 * the items. Display goes through the filtered view, whereas resetting and sending walk the list's
 * source and so cover both tabs. creationCompleteHandler has to run before the filter or the
 * records are used, since it sets the list.
 */
#include "app/views/Questionnaire.h"

#include "app/beans/BeanValues.h"
#include "app/beans/QuestionnaireBean.h"
#include "app/model/DataModel.h"
#include "app/views/QuestionnaireInnerClass0.h"
#include "framework/model/ServicesModel.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"

namespace qor::views {

namespace {

using model::DataModel;
using runtime::collections::ObservableList;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kQorService = QStringLiteral("qorService");
const QString kSaveQuestionnaire = QStringLiteral("SaveQuestionnaire");
const QString kSaved = QStringLiteral("save");

} // namespace

Questionnaire::Questionnaire(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_model = new runtime::collections::ObservableListModel(this);
}

Questionnaire::~Questionnaire() = default;

QObject* Questionnaire::questionsModel() const
{
    return m_model;
}

void Questionnaire::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_questions = runtime::amf::listOf(viewData());
    if (!m_questions)
        m_questions = ObservableList::create(); // no questions: an empty questionnaire
    // Walks the source, not the filtered view, because a filter left by an earlier screen could
    // hide questions from the reset.
    for (const QVariant& item : m_questions->source())
        QuestionnaireInnerClass0::setFieldOf(item, QStringLiteral("answer"), QuestionnaireInnerClass0::NoAnswer);
    refreshFilter();
    // The model gets the list after the filter is in place, so the first rows are those of the
    // first tab.
    m_model->setList(m_questions);
}

void Questionnaire::refreshFilter()
{
    // Tab 0 selects questionType 1 and tab 1 selects questionType 2.
    const int type = m_selectedTab == 0 ? 1 : 2;
    // The type is captured by value and the screen is not captured, because the filter stays on
    // the shared list after the screen is gone.
    m_questions->setFilter(
        [type](const QVariant& item) {
            return beans::realOf(QuestionnaireInnerClass0::fieldOf(item, QStringLiteral("questionType"))) == type;
        },
        FilterId);
    m_questions->refresh();
}

void Questionnaire::buttonBar_changeHandler(int index)
{
    // Any other index, such as -1 for no selection, leaves tab and filter as they are.
    if (index != 0 && index != 1)
        return;
    if (m_selectedTab != index) {
        m_selectedTab = index;
        emit selectedTabChanged();
    }
    // Runs for a tap on the current tab too; it then sets the same condition under the same id.
    refreshFilter();
}

QQuickItem* Questionnaire::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // The index counts within the tab shown, not within the whole list.
    if (!cell || !m_questions || index < 0 || index >= m_questions->size())
        return nullptr;
    return replaceCellRow(cell, [&] {
        auto* row = new QuestionnaireInnerClass0(cell);
        row->setObjectName(QStringLiteral("questionRow%1").arg(index));
        row->ensureLayout();
        row->setItem(m_questions->at(index));
        return row;
    });
}

runtime::collections::ListPtr Questionnaire::answerRecords() const
{
    // A new list of new records, so the shared list itself is not changed. An item that holds no
    // object is skipped.
    auto records = ObservableList::create();
    for (const QVariant& item : m_questions->source()) {
        const auto question = runtime::amf::objectOf(item);
        if (question)
            records->append(runtime::amf::wrap(runtime::amf::ObjectPtr(new beans::QuestionnaireBean(question))));
    }
    return records;
}

void Questionnaire::submit_clickHandler()
{
    // Moves the focus to the button before the answers are collected.
    if (auto* submit = child(QStringLiteral("submit")))
        submit->forceActiveFocus(Qt::MouseFocusReason);
    ApplicationManager::showBusyIndicator();
    const auto customer = DataModel::instance().customer();
    const QVariant id = customer ? QVariant(customer->id()) : runtime::amf::null();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kQorService, kSaveQuestionnaire, {},
        ResultHandler(this, [this](const QVariant& result) { saveQuestionnaireResult(result); }),
        {id, runtime::amf::wrap(answerRecords())});
}

void Questionnaire::saveQuestionnaireResult(const QVariant& result)
{
    // Comes before the check so that the busy indicator goes away for both outcomes.
    ApplicationManager::hideBusyIndicator();
    // Type and text both have to match: an empty answer, or a value that is not a string, counts
    // as not saved.
    if (result.metaType() != QMetaType::fromType<QString>() || result.toString() != kSaved) {
        ApplicationManager::ShowPopUp(nullptr, {}, NotSavedMessage, false);
        return;
    }
    ApplicationManager::ShowPopUp(nullptr, {}, ThanksMessage, false);
    // Reached after a confirmed save alone; the early return above keeps the screen, and with it
    // the answers, for another try.
    popToFirstView();
}

} // namespace qor::views
