/*
 * Fills a questionnaire entry either field by field through the setters or in one go from a
 * question record. The setters go through assign with a change signal, while the copying
 * constructor writes the members directly.
 */
#include "app/beans/QuestionnaireBean.h"

#include "app/beans/BeanValues.h"

namespace qor::beans {

QuestionnaireBean::QuestionnaireBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

// Takes a snapshot: the values are read once and the record is not kept, so later changes to it do
// not reach this bean. No change signals are raised, as nothing can be connected to the object
// yet.
QuestionnaireBean::QuestionnaireBean(const runtime::amf::ObjectPtr& question, QObject* parent)
    : NotifyingRecord(parent)
{
    const QObject* source = question.data();
    // Numbers stay doubles, so a NaN from realOf can be stored as it is, which an int could not
    // hold.
    m_id = realOf(runtime::amf::field(source, QStringLiteral("id")));
    m_question = textOf(runtime::amf::field(source, QStringLiteral("question")));
    m_questionType = realOf(runtime::amf::field(source, QStringLiteral("questionType")));
    m_priority = realOf(runtime::amf::field(source, QStringLiteral("priority")));
    m_name = textOf(runtime::amf::field(source, QStringLiteral("name")));
    m_answer = textOf(runtime::amf::field(source, QStringLiteral("answer")));
}

QuestionnaireBean::~QuestionnaireBean() = default;

void QuestionnaireBean::setId(double value)
{
    assign(m_id, value, "id", &QuestionnaireBean::idChanged);
}

void QuestionnaireBean::setQuestion(const QString& value)
{
    assign(m_question, value, "question", &QuestionnaireBean::questionChanged);
}

void QuestionnaireBean::setQuestionType(double value)
{
    assign(m_questionType, value, "questionType", &QuestionnaireBean::questionTypeChanged);
}

void QuestionnaireBean::setPriority(double value)
{
    assign(m_priority, value, "priority", &QuestionnaireBean::priorityChanged);
}

void QuestionnaireBean::setName(const QString& value)
{
    assign(m_name, value, "name", &QuestionnaireBean::nameChanged);
}

void QuestionnaireBean::setAnswer(const QString& value)
{
    assign(m_answer, value, "answer", &QuestionnaireBean::answerChanged);
}

} // namespace qor::beans
