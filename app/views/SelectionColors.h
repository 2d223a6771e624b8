#pragma once

// "SELECT COLOR": the colour picker of the configurator. On white, the product's picture in one colour with the
// colour's name, a grid of swatches and Done, which stores the shown colour in the offer and pops. Pushed with the
// configurator's offer, whose product carries its colours (modelTypeHasColors):
//
//   pushView(ViewClass::named(QStringLiteral("SelectionColors")), runtime::amf::wrap(ObjectPtr(offer)));
//
// It always starts on the first colour, whatever the offer holds; leaving any way but Done stores nothing. The
// grid's columns follow the colours screen's rule (as many swatches of the style buttonWidth of
// "Component.ColorButton" as fit, never more than the colours). While on the stage the screen is locked to
// landscape.

#include "framework/views/AbstractView.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace qor::beans {
class OfferBean;
}

namespace qor::views {

class SelectionColorsInnerClass0;

class SelectionColors : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int selectedColorIndex READ selectedColorIndex NOTIFY colorChanged)
    Q_PROPERTY(QString colorName READ colorName NOTIFY colorChanged)
    Q_PROPERTY(int titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(qreal carImageWidth READ carImageWidth NOTIFY carImageFitChanged)
    Q_PROPERTY(qreal carImageHeight READ carImageHeight NOTIFY carImageFitChanged)
    Q_PROPERTY(qreal doneButtonWidth READ doneButtonWidth CONSTANT)
public:
    static inline const QString Title = QStringLiteral("SELECT COLOR");
    static inline const QString PictureGroup = QStringLiteral("_SelectionColors");
    static constexpr int DefaultColumnCount = 4;
    static constexpr qreal kDenseDoneWidth = 500;
    static constexpr qreal kDoneWidth = 200;

    explicit SelectionColors(QQuickItem* parent = nullptr);
    ~SelectionColors() override;

    QSharedPointer<qor::beans::OfferBean> offer() const { return m_offer; }
    // The product's colour records, in their order (the product's own list).
    runtime::amf::ListPtr colors() const { return m_colors; }
    int selectedColorIndex() const { return m_selectedColorIndex; }
    QString colorName() const { return m_colorName; }
    int titleFontSize() const { return m_titleFontSize; }
    int columnCount() const { return m_columnCount; }
    qreal carImageWidth() const { return m_carImageWidth; }
    qreal carImageHeight() const { return m_carImageHeight; }
    qreal doneButtonWidth() const { return m_doneButtonWidth; }
    QList<SelectionColorsInnerClass0*> swatches() const;

    // Shows the colour at `index` with its name (the swatches call it).
    void changeColor(int index, const QString& name);
    // Stores the shown colour in the offer and pops.
    Q_INVOKABLE void doneClick();
    // The picture `carImage` has loaded at this size: fit it.
    Q_INVOKABLE void carImage_completeHandler(qreal pictureWidth, qreal pictureHeight);

signals:
    void colorChanged();
    void columnCountChanged();
    void carImageFitChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "SelectionColors.ui.qml"); }
    void creationCompleteHandler() override;
    void addedToStage() override;
    void onDeactivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(SelectionColors)
    void makeSwatches();
    void updateColumns();
    void fitCarImage();

    QSharedPointer<qor::beans::OfferBean> m_offer;
    runtime::amf::ListPtr m_colors;
    QList<QPointer<SelectionColorsInnerClass0>> m_swatches;
    int m_selectedColorIndex = 0;
    QString m_colorName;
    int m_titleFontSize = 0;
    int m_columnCount = DefaultColumnCount;
    QSizeF m_pictureSize;
    qreal m_carImageWidth = 0;
    qreal m_carImageHeight = 0;
    qreal m_doneButtonWidth = kDoneWidth;
};

} // namespace qor::views
