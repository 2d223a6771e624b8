#pragma once

// One opening-hours row of the dealer screen: the day, and the opening and closing hours joined by " - ".
// On Android the hours start 65 from the row's left on a large screen and 90 on a dense one; on an iOS phone 70.

#include "runtime/ui/LayoutItem.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class DealershipsDetailsInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString dayText READ dayText NOTIFY dataChanged)
    Q_PROPERTY(QString hoursText READ hoursText NOTIFY dataChanged)
    Q_PROPERTY(qreal hoursLeft READ hoursLeft CONSTANT)
public:
    explicit DealershipsDetailsInnerClass0(QQuickItem* parent = nullptr);
    ~DealershipsDetailsInnerClass0() override;

    // The hours text of an OpeningHoursBean: openingHours, " - ", closingHours.
    static QString hoursOf(const QVariant& entry);
    // Where the hours text starts on this device; negative where the layout places it.
    static qreal hoursLeftForDevice();

    void setData(const QVariant& entry);
    QVariant data() const { return m_data; }
    QString dayText() const { return m_day; }
    QString hoursText() const { return m_hours; }
    qreal hoursLeft() const { return m_hoursLeft; }

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "DealershipsDetailsInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(DealershipsDetailsInnerClass0)

    QVariant m_data;
    QString m_day;
    QString m_hours;
    qreal m_hoursLeft = -1;
};

} // namespace qor::views
