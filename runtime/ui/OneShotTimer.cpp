#include "runtime/ui/OneShotTimer.h"

namespace runtime::ui {

OneShotTimer::OneShotTimer(QObject* parent)
    : QObject(parent)
{
}

OneShotTimer::~OneShotTimer() = default;

OneShotTimer* OneShotTimer::create(QObject* parent)
{
    return new QtOneShotTimer(parent);
}

QtOneShotTimer::QtOneShotTimer(QObject* parent)
    : OneShotTimer(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &OneShotTimer::timeout);
}

QtOneShotTimer::~QtOneShotTimer() = default;

void QtOneShotTimer::start(int milliseconds)
{
    m_timer.start(milliseconds);
}

void QtOneShotTimer::stop()
{
    m_timer.stop();
}

ManualOneShotTimer::ManualOneShotTimer(QObject* parent)
    : OneShotTimer(parent)
{
}

ManualOneShotTimer::~ManualOneShotTimer() = default;

void ManualOneShotTimer::start(int milliseconds)
{
    m_active = true;
    m_interval = milliseconds;
    m_elapsed = 0;
}

void ManualOneShotTimer::stop()
{
    m_active = false;
}

void ManualOneShotTimer::advance(int milliseconds)
{
    if (!m_active)
        return;
    m_elapsed += milliseconds;
    if (m_elapsed >= m_interval) {
        m_active = false;
        emit timeout();
    }
}

} // namespace runtime::ui
