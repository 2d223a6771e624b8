/*
 * Gets a picture file from a file dialog or from the camera, and reports it by signal. Each real
 * source holds at most one request: a new one silently drops the one before, and cancelling emits
 * nothing. Before reporting a result, a source first tears down its dialog or capture session, so
 * a listener may start another request from the signal. Library and camera can each be replaced on
 * their own by an override.
 */
#include "runtime/services/PhotoSource.h"

#include "runtime/ui/LayoutItem.h"

#include <QCamera>
#include <QDir>
#include <QGuiApplication>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <utility>

namespace runtime::services {

namespace {

// One slot for each kind, so overriding the camera leaves the library alone. A source that is
// destroyed while installed reads as null, and the system's is used again.
QPointer<PhotoSource>& installed(PhotoSource::Kind kind)
{
    static QPointer<PhotoSource> library;
    static QPointer<PhotoSource> camera;
    return kind == PhotoSource::Kind::Library ? library : camera;
}

const char kDialog[] = R"qml(
import QtQuick.Dialogs
FileDialog {
    title: "Choose a picture"
    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"]
}
)qml";

// Takes the first Qt Quick window among the top-level windows, or null if there is none.
QQuickWindow* appWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return quick;
    }
    return nullptr;
}

} // namespace

PhotoSource::PhotoSource(QObject* parent)
    : QObject(parent)
{
}

PhotoSource::~PhotoSource() = default;

// The override is looked up at every call, while the system's source is made once, at the first
// call that needs it, and belongs to the application.
PhotoSource* PhotoSource::library()
{
    if (auto* source = installed(Kind::Library).data())
        return source;
    static FileDialogPhotoLibrary* system = new FileDialogPhotoLibrary(qApp);
    return system;
}

PhotoSource* PhotoSource::camera()
{
    if (auto* source = installed(Kind::Camera).data())
        return source;
    static MultimediaCamera* system = new MultimediaCamera(qApp);
    return system;
}

PhotoSource::Override::Override(Kind kind, PhotoSource* source)
    : m_kind(kind)
    , m_previous(installed(kind))
{
    installed(kind) = source;
}

PhotoSource::Override::~Override()
{
    installed(m_kind) = m_previous;
}

// ---- the system's picker

FileDialogPhotoLibrary::FileDialogPhotoLibrary(QObject* parent)
    : PhotoSource(parent)
{
}

FileDialogPhotoLibrary::~FileDialogPhotoLibrary()
{
    closeDialog();
}

bool FileDialogPhotoLibrary::isAvailable() const
{
    return appWindow() != nullptr;
}

void FileDialogPhotoLibrary::request()
{
    closeDialog();
    QQmlComponent component(runtime::ui::sharedEngine());
    // The QML text comes from kDialog; the URL only names it, for error messages and relative
    // paths.
    component.setData(kDialog, QUrl(QStringLiteral("qrc:/runtime/services/PhotoDialog.qml")));
    QObject* dialog = component.create();
    if (!dialog) {
        // Emitted from inside request(), so listeners must be connected before they call it.
        emit failed(component.errorString());
        return;
    }
    dialog->setParent(this);
    m_dialog = dialog;
    // Passed as a QWindow pointer, the type of the dialog's property, because setProperty matches
    // by the variant's type.
    dialog->setProperty("parentWindow", QVariant::fromValue<QWindow*>(appWindow()));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures));
    // The dialog's signals are QML signals: connected by their signatures.
    connect(dialog, SIGNAL(accepted()), this, SLOT(dialogAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(dialogRejected()));
    QMetaObject::invokeMethod(dialog, "open");
}

void FileDialogPhotoLibrary::dialogAccepted()
{
    // The choice has to be read before closeDialog(), which clears m_dialog.
    const QUrl file = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    closeDialog();
    if (file.isLocalFile())
        emit picked(file.toLocalFile());
    else
        emit failed(QStringLiteral("No picture file was chosen."));
}

void FileDialogPhotoLibrary::dialogRejected()
{
    closeDialog();
    emit cancelled();
}

