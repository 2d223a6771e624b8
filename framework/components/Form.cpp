/*
 * Lays out FormItem children as rows of two columns and hands the matching label texts and
 * positions to the layout through labelRows. Until layoutReady runs, styles are looked up afresh
 * on each call; layoutReady then freezes the styles and the list of rows, and layoutRows works
 * from these two. Later label or width changes run layoutRows again, while new styles and new
 * children no longer affect the rows.
 */
#include "framework/components/Form.h"

#include "framework/components/FormItem.h"
#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"

#include <cmath>
#include <limits>

namespace velmora::components {

namespace {

constexpr int kFallbackFontSize = 16;

// Zero passes, so a column may be 0 wide; rowHeight and fontSize test for more than 0 themselves.
// NaN counts as unset, matching what col1Width and col2Width return in that case.
std::optional<qreal> positiveNumber(const QVariant& value)
{
    bool ok = false;
    const qreal number = value.toReal(&ok);
    if (!value.isValid() || !ok || std::isnan(number) || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

Form::Form(QQuickItem* parent)
    : LayoutItem(parent)
{
}

Form::~Form() = default;

QList<FormItem*> Form::formItems() const
{
    QList<FormItem*> items;
    if (m_built) {
        for (const auto& item : m_formItems) {
            if (item)
                items.append(item);
        }
        return items;
    }
    const auto children = childItems();
    for (QQuickItem* child : children) {
        if (auto* item = qobject_cast<FormItem*>(child))
            items.append(item);
    }
    return items;
}

void Form::addFormItem(FormItem* item)
{
    if (!item || m_built)
        return;
    // An item that already has a QObject parent keeps that owner; only its visual parent changes.
    if (!item->parent())
        item->setParent(this);
    item->setParentItem(this);
}

QVariant Form::getStyle(const QString& name) const
{
    const auto own = m_ownStyles.constFind(name);
    if (own != m_ownStyles.constEnd())
        return *own;
    return runtime::ui::StyleRegistry::instance().value(StyleSelector, name);
}

void Form::setStyle(const QString& name, const QVariant& value)
{
    m_ownStyles.insert(name, value);
    // After the build the value is still stored and getStyle returns it, but rowHeight and the
    // other getters answer from m_builtStyles, so nothing has changed for listeners.
    if (!m_built)
        emit stylesChanged();
}

Form::Styles Form::currentStyles() const
{
    Styles styles;
    if (const auto height = positiveNumber(getStyle(QStringLiteral("rowHeight"))); height && *height > 0)
        styles.rowHeight = int(*height);
    if (const auto size = positiveNumber(getStyle(QStringLiteral("fontSize"))); size && *size > 0) {
        styles.fontSize = int(*size);
    } else {
        const int base = int(velmora::utils::Utils::baseFontSize());
        styles.fontSize = base > 0 ? base : kFallbackFontSize;
    }
    styles.col1Width = positiveNumber(getStyle(QStringLiteral("col1Width")));
    styles.col2Width = positiveNumber(getStyle(QStringLiteral("col2Width")));
    return styles;
}

Form::Styles Form::styles() const
{
    return m_built ? m_builtStyles : currentStyles();
}

int Form::rowHeight() const
{
    return styles().rowHeight;
}

int Form::fontSize() const
{
    return styles().fontSize;
}

qreal Form::col1Width() const
{
    return styles().col1Width.value_or(std::numeric_limits<qreal>::quiet_NaN());
}

qreal Form::col2Width() const
{
    return styles().col2Width.value_or(std::numeric_limits<qreal>::quiet_NaN());
}

qreal Form::columnWidth(int column) const
{
    // At width 400 with only col1Width set to 150, column 0 is 150 and column 1 is 250; with
    // neither set, both are 200. Two set widths are taken as they are, even if they do not add up
    // to the form's width.
    const Styles s = styles();
    const qreal total = width();
    const std::optional<qreal>& own = column == 0 ? s.col1Width : s.col2Width;
    const std::optional<qreal>& other = column == 0 ? s.col2Width : s.col1Width;
    if (own)
        return *own;
    // Without a width of its own a column shares what the other column leaves (all of it, when that one is set).
    return other ? qMax<qreal>(0, total - *other) : total / 2;
}

qreal Form::columnX(int column) const
{
    return column == 0 ? 0 : columnWidth(0);
}

QRectF Form::rowRect(int index) const
{
    const int height = rowHeight();
    return QRectF(0, qreal(index) * (height + kRowGap), width(), height);
}

QQuickItem* Form::labelAt(int index) const
{
    const QString name = QStringLiteral("formLabel%1").arg(index);
    QQuickItem* root = layoutRoot();
    if (!root)
        return nullptr;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

void Form::layoutReady()
{
    // Styles and flag must be set before layoutRows, which returns at once while m_built is false
    // and reads m_builtStyles.
    m_builtStyles = currentStyles();
    m_built = true;
    const auto children = childItems();
    for (QQuickItem* child : children) {
        if (auto* item = qobject_cast<FormItem*>(child)) {
            m_formItems.append(item);
            connect(item, &FormItem::labelChanged, this, &Form::layoutRows);
        }
    }
    layoutRows();
}

void Form::layoutRows()
{
    if (!m_built)
        return;
    const Styles& s = m_builtStyles;
    const qreal labelWidth = columnWidth(0);
    const qreal entryX = columnX(1);
    const qreal labelOffset = (s.rowHeight + kRowGap) / 2.0 - s.fontSize / 2.0;
    QVariantList labels;
    int index = 0;
    for (const auto& item : std::as_const(m_formItems)) {
        // A destroyed item is skipped without raising index, so the rows after it move up at the
        // next layout.
        if (!item)
            continue;
        const QRectF row = rowRect(index);
        const qreal labelTop = row.top() + labelOffset;
        labels.append(QVariantMap{{QStringLiteral("text"), item->label()},
                                  {QStringLiteral("x"), 0.0},
                                  {QStringLiteral("y"), labelTop},
                                  {QStringLiteral("width"), labelWidth}});
        // With row height 60 and font size 16, labelOffset is 35 - 8 = 27, so in row 0 the item
        // runs from 5 to 55, or from 27 to 55 when it starts with text.
        const qreal top = item->startsWithText() ? labelTop : row.top() + kEntryMargin;
        const qreal bottom = row.bottom() - kEntryMargin;
        item->setPosition(QPointF(entryX, top));
        item->setSize(QSizeF(qMax<qreal>(0, width() - entryX), qMax<qreal>(0, bottom - top)));
        ++index;
    }
    // There is no gap after the last row: three rows of 60 give 3 * 60 + 2 * 10 = 200.
    setImplicitHeight(index > 0 ? index * s.rowHeight + (index - 1) * kRowGap : 0);
    if (labels != m_labelRows) {
        m_labelRows = labels;
        emit labelRowsChanged();
    }
}

void Form::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void Form::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    // A new height is ignored: the rows do not depend on it, and layoutRows can itself change it
    // through the implicit height.
    if (newGeometry.width() != oldGeometry.width())
        layoutRows();
}

void Form::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    // The window is null when the form leaves a scene. During QML creation the component is not
    // complete yet and componentComplete asks for the layout; a form made in C++ does so here, on
    // entering a window.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout();
}

} // namespace velmora::components
