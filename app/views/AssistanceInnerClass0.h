#pragma once

// One row of the assistance number menu: the button `numberButton`, labelled with the record's region name, three
// blanks and its number. A tap dials the number through the screen holding the row.

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Assistance;

class AssistanceInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY recordChanged)
public:
    explicit AssistanceInnerClass0(QQuickItem* parent = nullptr);
    ~AssistanceInnerClass0() override;

    // The label of a number record: region name, three blanks, number.
    static QString labelOf(const QVariant& record);

    Assistance* outerDocument() const { return m_outerDocument; }
    void setOuterDocument(Assistance* outer) { m_outerDocument = outer; }
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QString buttonLabel() const { return m_label; }

    Q_INVOKABLE void numberButton_clickHandler();

signals:
    void recordChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "AssistanceInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(AssistanceInnerClass0)

    QPointer<Assistance> m_outerDocument;
    QVariant m_record;
    QString m_label;
};

} // namespace qor::views
