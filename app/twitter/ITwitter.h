#pragma once

// The Twitter client as its users see it: the OAuth 1.0 PIN flow, the credential check and the status post. It
// answers only through its three signals, each carrying one event (type texts in the event classes).

#include "app/twitter/TwitterToken.h"
#include "app/twitter/event/TwitterOAuthEvent.h"
#include "app/twitter/event/TwitterStatusEvent.h"
#include "app/twitter/event/TwitterUserEvent.h"

#include <QObject>

namespace brenholt::twitter {

class ITwitter : public QObject {
    Q_OBJECT
public:
    explicit ITwitter(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~ITwitter() override = default;

    virtual void setConsumerKey(const QString& key) = 0;
    virtual void setConsumerSecret(const QString& secret) = 0;
    // Starts the PIN flow: a request token, then the authorisation page in the web browser.
    virtual void authenticate() = 0;
    // Exchanges the request token and the PIN, exactly as typed, for an access token.
    virtual void obtainAccessToken(const QString& pin) = 0;
    // Asks for the account of an access token.
    virtual void verifyAccessToken(const TwitterToken& token) = 0;
    // Posts a status text with an access token.
    virtual void setStatus(const TwitterToken& token, const QString& status) = 0;

signals:
    void oauthEvent(const brenholt::twitter::event::TwitterOAuthEvent& event);
    void userEvent(const brenholt::twitter::event::TwitterUserEvent& event);
    void statusEvent(const brenholt::twitter::event::TwitterStatusEvent& event);

private:
    Q_DISABLE_COPY(ITwitter)
};

} // namespace brenholt::twitter
