#pragma once

// A list row with a check box: the item's picture (optional), its name and its price text, and a check box that
// shows and toggles one of the item's own flags.
//
//   auto* row = new CheckBoxItemRenderer(cell);
//   row->setLabelField(QStringLiteral("productName"));   // the item field shown as the name ("name" by default)
//   row->ensureLayout();
//   row->setData(accessory);                              // a record or a generic object, edited in place
//
// A tap on the row flips the item's field named by checkBoxLabelField ("selected" by default) and the check box
// follows. A tap on a shown picture does not toggle: it sends a bubbling, cancellable ButtonClickedEvent with the
// picture element (and no item) up through the row's parents. A tap on a picture that is still loading, or that
// has none, toggles the row; a tap on a failed picture ("Tap To Refresh") is the picture's own retry.
// Pictures load through LazyImage in the cache group "_CheckBoxItemRenderer" with the picture folder
// "Qor/Accessory/". Its height is the style ("renderers.CheckBoxItemRenderer", "rowHeight"), read once when the
// layout is made.

#include "framework/components/LazyImage.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::renderers {

class CheckBoxItemRenderer : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are made by their list.")
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(bool showIcon READ showIcon WRITE setShowIcon NOTIFY showIconChanged)
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    Q_PROPERTY(QString price READ price NOTIFY dataChanged)
    Q_PROPERTY(bool checked READ checked NOTIFY checkedChanged)
public:
    static inline const QString StyleSelector = QStringLiteral("renderers.CheckBoxItemRenderer");
    static inline const QString PictureGroup = QStringLiteral("_CheckBoxItemRenderer");
    static inline const QString PictureFolder = QStringLiteral("Qor/Accessory/");
    static constexpr qreal kDefaultRowHeight = 110;

    explicit CheckBoxItemRenderer(QQuickItem* parent = nullptr);
    ~CheckBoxItemRenderer() override;

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    bool showIcon() const { return m_showIcon; }
    void setShowIcon(bool show);
    QString checkBoxLabelField() const { return m_checkBoxLabelField; }
    void setCheckBoxLabelField(const QString& field);

    // The row's item, shared with its list: the row writes its check flag into it.
    void setData(const QVariant& item);
    QVariant data() const { return m_item; }

    QString name() const { return m_name; }
    QString price() const { return m_price; }
    bool checked() const { return m_checked; }
    // The row's picture (null until the layout is made).
    velmora::components::LazyImage* lazyImageClass() const { return m_image; }

    // A tap on the row: flips the item's check flag.
    Q_INVOKABLE void row_clickHandler();
    // A tap on the picture (a failed picture keeps its own tap for the retry).
    Q_INVOKABLE void picture_clickHandler();

signals:
    void labelFieldChanged();
    void showIconChanged();
    void dataChanged();
    void checkedChanged();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("qor.renderers", "CheckBoxItemRenderer.ui.qml");
    }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(CheckBoxItemRenderer)
    void updateTexts();
    void updateChecked();
    void loadPicture();

    QString m_labelField = QStringLiteral("name");
    bool m_showIcon = true;
    QString m_checkBoxLabelField = QStringLiteral("selected");
    QVariant m_item;
    QString m_name;
    QString m_price;
    bool m_checked = false;
    QPointer<velmora::components::LazyImage> m_image;
};

} // namespace qor::renderers
