/*
 * Runs one picture request at a time: listen connects to the chosen source's three outcomes, and
 * the slot for each outcome first calls stopWaiting, so one request gives at most one result. A
 * pick goes on to loadPicture, which reads, shrinks and encodes the file and emits fileReady.
 * m_source is set only while an answer is awaited.
 */
#include "framework/components/CameraUtil.h"

#include "framework/views/ApplicationManager.h"
#include "runtime/services/PhotoSource.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace velmora::components {

namespace {

using runtime::services::PhotoSource;
using velmora::views::ApplicationManager;

void showMessage(const QString& text)
{
    ApplicationManager::ShowPopUp(nullptr, {}, text, false);
}

} // namespace

CameraUtil::CameraUtil(QObject* parent)
    : QObject(parent)
{
}

CameraUtil::~CameraUtil()
{
    if (m_source)
        m_source->cancel();
}

QSize CameraUtil::scaledSize(const QSize& size)
{
    // Both sides must exceed their limits: 2501 x 1501 becomes 800 x 480 (800.32 and 480.32
    // rounded down), while 4000 x 1500 stays as it is.
    if (size.width() > ScaleWidthAbove && size.height() > ScaleHeightAbove)
        return {int(std::floor(size.width() * ScaleFactor)), int(std::floor(size.height() * ScaleFactor))};
    return size;
}

QByteArray CameraUtil::encodePicture(const QImage& picture)
{
    const QSize size = scaledSize(picture.size());
    QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through where the picture is
    // transparent.
    bitmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the writer reads the bitmap.
        QPainter painter(&bitmap);
        if (size != picture.size()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), size), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    // An empty result is the failure signal that loadPicture tests for.
    if (!writer.write(bitmap))
        return {};
    return bytes;
}

QString CameraUtil::fileTypeOf(const QString& contentType)
{
    const qsizetype slash = contentType.indexOf(QLatin1Char('/'));
    return slash < 0 ? contentType : contentType.mid(slash + 1);
}

void CameraUtil::browseImage()
{
    PhotoSource* library = PhotoSource::library();
    if (!library->isAvailable()) {
        showMessage(NotSupportedMessage);
        return;
    }
    listen(library);
    library->request();
}

void CameraUtil::takePicture()
{
    PhotoSource* camera = PhotoSource::camera();
    if (!camera->isAvailable())
        return;
    listen(camera);
    camera->request();
}

void CameraUtil::listen(PhotoSource* source)
{
    if (m_source && m_source != source)
        m_source->cancel();
    // Needed also when the same source is asked again: a second set of connections would deliver
    // each outcome twice.
    stopWaiting();
    m_source = source;
    connect(source, &PhotoSource::picked, this, &CameraUtil::picked);
    connect(source, &PhotoSource::cancelled, this, &CameraUtil::cancelled);
    connect(source, &PhotoSource::failed, this, &CameraUtil::failed);
}

void CameraUtil::stopWaiting()
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source.clear();
}

void CameraUtil::picked(const QString& filePath)
{
    stopWaiting();
    // The timer below has this object as context, so nothing loads once it is destroyed.
    ApplicationManager::showBusyIndicator();
    // Loaded on the next turn, so that the indicator is up while the picture is read.
    QTimer::singleShot(0, this, [this, filePath] { loadPicture(filePath); });
}

void CameraUtil::cancelled()
{
    stopWaiting();
}

void CameraUtil::failed()
{
    stopWaiting();
    showMessage(SelectAnotherMessage);
}

void CameraUtil::loadPicture(const QString& filePath)
{
    QImageReader reader(filePath);
    // Applies the orientation stored in the file, so scaledSize sees the sides as displayed.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    const QByteArray bytes = picture.isNull() ? QByteArray() : encodePicture(picture);
    // Unreadable files and failed encodings both end here.
    if (bytes.isEmpty()) {
        ApplicationManager::hideBusyIndicator();
        showMessage(SelectAnotherMessage);
        return;
    }
    const QString contentType = QMimeDatabase().mimeTypeForFile(filePath).name();
    emit fileReady(CameraEvent(bytes, fileTypeOf(contentType)));
}

} // namespace velmora::components
