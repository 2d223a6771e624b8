/*
 * Turns the host menu's height, title and styled colours into the values that the QML layout binds
 * to. A layout pass runs when the layout is ready, when the skin's size changes and when a style
 * under StyleSelector changes. It works out new values, stores them all and then signals at most
 * once. Clicks travel the other way, from the layout through the two handlers to the host. The
 * host is held by a QPointer, so code that uses it tests it first.
 */
#include "framework/skins/AppMenuSkin.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/utils/StyleColor.h"
#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"

namespace velmora::skins {

namespace {

using velmora::utils::styleColor;

const QColor DefaultTop(0x4a, 0x4f, 0x57);
const QColor DefaultBottom(0x2b, 0x2f, 0x35);

qreal styleAlpha(const QVariant& value)
{
    bool ok = false;
    const qreal alpha = value.toReal(&ok);
    return ok ? qBound(0.0, alpha, 1.0) : 1.0;
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

AppMenuSkin::AppMenuSkin(velmora::components::ApplicationBaseMenu* host)
    : LayoutItem(host)
    , m_host(host)
{
    m_titleFontSize = velmora::utils::Utils::incrementFontSize(3);
    m_topFill = DefaultTop;
    m_bottomFill = DefaultBottom;
    // The registry reports changes for every selector, so the lambda filters out those of other
    // components.
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString&) {
                if (selector == StyleSelector)
                    layoutPass();
            });
    if (host)
        connect(host, &QQuickItem::enabledChanged, this, &AppMenuSkin::currentStateChanged);
}

AppMenuSkin::~AppMenuSkin() = default;

QString AppMenuSkin::currentState() const
{
    return m_host && !m_host->isEnabled() ? QStringLiteral("disabled") : QStringLiteral("normal");
}

QQuickItem* AppMenuSkin::contentGroup() const
{
    return child(QStringLiteral("contentGroup"));
}

QObject* AppMenuSkin::layoutObject(const QString& objectName) const
{
    if (QQuickItem* item = child(objectName))
        return item;
    // Gradient stops are QObjects but not items, so the item lookup cannot return them.
    return layoutRoot() ? layoutRoot()->findChild<QObject*>(objectName) : nullptr;
}

void AppMenuSkin::layoutPass()
{
    if (!m_host)
        return;
    const auto style = [](const char* name) {
        return runtime::ui::StyleRegistry::instance().value(StyleSelector, QLatin1String(name));
    };
    const QColor background = styleColor(style("backgroundColor"));
    // Without a valid backgroundColor the last fill is kept but hidden, and the gradient goes back
    // to its defaults, whatever the top and bottom styles say.
    QColor fill = m_backgroundFill;
    QColor top = DefaultTop;
    QColor bottom = DefaultBottom;
    if (background.isValid()) {
        fill = withAlpha(background, styleAlpha(style("backgroundAlpha")));
        const QColor styledTop = styleColor(style("topFillBackgroundColor"));
        if (styledTop.isValid())
            top = withAlpha(styledTop, styleAlpha(style("topBackgroundAlpha")));
        const QColor styledBottom = styleColor(style("bottomFillBackgroundColor"));
        if (styledBottom.isValid())
            bottom = styledBottom;
    }

    // The title bar's top at H - M, the content's top 60 below it; the content ends 10 above the bottom edge.
    const qreal h = height();
    const qreal m = m_host->menuHeight();
    // With h 800 and m 370 the title bar starts at 430 and the content at 490; the content is 300
    // high and ends at 790.
    const qreal titleY = h - m;
    const qreal contentY = h - m + TitleBarHeight;
    const qreal contentHeight = qMax<qreal>(0, m - TitleBarHeight - BottomMargin);
    const QString title = m_host->menuTitle();
    // The comparison must come before the assignments below, which overwrite the old values.
    const bool changed = m_backgroundVisible != background.isValid() || m_backgroundFill != fill || m_topFill != top ||
                         m_bottomFill != bottom || m_menuTitle != title || m_titleY != titleY ||
                         m_contentY != contentY || m_contentHeight != contentHeight;
    m_backgroundVisible = background.isValid();
    m_backgroundFill = fill;
    m_topFill = top;
    m_bottomFill = bottom;
    m_menuTitle = title;
    m_titleY = titleY;
    m_contentY = contentY;
    m_contentHeight = contentHeight;
    if (changed)
        emit layoutChanged();
    // Width is not among the compared values, so this stays outside the test: a change of width
    // alone must still reach the content.
    if (auto* content = m_host->content())
        content->setWidth(width());
}

void AppMenuSkin::background_clickHandler()
{
    if (m_host)
        m_host->background_clickHandler();
}

void AppMenuSkin::title_clickHandler()
{
    if (m_host)
        m_host->title_clickHandler();
}

QUrl AppMenuSkin::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.skins", "AppMenuSkin.ui.qml");
}

void AppMenuSkin::layoutReady()
{
    layoutPass();
}

void AppMenuSkin::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    layoutPass();
}

} // namespace velmora::skins
