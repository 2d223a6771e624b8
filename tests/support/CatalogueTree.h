#pragma once

// The catalogue tree of the data model (categories, brands, models, model types), walked by names, and the app
// whose screens show it.
//
//   const QVariant velar = nodeAt("CARS/Velar");          // null QVariant when a name is not found
//   childrenOf(velar)->size();
//   CatalogueApp app;                                     // qor::Main on an offscreen window, on "Start"
//   QCOMPARE(objectIn(app.harness.push<BrandsList>(velar)->viewData()), objectIn(velar));

#include "tests/support/ScreenHarness.h"

#include "runtime/collections/ObservableList.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace qor {
class Main;
}

namespace qor::testsupport {

// The app (qor::Main registers the catalogue's screens) on an offscreen window, started on a placeholder named
// "Start" so that each case pushes what it drives.
struct CatalogueApp {
    explicit CatalogueApp(QSize size = {480, 800});
    qor::Main* main;
    ScreenHarness harness;
};

// A plain object (no class) with these fields in this order, as the codec reads one.
QVariant plain(const QList<QPair<QString, QVariant>>& fields);

// The record a catalogue value wraps, for comparing identities; null when it wraps none.
QObject* objectIn(const QVariant& value);

QString nameOf(const QVariant& node);
runtime::collections::ListPtr childrenOf(const QVariant& node);
// The node at a path of names from the data model's categories ("CARS/Velar/Sprint"); invalid when absent.
QVariant nodeAt(const QString& path);

} // namespace qor::testsupport
