/*
 * Runs the pending events, grabs the window as an image and writes it as a PNG, stopping at the
 * first step that fails.
 */
#include "runtime/ui/ScreenCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickWindow>

namespace runtime::ui {

CaptureResult ScreenCapture::save(QQuickWindow* window, const QString& path)
{
    if (!window)
        return {QStringLiteral("no window")};
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QImage image = window->grabWindow();
    if (image.isNull())
        return {QStringLiteral("the window could not be grabbed")};
    // A folder that cannot be made shows up as a failed save below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG"))
        return {QStringLiteral("cannot write %1").arg(path)};
    // An empty error text means success.
    return {};
}

} // namespace runtime::ui
