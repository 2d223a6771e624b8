#pragma once

// The drawing of the bottom menu's container: the dimmed background, the title bar with its gradient and title, and
// the group that holds the content. Its layout pass places the title bar's top at H - M and the content's top at
// H - M + 60 (H: the skin's height, M: the host's menuHeight). Styles come from the selector
// "com.velmora.components.ApplicationBaseMenu": backgroundColor, backgroundAlpha, topFillBackgroundColor,
// topBackgroundAlpha, bottomFillBackgroundColor; without a backgroundColor the background is hidden.
// States "normal" and "disabled" (the host disabled; the whole skin at alpha 0.5).

#include "framework/components/ApplicationBaseMenu.h"
#include "runtime/ui/LayoutItem.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class ApplicationBaseMenu;
}

namespace velmora::skins {

class AppMenuSkin : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its menu.")
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(int titleFontSize READ titleFontSize CONSTANT)

public:
    static constexpr int TitleBarHeight = 60;
    static constexpr int BottomMargin = 10;
    static inline const QString StyleSelector = QStringLiteral("com.velmora.components.ApplicationBaseMenu");

    explicit AppMenuSkin(velmora::components::ApplicationBaseMenu* host);
    ~AppMenuSkin() override;

    velmora::components::ApplicationBaseMenu* host() const { return m_host; }
    QString currentState() const;
    int titleFontSize() const { return m_titleFontSize; }
    // Where the host's content goes.
    QQuickItem* contentGroup() const;
    // Any object of the layout by objectName, items and others (the gradient's stops "topFil" and "bottomFil").
    QObject* layoutObject(const QString& objectName) const;

    // Places the groups by the host's menuHeight and applies the styles; runs on every change of size, height,
    // title or style.
    void layoutPass();

    Q_INVOKABLE void background_clickHandler();
    Q_INVOKABLE void title_clickHandler();

signals:
    void currentStateChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointer<velmora::components::ApplicationBaseMenu> m_host;
    int m_titleFontSize = 0;

    Q_DISABLE_COPY(AppMenuSkin)
};

} // namespace velmora::skins
