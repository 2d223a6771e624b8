#pragma once

// One service type of the maintenance booking: its name and a check box that shows the item's `selected`. The
// Body Repair row (`id` 4) stays selected only while the booking holds a photo; it then shows its edit button.
//
//   auto* row = new MaintenanceServicesInnerClass0(cell);
//   row->setItem(serviceType, booking);                 // a plain item {id, name, selected} and the booking
//   connect(row, &MaintenanceServicesInnerClass0::listTapped, this, ...);   // a tap that reaches the list
//
// A tap on the row or its check box flips `selected` once; a tap on the selected Body Repair row only deselects
// it and does not reach the list. Its height is the style ("maintenacneServicesItemRenderer", "rowHeight").

#include "app/beans/AllMaintenanceBean.h"
#include "runtime/ui/LayoutItem.h"

#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class MaintenanceServicesInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString itemName READ itemName NOTIFY itemChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY stateChanged)
    Q_PROPERTY(bool editVisible READ editVisible NOTIFY stateChanged)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(qreal editWidth READ editWidth CONSTANT)
public:
    static inline const QString StyleName = QStringLiteral("maintenacneServicesItemRenderer");
    static constexpr qreal kDefaultRowHeight = 110;
    static constexpr int kBodyRepairId = 4;

    // True when any of the booking's four photo lists holds a photo.
    static bool hasPhotos(const qor::beans::AllMaintenanceBean* booking);

    explicit MaintenanceServicesInnerClass0(QQuickItem* parent = nullptr);
    ~MaintenanceServicesInnerClass0() override;

    void setItem(const QVariant& item, const QSharedPointer<qor::beans::AllMaintenanceBean>& booking);
    QVariant item() const { return m_item; }
    int itemId() const;
    QString itemName() const;
    bool isSelected() const;
    bool editVisible() const { return m_editVisible; }
    int fontSize() const;
    qreal editWidth() const;

    // Draws the row again from its item (the Body Repair rule included).
    void refresh();

    // ---- taps
    Q_INVOKABLE void row_clickHandler();
    Q_INVOKABLE void editButton_clickHandler();

signals:
    void itemChanged();
    void stateChanged();
    // A tap that flipped the row and goes on to the list.
    void listTapped();
    void editTapped();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "MaintenanceServicesInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(MaintenanceServicesInnerClass0)

    void setSelected(bool selected);

    QVariant m_item;
    QSharedPointer<qor::beans::AllMaintenanceBean> m_booking;
    bool m_editVisible = false;
};

} // namespace qor::views
