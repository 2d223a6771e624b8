#pragma once

// Where still pictures come from: the device's photo library (a picker) and its camera. Each is one PhotoSource;
// a request opens it, and it answers once with the file of the picture, a cancel or an error.
//
//   auto* library = runtime::services::PhotoSource::library();   // the system file picker unless replaced
//   if (!library->isAvailable()) ...                             // the device cannot browse its pictures
//   connect(library, &PhotoSource::picked, this, &Screen::loadPicture);
//   connect(library, &PhotoSource::cancelled, this, &Screen::pickCancelled);
//   connect(library, &PhotoSource::failed, this, &Screen::pickFailed);
//   library->request();
//   auto* camera = PhotoSource::camera();                        // Qt Multimedia's default camera
//
// A new request replaces one still open. Tests install a RecordingPhotoSource for the life of an Override and
// answer its requests themselves.

#include <QObject>
#include <QPointer>
#include <QString>

namespace runtime::services {

class PhotoSource : public QObject {
    Q_OBJECT
public:
    enum class Kind { Library, Camera };

    explicit PhotoSource(QObject* parent = nullptr);
    ~PhotoSource() override;

    // Whether the device has this source at all.
    virtual bool isAvailable() const = 0;
    // Opens the picker or the camera for one picture.
    virtual void request() = 0;
    // Stops waiting; no answer follows.
    virtual void cancel() = 0;

    // The sources in use: the installed ones, else the system's (made at the first call).
    static PhotoSource* library();
    static PhotoSource* camera();

    // Installs `source` (not owned) as the library or the camera while the override lives.
    class Override {
    public:
        Override(Kind kind, PhotoSource* source);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        Kind m_kind;
        QPointer<PhotoSource> m_previous;
    };

signals:
    // A picture was chosen or taken; `filePath` is a local file that holds it.
    void picked(const QString& filePath);
    void cancelled();
    void failed(const QString& reason);

private:
    Q_DISABLE_COPY(PhotoSource)
};

// The system's picture picker: a file dialog on the pictures folder, showing picture files only.
class FileDialogPhotoLibrary final : public PhotoSource {
    Q_OBJECT
public:
    explicit FileDialogPhotoLibrary(QObject* parent = nullptr);
    ~FileDialogPhotoLibrary() override;

    bool isAvailable() const override;
    void request() override;
    void cancel() override;

private slots:
    void dialogAccepted();
    void dialogRejected();

private:
    void closeDialog();

    QPointer<QObject> m_dialog;
};

// The device's default camera through Qt Multimedia: one still picture, written to a temporary file. Not
// available when the device has no camera.
class MultimediaCamera final : public PhotoSource {
    Q_OBJECT
public:
    explicit MultimediaCamera(QObject* parent = nullptr);
    ~MultimediaCamera() override;

    bool isAvailable() const override;
    void request() override;
    void cancel() override;

private:
    void stop();

    QPointer<QObject> m_session; // the capture session of the request in progress, with its camera and capture
};

// A source that opens nothing and keeps every request, for tests; the test answers.
class RecordingPhotoSource final : public PhotoSource {
    Q_OBJECT
public:
    explicit RecordingPhotoSource(bool available = true, QObject* parent = nullptr);
    ~RecordingPhotoSource() override;

    bool isAvailable() const override { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    void request() override;
    void cancel() override;

    int requests() const { return m_requests; }
    int cancels() const { return m_cancels; }
    bool isOpen() const { return m_open; }

    // Answers the open request (nothing happens when none is open).
    void answerPicked(const QString& filePath);
    void answerCancelled();
    void answerFailed(const QString& reason = QStringLiteral("error"));

private:
    bool m_available = true;
    bool m_open = false;
    int m_requests = 0;
    int m_cancels = 0;
};

} // namespace runtime::services
