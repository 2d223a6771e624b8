#pragma once

// An offscreen phone-sized window with an overlay layer, the fonts set, and the application's place-and-centre of a
// popup (the application skin does that in the app).

#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

namespace componentstest {

inline void useRobotoFont()
{
    static const bool loaded = [] {
        const char* const paths[] = {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                     "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                                     "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf"};
        bool any = false;
        for (const char* path : paths)
            any = QFontDatabase::addApplicationFont(QString::fromLatin1(path)) >= 0 || any;
        return any;
    }();
    if (loaded)
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

struct Stage {
    explicit Stage(QSize size = {480, 800})
    {
        useRobotoFont();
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
