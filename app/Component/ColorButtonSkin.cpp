/*
 * Supplies the values that the button's QML layout draws with. Colours, radii and label are not
 * cached: each getter asks the attached button, and the signals forwarded in attach() tell the
 * layout when to read again. Only the state name is stored, worked out in updateState() from the
 * button's enabled, pressed and hovered flags.
 */
#include "app/Component/ColorButtonSkin.h"

#include "app/Component/ColorButton.h"
#include "framework/utils/StyleColor.h"

#include <cmath>

namespace qor::Component {

namespace {

// Negative, non-finite and non-numeric values give 0, hence square corners.
qreal numberStyle(const QVariant& value)
{
    bool ok = false;
    const qreal number = value.toDouble(&ok);
    return ok && std::isfinite(number) && number > 0 ? number : 0;
}

} // namespace

ColorButtonSkin::ColorButtonSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
}

ColorButtonSkin::~ColorButtonSkin() = default;

QUrl ColorButtonSkin::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl(QStringLiteral("qor.Component"), QStringLiteral("ColorButtonSkin.ui.qml"));
}

void ColorButtonSkin::attach(ColorButton* button)
{
    // Set before ensureLayout(), because the getters answer with fallbacks while there is no
    // button. Call attach() once per skin, as a further call would add a second set of
    // connections.
    m_button = button;
    setParentItem(button);
    setSize(button->size());
    connect(button, &QQuickItem::widthChanged, this, [this] { setWidth(m_button->width()); });
    connect(button, &QQuickItem::heightChanged, this, [this] { setHeight(m_button->height()); });
    connect(button, &ColorButton::styleChanged, this, &ColorButtonSkin::lookChanged);
    connect(button, &ColorButton::labelChanged, this, &ColorButtonSkin::labelChanged);
    connect(button, &ColorButton::pressedChanged, this, &ColorButtonSkin::updateState);
    connect(button, &ColorButton::hoveredChanged, this, &ColorButtonSkin::updateState);
    connect(button, &QQuickItem::enabledChanged, this, &ColorButtonSkin::updateState);
    ensureLayout();
    updateState();
}

void ColorButtonSkin::updateState()
{
    // The first match wins: a disabled button is "disabled" even if pressed, and a pressed one
    // under the pointer is "down", not "over".
    QString state = QStringLiteral("up");
    if (!m_button || !m_button->isEnabled())
        state = QStringLiteral("disabled");
    else if (m_button->isPressed())
        state = QStringLiteral("down");
    else if (m_button->isHovered())
        state = QStringLiteral("over");
    // m_state starts as "up", so attaching to an enabled, idle button emits nothing here.
    if (state == m_state)
        return;
    m_state = state;
    emit skinStateChanged();
    // The gradient stops depend on the state but notify through lookChanged, so both signals are
    // needed.
    emit lookChanged();
}

QColor ColorButtonSkin::stopColor() const
{
    QColor color =
        m_button ? velmora::utils::styleColor(m_button->getStyle(QStringLiteral("backgroundColor"))) : QColor();
    // An invalid colour stays fully transparent in every state. When disabled, the colour's own
    // alpha is scaled: 1.0 becomes 0.85 and 0.5 becomes 0.425.
    if (!color.isValid())
        color = Qt::transparent;
    else if (m_state == QLatin1String("disabled"))
        color.setAlphaF(float(color.alphaF() * DisabledStopAlpha));
    return color;
}

QColor ColorButtonSkin::borderColor() const
{
    const QColor color =
        m_button ? velmora::utils::styleColor(m_button->getStyle(QStringLiteral("borderColor"))) : QColor();
    // Unlike the fill, a border without a valid colour is drawn black.
    return color.isValid() ? color : QColor(Qt::black);
}

qreal ColorButtonSkin::radiusX() const
{
    return m_button ? numberStyle(m_button->getStyle(QStringLiteral("radiusX"))) : 0;
}

qreal ColorButtonSkin::radiusY() const
{
    return m_button ? numberStyle(m_button->getStyle(QStringLiteral("radiusY"))) : 0;
}

QString ColorButtonSkin::label() const
{
    return m_button ? m_button->label() : QString();
}

} // namespace qor::Component
