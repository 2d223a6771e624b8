#pragma once

// "NEWS": the firm's news items under a tab bar of brands. Pushed by the home screen without data:
//
//   pushView(ViewClass::named(QStringLiteral("News")));
//
// At its first activation, and at each tap on the refresh button, it downloads the news through
// DataModel::loadNews under the busy indicator (with its percentage); when the data model calls back, the list is
// the data model's `news` list, the bar is built anew (the firm entry "QOR", id 0, then every brand of every
// category in catalogue order) and the list is filtered. A failed download shows no message and filters what the
// data model already held. The firm entry shows each news name once (the first item of that name in list order);
// a brand entry shows that brand's items. The filter stays on the shared list after the screen is gone. A tap on
// a row pushes NewsDetails with the item. The screen stays alive while covered; its pictures live in the cache
// group "_News" (folder "Qor/News/"), cleared at a change of brand and when the app goes to the background.

#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace runtime::collections {
class ObservableListModel;
}

namespace qor::views {

class NewsInnerClass0;

class News : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QStringList brandNames READ brandNames NOTIFY brandsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(qreal brandTabWidth READ brandTabWidth CONSTANT)
    Q_PROPERTY(QObject* newsModel READ newsModel CONSTANT)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl refreshIconSource READ refreshIconSource CONSTANT)
public:
    static inline const QString Title = QStringLiteral("NEWS");
    static inline const QString PictureGroup = QStringLiteral("_News");
    static inline const QString PictureFolder = QStringLiteral("Qor/News/");
    static inline const QString FilterId = QStringLiteral("qor.views.News.brand");
    static inline const QString FirmName = QStringLiteral("QOR");
    // The pattern of the rows' dates.
    static inline const QString DateFormatter = QStringLiteral("dd/MM/yyyy");
    // The width of a bar entry on a dense Android screen.
    static constexpr qreal DenseTabWidth = 250;

    struct Brand {
        QString name;
        double id = 0;
        bool operator==(const Brand&) const = default;
    };

    explicit News(QQuickItem* parent = nullptr);
    ~News() override;

    // The bar's entries for a list of categories: the firm entry, then each category's children in order.
    static QList<Brand> brandsOf(const runtime::collections::ListPtr& categories);
    // The filter of one bar entry over `news` (held weakly): id 0 shows the first item of each name, another id
    // the items of that brand. Every pass over the list starts afresh, whoever runs it.
    static runtime::collections::ObservableList::Filter filterFor(double brandId,
                                                                  const runtime::collections::ListPtr& news);

    const QList<Brand>& allBrandName() const { return m_allBrandName; }
    QStringList brandNames() const;
    int selectedIndex() const { return m_selectedIndex; }
    qreal brandTabWidth() const { return m_brandTabWidth; }
    runtime::collections::ListPtr newsList() const { return m_newsList; }
    QObject* newsModel() const;
    QUrl homeIconSource() const;
    QUrl refreshIconSource() const;
    // How many downloads this screen has asked for.
    int loads() const { return m_loads; }
    QList<NewsInnerClass0*> rows() const;

    // Downloads the news under the busy indicator and shows them when the data model calls back.
    void loadNews();
    // `item` is the cell's item as the model gives it: a replaced item makes the row again.
    Q_INVOKABLE QQuickItem* makeRow(QQuickItem* cell, int index, const QVariant& item = {});
    // A tap on the bar's entry at `index`.
    Q_INVOKABLE void buttonBar_changeHandler(int index);
    Q_INVOKABLE void additionalIcon_clickHandler();
    Q_INVOKABLE void homeImage_clickHandler();
    // A tap on a row with its item.
    void listNews_changeHandler(const QVariant& item);

signals:
    void brandsChanged();
    void selectedIndexChanged();
    void newsShown();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "News.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;
    void viewActivateHandler() override;

private:
    Q_DISABLE_COPY(News)

    void newsLoaded();
    void filterNews();
    void clearPictures();

    QList<Brand> m_allBrandName;
    int m_selectedIndex = 0;
    qreal m_brandTabWidth = 0;
    int m_loads = 0;
    runtime::collections::ListPtr m_newsList;
    runtime::collections::ObservableListModel* m_model = nullptr;
    QList<QPointer<NewsInnerClass0>> m_rows;
    QString m_homeIconName;
    QString m_refreshIconName;
};

} // namespace qor::views
