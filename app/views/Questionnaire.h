#pragma once

// "QUESTIONNAIRE": the catalogue's questions on two tabs (questionType 1 and 2), each rated "Excellent", "Good"
// or "Poor"; `submit` sends the answers of both tabs ("SaveQuestionnaire" with the customer's id and one
// QuestionnaireBean per question, in the list's order). The account screen pushes it with DataModel::question().
//
//   pushView(ViewClass::named(QStringLiteral("Questionnaire")), runtime::amf::wrap(DataModel::instance().question()));
//
// When made it resets every answer to "none" and installs its tab filter on the shared list (the filter stays on
// the list after the screen is gone, as the other screens' filters do). The answers live in the shared items.
// Null data is an empty questionnaire. The answer "save" shows the thank-you popup over the first screen; any
// other answer shows NotSavedMessage and leaves the screen as it was.

#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class Questionnaire : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QObject* questionsModel READ questionsModel CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
public:
    static inline const QString Title = QStringLiteral("QUESTIONNAIRE");
    static inline const QString ThanksMessage = QStringLiteral("Thank you for your feedback. ");
    static inline const QString NotSavedMessage =
        QStringLiteral("Your answers could not be sent. Please try again later.");
    static inline const QString FilterId = QStringLiteral("qor.views.Questionnaire.tab");

    explicit Questionnaire(QQuickItem* parent = nullptr);
    ~Questionnaire() override;

    // The shared question list (an empty one for null data).
    runtime::collections::ListPtr questions() const { return m_questions; }
    QObject* questionsModel() const;
    // 0 for the first tab (questionType 1), 1 for the second (questionType 2).
    int selectedTab() const { return m_selectedTab; }
    // The records that `submit` sends: one per question of the whole list, in its order.
    runtime::collections::ListPtr answerRecords() const;

    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // A tap on the tab bar.
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    Q_INVOKABLE void submit_clickHandler();

signals:
    void selectedTabChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Questionnaire.ui.qml"); }
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(Questionnaire)

    void refreshFilter();
    void saveQuestionnaireResult(const QVariant& result);

    runtime::collections::ListPtr m_questions;
    runtime::collections::ObservableListModel* m_model = nullptr;
    int m_selectedTab = 0;
};

} // namespace qor::views
