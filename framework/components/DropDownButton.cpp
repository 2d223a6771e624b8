/*
 * Links a choice button to a bottom menu that is built anew at each tap. makeMenu creates the rows
 * and listens for clicks on their group; a click stores the item, closes the menu and then runs
 * the handler and the signal. Presets and clicks share setSelectedItem, and isSameItem decides
 * both whether a selection is a change and which items get no row. The remaining code accepts
 * different kinds of list and keeps the button as wide as its parent.
 */
#include "framework/components/DropDownButton.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/components/MyScroller.h"
#include "framework/events/ButtonClickedEvent.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VariantTypes.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

namespace velmora::components {

namespace {

using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using velmora::events::ButtonClickedEvent;
using velmora::renderers::ButtonItemRenderer;
using velmora::utils::isNumberType;

constexpr int kFallbackBaseFontSize = 16;

// The fallback applies when the reported size is below 1 after truncation; with 16 the prompt is
// 15 and a chosen label 19.
int baseFontSize()
{
    const int base = int(velmora::utils::Utils::baseFontSize());
    return base > 0 ? base : kFallbackBaseFontSize;
}

// Null comes in several forms: an invalid variant, the AMF null, an empty ObjectPtr or a null
// QObject pointer. All count as the same null.
bool isNullItem(const QVariant& item)
{
    if (!item.isValid() || runtime::amf::isNull(item))
        return true;
    if (item.metaType() == QMetaType::fromType<runtime::amf::ObjectPtr>())
        return !item.value<runtime::amf::ObjectPtr>();
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return !item.value<QObject*>();
    return false;
}

// The object behind a record item (shared or plain pointer), else null.
const QObject* identityOf(const QVariant& item)
{
    if (item.metaType() == QMetaType::fromType<runtime::amf::ObjectPtr>())
        return item.value<runtime::amf::ObjectPtr>().data();
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return item.value<QObject*>();
    return nullptr;
}

// Stacks the rows of the menu from the top, each the group's width and its own implicit height.
void stackRows(QQuickItem* rows)
{
    // Rows of implicit height 40, 60 and 40 land at y 0, 40 and 100, and the group becomes 140
    // high; without rows it is 0.
    qreal y = 0;
    const auto children = rows->childItems();
    for (QQuickItem* row : children) {
        row->setPosition(QPointF(0, y));
        row->setSize(QSizeF(rows->width(), row->implicitHeight()));
        y += row->height();
    }
    rows->setImplicitHeight(y);
    rows->setHeight(y);
}

} // namespace

DropDownButton::DropDownButton(QQuickItem* parent)
    : LayoutItem(parent)
    , m_selectedItem(runtime::amf::null())
    , m_fontSize(baseFontSize() - kPromptFontDecrement)
{
}

DropDownButton::~DropDownButton() = default;

void DropDownButton::setDataProvider(const ListPtr& list)
{
    if (m_dataProvider == list)
        return;
    m_dataProvider = list;
    emit dataProviderChanged();
}

QVariant DropDownButton::dataProviderValue() const
{
    return runtime::amf::wrap(m_dataProvider);
}

void DropDownButton::setDataProviderValue(const QVariant& value)
{
    if (const ListPtr list = runtime::amf::listOf(value)) {
        setDataProvider(list);
        return;
    }
    // A plain list is wrapped in a new list, and setDataProvider compares pointers, so writing an
    // equal list again still emits the change. A text is ruled out by type and clears the
    // provider.
    if (value.canConvert<QVariantList>() && !isNullItem(value) && value.metaType() != QMetaType::fromType<QString>()) {
        setDataProvider(ObservableList::create(value.toList()));
        return;
    }
    setDataProvider({});
}

void DropDownButton::setLabelField(const QString& field)
{
    if (m_labelField == field)
        return;
    m_labelField = field;
    emit labelFieldChanged();
}

bool DropDownButton::isSameItem(const QVariant& a, const QVariant& b)
{
    const bool aNull = isNullItem(a);
    const bool bNull = isNullItem(b);
    // With one null the items differ, with two they match; the steps below can rely on real
    // values.
    if (aNull || bNull)
        return aNull == bNull;
    const QObject* aObject = identityOf(a);
    const QObject* bObject = identityOf(b);
    // A record never equals a plain value, because identityOf gives null for the latter.
    if (aObject || bObject)
        return aObject == bObject;
    // Numbers of different types would fail the type test below, so they are compared as doubles
    // first.
    if (isNumberType(a) && isNumberType(b))
        return a.toDouble() == b.toDouble();
    // Texts, maps and the rest by value, and only with their own kind ("1" is not 1).
    return a.metaType() == b.metaType() && a == b;
}

void DropDownButton::setSelectedItem(const QVariant& item)
{
    if (isSameItem(item, m_selectedItem))
        return;
    const QVariant old = m_selectedItem;
    if (isNullItem(item)) {
        m_selectedItem = runtime::amf::null();
    } else {
        m_selectedItem = item;
        // The item is already stored when lookChanged and labelChanged fire, and
        // selectedItemChanged comes last, so its listeners find the new look and label in place.
        m_fontSize = baseFontSize() + kChosenFontIncrement;
        m_italic = false;
        emit lookChanged();
        setLabel(ButtonItemRenderer::itemLabel(item, m_labelField));
    }
    emit selectedItemChanged(old, m_selectedItem);
}

void DropDownButton::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void DropDownButton::setUpdateSelectedItemHandler(const QObject* context, Handler handler)
{
    m_handler = {context ? context : this, std::move(handler)};
}

void DropDownButton::clearUpdateSelectedItemHandler()
{
    m_handler = {};
}

void DropDownButton::button_clickHandler()
{
    ApplicationMenu* menu = makeMenu();
    m_menu = menu;
    velmora::views::ApplicationManager::showMenu(menu);
    // Not taken (no application): nobody else will delete it.
    if (menu && !menu->parent())
        menu->deleteLater();
}

// Widths run down from the menu through the scroller to the rows; heights run up, as the stacked
// rows set the menu's implicit height. The connections below keep both directions current.
ApplicationMenu* DropDownButton::makeMenu()
{
    // No parent: the bottom menu's container owns the content it shows.
    auto* menu = new ApplicationMenu;
    menu->setObjectName(QStringLiteral("dropDownMenu"));
    menu->setMenuTitle(m_label);

    auto* scroller = new MyScroller(menu);
    scroller->setObjectName(QStringLiteral("dropDownScroller"));
    scroller->ensureLayout();
    auto* rows = new QQuickItem(scroller);
    rows->setObjectName(QStringLiteral("dataGroup"));
    scroller->addContent(rows);

    int index = 0;
    const QVariantList items = m_dataProvider ? m_dataProvider->items() : QVariantList();
    for (const QVariant& item : items) {
        // Skipped items use up no index: with the second of three items selected, dropDownRow0 and
        // dropDownRow1 hold the first and third.
        if (isSameItem(item, m_selectedItem))
            continue;
        auto* row = new ButtonItemRenderer(rows);
        row->setObjectName(QStringLiteral("dropDownRow%1").arg(index++));
        row->setLabelField(m_labelField);
        row->setItem(item);
        row->ensureLayout();
        // A row whose height changes later would otherwise overlap the next one or leave a gap.
        connect(row, &QQuickItem::implicitHeightChanged, rows, [rows] { stackRows(rows); });
    }
    stackRows(rows);
    menu->setImplicitHeight(rows->height());
    connect(rows, &QQuickItem::heightChanged, menu, [menu, rows] { menu->setImplicitHeight(rows->height()); });
    connect(rows, &QQuickItem::widthChanged, rows, [rows] { stackRows(rows); });
    // The scroller fills the menu; the rows are the scroller's width.
    const auto fill = [menu, scroller, rows] {
        scroller->setSize(menu->size());
        rows->setWidth(scroller->width());
    };
    connect(menu, &QQuickItem::widthChanged, scroller, fill);
    connect(menu, &QQuickItem::heightChanged, scroller, fill);
    fill();

    ButtonClickedEvent::addListener(rows, this, &DropDownButton::dataGroup_buttonClickedHandler);
    m_dataGroup = rows;
    return menu;
}

void DropDownButton::dataGroup_buttonClickedHandler(ButtonClickedEvent& event)
{
    // Stored before the handler runs, so the handler reads the new selection.
    setSelectedItem(event.item());
    event.stopPropagation();
    event.preventDefault();
    velmora::views::ApplicationManager::hideMenu();
    // Later clicks on this group no longer reach the button; the next tap builds a new group with
    // its own listener.
    ButtonClickedEvent::removeListener(event.currentTarget(), this);
    // The handler may leave the screen; nothing of ours is touched after it.
    const auto handler = m_handler;
    // The local copy of the handler survives even if the call replaces the handler or deletes the
    // button; in the latter case self turns null and the signal is skipped.
    QPointer<DropDownButton> self(this);
    handler();
    if (self)
        emit updateSelectedItem();
}

void DropDownButton::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void DropDownButton::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
    stretchToParent();
}

void DropDownButton::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        stretchToParent();
    // The window is null when the button leaves a scene, so the layout is requested only on
    // entering one, and not before the QML properties are set.
    if (change == ItemSceneChange && data.window && isComponentComplete())
        ensureLayout();
}

void DropDownButton::stretchToParent()
{
    // Dropped first, so that a former parent no longer sets the width after a move.
    disconnect(m_parentWidthConnection);
    QQuickItem* parent = parentItem();
    if (!parent)
        return;
    if (parent->inherits("QQuickLayout")) {
        // Inside a layout the layout places us: ask it for the full width.
        if (QQmlContext* context = qmlContext(this)) {
            // An attached property is resolved through the context's imports, so it can be
            // invalid; the width is then left to the layout's defaults.
            QQmlProperty fill(this, QStringLiteral("Layout.fillWidth"), context);
            if (fill.isValid())
                fill.write(true);
        }
        return;
    }
    const auto stretch = [this, parent] {
        setX(0);
        setWidth(parent->width());
    };
    m_parentWidthConnection = connect(parent, &QQuickItem::widthChanged, this, stretch);
    stretch();
}

} // namespace velmora::components
