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
    Q_PROPERTY(int titleHeight READ titleHeight CONSTANT)
    Q_PROPERTY(QString menuTitle READ menuTitle NOTIFY layoutChanged)
    Q_PROPERTY(bool backgroundVisible READ backgroundVisible NOTIFY layoutChanged)
    Q_PROPERTY(QColor backgroundFill READ backgroundFill NOTIFY layoutChanged)
    Q_PROPERTY(QColor topFill READ topFill NOTIFY layoutChanged)
    Q_PROPERTY(QColor bottomFill READ bottomFill NOTIFY layoutChanged)
    Q_PROPERTY(qreal titleY READ titleY NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentY READ contentY NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)

public:
    static constexpr int TitleBarHeight = 60;
    static constexpr int BottomMargin = 10;
    static inline const QString StyleSelector = QStringLiteral("com.velmora.components.ApplicationBaseMenu");

    explicit AppMenuSkin(velmora::components::ApplicationBaseMenu* host);
    ~AppMenuSkin() override;

    velmora::components::ApplicationBaseMenu* host() const { return m_host; }
    QString currentState() const;
    int titleFontSize() const { return m_titleFontSize; }
    int titleHeight() const { return TitleBarHeight; }
    // What the last layout pass worked out, bound by the layout: the host's title, the dimmed background (shown
    // only with a styled backgroundColor), the title bar's gradient, the title bar's top and the content's band.
    QString menuTitle() const { return m_menuTitle; }
    bool backgroundVisible() const { return m_backgroundVisible; }
    QColor backgroundFill() const { return m_backgroundFill; }
    QColor topFill() const { return m_topFill; }
    QColor bottomFill() const { return m_bottomFill; }
    qreal titleY() const { return m_titleY; }
    qreal contentY() const { return m_contentY; }
    qreal contentHeight() const { return m_contentHeight; }
    // Where the host's content goes.
    QQuickItem* contentGroup() const;
    // Any object of the layout by objectName, items and others (the gradient's stops "topFil" and "bottomFil").
    QObject* layoutObject(const QString& objectName) const;

    // Works out the places of the groups by the host's menuHeight and the styled colours; runs on every change of
    // size, height, title or style.
    void layoutPass();

    Q_INVOKABLE void background_clickHandler();
    Q_INVOKABLE void title_clickHandler();

signals:
    void currentStateChanged();
    void layoutChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointer<velmora::components::ApplicationBaseMenu> m_host;
    int m_titleFontSize = 0;
    QString m_menuTitle;
    bool m_backgroundVisible = false;
    QColor m_backgroundFill = QColor(0, 0, 0, 0x80);
    QColor m_topFill;
    QColor m_bottomFill;
    qreal m_titleY = 0;
    qreal m_contentY = 0;
    qreal m_contentHeight = 0;

    Q_DISABLE_COPY(AppMenuSkin)
};

} // namespace velmora::skins
