#pragma once

// "QOR USED VEHICLES": two picture buttons, the used cars (`usedCar`) and the used bikes (`usedBikes`). A tap
// asks the server for the used vehicles of that kind ("getUsedVehicles" with "CARS" or "BIKES" and null) under
// the busy indicator, and the answer pushes UsedView with a plain object: `title` the kind, `items` the list (an
// empty list too). A null answer, or one that is no list, pushes nothing. Pushed by Home with no data:
//
//   pushView(ViewClass::named(QStringLiteral("UsedVehicles")));
//
// On a tablet, each time the screen is made, the application-wide size of the picture buttons becomes 288 x 288
// (the style selector of ImageButton), so every picture button of the app, those of Home too, keeps that size from
// then on. Elsewhere the two buttons show up to two lines of label, in the base font size - 12 on a dense screen
// (400 dpi or more) and - 2 otherwise. The screen stays alive under UsedView; each tap asks again. An answer
// that arrives after the screen has left the navigator is dropped.

#include "framework/components/ImageButton.h"
#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class UsedVehicles : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int buttonColumns READ buttonColumns NOTIFY buttonColumnsChanged)
    Q_PROPERTY(int buttonSpacing READ buttonSpacing CONSTANT)
public:
    static inline const QString Title = QStringLiteral("QOR USED VEHICLES");
    static inline const QString CarsKind = QStringLiteral("CARS");
    static inline const QString BikesKind = QStringLiteral("BIKES");
    static constexpr int TabletButtonSize = 288;

    explicit UsedVehicles(QQuickItem* parent = nullptr);
    ~UsedVehicles() override;

    // The kind of the last tap; empty before.
    QString kind() const { return m_kind; }
    velmora::components::ImageButton* carsButton() const { return m_carsButton; }
    velmora::components::ImageButton* bikesButton() const { return m_bikesButton; }
    // The buttons side by side, or one above the other when two do not fit the width.
    int buttonColumns() const { return m_buttonColumns; }
    int buttonSpacing() const { return kButtonSpacing; }

    // A tap on a button: asks for the used vehicles of that kind.
    void usedVehicles_clickHandler(const QString& kind);

    // The data object that UsedView is pushed with.
    static QVariant usedViewData(const QString& kind, const runtime::amf::ListPtr& items);

signals:
    void buttonColumnsChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "UsedVehicles.ui.qml"); }
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(UsedVehicles)
    velmora::components::ImageButton* addButton(QQuickItem* group, const QString& objectName, const QString& label,
                                                const QString& picture, const QString& pressed, const QString& kind);
    void getUsedVehiclesResult(const QVariant& result);
    void updateButtonColumns();

    static constexpr int kButtonSpacing = 24;

    QString m_kind;
    int m_buttonColumns = 2;
    QPointer<velmora::components::ImageButton> m_carsButton;
    QPointer<velmora::components::ImageButton> m_bikesButton;
};

} // namespace qor::views
