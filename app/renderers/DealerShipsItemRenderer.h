#pragma once

// One row of the dealer list: the dealer's icon (from its picture bytes, when it has any), its name and an arrow.
// Taps on the row belong to the list screen.
//
//   list->setItemRenderer(DealerShipsItemRenderer::renderer());        // in the list screen's constructor
//
// The row reads its device class once, when it is made: the arrow (arrow160 on a small screen, arrow400 on a
// dense one, arrow otherwise), the icon's limits on a dense screen (288 wide, 200 high) and where the name starts
// (10 without an icon; with one 180, 120 on a small screen, 340 on a dense one). Its height is the style
// ("renderers.DealerShipsItemRenderer", "rowHeight"). Icons are decoded into the group "_DealerShipsItemRenderer".

#include "framework/views/ListView.h"
#include "runtime/ui/LayoutItem.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::renderers {

class DealerShipsItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(qreal iconMaxWidth READ iconMaxWidth CONSTANT)
    Q_PROPERTY(qreal iconMaxHeight READ iconMaxHeight CONSTANT)
    Q_PROPERTY(int nameFontSize READ nameFontSize CONSTANT)
    Q_PROPERTY(QString nameText READ nameText NOTIFY itemDrawn)
    Q_PROPERTY(qreal nameLeft READ nameLeft NOTIFY itemDrawn)
    Q_PROPERTY(bool iconShown READ iconShown NOTIFY itemDrawn)
public:
    static inline const QString StyleSelector = QStringLiteral("renderers.DealerShipsItemRenderer");
    static inline const QString CacheGroup = QStringLiteral("_DealerShipsItemRenderer");
    static constexpr qreal kDefaultRowHeight = 120;
    static constexpr qreal kNameLeftWithoutIcon = 10;
    static constexpr qreal kNameLeft = 180;
    static constexpr qreal kSmallNameLeft = 120;
    static constexpr qreal kDenseNameLeft = 340;

    // The list screen's row factory: a new row in the cell, given its dealer.
    static velmora::views::ListView::ItemRenderer renderer();

    explicit DealerShipsItemRenderer(QQuickItem* parent = nullptr);
    ~DealerShipsItemRenderer() override;

    // Draws the row for a dealer (a ShowroomBean record).
    void setData(const QVariant& dealer);
    QVariant data() const { return m_data; }

    QString arrowPictureName() const { return m_arrowName; }
    qreal iconMaxWidth() const { return m_iconMaxWidth; }
    qreal iconMaxHeight() const { return m_iconMaxHeight; }
    int nameFontSize() const { return m_nameFontSize; }
    QString nameText() const { return m_nameText; }
    qreal nameLeft() const { return m_nameLeft; }
    bool iconShown() const { return m_iconShown; }

signals:
    void itemDrawn();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.renderers", "DealerShipsItemRenderer.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(DealerShipsItemRenderer)

    QVariant m_data;
    QString m_arrowName;
    qreal m_iconMaxWidth = 160;
    qreal m_iconMaxHeight = 0; // 0: the row's height less its margins
    qreal m_nameLeftWithIcon = kNameLeft;
    int m_nameFontSize = 0;
    QString m_nameText;
    qreal m_nameLeft = kNameLeftWithoutIcon;
    bool m_iconShown = false;
};

} // namespace qor::renderers
