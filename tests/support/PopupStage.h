#pragma once

// An offscreen phone-sized window with an overlay layer and the test fonts, for popups, the busy indicator and the
// menu outside an application. place() gives a popup the application skin's width (the window's less its popup
// margin) and keeps it centred, as the skin does in the app.
//
//   PopupStage stage;                 // 480 x 800, shown and exposed
//   QVERIFY(stage.exposed);
//   popup->open(stage.layer);
//   stage.place(popup);

#include "framework/skins/ApplicationSkin.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ItemWindow.h"
#include "tests/support/TestFonts.h"

#include <QQuickItem>

namespace qor::testsupport {

struct PopupStage {
    explicit PopupStage(QSize size = {480, 800})
        : window(size, QColor(0xdd, 0xe3, 0xea))
    {
        useRobotoFont();
        layer = new runtime::ui::OverlayLayer(window.contentItem());
        layer->setSize(size);
        exposed = window.showExposed();
    }

    // Width = the window's width less the skin's popup margin, centred; re-centred when its height follows its
    // content.
    void place(QQuickItem* popup) const
    {
        popup->setWidth(window.width() - velmora::skins::ApplicationSkin::kPopUpMargin);
        centre(popup);
        QObject::connect(popup, &QQuickItem::heightChanged, popup, [popup, this] { centre(popup); });
    }
    void centre(QQuickItem* popup) const
    {
        popup->setPosition(
            QPointF(window.width() / 2.0 - popup->width() / 2, window.height() / 2.0 - popup->height() / 2));
    }

    ItemWindow window;
    runtime::ui::OverlayLayer* layer = nullptr;
    bool exposed = false;
};

} // namespace qor::testsupport
