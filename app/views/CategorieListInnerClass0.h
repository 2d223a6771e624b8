#pragma once

// One tile of the showroom's category screen: the category's picture over its name. Pressing the tile shows the
// category's pressed picture; sliding off shows the normal one again; lifting the finger on the tile opens the
// category's brands. The category named exactly "TRUCKS" is shown disabled and takes no touches.
//
//   auto* tile = new CategorieListInnerClass0(tileLayout);
//   tile->setOuterDocument(this);                    // the CategorieList that pushes the brands list
//   tile->setCategory(category);                     // a CategoryBean of DataModel::categories()
//
// Pictures are shown from the category's bytes through CacheManager in the group "_Categories"; each picture that
// is ready takes the size of the device class (pictureSize()).

#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class CategorieList;

class CategorieListInnerClass0 : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made by their screen.")
    Q_PROPERTY(QString name READ name NOTIFY categoryChanged)
    Q_PROPERTY(bool groupEnabled READ groupEnabled NOTIFY categoryChanged)
    Q_PROPERTY(int nameFontSize READ nameFontSize CONSTANT)
    Q_PROPERTY(QSizeF iconSize READ iconSize NOTIFY iconSizeChanged)
public:
    static inline const QString CacheGroup = QStringLiteral("_Categories");
    // The one category name whose tile cannot be opened.
    static inline const QString DisabledCategory = QStringLiteral("TRUCKS");

    explicit CategorieListInnerClass0(QQuickItem* parent = nullptr);
    ~CategorieListInnerClass0() override;

    // The size a ready picture takes on this device; an invalid size leaves the picture at its own size.
    static QSize pictureSize();

    CategorieList* outerDocument() const { return m_outerDocument; }
    void setOuterDocument(CategorieList* outer);
    QVariant category() const { return m_category; }
    void setCategory(const QVariant& category);

    QString name() const { return m_name; }
    bool groupEnabled() const { return m_groupEnabled; }
    int nameFontSize() const { return m_nameFontSize; }
    // Whether the pressed picture is the one asked for last.
    bool showsSelectedIcon() const { return m_showsSelected; }
    QQuickItem* itemIcon() const { return child(QStringLiteral("itemIcon")); }
    // The size of `itemIcon`, bound by the layout: set when a picture is ready, pictureSize() or else the picture's
    // own size; empty before the first one.
    QSizeF iconSize() const { return m_iconSize; }

    // Touches on the group: finger down, finger moved out (or the touch taken away), finger up on the tile.
    Q_INVOKABLE void vGroup_mouseDownHandler();
    Q_INVOKABLE void vGroup_mouseOutHandler();
    Q_INVOKABLE void vGroup_mouseUpHandler();
    // The picture element's status changed (QQuickImage::Status); a ready picture takes its size.
    Q_INVOKABLE void itemIcon_statusHandler(int status);

signals:
    void categoryChanged();
    void iconSizeChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.views", "CategorieListInnerClass0.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(CategorieListInnerClass0)
    void showPicture(const char* field);
    void followLayoutSize();

    QPointer<CategorieList> m_outerDocument;
    QVariant m_category;
    QString m_name;
    bool m_groupEnabled = true;
    bool m_showsSelected = false;
    int m_nameFontSize = 0;
    QSizeF m_iconSize{0, 0};
};

} // namespace qor::views
