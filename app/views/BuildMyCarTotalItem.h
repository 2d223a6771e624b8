#pragma once

// The total section of the summary: the heading and, on the same line at the right, the offer's total in red.
// The total is the 64-bit sum of the offer (OfferBean::totalPriceAmount), so it is shown as it is even where it
// no longer fits the offer's 32-bit price. Before the first refresh() it shows no amount.
//
//   BuildMyCarTotalItem { objectName: "totalItem"; offerBean: root.view.offerBean; listName: "Total" }

#include "app/beans/OfferBean.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCarTotalItem : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* offerBean READ offerBeanObject WRITE setOfferBeanObject NOTIFY offerBeanChanged)
    Q_PROPERTY(QString listName READ listName WRITE setListName NOTIFY listNameChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop WRITE setPaddingTop NOTIFY paddingChanged)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft WRITE setPaddingLeft NOTIFY paddingChanged)
    Q_PROPERTY(int headingFontSize READ headingFontSize CONSTANT)
    Q_PROPERTY(int priceFontSize READ priceFontSize CONSTANT)
    // The text of `itemPrice`.
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged)

public:
    explicit BuildMyCarTotalItem(QQuickItem* parent = nullptr);
    ~BuildMyCarTotalItem() override;

    qor::beans::OfferBean* offerBean() const { return m_offerBean; }
    void setOfferBean(qor::beans::OfferBean* offer);
    QObject* offerBeanObject() const { return m_offerBean; }
    void setOfferBeanObject(QObject* offer);
    QString listName() const { return m_listName; }
    void setListName(const QString& name);
    qreal paddingTop() const { return m_paddingTop; }
    void setPaddingTop(qreal padding);
    qreal paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(qreal padding);
    int headingFontSize() const { return m_headingFontSize; }
    int priceFontSize() const { return m_priceFontSize; }
    QString priceText() const { return m_priceText; }
    int refreshCount() const { return m_refreshCount; }

    // Shows the price text of the offer's total; nothing without an offer.
    Q_INVOKABLE void refresh();

signals:
    void offerBeanChanged();
    void listNameChanged();
    void paddingChanged();
    void priceTextChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCarTotalItem.ui.qml"); }
    void layoutReady() override;
    void componentComplete() override;

private:
    Q_DISABLE_COPY(BuildMyCarTotalItem)

    QPointer<qor::beans::OfferBean> m_offerBean;
    QString m_listName;
    qreal m_paddingTop = 0;
    qreal m_paddingLeft = 0;
    int m_headingFontSize = 0;
    int m_priceFontSize = 0;
    QString m_priceText;
    int m_refreshCount = 0;
};

} // namespace qor::views
