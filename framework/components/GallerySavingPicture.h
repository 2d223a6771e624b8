#pragma once

// Saves a picture that the app shows to the device: on iOS into the photo album, elsewhere as a JPEG file under
// "Pictures/" + imageFile() in the documents folder, named by the time in milliseconds. It reports by popups:
// "Saved" (closing itself after a second) once the picture is stored, a failure message otherwise; on success
// outside iOS it broadcasts "refreshAndroidGallery" (flag false).
//
//   new GallerySavingPicture(pictureElement, this);   // an element that shows a picture (CacheManager::picture)
//   new GallerySavingPicture(recordBytes, this);      // picture bytes: saved unchanged outside iOS
//
// Making it starts the saving. It lives for one saving and then deletes itself; its answers are bound to it, so
// a parent that goes first takes the saving's late answers with it. An element that shows nothing saves nothing
// and shows nothing.

#include "runtime/amf/Value.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace velmora::components {

class GallerySavingPicture : public QObject {
    Q_OBJECT
public:
    static inline const QString SavedMessage = QStringLiteral("Saved");
    static inline const QString AlbumRefusedMessage = QStringLiteral("Please allow QOR access to your photo library.");
    static inline const QString WriteFailedMessage =
        QStringLiteral("The picture could not be saved. Please check the free space on your device.");
    static inline const QString RefreshEvent = QStringLiteral("refreshAndroidGallery");
    static constexpr int SavedDuration = 1000;
    static constexpr int JpegQuality = 90;

    explicit GallerySavingPicture(QQuickItem* element, QObject* parent = nullptr);
    explicit GallerySavingPicture(const runtime::amf::BytesPtr& bytes, QObject* parent = nullptr);
    ~GallerySavingPicture() override;

    // The folder under "Pictures/" of pictures saved outside iOS ("QorPhoto/" on Android, set at start-up).
    static QString imageFile();
    static void setImageFile(const QString& folder);

    // The file written outside iOS; empty until one is written.
    QString file() const { return m_file; }
    // Whether this saving stored the picture (file written, or the album took it).
    bool isSaved() const { return m_saved; }

signals:
    // The saving is over (saved or not); the object deletes itself right after.
    void finished(bool saved);

protected:
    enum class Start { Now, Later };
    GallerySavingPicture(QQuickItem* element, const runtime::amf::BytesPtr& bytes, Start start, QObject* parent);
    // Runs the saving; a subclass that made the object with Start::Later calls it when it is ready. Answers false
    // when nothing was or will be stored (no picture, a failed write); true when stored or still waiting on the
    // album.
    bool save();

private:
    Q_DISABLE_COPY(GallerySavingPicture)
    bool saveToAlbum();
    bool saveToFile();
    void albumAnswered(bool added);
    void finish(bool saved);

    QPointer<QQuickItem> m_element;
    QImage m_picture; // what the element showed when the saver was made
    runtime::amf::BytesPtr m_bytes;
    QString m_file;
    bool m_saved = false;
    bool m_started = false;
};

} // namespace velmora::components
