/*
 * Forwards the share menu's taps to the information screen, which does the actual sharing and
 * decides whether the entries are enabled.
 */
#include "app/views/InformationShareMenu.h"

#include "app/views/Information.h"
#include "framework/utils/Utils.h"

namespace qor::views {

InformationShareMenu::InformationShareMenu(Information* screen)
    : m_screen(screen)
    , m_buttonFontSize(velmora::utils::Utils::incrementFontSize(4))
{
    // Gives the menu to the screen, which deletes it along with its other children.
    setParent(screen);
    setObjectName(QStringLiteral("shareMenu"));
    setMenuTitle(Title);
    ensureLayout();
}

InformationShareMenu::~InformationShareMenu() = default;

// The screen is held by a QPointer, so a destroyed screen reads as disabled, and taps are dropped
// by the same null check.
bool InformationShareMenu::entriesEnabled() const
{
    return m_screen && m_screen->hasStoreRecord();
}

void InformationShareMenu::email_clickHandler()
{
    if (m_screen)
        m_screen->email_clickHandler();
}

void InformationShareMenu::sms_clickHandler()
{
    if (m_screen)
        m_screen->sms_clickHandler();
}

void InformationShareMenu::facebook_clickHandler()
{
    if (m_screen)
        m_screen->facebook_clickHandler();
}

void InformationShareMenu::twitter_clickHandler()
{
    if (m_screen)
        m_screen->twitter_clickHandler();
}

} // namespace qor::views
