/*
 * Passes the e-mail tap on to the comparison screen, which is also the menu's QObject parent.
 */
#include "app/views/SpecificationShareMenu.h"

#include "app/views/Specification.h"
#include "framework/utils/Utils.h"

namespace qor::views {

SpecificationShareMenu::SpecificationShareMenu(Specification* screen)
    : m_screen(screen)
    , m_buttonFontSize(velmora::utils::Utils::incrementFontSize(4))
{
    setParent(screen);
    setObjectName(QStringLiteral("shareMenu"));
    setMenuTitle(Title);
    ensureLayout();
}

SpecificationShareMenu::~SpecificationShareMenu() = default;

void SpecificationShareMenu::email_clickHandler()
{
    // The guarded pointer is null once the screen is destroyed; the tap then does nothing.
    if (m_screen)
        m_screen->email_clickHandler();
}

} // namespace qor::views
