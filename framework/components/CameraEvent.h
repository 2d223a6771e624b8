#pragma once

// The picture that CameraUtil hands to its screen: JPEG bytes and the type of the picked file.
//
//   connect(camera, &CameraUtil::fileReady, this, [this](const CameraEvent& event) {
//       ApplicationManager::hideBusyIndicator();          // CameraUtil leaves it up for the receiver
//       addPhoto(event.byteArray, event.extension);        // "jpeg", "png", ...
//   });

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace velmora::components {

struct CameraEvent {
    static inline const QString FILE_READY = QStringLiteral("fileReady");

    CameraEvent() = default;
    CameraEvent(QByteArray bytes, QString fileType, bool bubbling = true, bool canCancel = true)
        : byteArray(std::move(bytes))
        , extension(std::move(fileType))
        , bubbles(bubbling)
        , cancelable(canCancel)
    {
    }

    QString type = FILE_READY;
    QByteArray byteArray; // the picture, JPEG-encoded
    QString extension;    // the picked file's content type after its "/" ("jpeg" for a JPEG file)
    bool bubbles = true;
    bool cancelable = true;
};

} // namespace velmora::components

Q_DECLARE_METATYPE(velmora::components::CameraEvent)
