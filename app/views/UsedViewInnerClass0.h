#pragma once

// One row of the used-vehicle list: the first photo (a LazyImage in `imageHolder`, cache group "_Used", picture
// folder "Qor/Used/"), or without photos the placeholder of the list's kind (usedCarImage for "CARS", else
// usedBikeImage), beside the four display texts of the record (CarDesc, Color, Mileage, Price).
//
//   auto* row = new UsedViewInnerClass0(cell);
//   row->setOuterDocument(usedView);
//   row->setData(vehicle, QStringLiteral("CARS"));   // a UsedVehicleBean, read by name
//
// A tap on the photo opens the vehicle's photos (photoArea_clickHandler): not while the photo loads, not on a
// placeholder, and on a photo that failed the tap is the picture's own retry. A tap elsewhere on the row asks for
// an offer (row_clickHandler). The row's height follows the base font size (four lines of text).

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class UsedView;

class UsedViewInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString carDesc READ carDesc NOTIFY dataChanged)
    Q_PROPERTY(QString color READ color NOTIFY dataChanged)
    Q_PROPERTY(QString mileage READ mileage NOTIFY dataChanged)
    Q_PROPERTY(QString price READ price NOTIFY dataChanged)
public:
    explicit UsedViewInnerClass0(QQuickItem* parent = nullptr);
    ~UsedViewInnerClass0() override;

    void setOuterDocument(UsedView* screen) { m_outerDocument = screen; }
    // Shows the vehicle; `listTitle` chooses the placeholder.
    void setData(const QVariant& vehicle, const QString& listTitle);
    QVariant data() const { return m_vehicle; }
    // Whether the vehicle has at least one photo.
    bool hasPhoto() const;

    QString carDesc() const { return m_carDesc; }
    QString color() const { return m_color; }
    QString mileage() const { return m_mileage; }
    QString price() const { return m_price; }
    velmora::components::LazyImage* image() const { return m_image; }

    Q_INVOKABLE void photoArea_clickHandler();
    Q_INVOKABLE void row_clickHandler();

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "UsedViewInnerClass0.ui.qml"); }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(UsedViewInnerClass0)
    void showPicture();
    void fitHeight();

    QPointer<UsedView> m_outerDocument;
    QPointer<velmora::components::LazyImage> m_image;
    QVariant m_vehicle;
    QString m_listTitle;
    QString m_carDesc;
    QString m_color;
    QString m_mileage;
    QString m_price;
};

} // namespace qor::views
