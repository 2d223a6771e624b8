#pragma once

// The device's photo album, into which the app adds a picture it shows (iOS saves pictures there).
//
//   PhotoAlbum::instance()->add(picture, this, [this](bool added) { ... });   // answer dropped once `this` goes
//
// The answer comes later, on the event loop: true when the picture is in the album, false when the album refused
// it (the user did not allow access, or it could not be written). Tests install a RecordingPhotoAlbum for the life
// of an Override.

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace runtime::services {

class PhotoAlbum : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(bool added)>;

    explicit PhotoAlbum(QObject* parent = nullptr);
    ~PhotoAlbum() override;

    // Adds the picture; `answer` is called once, unless `context` is destroyed first.
    virtual void add(const QImage& picture, const QObject* context, Answer answer) = 0;

    // The album in use: the installed one, else the system's (made at the first call).
    static PhotoAlbum* instance();

    class Override {
    public:
        explicit Override(PhotoAlbum* album);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        QPointer<PhotoAlbum> m_previous;
    };

private:
    Q_DISABLE_COPY(PhotoAlbum)
};

// The album of a desktop: the system's pictures folder, each picture a new JPEG file named by the time.
class PicturesFolderAlbum final : public PhotoAlbum {
    Q_OBJECT
public:
    // An empty folder is the system's pictures folder.
    explicit PicturesFolderAlbum(const QString& folder = {}, QObject* parent = nullptr);
    ~PicturesFolderAlbum() override;

    void add(const QImage& picture, const QObject* context, Answer answer) override;
    QString folder() const;

private:
    QString m_folder;
};

// An album that keeps the pictures it is given and answers as the test says.
class RecordingPhotoAlbum final : public PhotoAlbum {
    Q_OBJECT
public:
    explicit RecordingPhotoAlbum(QObject* parent = nullptr);
    ~RecordingPhotoAlbum() override;

    void add(const QImage& picture, const QObject* context, Answer answer) override;

    // The answer given to later additions (true unless changed); a refused picture is not kept.
    void setAccepting(bool accepting) { m_accepting = accepting; }
    const QList<QImage>& pictures() const { return m_pictures; }
    int additions() const { return m_additions; }

private:
    bool m_accepting = true;
    int m_additions = 0;
    QList<QImage> m_pictures;
};

} // namespace runtime::services
