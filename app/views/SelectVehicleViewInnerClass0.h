#pragma once

// One vehicle of the customer's list: brand, model and year, the row arrow, and the edit and delete buttons.
//
//   auto* row = new SelectVehicleViewInnerClass0(cell);
//   row->setVehicle(vehicle);                          // a CustomerVehiclesBean of DataModel::customerVehicles()
//   connect(row, &SelectVehicleViewInnerClass0::rowTapped, this, ...);   // a tap outside the buttons
//
// Its height is the style ("SelectVehicleItemRenderer", "rowHeight"); the text is at base font size + 2.

#include "runtime/amf/Value.h"
#include "runtime/ui/LayoutItem.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class SelectVehicleViewInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString rowText READ rowText NOTIFY vehicleChanged)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(qreal editRightMargin READ editRightMargin CONSTANT)
public:
    static inline const QString StyleName = QStringLiteral("SelectVehicleItemRenderer");
    static constexpr qreal kDefaultRowHeight = 110;

    explicit SelectVehicleViewInnerClass0(QQuickItem* parent = nullptr);
    ~SelectVehicleViewInnerClass0() override;

    void setVehicle(const runtime::amf::ObjectPtr& vehicle);
    runtime::amf::ObjectPtr vehicle() const { return m_vehicle; }
    QString rowText() const;
    int fontSize() const;
    qreal buttonWidth() const;
    // Room between the arrow's side of the row and the edit button.
    qreal editRightMargin() const;
    QString arrowName() const { return m_arrowName; }

    // ---- taps
    Q_INVOKABLE void row_clickHandler();
    Q_INVOKABLE void editButton_clickHandler();
    Q_INVOKABLE void deleteButton_clickHandler();

signals:
    void vehicleChanged();
    void rowTapped(const runtime::amf::ObjectPtr& vehicle);
    void editTapped(const runtime::amf::ObjectPtr& vehicle);
    void deleteTapped(const runtime::amf::ObjectPtr& vehicle);

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "SelectVehicleViewInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(SelectVehicleViewInnerClass0)

    runtime::amf::ObjectPtr m_vehicle;
    QString m_arrowName;
};

} // namespace qor::views
