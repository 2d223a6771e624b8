/*
 * Declares one questionnaire entry as a set of notifying properties. Its numeric fields are
 * doubles that start as NaN, which tells "not set" apart from a real 0, and its texts start as
 * null strings. Six values can be copied from a record at construction, and each can be changed
 * later through its setter.
 */
#pragma once

// One answered question of the questionnaire.

#include "app/beans/NotifyingRecord.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QtNumeric>

namespace qor::beans {

class QuestionnaireBean : public NotifyingRecord {
    Q_OBJECT
    Q_PROPERTY(double id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString question READ question WRITE setQuestion NOTIFY questionChanged)
    Q_PROPERTY(double questionType READ questionType WRITE setQuestionType NOTIFY questionTypeChanged)
    Q_PROPERTY(double priority READ priority WRITE setPriority NOTIFY priorityChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answerChanged)
public:
    explicit QuestionnaireBean(QObject* parent = nullptr);
    // Copies id, question, questionType, priority, name and answer from a question record, read by name.
    explicit QuestionnaireBean(const runtime::amf::ObjectPtr& question, QObject* parent = nullptr);
    ~QuestionnaireBean() override;

    // NaN until an id is set. NaN is not equal even to itself, so test it with qIsNaN rather than
    // with ==.
    double id() const { return m_id; }
    void setId(double value);
    QString question() const { return m_question; }
    void setQuestion(const QString& value);
    double questionType() const { return m_questionType; }
    void setQuestionType(double value);
    double priority() const { return m_priority; }
    void setPriority(double value);
    QString name() const { return m_name; }
    void setName(const QString& value);
    QString answer() const { return m_answer; }
    void setAnswer(const QString& value);

signals:
    void idChanged();
    void questionChanged();
    void questionTypeChanged();
    void priorityChanged();
    void nameChanged();
    void answerChanged();

private:
    Q_DISABLE_COPY(QuestionnaireBean)

    double m_id = qQNaN();
    QString m_question;
    // Being NaN at the start, it fails every ordered comparison and every == test, so a check such
    // as questionType() == 1 is false for an unset entry.
    double m_questionType = qQNaN();
    // Code that sorts by priority has to deal with NaN first, since NaN breaks the ordering
    // std::sort relies on.
    double m_priority = qQNaN();
    QString m_name;
    QString m_answer;
};

} // namespace qor::beans
