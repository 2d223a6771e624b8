#pragma once

// One question of the questionnaire: its text and three radio buttons ("Excellent", "Good", "Poor"), a group of
// their own. The row shows the answer that the question item holds ("none": no radio selected) and writes a tap's
// value into the item's `answer`, so that the answer stays with the shared item across tab changes.
//
//   auto* row = new QuestionnaireInnerClass0(cell);
//   row->setItem(question);                   // a question item of DataModel::question()
//
// Its height is the style ("questionnaireItemRenderer", "rowHeight").

#include "runtime/ui/LayoutItem.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class QuestionnaireInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString questionText READ questionText NOTIFY itemChanged)
    Q_PROPERTY(QString answer READ answer NOTIFY answerChanged)
public:
    static inline const QString StyleName = QStringLiteral("questionnaireItemRenderer");
    static constexpr qreal kDefaultRowHeight = 130;

    // The answer texts of the three radios, in order, and of no answer.
    static const QStringList& answers();
    static inline const QString NoAnswer = QStringLiteral("none");

    // Reads and writes a field of a question item, a plain object or a record.
    static QVariant fieldOf(const QVariant& item, const QString& name);
    static void setFieldOf(const QVariant& item, const QString& name, const QVariant& value);

    explicit QuestionnaireInnerClass0(QQuickItem* parent = nullptr);
    ~QuestionnaireInnerClass0() override;

    void setItem(const QVariant& item);
    QVariant item() const { return m_item; }
    QString questionText() const;
    QString answer() const;

    // A tap on a radio: its value becomes the item's answer.
    Q_INVOKABLE void radio_clickHandler(const QString& value);

signals:
    void itemChanged();
    void answerChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "QuestionnaireInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(QuestionnaireInnerClass0)

    QVariant m_item;
};

} // namespace qor::views
