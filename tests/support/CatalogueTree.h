#pragma once

// The catalogue tree of the data model (categories, brands, models, model types), walked by names.
//
//   const QVariant velar = nodeAt("CARS/Velar");          // null QVariant when a name is not found
//   childrenOf(velar)->size();

#include "runtime/collections/ObservableList.h"

#include <QString>
#include <QVariant>

namespace qor::testsupport {

QString nameOf(const QVariant& node);
runtime::collections::ListPtr childrenOf(const QVariant& node);
// The node at a path of names from the data model's categories ("CARS/Velar/Sprint"); invalid when absent.
QVariant nodeAt(const QString& path);

} // namespace qor::testsupport
