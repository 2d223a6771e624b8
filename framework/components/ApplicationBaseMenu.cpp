/*
 * Holds one skin, made in the constructor, and at most one content, which is hung into the skin's
 * content group. Changes of title, height and content are stored and signalled first and then
 * followed by a layout pass of the skin. Opening and clicks cause no layout here: they only emit
 * signals, and the owner of the menu acts on them.
 */
#include "framework/components/ApplicationBaseMenu.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/skins/AppMenuSkin.h"

namespace velmora::components {

ApplicationBaseMenu::ApplicationBaseMenu(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_skin = new velmora::skins::AppMenuSkin(this);
    m_skin->setSize(size());
    m_skin->ensureLayout();
}

ApplicationBaseMenu::~ApplicationBaseMenu()
{
    // A content owned elsewhere leaves with its owner, not with us.
    if (m_content && m_content->parent() != this)
        m_content->setParentItem(nullptr);
}

void ApplicationBaseMenu::setContent(ApplicationMenu* content)
{
    if (m_content && m_content != content) {
        ApplicationMenu* old = m_content;
        old->setParentItem(nullptr);
        old->setVisible(false);
        // Only a content adopted below is deleted, and deferred, so that one of its own handlers
        // may be what replaces it.
        if (old->parent() == this)
            old->deleteLater();
    }
    m_content = content;
    if (content) {
        // Adoption sets the QObject parent, which is the mark of ownership tested on replacement
        // and in the destructor.
        if (!content->parent())
            content->setParent(this);
        content->setParentItem(m_skin->contentGroup() ? m_skin->contentGroup() : m_skin);
        content->setPosition(QPointF(0, 0));
        // The width comes before ensureLayout(), so the layout is made at its final width.
        content->setWidth(width());
        content->setVisible(true);
        content->ensureLayout();
    }
    emit contentChanged();
    m_skin->layoutPass();
}

void ApplicationBaseMenu::setMenuTitle(const QString& title)
{
    if (m_menuTitle == title)
        return;
    m_menuTitle = title;
    emit menuTitleChanged();
    m_skin->layoutPass();
}

void ApplicationBaseMenu::setMenuHeight(int height)
{
    if (m_menuHeight == height)
        return;
    m_menuHeight = height;
    emit menuHeightChanged();
    m_skin->layoutPass();
}

void ApplicationBaseMenu::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit isOpenChanged();
}

void ApplicationBaseMenu::background_clickHandler()
{
    emit closeRequested();
}

void ApplicationBaseMenu::title_clickHandler()
{
    emit closeRequested();
}

void ApplicationBaseMenu::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    if (m_skin)
        m_skin->setSize(newGeometry.size());
}

} // namespace velmora::components
