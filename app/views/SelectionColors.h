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

#include "app/views/ColorScreen.h"
#include "runtime/amf/Value.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::beans {
class OfferBean;
}

namespace qor::views {

class SelectionColorsInnerClass0;

class SelectionColors : public qor::views::ColorScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(qreal doneButtonWidth READ doneButtonWidth CONSTANT)
public:
    static inline const QString Title = QStringLiteral("SELECT COLOR");
    static inline const QString PictureGroup = QStringLiteral("_SelectionColors");
    static constexpr qreal kDenseDoneWidth = 500;
    static constexpr qreal kDoneWidth = 200;

    explicit SelectionColors(QQuickItem* parent = nullptr);
    ~SelectionColors() override;

    QSharedPointer<qor::beans::OfferBean> offer() const { return m_offer; }
    // The product's colour records, in their order (the product's own list).
    runtime::amf::ListPtr colors() const { return m_colors; }
    qreal doneButtonWidth() const { return m_doneButtonWidth; }
    QList<SelectionColorsInnerClass0*> swatches() const;

    // Stores the shown colour in the offer and pops.
    Q_INVOKABLE void doneClick();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "SelectionColors.ui.qml"); }
    void creationCompleteHandler() override;
    void addedToStage() override;
    QVariantList colours() const override;
    bool hasColours() const override { return bool(m_colors); }

private:
    Q_DISABLE_COPY(SelectionColors)

    QSharedPointer<qor::beans::OfferBean> m_offer;
    runtime::amf::ListPtr m_colors;
    QList<QPointer<SelectionColorsInnerClass0>> m_swatches;
    qreal m_doneButtonWidth = kDoneWidth;
};

} // namespace qor::views
