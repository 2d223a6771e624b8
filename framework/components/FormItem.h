#pragma once

// One row of a Form: a group of controls with a label, which the Form draws in bold in its left column. The Form
// places and sizes the group in its right column; the controls inside place themselves in it (the group does not
// lay them out), e.g. with anchors.fill: parent.
//
//   Form {
//       FormItem {
//           label: "E-mail"
//           VLTextInput { objectName: "email"; anchors.fill: parent }
//       }
//   }

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class FormItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit FormItem(QQuickItem* parent = nullptr);
    ~FormItem() override;

    QString label() const { return m_label; }
    void setLabel(const QString& label);

    // Whether the group's first control is a text label (the Form then aligns the group's top with its label).
    bool startsWithText() const;

signals:
    void labelChanged();

private:
    QString m_label;

    Q_DISABLE_COPY(FormItem)
};

} // namespace velmora::components
