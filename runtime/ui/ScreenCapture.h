#pragma once

// Renders a window's scene to a PNG file, for the screen tour and for looking at a layout in a test.
//
//   auto error = runtime::ui::ScreenCapture::save(window, "/tmp/home.png");
//   if (error.hasError()) qWarning() << error.errorString();

#include <QString>

class QQuickWindow;

namespace runtime::ui {

struct CaptureResult {
    QString error;
    bool hasError() const { return !error.isEmpty(); }
    QString errorString() const { return error; }
};

class ScreenCapture {
public:
    // Lets pending layout, polish and animation frames run, then grabs the window and writes the PNG.
    static CaptureResult save(QQuickWindow* window, const QString& path);
};

} // namespace runtime::ui
