#pragma once

// One row of the catalogue lists (brands, models, model types) and of the product list. One row class serves
// three kinds of item:
//   - a brand row (the item's parentName is "CARS", "BIKES", "TRUCKS" or "BUSES"): the brand's logo from its icon
//     bytes and, in place of the name, the brand-support label (CARS) or the brand's Facebook and Twitter links;
//   - an ordinary row (model, model type, a brand of another category): the name and a picture loaded from iconUrl;
//   - a product row (a ProductBean): the name and make year, and the price when it has one.
// Every row ends with an arrow. Taps on the row itself belong to the list screen; the row takes only the taps on
// its link controls, so they never open the row's next screen.
//
//   list->setItemRenderer(ShowroomItemRenderer::renderer());        // in a list screen's constructor
//   auto* row = new ShowroomItemRenderer(cell);  row->setItem(item); // what renderer() does for each cell
//
// The row reads its device class once, when it is made (picture limits, arrow, link pictures, font sizes), and
// its height from the style ("renderers.ShowroomItemRenderer", "rowHeight"). Pictures go into the memory group
// "_ShowroomItemRenderer"; downloaded pictures are kept in "Qor/ProductList/" (products) or "Qor/ShowRoom/".
// Links open only as web pages (http or https); any other link in a record is not opened.

#include "framework/views/ListView.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class LazyImage;
}

namespace qor::renderers {

class ShowroomItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    // Geometry that the device class sets (the layout's own values otherwise).
    Q_PROPERTY(qreal pictureLeft READ pictureLeft CONSTANT)
    Q_PROPERTY(qreal pictureMaxWidth READ pictureMaxWidth CONSTANT)
    Q_PROPERTY(qreal pictureMaxHeight READ pictureMaxHeight CONSTANT)
    Q_PROPERTY(qreal nameLeft READ nameLeft CONSTANT)
    Q_PROPERTY(qreal nameRightInset READ nameRightInset CONSTANT)
    Q_PROPERTY(qreal linkRightInset READ linkRightInset CONSTANT)
    Q_PROPERTY(QUrl facebookSource READ facebookSource CONSTANT)
    Q_PROPERTY(QUrl twitterSource READ twitterSource CONSTANT)
    // What the item turned on.
    Q_PROPERTY(bool nameShown READ nameShown NOTIFY itemDrawn)
    Q_PROPERTY(QString nameText READ nameText NOTIFY itemDrawn)
    Q_PROPERTY(int nameFontSize READ nameFontSize NOTIFY itemDrawn)
    Q_PROPERTY(bool nameBold READ nameBold NOTIFY itemDrawn)
    Q_PROPERTY(bool priceShown READ priceShown NOTIFY itemDrawn)
    Q_PROPERTY(QString priceText READ priceText NOTIFY itemDrawn)
    Q_PROPERTY(bool facebookShown READ facebookShown NOTIFY itemDrawn)
    Q_PROPERTY(bool twitterShown READ twitterShown NOTIFY itemDrawn)
    Q_PROPERTY(bool zqdShown READ zqdShown NOTIFY itemDrawn)
public:
    enum class Kind { None, Brand, Ordinary, Product };
    Q_ENUM(Kind)

    static inline const QString StyleSelector = QStringLiteral("renderers.ShowroomItemRenderer");
    static inline const QString CacheGroup = QStringLiteral("_ShowroomItemRenderer");
    static inline const QString ShowRoomFolder = QStringLiteral("Qor/ShowRoom/");
    static inline const QString ProductListFolder = QStringLiteral("Qor/ProductList/");
    // The row height when the style sheet sets none.
    static constexpr qreal kDefaultRowHeight = 120;

    // The category names whose children are drawn as brand rows.
    static const QStringList& brandCategories();
    // The list screens' row factory: a new row in the cell, given its item.
    static velmora::views::ListView::ItemRenderer renderer();

    explicit ShowroomItemRenderer(QQuickItem* parent = nullptr);
    ~ShowroomItemRenderer() override;

    // Draws the row for its item, once; a null or empty item draws nothing.
    void setItem(const QVariant& item);
    QVariant item() const { return m_item; }
    Kind kind() const { return m_kind; }
    // The brand's social entries (brand rows of BIKES, TRUCKS and BUSES); null for other rows.
    runtime::amf::ListPtr socialMedias() const { return m_socialMedias; }
    velmora::components::LazyImage* lazyImageClass() const;

    qreal pictureLeft() const { return m_pictureLeft; }
    qreal pictureMaxWidth() const { return m_pictureMaxWidth; }
    qreal pictureMaxHeight() const { return m_pictureMaxHeight; }
    qreal nameLeft() const { return m_nameLeft; }
    qreal nameRightInset() const { return m_nameRightInset; }
    qreal linkRightInset() const { return m_linkRightInset; }
    QUrl facebookSource() const { return m_facebookSource; }
    QUrl twitterSource() const { return m_twitterSource; }
    QString arrowPictureName() const { return m_arrowName; }
    bool nameShown() const { return m_nameShown; }
    QString nameText() const { return m_nameText; }
    int nameFontSize() const { return m_nameFontSize; }
    bool nameBold() const { return m_nameBold; }
    bool priceShown() const { return m_priceShown; }
    QString priceText() const { return m_priceText; }
    bool facebookShown() const { return m_facebookShown; }
    bool twitterShown() const { return m_twitterShown; }
    bool zqdShown() const { return m_zqdShown; }

    // The link taps: the first social entry's page, or the brand-support site in the same browser window.
    Q_INVOKABLE void facebook_clickHandler();
    Q_INVOKABLE void twitter_clickHandler();
    Q_INVOKABLE void zqd_clickHandler();

signals:
    void itemDrawn();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.renderers", "ShowroomItemRenderer.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(ShowroomItemRenderer)
    void initialize();
    void drawBrand(QObject* item, const QString& category);
    void drawOrdinary(QObject* item);
    void drawProduct(QObject* item);
    QString firstEntryField(const QString& name) const;

    QVariant m_item;
    Kind m_kind = Kind::None;
    runtime::amf::ListPtr m_socialMedias;
    QPointer<velmora::components::LazyImage> m_lazyImage;

    qreal m_pictureLeft = 10;
    qreal m_pictureMaxWidth = 160;
    qreal m_pictureMaxHeight = 0; // 0: the row's height less its margins
    qreal m_nameLeft = 185;
    qreal m_nameRightInset = 50;
    qreal m_linkRightInset = 50;
    QUrl m_facebookSource;
    QUrl m_twitterSource;
    QString m_arrowName;
    bool m_nameShown = true;
    QString m_nameText;
    int m_nameFontSize = 0;
    bool m_nameBold = true;
    bool m_priceShown = false;
    QString m_priceText;
    bool m_facebookShown = false;
    bool m_twitterShown = false;
    bool m_zqdShown = false;
};

} // namespace qor::renderers
