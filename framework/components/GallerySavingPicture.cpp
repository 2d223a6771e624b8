/*
 * Stores one picture, taken from an element or given as bytes, in the photo album on iOS or in a
 * .jpg file elsewhere, and then deletes itself. save picks the route and runs it once; the file
 * route is over when save returns, while the album route ends in a callback. Both end in finish,
 * which records the result, emits finished and schedules the deletion.
 */
#include "framework/components/GallerySavingPicture.h"

#include "framework/datastorage/DataStorage.h"
#include "framework/events/Broadcaster.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/services/PhotoAlbum.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace velmora::components {

namespace {

using velmora::views::ApplicationManager;

// One folder shared by all savers of the process, read at the moment a file is saved.
QString& imageFolder()
{
    static QString folder;
    return folder;
}

QImage withAlphaChannel(const QImage& picture)
{
    QImage bitmap(picture.size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), picture);
    return bitmap;
}

QByteArray jpegOf(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // A failed encoding gives empty bytes, even if part was already written; saveToFile takes that
    // as no picture.
    return writer.write(picture) ? bytes : QByteArray();
}

// The documents folder of the device (the public storage folder elsewhere than on iOS).
QString documentsFolder()
{
    const QString configured = velmora::datastorage::DataStorage::baseFolders().documents;
    if (!configured.isEmpty())
        return configured;
    const QString publicFolder = velmora::datastorage::DataStorage::filePublic();
    return publicFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : publicFolder;
}

} // namespace

GallerySavingPicture::GallerySavingPicture(QQuickItem* element, QObject* parent)
    : GallerySavingPicture(element, {}, Start::Now, parent)
{
}

GallerySavingPicture::GallerySavingPicture(const runtime::amf::BytesPtr& bytes, QObject* parent)
    : GallerySavingPicture(nullptr, bytes, Start::Now, parent)
{
}

GallerySavingPicture::GallerySavingPicture(QQuickItem* element, const runtime::amf::BytesPtr& bytes, Start start,
                                           QObject* parent)
    : QObject(parent)
    , m_element(element)
    , m_bytes(bytes)
{
    // The picture is taken now, so the element may change or go away before a delayed save.
    if (element)
        m_picture = velmora::utils::CacheManager::instance().picture(element);
    // With Start::Now a file save is over, and finished has been emitted, before the constructor
    // returns; isSaved and file then hold the result until the deletion runs from the event loop.
    if (start == Start::Now)
        save();
}

GallerySavingPicture::~GallerySavingPicture() = default;

QString GallerySavingPicture::imageFile()
{
    return imageFolder();
}

void GallerySavingPicture::setImageFile(const QString& folder)
{
    imageFolder() = folder;
}

bool GallerySavingPicture::save()
{
    // A second call starts nothing and returns the result so far, which is false while the album
    // has not answered.
    if (std::exchange(m_started, true))
        return m_saved;
    const bool stored = ApplicationManager::isIOS() ? saveToAlbum() : saveToFile();
    // False means the helper has not called finish itself; on true it has, or a callback will.
    if (!stored)
        finish(false);
    return stored;
}

bool GallerySavingPicture::saveToAlbum()
{
    if (m_bytes) {
        // Bytes are decoded first; bytes that are no picture save nothing and show nothing.
        velmora::utils::CacheManager::instance().decode(*m_bytes, this, [this](const QImage& decoded) {
            if (decoded.isNull()) {
                finish(false);
                return;
            }
            runtime::services::PhotoAlbum::instance()->add(withAlphaChannel(decoded), this,
                                                           [this](bool added) { albumAnswered(added); });
        });
        // The decoder's callback ends the saving, with or without a picture, so save must not call
        // finish for it.
        return true;
    }
    if (m_picture.isNull())
        return false;
    runtime::services::PhotoAlbum::instance()->add(m_picture, this, [this](bool added) { albumAnswered(added); });
    return true;
}

void GallerySavingPicture::albumAnswered(bool added)
{
    if (added)
        ApplicationManager::ShowPopUp(nullptr, {}, SavedMessage, false, false, {}, {}, SavedDuration);
    else
        ApplicationManager::ShowPopUp(nullptr, {}, AlbumRefusedMessage, false);
    finish(added);
}

bool GallerySavingPicture::saveToFile()
{
    QByteArray bytes;
    if (m_bytes)
        bytes = *m_bytes;
    else if (!m_picture.isNull())
        bytes = jpegOf(m_picture, JpegQuality);
    if (bytes.isEmpty())
        return false; // no picture to save: nothing is shown
    // No separator is added after imageFile, so the folder needs its own slash: "QorPhoto/" at
    // 5000 ms gives "Pictures/QorPhoto/5000.jpg".
    const QString relative = QStringLiteral("Pictures/") + imageFile() +
                             QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".jpg");
    const QString path = QDir(documentsFolder()).filePath(relative);
    QSaveFile out(path);
    // The order matters: the folder must exist before open, and QSaveFile puts the file at its
    // path only on commit, so a failed write leaves no partial picture there.
    const bool written = QDir().mkpath(QFileInfo(path).absolutePath()) && out.open(QIODevice::WriteOnly) &&
                         out.write(bytes) == bytes.size() && out.commit();
    if (!written) {
        ApplicationManager::ShowPopUp(nullptr, {}, WriteFailedMessage, false);
        return false;
    }
    m_file = path;
    m_saved = true;
    ApplicationManager::ShowPopUp(nullptr, {}, SavedMessage, false, false, {}, {}, SavedDuration);
    // Sent after the commit, so that a listener finds the complete file.
    velmora::events::Broadcaster::broadcastEvent(velmora::events::Event(RefreshEvent), false);
    finish(true);
    return true;
}

void GallerySavingPicture::finish(bool saved)
{
    m_saved = saved;
    emit finished(saved);
    // Deletion is deferred because save or the constructor may still be running on this object
    // when finish is called.
    deleteLater();
}

} // namespace velmora::components
