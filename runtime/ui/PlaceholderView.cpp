/*
 * Gives a placeholder screen its name and uses that name as the title.
 */
#include "runtime/ui/PlaceholderView.h"

namespace runtime::ui {

PlaceholderView::PlaceholderView(QString screenName, QQuickItem* parent)
    : View(parent)
    , m_screenName(std::move(screenName))
{
    // Reads the member, because the parameter was already moved from.
    setTitle(m_screenName);
}

PlaceholderView::~PlaceholderView() = default;

} // namespace runtime::ui
