/*
 * Turns two styles into a list of five gradient colours. readStyles() reads the base colour and
 * the alpha, gradientColors() derives the list through brightness() and channel(), and the result
 * is kept in m_colors. This runs once during construction and again whenever StyleRegistry reports
 * a change for this selector.
 */
#include "app/skin/ActionBarSkin.h"

#include "runtime/ui/StyleRegistry.h"

#include <algorithm>
#include <cmath>

namespace qor::skin {

namespace {

constexpr int kChanges[] = {60, 60, 10, -30, 40};

// For c = 51, a percent of 60 gives 51 + 204 * 60 / 100 = 173, and -30 gives 51 * 70 / 100 = 35.
int channel(int c, int percent)
{
    if (percent > 0)
        return std::min(255, c + (255 - c) * percent / 100);
    return c * (100 + percent) / 100;
}

} // namespace

ActionBarSkin::ActionBarSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
    // The colour getters index m_colors with at(), so the list has to be filled before
    // construction ends.
    readStyles();
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector) {
                if (selector == StyleSelector)
                    readStyles();
            });
}

ActionBarSkin::~ActionBarSkin() = default;

QRgb ActionBarSkin::brightness(QRgb color, int percent)
{
    return qRgb(channel(qRed(color), percent), channel(qGreen(color), percent), channel(qBlue(color), percent));
}

QList<QColor> ActionBarSkin::gradientColors(QRgb chrome, qreal alpha)
{
    QList<QColor> out;
    for (int percent : kChanges) {
        QColor color(brightness(chrome, percent));
        color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
        out.append(color);
    }
    return out;
}

void ActionBarSkin::readStyles()
{
    const auto& styles = runtime::ui::StyleRegistry::instance();
    const QRgb chrome = QRgb(styles.value(StyleSelector, QStringLiteral("chromeColor")).toUInt()) & 0xFFFFFF;
    const QVariant alphaStyle = styles.value(StyleSelector, QStringLiteral("backgroundAlpha"));
    bool ok = false;
    const qreal alpha = alphaStyle.toDouble(&ok);
    // An alpha that does not convert to a finite number counts as opaque; std::clamp alone would
    // let a NaN through.
    const QList<QColor> colors = gradientColors(chrome, ok && std::isfinite(alpha) ? alpha : 1.0);
    if (colors == m_colors)
        return;
    m_colors = colors;
    emit colorsChanged();
}

} // namespace qor::skin
