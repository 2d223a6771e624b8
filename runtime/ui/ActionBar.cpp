#include "runtime/ui/ActionBar.h"

#include "runtime/ui/StyleRegistry.h"

namespace runtime::ui {

namespace {

constexpr qreal kContentMargin = 8;

} // namespace

ActionBar::ActionBar(QQuickItem* parent)
    : LayoutItem(parent)
{
    connect(&StyleRegistry::instance(), &StyleRegistry::changed, this, [this](const QString& selector) {
        if (selector == QLatin1String("ActionBar"))
            emit preferredHeightChanged();
    });
}

ActionBar::~ActionBar()
{
    // Content items belong to their screens or to the app: give them back before the bar's groups go.
    for (auto& item : m_navigation) {
        if (item)
            item->setParentItem(nullptr);
    }
    for (auto& item : m_action) {
        if (item)
            item->setParentItem(nullptr);
    }
}

void ActionBar::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void ActionBar::setNavigationContent(const QList<QQuickItem*>& items)
{
    place(m_navigation, items, QStringLiteral("navigationGroup"));
}

void ActionBar::setActionContent(const QList<QQuickItem*>& items)
{
    place(m_action, items, QStringLiteral("actionGroup"));
}

QList<QQuickItem*> ActionBar::navigationContent() const
{
    QList<QQuickItem*> out;
    for (const auto& item : m_navigation) {
        if (item)
            out.append(item);
    }
    return out;
}

QList<QQuickItem*> ActionBar::actionContent() const
{
    QList<QQuickItem*> out;
    for (const auto& item : m_action) {
        if (item)
            out.append(item);
    }
    return out;
}

void ActionBar::setBackgroundItem(QQuickItem* item)
{
    if (m_background == item)
        return;
    if (m_background)
        m_background->setParentItem(nullptr);
    m_background = item;
    if (item) {
        item->setParentItem(this);
        item->setZ(-1);
        item->setPosition({0, 0});
        item->setSize(size());
    }
    emit backgroundItemChanged();
}

qreal ActionBar::preferredHeight() const
{
    const QVariant styled = StyleRegistry::instance().value(QStringLiteral("ActionBar"), QStringLiteral("height"));
    qreal height = styled.isValid() ? styled.toReal() : kDefaultHeight;
    for (const auto* list : {&m_navigation, &m_action}) {
        for (const auto& item : *list) {
            if (item && item->isVisible())
                height = qMax(height, item->height() + kContentMargin);
        }
    }
    return height;
}

void ActionBar::layoutReady()
{
    setNavigationContent(navigationContent());
    setActionContent(actionContent());
}

void ActionBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    if (m_background)
        m_background->setSize(newGeometry.size());
}

void ActionBar::place(QList<QPointer<QQuickItem>>& current, const QList<QQuickItem*>& items, const QString& group)
{
    for (auto& item : current) {
        if (item && !items.contains(item.data()))
            item->setParentItem(nullptr);
    }
    current.clear();
    auto* container = child(group);
    for (auto* item : items) {
        current.append(item);
        if (container) {
            item->setParentItem(container);
            item->setVisible(true);
        }
        connect(item, &QQuickItem::heightChanged, this, &ActionBar::preferredHeightChanged, Qt::UniqueConnection);
    }
    emit preferredHeightChanged();
}

} // namespace runtime::ui
