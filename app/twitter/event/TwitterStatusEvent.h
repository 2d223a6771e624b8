#pragma once

// What the Twitter client tells about a status post. Neither bubbling nor cancellable.

#include <QString>

namespace brenholt::twitter::event {

class TwitterStatusEvent {
public:
    static inline const QString STATUS_SENDING = QStringLiteral("TwitterStatusEvent.STATUS_SENDING");
    static inline const QString STATUS_SEND = QStringLiteral("TwitterStatusEvent.STATUS_SEND");
    // The post failed; httpStatus tells a refused token (401) from a service that could not be reached (0).
    static inline const QString STATUS_ERROR = QStringLiteral("TwitterStatusEvent.STATUS_ERROR");

    explicit TwitterStatusEvent(QString type, int httpStatus = 0);

    QString type() const { return m_type; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }
    int httpStatus() const { return m_httpStatus; }

private:
    QString m_type;
    int m_httpStatus = 0;
};

} // namespace brenholt::twitter::event
