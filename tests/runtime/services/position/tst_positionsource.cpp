// The position source: Qt Positioning's source (over the nmea plugin replaying a recorded log, the only sensor
// this machine has), the installed factory and the recording fakes that screen tests use.

#include "runtime/services/PositionSource.h"

#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using runtime::services::PositionSource;
using runtime::services::QtPositionSource;
using runtime::services::RecordingPositionSensor;
using runtime::services::RecordingPositionSource;

namespace {

// One NMEA sentence with its checksum.
QByteArray sentence(const QByteArray& body)
{
    // The checksum is the XOR of the bytes between '$' and '*', with both signs left out, written
    // as two capital hex digits: a sum of 10 becomes "a", then "0a", then "0A".
    quint8 sum = 0;
    for (char c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// Three RMC sentences one second apart, 12:00:00 to 12:00:02, all at one place, so whichever is
// reported first gives the same coordinate. NMEA packs degrees and minutes together: 3354.0000 is
// 33 degrees 54 minutes, 33 + 54/60 = 33.9, and 03530.0000 is 35 + 30/60 = 35.5.
QByteArray recordedLog()
{
    QByteArray log;
    for (int second = 0; second < 3; ++second) {
        const QByteArray time = "1200" + QByteArray::number(second).rightJustified(2, '0') + ".000";
        log += sentence("GPRMC," + time + ",A,3354.0000,N,03530.0000,E,0.0,0.0,040127,,,A");
    }
    return log;
}

} // namespace

class PositionSourceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void qtSourceReportsTheReplayedPosition();
    void qtSourceRefusedAccessMutesAndFails_data();
    void qtSourceRefusedAccessMutesAndFails();
    void factoryOverrideAndRecordingSensor();
};

// Runs once before the other slots, so the variable is gone by the time the first source is
// created.
void PositionSourceTest::initTestCase()
{
    // Qt Positioning hides its nmea plugin from test programs.
    qunsetenv("QT_QTESTLIB_RUNNING");
}

void PositionSourceTest::qtSourceReportsTheReplayedPosition()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("drive.nmea")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(recordedLog());
    // Closing writes the buffered log out before the plugin gets to read it.
    file.close();
    // Made without a parent because QtPositionSource takes it over: the parent check below shows
    // the wrapper owning it, and the wrapper in turn goes with owner.
    QGeoPositionInfoSource* nmea = QGeoPositionInfoSource::createSource(
        QStringLiteral("nmea"), {{QStringLiteral("nmea.source"), QUrl::fromLocalFile(file.fileName()).toString()}},
        nullptr);
    QVERIFY2(nmea, "the nmea position plugin is missing");
    QObject owner;
    auto* gps = new QtPositionSource(nmea, &owner);
    QCOMPARE(nmea->parent(), gps);
    QVERIFY(!gps->isMuted());
    QSignalSpy updates(gps, &PositionSource::positionUpdated);
    QSignalSpy failures(gps, &PositionSource::failed);
    gps->setUpdateInterval(0);
    gps->startUpdates();
    // The replay arrives through the event loop, so the test has to wait for the first update.
    QTRY_VERIFY_WITH_TIMEOUT(!updates.isEmpty(), 10000);
    const auto coordinate = updates.first().first().value<QGeoCoordinate>();
    QVERIFY(coordinate.isValid());
    QCOMPARE(coordinate.latitude(), 33.9);
    QCOMPARE(coordinate.longitude(), 35.5);
    QVERIFY(failures.isEmpty());
    gps->stopUpdates();
}

void PositionSourceTest::qtSourceRefusedAccessMutesAndFails_data()
{
    // The error travels as an int and is cast back to the enum where it is emitted.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("muted");
    QTest::newRow("access refused") << int(QGeoPositionInfoSource::AccessError) << true;
    QTest::newRow("closed") << int(QGeoPositionInfoSource::ClosedError) << true;
    QTest::newRow("unknown") << int(QGeoPositionInfoSource::UnknownSourceError) << false;
    QTest::newRow("timed out") << int(QGeoPositionInfoSource::UpdateTimeoutError) << false;
}

