#pragma once

// Finding items through the item tree, where QObject children do not reach (list cells are item children only).

#include <QPoint>
#include <QQuickItem>

namespace qor::testsupport {

// `root` or the first item below it with this objectName; null when there is none (or no root).
QQuickItem* itemNamed(QQuickItem* root, const QString& name);
// The centre of an item in scene coordinates, where a tap on it lands.
QPoint centreOf(QQuickItem* item);

} // namespace qor::testsupport
