/*
 * Hands each tap on a share button to the page the menu was made for; the menu decides nothing
 * itself.
 */
#include "app/views/ModelTypeShareMenu.h"

#include "app/views/ModelTypeDetails.h"
#include "framework/utils/Utils.h"

namespace qor::views {

ModelTypeShareMenu::ModelTypeShareMenu(ModelTypeDetails* page)
    : m_page(page)
    , m_buttonFontSize(velmora::utils::Utils::incrementFontSize(4))
{
    setParent(page);
    setObjectName(QStringLiteral("shareMenu"));
    setMenuTitle(Title);
    ensureLayout();
}

ModelTypeShareMenu::~ModelTypeShareMenu() = default;

void ModelTypeShareMenu::email_clickHandler()
{
    // The QPointer turns null once the page is destroyed, so a late tap does nothing.
    if (m_page)
        m_page->email_clickHandler();
}

void ModelTypeShareMenu::facebook_clickHandler()
{
    if (m_page)
        m_page->facebook_clickHandler();
}

void ModelTypeShareMenu::twitter_clickHandler()
{
    if (m_page)
        m_page->twitter_clickHandler();
}

} // namespace qor::views
