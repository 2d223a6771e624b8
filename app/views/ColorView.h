#pragma once

// "COLORS": the exterior colours of one model type, a grid of swatches with the vehicle's picture in the chosen
// colour and the colour's name above it. Pushed by the model-type page with the model type's detail record:
//
//   pushView(ViewClass::named(QStringLiteral("ColorView")), detailRecord);   // a ModelTypeBean
//
// It starts on the first colour; each push makes a new screen. The grid's column count follows the screen's
// width: as many swatches of the style buttonWidth ("Component.ColorButton") as fit, never more than the colours;
// without a usable width or without colours it stays as it is. Models of categories 2 and 3 show the availability
// note. While on the stage the screen is locked to landscape; at its first activation the device takes single
// touch points (application-wide, for good).

#include "app/views/ColorScreen.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ColorViewInnerClass0;

class ColorView : public qor::views::ColorScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool availableVisible READ availableVisible NOTIFY availableVisibleChanged)
public:
    static inline const QString Title = QStringLiteral("COLORS");
    static inline const QString PictureGroup = QStringLiteral("_ColorView");

    explicit ColorView(QQuickItem* parent = nullptr);
    ~ColorView() override;

    runtime::amf::ListPtr exteriorColors() const { return m_exteriorColors; }
    bool availableVisible() const { return m_availableVisible; }
    QList<ColorViewInnerClass0*> swatches() const;

signals:
    void availableVisibleChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ColorView.ui.qml"); }
    void creationCompleteHandler() override;
    void viewActivateHandler() override;
    void addedToStage() override;
    QVariantList colours() const override;
    bool hasColours() const override { return bool(m_exteriorColors); }

private:
    Q_DISABLE_COPY(ColorView)

    runtime::amf::ListPtr m_exteriorColors;
    QList<QPointer<ColorViewInnerClass0>> m_swatches;
    bool m_availableVisible = false;
};

} // namespace qor::views
