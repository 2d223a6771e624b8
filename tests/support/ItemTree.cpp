/*
 * Searches visual children rather than QObject children, and computes click points in scene
 * coordinates.
 */
#include "tests/support/ItemTree.h"

namespace qor::testsupport {

QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first: a match deep inside an earlier child wins over a later direct child.
    for (auto* child : root->childItems()) {
        if (auto* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace qor::testsupport
