#include "app/pushNotification/IosPushNotification.h"

namespace qor::pushNotification {

IosPushNotification::IosPushNotification(QObject* parent)
    : QObject(parent)
{
}

IosPushNotification::~IosPushNotification() = default;

} // namespace qor::pushNotification
