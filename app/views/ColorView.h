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

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ColorViewInnerClass0;

class ColorView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int selectedColorIndex READ selectedColorIndex NOTIFY colorChanged)
    Q_PROPERTY(QString colorName READ colorName NOTIFY colorChanged)
    Q_PROPERTY(int titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(bool availableVisible READ availableVisible NOTIFY availableVisibleChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(qreal carImageWidth READ carImageWidth NOTIFY carImageFitChanged)
    Q_PROPERTY(qreal carImageHeight READ carImageHeight NOTIFY carImageFitChanged)
public:
    static inline const QString Title = QStringLiteral("COLORS");
    static inline const QString PictureGroup = QStringLiteral("_ColorView");
    static constexpr int DefaultColumnCount = 4;

    explicit ColorView(QQuickItem* parent = nullptr);
    ~ColorView() override;

    runtime::amf::ListPtr exteriorColors() const { return m_exteriorColors; }
    int selectedColorIndex() const { return m_selectedColorIndex; }
    QString colorName() const { return m_colorName; }
    int titleFontSize() const { return m_titleFontSize; }
    bool availableVisible() const { return m_availableVisible; }
    int columnCount() const { return m_columnCount; }
    qreal carImageWidth() const { return m_carImageWidth; }
    qreal carImageHeight() const { return m_carImageHeight; }
    QList<ColorViewInnerClass0*> swatches() const;

    // The column rule for a screen width, a style value of buttonWidth and a number of colours (-1: no list);
    // `current` when it does not apply.
    static int columnsFor(qreal screenWidth, const QVariant& buttonWidth, int colourCount, int current);
    // The size a picture of `picture` size is drawn at on a screen of `screen` size: one wider than tall is
    // limited to the screen's width, any other to its height; never larger than itself. Empty for no picture.
    static QSizeF fittedPictureSize(QSizeF picture, QSizeF screen);

    // Shows the colour at `index` with its name (the swatches call it).
    void changeColor(int index, const QString& name);
    // The picture `carImage` has loaded at this size: fit it.
    Q_INVOKABLE void carImage_completeHandler(qreal pictureWidth, qreal pictureHeight);

signals:
    void colorChanged();
    void availableVisibleChanged();
    void columnCountChanged();
    void carImageFitChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ColorView.ui.qml"); }
    void creationCompleteHandler() override;
    void viewActivateHandler() override;
    void addedToStage() override;
    void onDeactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ColorView)
    void makeSwatches();
    void updateColumns();
    void fitCarImage();

    runtime::amf::ListPtr m_exteriorColors;
    QList<QPointer<ColorViewInnerClass0>> m_swatches;
    int m_selectedColorIndex = 0;
    QString m_colorName;
    int m_titleFontSize = 0;
    bool m_availableVisible = false;
    int m_columnCount = DefaultColumnCount;
    QSizeF m_pictureSize;
    qreal m_carImageWidth = 0;
    qreal m_carImageHeight = 0;
};

} // namespace qor::views
