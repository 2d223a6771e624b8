#pragma once

// The iOS push registration. This build registers nothing and the class has no members.

#include <QObject>

namespace qor::pushNotification {

class IosPushNotification : public QObject {
    Q_OBJECT
public:
    explicit IosPushNotification(QObject* parent = nullptr);
    ~IosPushNotification() override;

private:
    Q_DISABLE_COPY(IosPushNotification)
};

} // namespace qor::pushNotification
