/*
 * Keeps at most one full-size overlay, with m_overlay as the mark of being open. A tap, a save or
 * the owner's call all end in close(), which resets the overlay and position together and then
 * emits openChanged.
 */
#include "app/Component/FullSizeViewer.h"

#include "app/Component/SavingPicture.h"
#include "framework/views/ApplicationManager.h"

namespace qor::Component {

using velmora::views::ApplicationManager;
using velmora::views::FullSizePicture;

FullSizeViewer::FullSizeViewer(QObject* owner, int closedPosition)
    : QObject(owner)
    , m_closedPosition(closedPosition)
    , m_position(closedPosition)
{
}

FullSizeViewer::~FullSizeViewer() = default;

bool FullSizeViewer::open(QQuickItem* group, QQuickItem* picture)
{
    if (!group || !picture || m_overlay)
        return false;
    const int position =
        ApplicationManager::showFullSizePic(group, picture, this, [this](QQuickItem* copy) { save(copy); });
    // value() gives null for a position outside the list, so a failed showing ends at the check
    // below with the viewer's state untouched.
    auto* overlay = qobject_cast<FullSizePicture*>(group->childItems().value(position));
    if (!overlay)
        return false;
    m_position = position;
    m_overlay = overlay;
    // A short tap on the picture closes it (a held one asks to save instead).
    connect(overlay, &FullSizePicture::released, this, &FullSizeViewer::close);
    emit openChanged();
    return true;
}

void FullSizeViewer::close()
{
    if (!m_overlay)
        return;
    ApplicationManager::hideFullSizePic(m_overlay.data());
    m_overlay = nullptr;
    m_position = m_closedPosition;
    emit openChanged();
}

void FullSizeViewer::save(QQuickItem* copy)
{
    // The saver is made before close() takes the overlay away, and belongs to the viewer's owner,
    // not to the viewer.
    if (copy)
        new SavingPicture(copy, parent());
    close();
}

} // namespace qor::Component