void FileDialogPhotoLibrary::cancel()
{
    closeDialog();
}

// The pointer is cleared and the signals are cut before the dialog is closed, so nothing it emits
// while closing comes back as a cancellation. Deletion is deferred because this can run inside the
// dialog's own accepted or rejected signal.
void FileDialogPhotoLibrary::closeDialog()
{
    if (!m_dialog)
        return;
    QObject* dialog = m_dialog;
    m_dialog.clear();
    disconnect(dialog, nullptr, this, nullptr);
    QMetaObject::invokeMethod(dialog, "close");
    dialog->deleteLater();
}

// ---- the camera

MultimediaCamera::MultimediaCamera(QObject* parent)
    : PhotoSource(parent)
{
}

MultimediaCamera::~MultimediaCamera()
{
    stop();
}

bool MultimediaCamera::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void MultimediaCamera::request()
{
    stop();
    if (!isAvailable())
        return;
    // The session is the parent of the camera and the capture, so deleting it removes all three;
    // stop() relies on this to find them.
    auto* session = new QMediaCaptureSession(this);
    auto* camera = new QCamera(QMediaDevices::defaultVideoInput(), session);
    auto* capture = new QImageCapture(session);
    session->setCamera(camera);
    session->setImageCapture(capture);
    m_session = session;
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
            .filePath(QStringLiteral("qor-camera-%1.jpg").arg(QUuid::createUuid().toString(QUuid::Id128)));
    // Readiness can come back after a shot, so a dynamic property marks the capture as used: it is
    // null until the first time and lets just one picture be taken per request. The connections
    // are made before start(), so the first change to ready is not missed.
    connect(capture, &QImageCapture::readyForCaptureChanged, this, [capture, file](bool ready) {
        if (ready && capture->property("qorTaken").isNull()) {
            capture->setProperty("qorTaken", true);
            capture->captureToFile(file);
        }
    });
    connect(capture, &QImageCapture::imageSaved, this, [this](int, const QString& fileName) {
        // Stopping first cuts the other connections too, so one request cannot report both a
        // picture and an error.
        stop();
        emit picked(fileName);
    });
    connect(capture, &QImageCapture::errorOccurred, this, [this](int, QImageCapture::Error, const QString& text) {
        stop();
        emit failed(text);
    });
    connect(camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        stop();
        emit failed(text);
    });
    camera->start();
}

void MultimediaCamera::cancel()
{
    stop();
}

// Does nothing without a session. The children are disconnected before the camera stops, so
// nothing signalled during shutdown is reported. The session is deleted later because stop() is
// also called from the signals of its own children.
void MultimediaCamera::stop()
{
    if (!m_session)
        return;
    QObject* session = m_session;
    m_session.clear();
    for (QObject* child : session->children())
        disconnect(child, nullptr, this, nullptr);
    if (auto* camera = session->findChild<QCamera*>())
        camera->stop();
    session->deleteLater();
}

// ---- the recording fake

RecordingPhotoSource::RecordingPhotoSource(bool available, QObject* parent)
    : PhotoSource(parent)
    , m_available(available)
{
}

RecordingPhotoSource::~RecordingPhotoSource() = default;

// Only opens the request; the test then decides the outcome with one of the answer methods.
void RecordingPhotoSource::request()
{
    ++m_requests;
    m_open = true;
}

// Counted even when nothing is open; an answer given afterwards is ignored.
void RecordingPhotoSource::cancel()
{
    ++m_cancels;
    m_open = false;
}

void RecordingPhotoSource::answerPicked(const QString& filePath)
{
    // Reads the flag and closes the request in one step, so of two answers to one request only the
    // first is emitted. Closing comes before the signal, so a request() made by a listener stays
    // open.
    if (!std::exchange(m_open, false))
        return;
    emit picked(filePath);
}

void RecordingPhotoSource::answerCancelled()
{
    if (!std::exchange(m_open, false))
        return;
    emit cancelled();
}

void RecordingPhotoSource::answerFailed(const QString& reason)
{
    if (!std::exchange(m_open, false))
        return;
    emit failed(reason);
}

} // namespace runtime::services
