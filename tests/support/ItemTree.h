#pragma once

// Finding items through the item tree, where QObject children do not reach (list cells are item children only).

#include <QQuickItem>

namespace qor::testsupport {

// `root` or the first item below it with this objectName; null when there is none (or no root).
QQuickItem* itemNamed(QQuickItem* root, const QString& name);

} // namespace qor::testsupport