void PositionSourceTest::qtSourceRefusedAccessMutesAndFails()
{
    QFETCH(int, error);
    QFETCH(bool, muted);
    // No replay is needed here, since the test emits the errors on the source itself; the path
    // does not have to name a real file.
    QGeoPositionInfoSource* nmea = QGeoPositionInfoSource::createSource(
        QStringLiteral("nmea"), {{QStringLiteral("nmea.source"), QStringLiteral("file:///nonexistent.nmea")}}, nullptr);
    if (!nmea)
        QSKIP("the nmea position plugin is missing");
    QtPositionSource gps(nmea);
    QSignalSpy mutes(&gps, &PositionSource::mutedChanged);
    QSignalSpy failures(&gps, &PositionSource::failed);
    emit nmea->errorOccurred(QGeoPositionInfoSource::Error(error)); // before updates: no failure
    // The signal is handled during the emit, so the results can be checked without waiting.
    QCOMPARE(gps.isMuted(), muted);
    QCOMPARE(mutes.size(), muted ? 1 : 0);
    QCOMPARE(failures.size(), 0);
    gps.startUpdates();
    // With updates started, every row reports one failure, whether it mutes or not. A muting row
    // stays at one mutedChanged because the source was already muted by the first error.
    emit nmea->errorOccurred(QGeoPositionInfoSource::Error(error));
    QCOMPARE(failures.size(), 1);
    QCOMPARE(mutes.size(), muted ? 1 : 0); // no change the second time
}

void PositionSourceTest::factoryOverrideAndRecordingSensor()
{
    QObject owner;
    {
        // While the sensor lives, create() answers from it. It starts as not present, which makes
        // create() return null.
        RecordingPositionSensor sensor(false);
        QVERIFY(!PositionSource::create(&owner));
        sensor.setPresent(true);
        sensor.setMuted(true);
        auto* first = qobject_cast<RecordingPositionSource*>(PositionSource::create(&owner));
        QVERIFY(first);
        QCOMPARE(first->parent(), &owner);
        QVERIFY(first->isMuted());
        // The call that returned null counts as a request too: two requests, one source made.
        QCOMPARE(sensor.requests(), 2);
        QCOMPARE(sensor.made(), 1);
        QCOMPARE(sensor.last(), first);

        // Positions go out only while updates run; muting reports a change once.
        QSignalSpy updates(first, &PositionSource::positionUpdated);
        QSignalSpy mutes(first, &PositionSource::mutedChanged);
        QVERIFY(!first->sendPosition(QGeoCoordinate(1, 2)));
        first->setMuted(false);
        first->setMuted(false);
        // The source began muted, so the first setMuted(false) is the change and the second is
        // silent.
        QCOMPARE(mutes.size(), 1);
        first->setUpdateInterval(0);
        first->startUpdates();
        QVERIFY(first->sendPosition(QGeoCoordinate(1, 2)));
        QCOMPARE(updates.size(), 1);
        first->stopUpdates();
        QCOMPARE(first->starts(), 1);
        QCOMPARE(first->stops(), 1);
        QCOMPARE(first->updateInterval(), 0);
        // Deleted by hand inside the block, while the sensor is still there to count it out and to
        // clear last().
        delete first;
        QCOMPARE(sensor.alive(), 0);
        QVERIFY(!sensor.last());
    }
    // Without an override the system's source is made (Qt's default source, or none on this machine).
    PositionSource* system = PositionSource::create(&owner);
    // Casting a null pointer gives null and deleting null does nothing, so these lines hold with
    // or without a system source.
    QVERIFY(!qobject_cast<RecordingPositionSource*>(system));
    delete system;
}

QTEST_MAIN(PositionSourceTest)
#include "tst_positionsource.moc"
