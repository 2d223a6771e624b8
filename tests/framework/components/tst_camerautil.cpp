// Picking and taking pictures: the scaling rule as a table, through real picture files handed over by a recording
// picker, the file type, cancels, errors, unreadable files and a missing library or camera.

#include "framework/components/CameraUtil.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/services/PhotoSource.h"
#include "tests/support/ScreenHarness.h"

#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using qor::testsupport::ScreenHarness;
using runtime::services::PhotoSource;
using runtime::services::RecordingPhotoSource;
using velmora::components::CameraEvent;
using velmora::components::CameraUtil;

namespace {

// Drives CameraUtil with RecordingPhotoSource objects that a PhotoSource::Override installs as the
// library or the camera, so a test plays the picker's part by giving the answer itself. The order
// is: start the harness, install the override, create the CameraUtil and the spy on fileReady,
// make the request, then answer it. The helper here writes real picture files for those answers
// and returns an empty path when the write fails. Outcomes are read from the spy, the skin's busy
// indicator and the harness's popups.
QString writePicture(const QTemporaryDir& dir, QSize size, const char* format, const QString& name)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    const QString path = dir.filePath(name);
    QImageWriter writer(path, format);
    return writer.write(picture) ? path : QString();
}

} // namespace

class TestCameraUtil : public QObject {
    Q_OBJECT

private slots:
    void scaledSize_data();
    void scaledSize();
    void pickedPictureIsSent_data();
    void pickedPictureIsSent();
    void cancelShowsNothing();
    void errorsAskForAnotherPicture_data();
    void errorsAskForAnotherPicture();
    void missingLibraryOrCamera();
    void newRequestReplacesTheOld();
};

// The rows expect scaling only when the width is above 2500 and the height above 1500. The sizes
// then fit a factor of 0.32 with the fraction dropped: 3264 x 2448 gives 1044.48 x 783.36, so 1044
// x 783.
void TestCameraUtil::scaledSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("sent");
    QTest::newRow("3000 x 2000") << QSize(3000, 2000) << QSize(960, 640);
    QTest::newRow("3264 x 2448") << QSize(3264, 2448) << QSize(1044, 783);
    // Only the width is over its bound here, and in the next row only the height, so both pictures
    // keep their size.
    QTest::newRow("3000 x 1200") << QSize(3000, 1200) << QSize(3000, 1200);
    QTest::newRow("2000 x 3000") << QSize(2000, 3000) << QSize(2000, 3000);
    QTest::newRow("2500 x 1600 (width at the bound)") << QSize(2500, 1600) << QSize(2500, 1600);
    QTest::newRow("2600 x 1500 (height at the bound)") << QSize(2600, 1500) << QSize(2600, 1500);
    // One pixel over both bounds is enough to scale: 800.32 x 480.32 becomes 800 x 480.
    QTest::newRow("2501 x 1501") << QSize(2501, 1501) << QSize(800, 480);
    QTest::newRow("640 x 480") << QSize(640, 480) << QSize(640, 480);
}

void TestCameraUtil::scaledSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, sent);
    QCOMPARE(CameraUtil::scaledSize(size), sent);
}

void TestCameraUtil::pickedPictureIsSent_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("sent");
    QTest::addColumn<QString>("fileType");
    QTest::newRow("library jpeg, large") << false << QSize(3000, 2000) << QByteArray("jpeg") << QSize(960, 640)
                                         << "jpeg";
    QTest::newRow("library png") << false << QSize(800, 600) << QByteArray("png") << QSize(800, 600) << "png";
    QTest::newRow("camera jpeg") << true << QSize(3264, 2448) << QByteArray("jpeg") << QSize(1044, 783) << "jpeg";
    // The reported type stays "bmp" although the bytes sent are JPEG; the type describes the
    // picked file, not the data in the event.
    QTest::newRow("library bmp") << false << QSize(40, 30) << QByteArray("bmp") << QSize(40, 30) << "bmp";
}

void TestCameraUtil::pickedPictureIsSent()
{
    QFETCH(bool, camera);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QSize, sent);
    QFETCH(QString, fileType);

    ScreenHarness h;
    h.start();
    QTemporaryDir dir;
    // Suffix and format agree in each row, so the test leaves open whether the type is read from
    // the name or from the content.
    const QString path = writePicture(dir, size, format.constData(), QStringLiteral("picture.") + fileType);
    // Stops here when the image format cannot be written, so that this does not look like a
    // failure of CameraUtil.
    QVERIFY(!path.isEmpty());
    RecordingPhotoSource source;
    // Declared after the source and before the CameraUtil: locals are destroyed in reverse order,
    // so the override goes before the source it points to.
    PhotoSource::Override use(camera ? PhotoSource::Kind::Camera : PhotoSource::Kind::Library, &source);

    CameraUtil util;
    // The spy has to exist before the request, since it records only signals emitted after it was
    // connected.
    QSignalSpy ready(&util, &CameraUtil::fileReady);
    camera ? util.takePicture() : util.browseImage();
    QCOMPARE(source.requests(), 1);
    source.answerPicked(path);
    // Checked straight after the answer, without running the event loop: the indicator must be up
    // before the picture has been delivered.
    QVERIFY(h.skin()->isBusyIndicatorVisible());
    // The signal may need turns of the event loop, so this polls instead of comparing once.
    QTRY_COMPARE(ready.count(), 1);
    const auto event = ready.first().first().value<CameraEvent>();
    QCOMPARE(event.type, CameraEvent::FILE_READY);
    QCOMPARE(event.extension, fileType);
    QVERIFY(event.byteArray.startsWith("\xFF\xD8")); // JPEG, whatever the picked file was
    // Decoding the sent bytes proves that the scaling reached the data and not just the computed
    // size.
    QCOMPARE(QImage::fromData(event.byteArray).size(), sent);
    // The busy indicator stays up for the receiver to hide.
    QVERIFY(h.skin()->isBusyIndicatorVisible());
    QCOMPARE(h.popups().count(), 0);
}

