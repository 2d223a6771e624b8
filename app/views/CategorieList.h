#pragma once

// The showroom's first screen, "SHOWROOM": one picture tile per vehicle category of DataModel::categories(), in
// list order. A tile opens the brands list of its category (BrandsList); the "TRUCKS" tile cannot be opened.
// Pushed without data by the home screen and by the customer offers' new-offer button.
//
//   pushView(ViewClass::named(QStringLiteral("CategorieList")));
//
// Built again each time it is shown again (destruction policy Auto); leaving it (covered or popped) empties the
// picture group "_Categories". It keeps the application's default action bar.

#include "framework/views/AbstractView.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class CategorieListInnerClass0;

class CategorieList : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int tileCount READ tileCount NOTIFY tilesChanged)
public:
    static inline const QString Title = QStringLiteral("SHOWROOM");

    explicit CategorieList(QQuickItem* parent = nullptr);
    ~CategorieList() override;

    // The tiles, in category order.
    QList<CategorieListInnerClass0*> tiles() const;
    int tileCount() const { return int(tiles().size()); }

signals:
    void tilesChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "CategorieList.ui.qml"); }
    void layoutReady() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(CategorieList)
    void makeTiles();

    QList<QPointer<CategorieListInnerClass0>> m_tiles;
};

} // namespace qor::views
