/*
 * Shows a label and a simulated percentage in an overlay layer; no real progress feeds it. init()
 * resets the count, open() puts the item into a layer, and layoutPass() starts the timer once the
 * item is open and the timer enabled. Each tick() then moves the count on at a changing pace until
 * it rests at 98.
 */
#include "framework/components/BusyIndicatorSkin.h"

#include "framework/utils/Utils.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"

namespace velmora::components {

namespace {

const QString DefaultLabel = QStringLiteral("Loading...");
constexpr int StartPace = 3;
constexpr int StartPercentage = 1;
constexpr int LastPercentage = 98;

// The slower pace that starts at some percentages; 0 where the pace keeps climbing.
int paceAt(int percentage)
{
    switch (percentage) {
    case 85:
        return 100;
    case 89:
        return 180;
    case 93:
        return 230;
    case 96:
        return 300;
    default:
        return 0;
    }
}

} // namespace

BusyIndicatorSkin::BusyIndicatorSkin(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_labelFontSize = velmora::utils::Utils::incrementFontSize(5);
    m_timer.setInterval(TickInterval);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &BusyIndicatorSkin::tick);
}

BusyIndicatorSkin::~BusyIndicatorSkin()
{
    // The layer must not keep an item that is being destroyed.
    m_timer.stop();
    if (m_layer && m_layer->isOpen(this))
        m_layer->close(this);
}

void BusyIndicatorSkin::init(bool showPercentage, const QString& text)
{
    m_showPercentage = showPercentage;
    if (text.isEmpty()) {
        m_labelText = DefaultLabel;
        m_labelFontSize = velmora::utils::Utils::incrementFontSize(5);
    } else {
        m_labelText = text;
        m_labelFontSize = velmora::utils::Utils::incrementFontSize(0);
    }
    // Restarts the simulation. open() doesn't do this, so reopening without init() goes on from
    // the old percentage.
    m_pace = StartPace;
    m_percentage = StartPercentage;
    m_counter = 0;
    emit labelChanged();
}

void BusyIndicatorSkin::open(runtime::ui::OverlayLayer* layer)
{
    if (!layer)
        return;
    // Stored before layoutPass(), which asks isOpen() and would otherwise find no layer.
    m_layer = layer;
    if (!layer->isOpen(this))
        layer->open(this);
    layoutPass();
}

void BusyIndicatorSkin::close()
{
    m_timer.stop();
    if (m_layer && m_layer->isOpen(this))
        m_layer->close(this);
}

bool BusyIndicatorSkin::isOpen() const
{
    return m_layer && m_layer->isOpen(this);
}

void BusyIndicatorSkin::setBusyIndicatorWidth(qreal width)
{
    if (qFuzzyCompare(m_busyIndicatorWidth, width))
        return;
    m_busyIndicatorWidth = width;
    emit busyIndicatorWidthChanged();
    layoutPass();
}

// The pace is the number of ticks until the next percent. From 1% it takes 3 ticks to 2%, then 4
// to 3%. At 28% the pace would reach 30 and falls back to 5. From 85% paceAt() sets long waits:
// 100 ticks, then 101, up to 180 at 89%.
void BusyIndicatorSkin::tick()
{
    ++m_counter;
    // At 98% the timer keeps running without effect until close() or setTimerEnabled(false) stops
    // it.
    if (m_percentage == LastPercentage)
        return;
    if (m_counter != m_pace)
        return;
    ++m_percentage;
    ++m_pace;
    m_counter = 0;
    if (const int slow = paceAt(m_percentage))
        m_pace = slow;
    else if (m_pace % 30 == 0)
        m_pace = 5;
    m_percentageText = QString::number(m_percentage) + QLatin1Char('%');
    emit percentageChanged();
}

// Disabling keeps percentage and pace, so enabling resumes there, provided the item is open.
void BusyIndicatorSkin::setTimerEnabled(bool enabled)
{
    m_timerEnabled = enabled;
    if (!enabled)
        m_timer.stop();
    else
        layoutPass();
}

QUrl BusyIndicatorSkin::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.components", "BusyIndicatorSkin.ui.qml");
}

void BusyIndicatorSkin::layoutReady()
{
    layoutPass();
}

void BusyIndicatorSkin::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    LayoutItem::geometryChange(newGeometry, oldGeometry);
    layoutPass();
}

// Each layout pass while open keeps the simulation running.
void BusyIndicatorSkin::layoutPass()
{
    if (!isOpen())
        return;
    // Starting an active QTimer restarts its interval, so frequent layout passes would keep
    // putting off the tick without the isActive() test.
    if (m_timerEnabled && !m_timer.isActive())
        m_timer.start();
}

} // namespace velmora::components
