#pragma once

// The Android push registration. This build registers nothing: the object keeps the registration id it was made
// with, and unregister() only tells listeners that it was asked (a working registration fits the same calls).
//
//   auto push = std::make_unique<AndroidPushNotification>(deviceId);
//   push->unregister();

#include <QObject>
#include <QString>

namespace qor::pushNotification {

class AndroidPushNotification : public QObject {
    Q_OBJECT
public:
    explicit AndroidPushNotification(const QString& deviceId, QObject* parent = nullptr);
    ~AndroidPushNotification() override;

    // The registration id read from "registrationID" when the object was made (null when there was none).
    QString deviceId() const { return m_deviceId; }
    void unregister();

signals:
    void unregistered();

private:
    Q_DISABLE_COPY(AndroidPushNotification)
    QString m_deviceId;
};

} // namespace qor::pushNotification
