/*
 * Passes taps on the share buttons to the details screen that owns the menu; once that screen is
 * destroyed, the QPointer is null and a tap does nothing.
 */
#include "app/views/NewsShareMenu.h"

#include "app/views/NewsDetails.h"
#include "framework/utils/Utils.h"

namespace qor::views {

NewsShareMenu::NewsShareMenu(NewsDetails* screen)
    : m_screen(screen)
    , m_buttonFontSize(velmora::utils::Utils::incrementFontSize(3))
{
    setParent(screen);
    setObjectName(QStringLiteral("shareMenu"));
    setMenuTitle(Title);
    // Called from the constructor, so virtual calls made here reach this class's overrides.
    ensureLayout();
}

NewsShareMenu::~NewsShareMenu() = default;

void NewsShareMenu::email_clickHandler()
{
    if (m_screen)
        m_screen->email_clickHandler();
}

void NewsShareMenu::facebook_clickHandler()
{
    if (m_screen)
        m_screen->facebook_clickHandler();
}

void NewsShareMenu::twitter_clickHandler()
{
    if (m_screen)
        m_screen->twitter_clickHandler();
}

} // namespace qor::views
