#pragma once

// Rows of label and controls in two columns: for each FormItem inside it, a bold label in the left column ("col0")
// and the FormItem itself in the right column ("col1"), one row per FormItem ("row0", "row1", ...), each
// `rowHeight` high with a gap of 10 between rows.
//
//   Form {                                         // in a layout (import com.velmora.components)
//       objectName: "form"
//       width: parent.width                        // its height follows its rows
//       FormItem { label: "Name"; VLTextInput { objectName: "enterName"; anchors.fill: parent } }
//       FormItem { label: "Vehicle"; DropDownButton { objectName: "vehicle"; label: "Select a vehicle" } }
//   }
//
// Styles (the form's own value, else the selector "com.velmora.components.Form", which the app sets per device
// class): "rowHeight" and "fontSize" (whole numbers; the labels' font size, inherited by the text fields inside),
// "col1Width" and "col2Width" (the widths of the label and control columns; an unset column takes an equal share
// of what the other leaves). They are read once, when the form makes its rows; later style changes do not
// rebuild it. Label i's top is (rowHeight + 10) / 2 - fontSize / 2 below the top of row i; FormItem i spans from
// the left of "col1" to the form's right edge and ends 5 above the bottom of row i; its top is its label's top
// when its first control is a text label, else 5 below the row's top.

#include "runtime/ui/LayoutItem.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QVariantHash>
#include <QVariantList>

#include <optional>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {

class FormItem;

class Form : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight NOTIFY stylesChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY stylesChanged)
    Q_PROPERTY(qreal col1Width READ col1Width WRITE setCol1Width NOTIFY stylesChanged)
    Q_PROPERTY(qreal col2Width READ col2Width WRITE setCol2Width NOTIFY stylesChanged)
    Q_PROPERTY(QVariantList labelRows READ labelRows NOTIFY labelRowsChanged)

public:
    static inline const QString StyleSelector = QStringLiteral("com.velmora.components.Form");
    static constexpr int kRowGap = 10;
    static constexpr int kEntryMargin = 5;
    // Without a styled row height.
    static constexpr int kDefaultRowHeight = 60;

    explicit Form(QQuickItem* parent = nullptr);
    ~Form() override;

    // The rows, in display order (the order of the layout).
    QList<FormItem*> formItems() const;
    // C++ forms: adds a row before the form is built.
    void addFormItem(FormItem* item);
    bool isBuilt() const { return m_built; }

    // A style: the form's own value when set, else the selector's; invalid when neither is set.
    QVariant getStyle(const QString& name) const;
    void setStyle(const QString& name, const QVariant& value);

    // The values in use: read when the form was built; before that, the current styles.
    int rowHeight() const;
    void setRowHeight(int height) { setStyle(QStringLiteral("rowHeight"), height); }
    int fontSize() const;
    void setFontSize(int size) { setStyle(QStringLiteral("fontSize"), size); }
    // NaN when unset.
    qreal col1Width() const;
    void setCol1Width(qreal width) { setStyle(QStringLiteral("col1Width"), width); }
    qreal col2Width() const;
    void setCol2Width(qreal width) { setStyle(QStringLiteral("col2Width"), width); }

    // Geometry at the current width: column 0 ("col0", labels) and 1 ("col1", controls), and row i ("row<i>").
    qreal columnX(int column) const;
    qreal columnWidth(int column) const;
    QRectF rowRect(int index) const;
    // The label drawn for row i (a Text named "formLabel<i>"), null before the form is built.
    QQuickItem* labelAt(int index) const;

    // For the layout: per row the label's text and place.
    QVariantList labelRows() const { return m_labelRows; }

signals:
    void stylesChanged();
    void labelRowsChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("com.velmora.components", "Form.ui.qml"); }
    void layoutReady() override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Styles {
        int rowHeight = kDefaultRowHeight;
        int fontSize = 0;
        std::optional<qreal> col1Width;
        std::optional<qreal> col2Width;
    };
    Styles currentStyles() const;
    Styles styles() const;
    void layoutRows();

    QVariantHash m_ownStyles;
    Styles m_builtStyles;
    bool m_built = false;
    QList<QPointer<FormItem>> m_formItems;
    QVariantList m_labelRows;

    Q_DISABLE_COPY(Form)
};

} // namespace velmora::components
