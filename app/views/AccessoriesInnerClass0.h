#pragma once

// One row of the accessories list: the accessory's picture (a LazyImage in `imageHolder`, cache group
// "_Accessories", picture folder "Qor/Accessory/"), its name and its price. The name is the type name on the
// model-type screen's accessories, otherwise item name and type name; the price is its price text, or a blank
// for no price. A tap on the row or its loaded picture opens the picture full size on the screen; a tap while the
// picture loads does nothing, and on a failed picture the tap is the picture's own retry.
//
//   auto* row = new AccessoriesInnerClass0(cell);
//   row->setOuterDocument(screen);
//   row->setData(accessory, screen->isModelTypeDetails());
//
// Its height is the style (".accessoriesItemRendererView", "rowHeight"), read once when the row is made.

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Accessories;

class AccessoriesInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(QString price READ price NOTIFY dataChanged)
public:
    static inline const QString StyleName = QStringLiteral(".accessoriesItemRendererView");
    static constexpr qreal kDefaultRowHeight = 110;

    explicit AccessoriesInnerClass0(QQuickItem* parent = nullptr);
    ~AccessoriesInnerClass0() override;

    void setOuterDocument(Accessories* screen) { m_outerDocument = screen; }
    void setData(const QVariant& accessory, bool typeNames);
    QVariant data() const { return m_accessory; }

    QString name() const { return m_name; }
    QString price() const { return m_price; }
    velmora::components::LazyImage* image() const { return m_image; }

    // The name and price texts of an accessory.
    static QString nameOf(const QVariant& accessory, bool typeNames);
    static QString priceOf(const QVariant& accessory);

    // A tap on the row or on its picture.
    Q_INVOKABLE void row_clickHandler();

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "AccessoriesInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(AccessoriesInnerClass0)

    QPointer<Accessories> m_outerDocument;
    QPointer<velmora::components::LazyImage> m_image;
    QVariant m_accessory;
    QString m_name;
    QString m_price;
};

} // namespace qor::views
