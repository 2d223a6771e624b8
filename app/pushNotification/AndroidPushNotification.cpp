#include "app/pushNotification/AndroidPushNotification.h"

namespace qor::pushNotification {

AndroidPushNotification::AndroidPushNotification(const QString& deviceId, QObject* parent)
    : QObject(parent)
    , m_deviceId(deviceId)
{
}

AndroidPushNotification::~AndroidPushNotification() = default;

void AndroidPushNotification::unregister()
{
    emit unregistered();
}

} // namespace qor::pushNotification
