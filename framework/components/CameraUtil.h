#pragma once

// Lets a screen pick a picture from the photo library or take one with the camera, and hands it over as JPEG
// bytes with the picked file's type (fileReady). Pictures larger than 2500 x 1500 (both) are shrunk to 32 %.
//
//   auto* camera = new CameraUtil(this);                      // one per screen, used any number of times
//   connect(camera, &CameraUtil::fileReady, this, &BodyRepair::photoReady);
//   camera->browseImage();                                    // "Camera not supported" without a library
//   camera->takePicture();                                    // nothing without a camera
//
// While a picked or taken picture loads the busy indicator shows; it stays up after fileReady for the receiver
// to hide. An error of the picker or camera, or a picture that cannot be read, shows "Please select another
// picture" (and hides the busy indicator); a cancel shows nothing. A new request replaces one still open.

#include "framework/components/CameraEvent.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

namespace runtime::services {
class PhotoSource;
}

namespace velmora::components {

class CameraUtil : public QObject {
    Q_OBJECT
public:
    static inline const QString NotSupportedMessage = QStringLiteral("Camera not supported");
    static inline const QString SelectAnotherMessage = QStringLiteral("Please select another picture");
    static constexpr int ScaleWidthAbove = 2500;
    static constexpr int ScaleHeightAbove = 1500;
    static constexpr double ScaleFactor = 0.32;
    static constexpr int JpegQuality = 85;

    explicit CameraUtil(QObject* parent = nullptr);
    ~CameraUtil() override;

    Q_INVOKABLE void browseImage();
    Q_INVOKABLE void takePicture();

    // The size a picture of `size` is sent at.
    static QSize scaledSize(const QSize& size);
    // The picture as it is sent: drawn at scaledSize() into a bitmap with a transparency channel, JPEG-encoded.
    static QByteArray encodePicture(const QImage& picture);
    // The file type of a content type: what follows its first "/" ("image/png" gives "png").
    static QString fileTypeOf(const QString& contentType);

signals:
    void fileReady(const velmora::components::CameraEvent& event);

private:
    Q_DISABLE_COPY(CameraUtil)
    void listen(runtime::services::PhotoSource* source);
    void stopWaiting();
    void picked(const QString& filePath);
    void cancelled();
    void failed();
    void loadPicture(const QString& filePath);

    QPointer<runtime::services::PhotoSource> m_source; // the picker or camera waited on
};

} // namespace velmora::components
