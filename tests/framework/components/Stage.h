#pragma once

// An offscreen phone-sized window with an overlay layer, the fonts set, and the application's place-and-centre of a
// popup (the application skin does that in the app).

#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/TestFonts.h"

#include <QQuickWindow>
#include <QTest>

namespace componentstest {

struct Stage {
    explicit Stage(QSize size = {480, 800})
    {
        qor::testsupport::useRobotoFont();
        window.resize(size);
        window.setColor(QColor(0xdd, 0xe3, 0xea));
        layer = new runtime::ui::OverlayLayer(window.contentItem());
        layer->setSize(size);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // Width = the window's width less 50, centred; re-centred when its height follows its content.
    void place(QQuickItem* popup) const
    {
        popup->setWidth(window.width() - 50);
        centre(popup);
        QObject::connect(popup, &QQuickItem::heightChanged, popup, [popup, this] { centre(popup); });
    }
    void centre(QQuickItem* popup) const
    {
        popup->setPosition(
            QPointF(window.width() / 2.0 - popup->width() / 2, window.height() / 2.0 - popup->height() / 2));
    }

    QQuickWindow window;
    runtime::ui::OverlayLayer* layer = nullptr;
    bool exposed = false;
};

} // namespace componentstest
