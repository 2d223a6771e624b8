#include "framework/components/ApplicationMenu.h"

namespace velmora::components {

namespace {

// Positioners and layouts work out their sizes when polished; do it now, innermost first.
void polishTree(QQuickItem* item)
{
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        polishTree(child);
    item->ensurePolished();
}

} // namespace

ApplicationMenu::ApplicationMenu(QQuickItem* parent)
    : LayoutItem(parent)
{
}

ApplicationMenu::~ApplicationMenu() = default;

void ApplicationMenu::setMenuTitle(const QString& title)
{
    if (m_menuTitle == title)
        return;
    m_menuTitle = title;
    emit menuTitleChanged();
}

qreal ApplicationMenu::measuredHeight() const
{
    polishTree(const_cast<ApplicationMenu*>(this));
    qreal height = implicitHeight();
    const QQuickItem* root = layoutRoot();
    if (root)
        height = qMax(height, root->implicitHeight());
    const auto children = childItems();
    for (const QQuickItem* item : children) {
        // The layout's root fills the menu, so only its implicit height says how much room it needs.
        if (item == root || !item->isVisible())
            continue;
        height = qMax(height, item->y() + item->height());
    }
    return height;
}

} // namespace velmora::components
