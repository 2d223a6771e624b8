/*
 * Stores pictures as JPEG files or, for tests, in memory, behind one replaceable album. Callers
 * get the album from instance(), which prefers an installed override over the system one. Both
 * kinds do their work inside add() and delay only the answer, through answerLater.
 */
#include "runtime/services/PhotoAlbum.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace runtime::services {

namespace {

// A QPointer, so an installed album that is destroyed reads as null and instance() falls back to
// the system one.
QPointer<PhotoAlbum>& installed()
{
    static QPointer<PhotoAlbum> album;
    return album;
}

// Calls the answer on a later turn of the event loop, unless the context is gone by then.
void answerLater(const QObject* context, PhotoAlbum::Answer answer, bool added)
{
    // Remembers whether a context was given, since a null guard alone cannot tell "no context"
    // from "context destroyed". The timer hangs on qApp, so the answer still comes if the album
    // itself goes first.
    const bool bound = context != nullptr;
    QPointer<QObject> guard(const_cast<QObject*>(context));
    QTimer::singleShot(0, qApp, [guard, bound, answer = std::move(answer), added] {
        if (answer && (!bound || guard))
            answer(added);
    });
}

} // namespace

PhotoAlbum::PhotoAlbum(QObject* parent)
    : QObject(parent)
{
}

PhotoAlbum::~PhotoAlbum() = default;

PhotoAlbum* PhotoAlbum::instance()
{
    if (auto* album = installed().data())
        return album;
    static PicturesFolderAlbum* system = new PicturesFolderAlbum({}, qApp);
    return system;
}

PhotoAlbum::Override::Override(PhotoAlbum* album)
    : m_previous(installed())
{
    installed() = album;
}

PhotoAlbum::Override::~Override()
{
    installed() = m_previous;
}

// ---- the pictures folder

PicturesFolderAlbum::PicturesFolderAlbum(const QString& folder, QObject* parent)
    : PhotoAlbum(parent)
    , m_folder(folder)
{
}

PicturesFolderAlbum::~PicturesFolderAlbum() = default;

QString PicturesFolderAlbum::folder() const
{
    return m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : m_folder;
}

void PicturesFolderAlbum::add(const QImage& picture, const QObject* context, Answer answer)
{
    const QString where = folder();
    bool added = false;
    // The checks run in this order so that a null picture creates no folder; mkpath also succeeds
    // when the folder exists.
    if (!picture.isNull() && !where.isEmpty() && QDir().mkpath(where)) {
        const QString name = QStringLiteral("QOR-%1.jpg").arg(QDateTime::currentMSecsSinceEpoch());
        // QSaveFile writes to a temporary file and puts it under the final name only in commit().
        // If the encoder fails, commit() is skipped and no partial picture appears in the folder.
        QSaveFile file(QDir(where).filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            QImageWriter writer(&file, "jpeg");
            added = writer.write(picture) && file.commit();
        }
    }
    answerLater(context, std::move(answer), added);
}

// ---- the recording fake

RecordingPhotoAlbum::RecordingPhotoAlbum(QObject* parent)
    : PhotoAlbum(parent)
{
}

RecordingPhotoAlbum::~RecordingPhotoAlbum() = default;

void RecordingPhotoAlbum::add(const QImage& picture, const QObject* context, Answer answer)
{
    // Counts refused pictures as well: one refused addition leaves additions() at 1 and pictures()
    // empty.
    ++m_additions;
    if (m_accepting)
        m_pictures.append(picture);
    // The verdict is copied now, so a later setAccepting() does not change an answer still
    // pending.
    answerLater(context, std::move(answer), m_accepting);
}

} // namespace runtime::services
