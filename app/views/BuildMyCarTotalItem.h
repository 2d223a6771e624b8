#pragma once

// The total section of the summary: the heading and, on the same line at the right, the offer's total in red. It
// takes its offer, heading and paddings as every section does, and shows no rows. The total is the 64-bit sum of the
// offer (OfferBean::totalPriceAmount), so it is shown as it is even where it no longer fits the offer's 32-bit price.
// Before the first refresh() it shows no amount.
//
//   BuildMyCarTotalItem { objectName: "totalItem"; offerBean: root.view.offerBean; listName: "Total" }

#include "app/views/BuildMyCarItem.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCarTotalItem : public qor::views::BuildMyCarItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int priceFontSize READ priceFontSize CONSTANT)
    // The text of `itemPrice`.
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged)

public:
    explicit BuildMyCarTotalItem(QQuickItem* parent = nullptr);
    ~BuildMyCarTotalItem() override;

    int priceFontSize() const { return m_priceFontSize; }
    QString priceText() const { return m_priceText; }

    // Shows the price text of the offer's total; nothing without an offer.
    Q_INVOKABLE void refresh() override;

signals:
    void priceTextChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCarTotalItem.ui.qml"); }

private:
    Q_DISABLE_COPY(BuildMyCarTotalItem)

    int m_priceFontSize = 0;
    QString m_priceText;
};

} // namespace qor::views
