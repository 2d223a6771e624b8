#pragma once

// What the Twitter client tells about the OAuth flow: a request token or an access token arrived, or the flow
// failed. Neither bubbling nor cancellable.

#include "app/twitter/TwitterToken.h"

#include <QString>

namespace brenholt::twitter::event {

class TwitterOAuthEvent {
public:
    static inline const QString REQUEST_TOKEN = QStringLiteral("TwitterOAuthEvent.REQUEST_TOKEN");
    static inline const QString ACCESS_TOKEN = QStringLiteral("TwitterOAuthEvent.ACCESS_TOKEN");
    // The request-token call failed: the consumer key and secret are missing or were refused, or the service
    // could not be reached.
    static inline const QString CONSUMER_ERROR = QStringLiteral("TwitterOAuthEvent.CONSUMER_ERROR");
    // The access-token call failed: the PIN was refused, no request token was there, or the service could not be
    // reached.
    static inline const QString PIN_ERROR = QStringLiteral("TwitterOAuthEvent.PIN_ERROR");

    explicit TwitterOAuthEvent(QString type, TwitterToken token = {}, bool bubbles = false, bool cancelable = false);

    QString type() const { return m_type; }
    TwitterToken token() const { return m_token; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    // A copy with the same type, token and bubbling flag.
    TwitterOAuthEvent clone() const;

private:
    QString m_type;
    TwitterToken m_token;
    bool m_bubbles = false;
    bool m_cancelable = false;
};

} // namespace brenholt::twitter::event