void TestCameraUtil::cancelShowsNothing()
{
    ScreenHarness h;
    h.start();
    RecordingPhotoSource source;
    PhotoSource::Override use(PhotoSource::Kind::Library, &source);
    CameraUtil util;
    QSignalSpy ready(&util, &CameraUtil::fileReady);
    util.browseImage();
    source.answerCancelled();
    // An absent signal or popup cannot be waited for, so the event loop runs for a while to let a
    // late one show up before the counts are compared.
    QTest::qWait(100);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(h.popups().count(), 0);
    QVERIFY(!h.skin()->isBusyIndicatorVisible());
}

// Both kinds of failure must end the same way: one message, one OK button, no busy indicator and
// no fileReady.
void TestCameraUtil::errorsAskForAnotherPicture_data()
{
    QTest::addColumn<bool>("pickerError");
    QTest::newRow("picker error") << true;
    QTest::newRow("file that is no picture") << false;
}

void TestCameraUtil::errorsAskForAnotherPicture()
{
    QFETCH(bool, pickerError);
    ScreenHarness h;
    h.start();
    QTemporaryDir dir;
    // The name promises a JPEG and the content is text, so the failure has to come from reading
    // the file.
    QFile junk(dir.filePath(QStringLiteral("junk.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    // Closing flushes the text to disk before the path is handed to CameraUtil.
    junk.close();
    RecordingPhotoSource source;
    PhotoSource::Override use(PhotoSource::Kind::Library, &source);
    CameraUtil util;
    QSignalSpy ready(&util, &CameraUtil::fileReady);
    util.browseImage();
    pickerError ? source.answerFailed() : source.answerPicked(junk.fileName());
    QVERIFY(h.popups().waitForPopup());
    QCOMPARE(h.popups().message(), CameraUtil::SelectAnotherMessage);
    QCOMPARE(h.popups().buttons(), QStringList{QStringLiteral("OK")});
    QVERIFY(!h.skin()->isBusyIndicatorVisible());
    QCOMPARE(ready.count(), 0);
}

void TestCameraUtil::missingLibraryOrCamera()
{
    ScreenHarness h;
    h.start();
    // Built with false, the two sources count as unavailable, so CameraUtil must not send them a
    // request; both counters are expected to stay at 0.
    RecordingPhotoSource library(false);
    RecordingPhotoSource camera(false);
    PhotoSource::Override useLibrary(PhotoSource::Kind::Library, &library);
    PhotoSource::Override useCamera(PhotoSource::Kind::Camera, &camera);
    CameraUtil util;
    util.takePicture(); // no camera: no reaction
    QCOMPARE(camera.requests(), 0);
    QTest::qWait(50);
    QCOMPARE(h.popups().count(), 0);
    // Unlike the camera, a missing library is reported to the user with a popup.
    util.browseImage();
    QCOMPARE(library.requests(), 0);
    QVERIFY(h.popups().waitForPopup());
    QCOMPARE(h.popups().message(), CameraUtil::NotSupportedMessage);
    QCOMPARE(h.popups().buttons(), QStringList{QStringLiteral("OK")});
}

void TestCameraUtil::newRequestReplacesTheOld()
{
    ScreenHarness h;
    h.start();
    QTemporaryDir dir;
    const QString path = writePicture(dir, {64, 48}, "png", QStringLiteral("p.png"));
    RecordingPhotoSource library;
    RecordingPhotoSource camera;
    // Overrides of different kinds are in force side by side, so each request reaches its own
    // source.
    PhotoSource::Override useLibrary(PhotoSource::Kind::Library, &library);
    PhotoSource::Override useCamera(PhotoSource::Kind::Camera, &camera);
    CameraUtil util;
    QSignalSpy ready(&util, &CameraUtil::fileReady);
    util.browseImage();
    util.takePicture();
    // Starting the camera request cancels the pending library request, even though the two go to
    // different sources.
    QCOMPARE(library.cancels(), 1);
    library.answerPicked(path); // the library was cancelled: no answer comes through
    camera.answerPicked(path);
    QTRY_COMPARE(ready.count(), 1);
}

QTEST_MAIN(TestCameraUtil)
#include "tst_camerautil.moc"
