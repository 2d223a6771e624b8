#pragma once

// One row of the news list (style name "newsItemRendererView"): the item's picture (a LazyImage in
// `imageHolder`, cache group "_News", folder "Qor/News/"; none for an item without a picture), its name, its date
// and its description, and an arrow. A tap on the row pushes the item's details.
//
//   auto* row = new NewsInnerClass0(cell);
//   row->setOuterDocument(newsScreen);
//   row->setData(newsItem);
//
// Its height is the style (".newsItemRendererView", "rowHeight"), read when the row is made. On Android the
// texts and the picture move by device class (small and dense screens; a large one moves the date and the
// description down); elsewhere the layout's places hold.

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class News;

class NewsInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(QString description READ description NOTIFY dataChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dataChanged)
    Q_PROPERTY(QUrl arrowSource READ arrowSource CONSTANT)
    Q_PROPERTY(int descriptionFontSize READ descriptionFontSize CONSTANT)
    Q_PROPERTY(qreal pictureLeft READ pictureLeft CONSTANT)
    Q_PROPERTY(qreal textLeft READ textLeft CONSTANT)
    Q_PROPERTY(qreal textRight READ textRight CONSTANT)
    Q_PROPERTY(qreal dateTop READ dateTop CONSTANT)
    Q_PROPERTY(qreal descriptionTop READ descriptionTop CONSTANT)
public:
    static inline const QString StyleName = QStringLiteral(".newsItemRendererView");
    static constexpr qreal kDefaultRowHeight = 150;

    // Where the row's parts stand, from the left, the right and the top of the row.
    struct Places {
        qreal pictureLeft = 10;
        qreal textLeft = 190;
        qreal textRight = 44;
        qreal dateTop = 44;
        qreal descriptionTop = 74;
        bool operator==(const Places&) const = default;
    };
    // The places for the device in force.
    static Places placesForDevice();

    explicit NewsInnerClass0(QQuickItem* parent = nullptr);
    ~NewsInnerClass0() override;

    void setOuterDocument(News* screen) { m_outerDocument = screen; }
    void setData(const QVariant& item);
    QVariant data() const { return m_item; }

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString dateText() const { return m_dateText; }
    QUrl arrowSource() const { return m_arrowSource; }
    QString arrowName() const { return m_arrowName; }
    int descriptionFontSize() const { return m_descriptionFontSize; }
    qreal pictureLeft() const { return m_places.pictureLeft; }
    qreal textLeft() const { return m_places.textLeft; }
    qreal textRight() const { return m_places.textRight; }
    qreal dateTop() const { return m_places.dateTop; }
    qreal descriptionTop() const { return m_places.descriptionTop; }
    velmora::components::LazyImage* image() const { return m_image; }

    Q_INVOKABLE void row_clickHandler();

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "NewsInnerClass0.ui.qml"); }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(NewsInnerClass0)

    QPointer<News> m_outerDocument;
    QPointer<velmora::components::LazyImage> m_image;
    QVariant m_item;
    QString m_name;
    QString m_description;
    QString m_dateText;
    QString m_arrowName;
    QUrl m_arrowSource;
    int m_descriptionFontSize = 0;
    Places m_places;
};

} // namespace qor::views
