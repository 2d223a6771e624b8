#pragma once

// The common part of the showroom's three list screens (BrandsList, ModelsList, ModelsTypeList): a list of the
// children of the catalogue node the screen was pushed with, one ShowroomItemRenderer row each, 20 from either
// edge, titled with the node's name. Its action bar holds its own two buttons, the accessories button
// `additionalIcon` (Accessories with the node shown) and the home button `homeImage` (back to the first screen);
// the application's back button stays.
//
//   class BrandsList : public CatalogueListView {
//       explicit BrandsList(QQuickItem* parent = nullptr) : CatalogueListView(parent) {
//           setNextView(ViewClass::of<ModelsList>());
//           setNextNextView(ViewClass::of<ModelsTypeList>());
//       }
//   };
//
// Like every list screen it is built again when shown again; leaving it (covered or popped) empties the picture
// group of the rows, "_ShowroomItemRenderer".

#include "framework/views/ListView.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class CatalogueListView : public velmora::views::ListView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl additionalIconSource READ additionalIconSource CONSTANT)
public:
    static constexpr qreal kListPadding = 20;

    explicit CatalogueListView(QQuickItem* parent = nullptr);
    ~CatalogueListView() override;

    // The node shown (the screen's data).
    QVariant node() const { return viewData(); }
    // The action-bar pictures of this device: homeIcon / tire, or their 160 or 400 variants on Android.
    QString homeIconName() const { return m_homeIconName; }
    QString additionalIconName() const { return m_additionalIconName; }
    QUrl homeIconSource() const;
    QUrl additionalIconSource() const;

    Q_INVOKABLE void additionalIcon_clickHandler();
    Q_INVOKABLE void homeImage_clickHandler();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "CatalogueListView.ui.qml"); }
    void layoutReady() override;
    void onCreationComplete() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(CatalogueListView)

    QString m_homeIconName;
    QString m_additionalIconName;
};

} // namespace qor::views
