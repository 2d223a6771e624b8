#pragma once

// The answer of the Twitter client's credential check: the account object (USER_INFO), or a failure
// (USER_ERROR). Neither bubbling nor cancellable.

#include <QString>
#include <QVariant>

namespace brenholt::twitter::event {

class TwitterUserEvent {
public:
    static inline const QString USER_INFO = QStringLiteral("TwitterUserEvent.USER_INFO");
    // The check failed; httpStatus tells a refused token (401) from a service that could not be reached (0).
    static inline const QString USER_ERROR = QStringLiteral("TwitterUserEvent.USER_ERROR");

    explicit TwitterUserEvent(QString type, QVariant account = {}, int httpStatus = 0);

    QString type() const { return m_type; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }
    // The HTTP status of the answer; 0 when none came.
    int httpStatus() const { return m_httpStatus; }

    // USER_INFO: the decoded account object (a QVariantMap with "screen_name", "profile_image_url", ...).
    QVariant value;

private:
    QString m_type;
    int m_httpStatus = 0;
};

} // namespace brenholt::twitter::event
