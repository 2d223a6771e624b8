/*
 * Hands out position sources and passes on their signals. create() asks the installed factory
 * first and falls back to Qt Positioning's default source, whose updates and errors
 * QtPositionSource turns into positionUpdated, mutedChanged and failed. The recording classes
 * install a factory of their own in the same shared slot and signal only when told to. Override
 * swaps that slot, so nested overrides must end in reverse order.
 */
#include "runtime/services/PositionSource.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

#include <algorithm>
#include <utility>

namespace runtime::services {

namespace {

PositionSource::Factory& installed()
{
    static PositionSource::Factory factory;
    return factory;
}

} // namespace

PositionSource::PositionSource(QObject* parent)
    : QObject(parent)
{
}

PositionSource::~PositionSource() = default;

PositionSource* PositionSource::create(QObject* parent)
{
    // The answer of an installed factory is final: a null is returned as it is, without falling
    // back to Qt, so a test can play a device that has no sensor.
    if (const auto& factory = installed())
        return factory(parent);
    return QtPositionSource::createDefault(parent);
}

PositionSource::Override::Override(Factory factory)
    : m_previous(std::exchange(installed(), std::move(factory)))
{
}

PositionSource::Override::~Override()
{
    installed() = std::move(m_previous);
}

// ---- Qt Positioning

QtPositionSource::QtPositionSource(QGeoPositionInfoSource* source, QObject* parent)
    : PositionSource(parent)
    , m_source(source)
{
    Q_ASSERT(source);
    // Ownership passes here, so createDefault() can make the Qt source without a parent.
    m_source->setParent(this);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &QtPositionSource::positionInfoUpdated);
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) { sourceError(int(error)); });
}

QtPositionSource::~QtPositionSource() = default;

QtPositionSource* QtPositionSource::createDefault(QObject* parent)
{
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    return source ? new QtPositionSource(source, parent) : nullptr;
}

void QtPositionSource::setUpdateInterval(int milliseconds)
{
    m_source->setUpdateInterval(milliseconds);
}

void QtPositionSource::startUpdates()
{
    // Set before the Qt source starts, so that an error raised inside the call already counts as
    // one during updates and reaches failed().
    m_updating = true;
    m_source->startUpdates();
}

void QtPositionSource::stopUpdates()
{
    m_updating = false;
    m_source->stopUpdates();
}

void QtPositionSource::positionInfoUpdated(const QGeoPositionInfo& info)
{
    // A position shows that access is back, so an earlier mute ends before listeners get the
    // coordinate.
    setMuted(false);
    emit positionUpdated(info.coordinate());
}

void QtPositionSource::sourceError(int error)
{
    switch (QGeoPositionInfoSource::Error(error)) {
    case QGeoPositionInfoSource::NoError:
        return;
    case QGeoPositionInfoSource::AccessError:
    case QGeoPositionInfoSource::ClosedError:
        // Muting comes before failed() is emitted, so a handler of that signal already sees
        // isMuted() true.
        setMuted(true);
        break;
    case QGeoPositionInfoSource::UnknownSourceError:
    case QGeoPositionInfoSource::UpdateTimeoutError:
        break;
    }
    if (m_updating)
        emit failed(QStringLiteral("position source error %1").arg(error));
}

void QtPositionSource::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit mutedChanged(muted);
}

// ---- recording fakes

RecordingPositionSource::RecordingPositionSource(bool muted, QObject* parent)
    : PositionSource(parent)
    , m_muted(muted)
{
}

RecordingPositionSource::~RecordingPositionSource() = default;

void RecordingPositionSource::startUpdates()
{
    ++m_starts;
    m_updating = true;
}

void RecordingPositionSource::stopUpdates()
{
    ++m_stops;
    m_updating = false;
}

void RecordingPositionSource::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit mutedChanged(muted);
}

bool RecordingPositionSource::sendPosition(const QGeoCoordinate& coordinate)
{
    if (!m_updating)
        return false;
    emit positionUpdated(coordinate);
    return true;
}

bool RecordingPositionSource::sendFailure(const QString& reason)
{
    if (!m_updating)
        return false;
    emit failed(reason);
    return true;
}

// The factory captures this. m_override is the last member, so the factory goes in once the
// counters and the list exist and comes out before they are destroyed.
RecordingPositionSensor::RecordingPositionSensor(bool present)
    : m_present(present)
    , m_override([this](QObject* parent) -> PositionSource* {
        ++m_requests;
        if (!m_present)
            return nullptr;
        auto* source = new RecordingPositionSource(m_muted, parent);
        m_sources.append(source);
        return source;
    })
{
}

RecordingPositionSensor::~RecordingPositionSensor() = default;

int RecordingPositionSensor::alive() const
{
    // Deleted sources stay in the list as null pointers: with three made and one deleted, made()
    // is 3 and alive() is 2.
    return int(
        std::count_if(m_sources.cbegin(), m_sources.cend(), [](const auto& source) { return !source.isNull(); }));
}

} // namespace runtime::services
