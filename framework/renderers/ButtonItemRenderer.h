#pragma once

// A row of the drop-down button's menu: one button the width of the row, labelled with the item's field named by
// `labelField`. A tap sends a ButtonClickedEvent with the item (and no picture), which bubbles up to the list of
// rows.
//
//   auto* row = new ButtonItemRenderer(rows);
//   row->setLabelField("name");
//   row->setItem(item);                 // a record (ObjectPtr), a GenericObject, or a plain map
//   row->ensureLayout();

#include "runtime/ui/LayoutItem.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora::renderers {

class ButtonItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)

public:
    explicit ButtonItemRenderer(QQuickItem* parent = nullptr);
    ~ButtonItemRenderer() override;

    // The row's item (its `data`).
    QVariant item() const { return m_item; }
    void setItem(const QVariant& item);
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    // The item's field named by labelField, as text (empty when the item has no such field).
    QString label() const { return m_label; }
    // The base font size (16 when none is styled).
    int fontSize() const;

    // The text of an item's field: a record's property, a generic object's field or a map's entry; empty when the
    // item has no such field or it is null.
    static QString itemLabel(const QVariant& item, const QString& field);

    // The row's button was tapped.
    Q_INVOKABLE void button_clickHandler();

signals:
    void itemChanged();
    void labelFieldChanged();
    void labelChanged();
    void fontSizeChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.renderers", "ButtonItemRenderer.ui.qml");
    }
    void layoutReady() override;
    void componentComplete() override;

private:
    void updateLabel();

    QVariant m_item;
    QString m_labelField = QStringLiteral("name");
    QString m_label;

    Q_DISABLE_COPY(ButtonItemRenderer)
};

} // namespace velmora::renderers
