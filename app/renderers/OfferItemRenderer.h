#pragma once

// One row of the customer's offers: the offer number, the product's name and the offer's date, and the row
// arrow. A tap on the row stays at the row (it is not passed on to the list) and opens the offer's printable page,
// which the application server renders, in the web browser:
//
//   <message-broker base address>HtmlServlet?docType=printSale&idOffer=<id>
//
//   auto* row = new OfferItemRenderer(cell);
//   row->setOffer(offer);                       // an OfferBean of "findOffersByCustomerIdMobileOnline"
//
// The arrow is "arrow160" on a small screen (every system), else "arrow"; the height is the style
// ("renderers.OfferItemRenderer", "rowHeight"). A row given no offer keeps its texts.

#include "runtime/ui/LayoutItem.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::renderers {

class OfferItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString offerNum READ offerNum NOTIFY offerChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY offerChanged)
    Q_PROPERTY(QString offerDate READ offerDate NOTIFY offerChanged)
public:
    static inline const QString StyleSelector = QStringLiteral("renderers.OfferItemRenderer");
    static inline const QString PagePath = QStringLiteral("HtmlServlet?docType=printSale&idOffer=");
    // The pattern of the offer date.
    static inline const QString DatePattern = QStringLiteral("dd/MM/yyyy");
    static constexpr qreal kDefaultRowHeight = 120;

    // The printable page of the offer with this id.
    static QString pageAddress(int offerId);

    explicit OfferItemRenderer(QQuickItem* parent = nullptr);
    ~OfferItemRenderer() override;

    // Fills the labels from the offer; a null or missing offer changes nothing.
    void setOffer(const QVariant& offer);
    QVariant offer() const { return m_offer; }

    QString offerNum() const { return m_offerNum; }
    QString productName() const { return m_productName; }
    QString offerDate() const { return m_offerDate; }
    QString arrowPictureName() const { return m_arrowName; }

    // The tap on the row: opens the printable page of the row's offer.
    Q_INVOKABLE void row_clickHandler();

signals:
    void offerChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.renderers", "OfferItemRenderer.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(OfferItemRenderer)

    QVariant m_offer;
    QString m_offerNum;
    QString m_productName;
    QString m_offerDate;
    QString m_arrowName;
};

} // namespace qor::renderers
