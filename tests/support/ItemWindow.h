#pragma once

// A plain offscreen window for items tested outside a screen: the size and background colour given, nothing else
// in it. Items go on its content item.
//
//   ItemWindow window({400, 300});
//   auto* toggle = new ToggleSwitch(window.contentItem());
//   QVERIFY(window.showExposed());

#include <QColor>
#include <QQuickWindow>
#include <QSize>

namespace qor::testsupport {

class ItemWindow : public QQuickWindow {
    Q_OBJECT
public:
    explicit ItemWindow(QSize size = {480, 800}, const QColor& color = Qt::white);
    ~ItemWindow() override;
    Q_DISABLE_COPY(ItemWindow)

    // Shows the window and waits until it is exposed; false when it is not within the test library's timeout.
    [[nodiscard]] bool showExposed();
};

} // namespace qor::testsupport
