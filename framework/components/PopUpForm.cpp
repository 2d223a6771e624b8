/*
 * Drives a message popup from its setup to one closed(commit) signal. The setters store values,
 * announce them through contentChanged and, where the size depends on them, recompute the implicit
 * height from the named items of the layout. Buttons, timer and outside callers all meet in
 * close(), where the base class's guard lets only the first one through. Line height and inset are
 * fixed at construction from the device facts.
 */
#include "framework/components/PopUpForm.h"

#include "framework/utils/StyleColor.h"
#include "framework/utils/Utils.h"
#include "runtime/device/DeviceFacts.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"

#include <QColor>

namespace velmora::components {

namespace {

using velmora::utils::styleColor;

const QString Selector = QStringLiteral("com.velmora.components.PopUpForm");
constexpr qreal MinimumHeight = 240;

} // namespace

PopUpForm::PopUpForm(QQuickItem* parent)
    : OverlayPopUp(parent)
{
    const auto& facts = runtime::device::DeviceFacts::current();
    const MessageMetrics metrics =
        messageMetricsFor(facts.os, facts.screenDPI, facts.screenResolutionX, facts.screenResolutionY);
    m_lineHeight = metrics.lineHeight;
    m_inset = metrics.inset;
    m_fontSize = velmora::utils::Utils::incrementFontSize(0);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { close(true); });
    setImplicitHeight(MinimumHeight);
}

PopUpForm::~PopUpForm() = default;

PopUpForm::MessageMetrics PopUpForm::messageMetricsFor(const QString& os, qreal dpi, int w, int h)
{
    const QString system = os.toLower();
    // Either word selects the density rules below; every other system gets the default metrics.
    const bool android = system.contains(QLatin1String("linux")) || system.contains(QLatin1String("android"));
    if (!android)
        return {40, 0};
    // The two size pairs cover landscape and portrait. A 480 x 800 screen at 160 dpi passes and
    // gets line height 20; at 240 dpi it falls through to 40.
    const bool small = ((w <= 900 && h <= 500) || (w <= 500 && h <= 900)) && dpi < 200;
    if (small)
        return {20, 0};
    if (dpi >= 400)
        return {60, 20};
    return {40, 0};
}

void PopUpForm::setOkLabel(const QString& label)
{
    m_okLabel = label.isEmpty() ? QStringLiteral("OK") : label;
    emit contentChanged();
}

void PopUpForm::setCancelLabel(const QString& label)
{
    m_cancelLabel = label.isEmpty() ? QStringLiteral("Cancel") : label;
    emit contentChanged();
}

void PopUpForm::setMessage(const QString& message)
{
    m_message = message;
    // Sent before measuring, so that bindings on the message can update the label first.
    emit contentChanged();
    updateImplicitHeight();
}

void PopUpForm::setButtons(bool showOk, bool showCancel)
{
    m_showOk = showOk;
    m_showCancel = showCancel;
    emit contentChanged();
    updateImplicitHeight();
}

void PopUpForm::setDuration(int ms)
{
    // Negative values become 0, since selfClosing() tests for any nonzero duration while open()
    // starts the timer only for a positive one.
    m_duration = qMax(0, ms);
    emit contentChanged();
    updateImplicitHeight();
}

bool PopUpForm::showButtons() const
{
    if (selfClosing())
        return m_showOk;
    return m_showOk || m_showCancel;
}

QColor PopUpForm::labelColor() const
{
    auto& styles = runtime::ui::StyleRegistry::instance();
    // The popup's own style wins, then the global one, then a dark grey.
    QColor color = styleColor(styles.value(Selector, QStringLiteral("labelColor")));
    if (!color.isValid())
        color = styleColor(styles.value(QStringLiteral("global"), QStringLiteral("labelColor")));
    return color.isValid() ? color : QColor(0x33, 0x33, 0x33);
}

void PopUpForm::open(runtime::ui::OverlayLayer* layer)
{
    // The timer starts only here, on the one successful opening, so the duration must be set
    // before it.
    if (openOnce(layer) && m_duration > 0)
        m_timer.start(m_duration);
}

void PopUpForm::close(bool commit)
{
    // Stopped first, so that the timer cannot fire between a button press and the deferred
    // deletion.
    m_timer.stop();
    if (!closeOnce())
        return;
    emit closed(commit);
    deleteLater();
}

void PopUpForm::ok_clickHandler()
{
    close(true);
}

void PopUpForm::cancel_clickHandler()
{
    close(false);
}

QUrl PopUpForm::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.components", "PopUpForm.ui.qml");
}

void PopUpForm::layoutReady()
{
    if (auto* label = child(QStringLiteral("popUpLabel")))
        connect(label, &QQuickItem::implicitHeightChanged, this, &PopUpForm::updateImplicitHeight);
    if (auto* row = child(QStringLiteral("hGroup")))
        connect(row, &QQuickItem::implicitHeightChanged, this, &PopUpForm::updateImplicitHeight);
    updateImplicitHeight();
}

// The full height holds the message and the buttons, at least MinimumHeight; a self-closing popup is half of it,
// but never less than its message needs.
void PopUpForm::updateImplicitHeight()
{
    auto* label = child(QStringLiteral("popUpLabel"));
    auto* row = child(QStringLiteral("hGroup"));
    auto* column = child(QStringLiteral("vGroup"));
    // The setters may run before the layout exists; layoutReady() measures again once the items
    // are there.
    if (!label || !column)
        return;
    const qreal spacing = column->property("spacing").toReal();
    const qreal padding = column->property("padding").toReal() * 2 + m_inset * 2;
    // The gap is counted only together with a visible row.
    const qreal rowHeight = row && showButtons() ? row->implicitHeight() + spacing : 0;
    const qreal content = label->implicitHeight() + rowHeight + padding;
    qreal height = qMax(MinimumHeight, content);
    // With a 60 high label, no buttons and 20 of padding, content is 80 and the height 240, halved
    // to 120. With a 160 high label content is 180, which beats the half, so the height is 180.
    if (selfClosing())
        height = qMax(height / 2, content);
    setImplicitHeight(height);
}

} // namespace velmora::components
