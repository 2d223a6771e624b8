#pragma once

// What the two colour screens share (the model type's colours, and the offer's colour picker): the grid of swatches
// whose column count follows the screen's width, and the vehicle's picture in the chosen colour with the colour's
// name. A subclass gives the colour records it shows and makes its own swatches:
//
//   class ColorView : public ColorScreen {
//       QVariantList colours() const override { return m_exteriorColors->items(); }
//   };
//   ColorView::ColorView(QQuickItem* parent) : ColorScreen(PictureGroup, parent) {}
//
// The column count is as many swatches of the style buttonWidth ("Component.ColorButton") as fit the width, never
// more than the colours; without a usable width or without colours it stays as it is. The picture is drawn no
// larger than itself and fitted to the screen; the screen's pictures go when it is deactivated.

#include "framework/views/AbstractView.h"

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ColorScreen : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int selectedColorIndex READ selectedColorIndex NOTIFY colorChanged)
    Q_PROPERTY(QString colorName READ colorName NOTIFY colorChanged)
    Q_PROPERTY(int titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(qreal carImageWidth READ carImageWidth NOTIFY carImageFitChanged)
    Q_PROPERTY(qreal carImageHeight READ carImageHeight NOTIFY carImageFitChanged)
public:
    static constexpr int DefaultColumnCount = 4;

    ~ColorScreen() override;

    int selectedColorIndex() const { return m_selectedColorIndex; }
    QString colorName() const { return m_colorName; }
    int titleFontSize() const { return m_titleFontSize; }
    int columnCount() const { return m_columnCount; }
    qreal carImageWidth() const { return m_carImageWidth; }
    qreal carImageHeight() const { return m_carImageHeight; }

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
    void columnCountChanged();
    void carImageFitChanged();

protected:
    ColorScreen(QString pictureGroup, QQuickItem* parent);
    // The colour records the swatches stand for, in their order (an empty list when there are none).
    virtual QVariantList colours() const = 0;
    // Whether there is a list of colours at all (the column rule tells no list from an empty one).
    virtual bool hasColours() const = 0;
    void updateColumns();
    void onDeactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    // One swatch per colour, children of the layout's `tileLayout`, appended to `swatches`.
    template <class Swatch, class Outer> void makeSwatches(QList<QPointer<Swatch>>& swatches, Outer* outer)
    {
        auto* holder = child(QStringLiteral("tileLayout"));
        if (!holder || !hasColours())
            return;
        const QVariantList all = colours();
        for (int i = 0; i < all.size(); ++i) {
            auto* swatch = new Swatch(holder);
            swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
            swatch->setOuterDocument(outer);
            swatch->setData(i, all.at(i));
            swatches.append(swatch);
        }
    }
    template <class Swatch> static QList<Swatch*> live(const QList<QPointer<Swatch>>& swatches)
    {
        QList<Swatch*> out;
        for (const auto& swatch : swatches) {
            if (swatch)
                out.append(swatch);
        }
        return out;
    }

private:
    Q_DISABLE_COPY(ColorScreen)
    void fitCarImage();

    QString m_pictureGroup;
    int m_selectedColorIndex = 0;
    QString m_colorName;
    int m_titleFontSize = 0;
    int m_columnCount = DefaultColumnCount;
    QSizeF m_pictureSize;
    qreal m_carImageWidth = 0;
    qreal m_carImageHeight = 0;
};

} // namespace qor::views
