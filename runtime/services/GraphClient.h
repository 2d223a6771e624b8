#pragma once

// The Facebook Graph client of the share screen: initialise it with the app's application id, log the user in,
// then send Graph requests with the access token.
//
//   auto* graph = new GraphClient(this);                                    // owned by the screen
//   graph->init(appId, GraphClient::InitCallback(this, [this](bool) { ... }));
//   graph->login({"publish_stream"}, GraphClient::LoginCallback(this, [this](bool loggedIn) { ... }));
//   graph->request("/me/feed", {{"name", name}, {"from", QVariantMap{{"name", sender}}}}, "POST",
//                  GraphClient::RequestCallback(this, [this](const GraphClient::Reply& reply) { ... }));
//
// The login runs in the system browser (through UrlOpener), never inside the app: the OAuth 2 authorisation-code
// flow for installed apps, whose redirect comes back to a listener on the loopback interface that lives as long
// as the login waits. The app never sees the password. Every answer comes on a later turn of the event loop, once;
// callbacks are guarded, and replies still in flight are aborted when the client goes.
//
// The addresses come from the build settings (https on the login and Graph hosts); tests point them at a fake
// server on the loopback interface with an EndpointsOverride.

#include "runtime/core/GuardedCallback.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QNetworkReply;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace runtime::services {

class GraphClient : public QObject {
    Q_OBJECT
public:
    struct Endpoints {
        QUrl authorizeUrl; // the login dialog
        QUrl tokenUrl;     // where the authorisation code is exchanged for the access token
        QUrl graphUrl;     // the base of every Graph path
    };
    // The answer to a Graph request: ok for a 2xx answer; the body when it is a JSON object.
    struct Reply {
        bool ok = false;
        int httpStatus = 0;
        QJsonObject body;
        QString errorString;
        bool hasError() const { return !ok; }
    };
    using InitCallback = runtime::core::GuardedCallback<bool /*accepted*/>;
    using LoginCallback = runtime::core::GuardedCallback<bool /*loggedIn*/>;
    using RequestCallback = runtime::core::GuardedCallback<const Reply&>;

    // The addresses in use: the override's, else those of the build settings.
    static Endpoints endpoints();
    // Points every client made while it lives at other addresses (tests: a fake server on loopback).
    class EndpointsOverride {
    public:
        explicit EndpointsOverride(Endpoints endpoints);
        ~EndpointsOverride();
        Q_DISABLE_COPY(EndpointsOverride)

    private:
        bool m_hadPrevious = false;
        Endpoints m_previous;
    };

    explicit GraphClient(QObject* parent = nullptr);
    ~GraphClient() override;

    // Takes the application id; the callback answers whether it is usable (not empty).
    void init(const QString& appId, InitCallback callback);
    // Opens the login dialog in the system browser asking for `permissions`; the callback answers once, true when
    // an access token came back. A second login while one waits replaces its callback.
    void login(const QStringList& permissions, LoginCallback callback);
    bool isLoggedIn() const { return !m_token.isEmpty(); }
    // The loopback address the login dialog sends the browser back to; empty while no login waits.
    QUrl redirectUrl() const;

    // Sends `fields` (texts, or maps sent as JSON objects) to the Graph path with the access token: in the body,
    // form-encoded, for POST; in the query otherwise.
    void request(const QString& path, const QVariantMap& fields, const QByteArray& method, RequestCallback callback);

private:
    Q_DISABLE_COPY(GraphClient)

    void loginAnswer(bool loggedIn);
    void stopLogin();
    void requestFinished(QNetworkReply* reply, const RequestCallback& callback);

    QNetworkAccessManager m_network;
    Endpoints m_endpoints;
    QString m_appId;
    QString m_token;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<QOAuthHttpServerReplyHandler> m_replyHandler;
    LoginCallback m_loginCallback;
    QSet<QNetworkReply*> m_replies;
};

} // namespace runtime::services
