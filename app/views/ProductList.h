#pragma once

// The products of a model type, one ShowroomItemRenderer row each (name, make year and price), titled with the
// model type's name, with the note "*ALL prices include 10%VAT and registration fees." under the list. Pushed by
// the model-type page with the model type's detail record:
//
//   pushView(ViewClass::named(QStringLiteral("ProductList")), details);   // a ModelTypeBean
//
// A tapped product gets the model type's colours (modelTypeHasColors = modelHasColors) and opens BuildMyCar with
// it; there is no one-child shortcut. Like every list screen it is built again when shown again; leaving it
// empties the rows' picture group.

#include "framework/views/ListView.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class ProductList : public velmora::views::ListView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool noteShown READ noteShown NOTIFY noteShownChanged)
    Q_PROPERTY(int noteFontSize READ noteFontSize CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
public:
    static inline const QString Note = QStringLiteral("*ALL prices include 10%VAT and registration fees.");
    static constexpr qreal kListPadding = 20;

    explicit ProductList(QQuickItem* parent = nullptr);
    ~ProductList() override;

    // The note shows once the list has been made.
    bool noteShown() const { return m_noteShown; }
    int noteFontSize() const { return m_noteFontSize; }
    QString note() const { return Note; }

signals:
    void noteShownChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ProductList.ui.qml"); }
    void onCreationComplete() override;
    void onDeactivated() override;
    void mouseClickEvent() override;
    void listCreationComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(ProductList)

    // The list stands above the note.
    void fitList();

    bool m_noteShown = false;
    int m_noteFontSize = 0;
};

} // namespace qor::views
