#pragma once

// One section of the configurator's summary: a bold italic heading (`listName`) over rows that the section builds
// from the offer shown each time refresh() is called. The section keeps nothing of its own between rebuilds:
// every refresh() reads the offer (and its product) afresh and replaces all rows.
//
//   BuildMyCarAccessoryItem {                     // in a layout (import qor.views)
//       objectName: "buildMyCarAccessoryItem"
//       offerBean: root.view.offerBean
//       listName: "Accessories"
//       paddingTop: 10
//   }
//   section->refresh();                           // from the screen, whenever the offer changed
//
// This base shows the heading only (its refresh() does nothing); each section replaces refresh(). A row is a name
// on the left and a price text on the right (a row without a price shows the name only).

#include "app/beans/OfferBean.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class BuildMyCarItem : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* offerBean READ offerBeanObject WRITE setOfferBeanObject NOTIFY offerBeanChanged)
    Q_PROPERTY(QString listName READ listName WRITE setListName NOTIFY listNameChanged)
    Q_PROPERTY(qreal paddingTop READ paddingTop WRITE setPaddingTop NOTIFY paddingChanged)
    Q_PROPERTY(qreal paddingLeft READ paddingLeft WRITE setPaddingLeft NOTIFY paddingChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(int headingFontSize READ headingFontSize CONSTANT)
    // The rows: each a map with "name" and "price" (the price text, empty for a row without a price).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // Whether the row group stands under the heading.
    Q_PROPERTY(bool itemGroupShown READ itemGroupShown NOTIFY rowsChanged)

public:
    explicit BuildMyCarItem(QQuickItem* parent = nullptr);
    ~BuildMyCarItem() override;

    // The heading's size on this device: base + 6 on Android large screens and Android tablets, base + 3 on other
    // Android devices, the base size elsewhere.
    static int headingFontSizeForDevice();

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
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    int headingFontSize() const { return m_headingFontSize; }
    QVariantList rows() const { return m_rows; }
    bool itemGroupShown() const { return m_itemGroupShown; }

    // The row names, in order (what the section shows on the left).
    QStringList rowNames() const;
    // How many rebuilds ran.
    int refreshCount() const { return m_refreshCount; }

    // Rebuilds the rows from the offer. The base has none.
    Q_INVOKABLE virtual void refresh();

signals:
    void offerBeanChanged();
    void listNameChanged();
    void paddingChanged();
    void fontSizeChanged();
    void rowsChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "BuildMyCarItem.ui.qml"); }
    void layoutReady() override;
    void componentComplete() override;

    // Replaces every row (and counts the rebuild).
    void setRows(const QVariantList& rows, bool itemGroupShown);
    // Counts a rebuild of a section that shows no rows.
    void countRefresh() { ++m_refreshCount; }
    // A row map: a name and a price text (empty for none).
    static QVariantMap row(const QString& name, const QString& price = {});
    // One row per item of `items` (in its order) whose id is in `ids`, named by `nameField` and priced by "price".
    void setListedRows(const runtime::amf::ListPtr& items, const runtime::amf::ListPtr& ids, const QString& nameField);

private:
    Q_DISABLE_COPY(BuildMyCarItem)

    QPointer<qor::beans::OfferBean> m_offerBean;
    QString m_listName;
    qreal m_paddingTop = 0;
    qreal m_paddingLeft = 0;
    int m_fontSize = 0;
    int m_headingFontSize = 0;
    QVariantList m_rows;
    bool m_itemGroupShown = false;
    int m_refreshCount = 0;
};

} // namespace qor::views
