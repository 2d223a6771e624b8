#pragma once

// The device's position sensor. A screen makes a source when it needs the position and drops it when it is done;
// the source reports whether location access is off ("muted"), changes of that, and position updates once started.
//
//   QPointer<PositionSource> gps = PositionSource::create(this);  // null: the device has no position sensor
//   connect(gps, &PositionSource::mutedChanged, this, &Screen::gpsStatusChanged);
//   connect(gps, &PositionSource::positionUpdated, this, &Screen::gpsUpdated);
//   connect(gps, &PositionSource::failed, this, &Screen::gpsFailed);
//   if (!gps->isMuted()) { gps->setUpdateInterval(0); gps->startUpdates(); }   // 0: as often as it can
//   gps->deleteLater();                                                         // done with it
//
// The system's sensor is Qt Positioning's default source. Tests install a RecordingPositionSensor for its
// lifetime: every source made meanwhile is a RecordingPositionSource that the test answers.

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace runtime::services {

class PositionSource : public QObject {
    Q_OBJECT
public:
    // Makes a source owned by `parent`; null when the device has no position sensor.
    using Factory = std::function<PositionSource*(QObject* parent)>;

    explicit PositionSource(QObject* parent = nullptr);
    ~PositionSource() override;

    // A new source of the installed factory, else of the system (Qt Positioning's default source).
    static PositionSource* create(QObject* parent);

    // Installs `factory` while the override lives; the previous one comes back after it.
    class Override {
    public:
        explicit Override(Factory factory);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        Factory m_previous;
    };

    // Whether the user has turned location access off.
    virtual bool isMuted() const = 0;
    // The wished time between updates in milliseconds; 0 asks for every update the sensor gives.
    virtual void setUpdateInterval(int milliseconds) = 0;
    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;

signals:
    // A position, while updates run. The coordinate may be invalid (a sensor without a fix).
    void positionUpdated(const QGeoCoordinate& coordinate);
    // Location access was turned off or on.
    void mutedChanged(bool muted);
    // The sensor cannot give positions after all (updates had been started).
    void failed(const QString& reason);

private:
    Q_DISABLE_COPY(PositionSource)
};

// Qt Positioning's source: the system default, or any source given (tests hand in the nmea plugin's replay).
// A refused access (Qt's access or closed error) makes it muted and fails the updates; a later position unmutes it.
class QtPositionSource final : public PositionSource {
    Q_OBJECT
public:
    // Takes `source` (not null) as its child.
    explicit QtPositionSource(QGeoPositionInfoSource* source, QObject* parent = nullptr);
    ~QtPositionSource() override;

    // A source over Qt's default one; null when Qt has none on this device.
    static QtPositionSource* createDefault(QObject* parent);

    QGeoPositionInfoSource* source() const { return m_source; }

    bool isMuted() const override { return m_muted; }
    void setUpdateInterval(int milliseconds) override;
    void startUpdates() override;
    void stopUpdates() override;

private:
    void positionInfoUpdated(const QGeoPositionInfo& info);
    void sourceError(int error);
    void setMuted(bool muted);

    QGeoPositionInfoSource* m_source = nullptr;
    bool m_muted = false;
    bool m_updating = false;
};

// A source that senses nothing and keeps every request, for tests; the test answers.
class RecordingPositionSource final : public PositionSource {
    Q_OBJECT
public:
    explicit RecordingPositionSource(bool muted = false, QObject* parent = nullptr);
    ~RecordingPositionSource() override;

    bool isMuted() const override { return m_muted; }
    void setUpdateInterval(int milliseconds) override { m_interval = milliseconds; }
    void startUpdates() override;
    void stopUpdates() override;

    int updateInterval() const { return m_interval; }
    bool isUpdating() const { return m_updating; }
    int starts() const { return m_starts; }
    int stops() const { return m_stops; }

    // The user turns location access off or on: mutedChanged when it changes.
    void setMuted(bool muted);
    // A position update; sent only while updates run (false otherwise).
    bool sendPosition(const QGeoCoordinate& coordinate);
    // The sensor gives up; sent only while updates run.
    bool sendFailure(const QString& reason = QStringLiteral("error"));

private:
    bool m_muted = false;
    bool m_updating = false;
    int m_interval = -1;
    int m_starts = 0;
    int m_stops = 0;
};

// The position sensor of a test: installed while it lives, it makes a RecordingPositionSource for each request
// (muted as set), or none when the device is to have no sensor.
class RecordingPositionSensor final {
public:
    explicit RecordingPositionSensor(bool present = true);
    ~RecordingPositionSensor();
    RecordingPositionSensor(const RecordingPositionSensor&) = delete;
    RecordingPositionSensor& operator=(const RecordingPositionSensor&) = delete;

    void setPresent(bool present) { m_present = present; }
    // Whether the sources made from now on start muted.
    void setMuted(bool muted) { m_muted = muted; }

    // How many sources were asked for and made; the last one made while it lives (null once it is gone).
    int requests() const { return m_requests; }
    int made() const { return int(m_sources.size()); }
    RecordingPositionSource* last() const { return m_sources.isEmpty() ? nullptr : m_sources.constLast().data(); }
    // How many of the made sources are still alive.
    int alive() const;

private:
    bool m_present = true;
    bool m_muted = false;
    int m_requests = 0;
    QList<QPointer<RecordingPositionSource>> m_sources;
    PositionSource::Override m_override;
};

} // namespace runtime::services
