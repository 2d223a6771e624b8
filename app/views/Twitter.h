#pragma once

// "Twitter": posts a status about what another screen shares (the app, a news item, a model type, a video). It
// logs the user in with the client's PIN flow, keeps the access token in the protected store ("twitter",
// "accessToken") so that later shares need no new login, shows the user's picture and screen name, prefills the
// status from the shared item, and posts it.
//
//   ShareData share;
//   share.isNews = true;
//   share.newsShare = news;
//   pushView(ViewClass::named("Twitter"), QVariant::fromValue(share));
//
// A stored token is checked first (busy indicator); without one the authorisation page opens in the browser and
// the user types the PIN. A token that the service refuses is removed from the store and the PIN flow starts
// again; a request that fails otherwise hides the busy indicator and says so in a popup. Log out is always
// there: it empties the store and starts the PIN flow. Every answer is bound to the screen; the busy indicator
// it showed is hidden when it is left, and answers after that change nothing.

#include "app/twitter/Twitter.h"
#include "app/views/ShareData.h"
#include "framework/views/AbstractView.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QNetworkReply;

namespace qor::views {

class Twitter : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool unauthenticated READ unauthenticated NOTIFY authenticationChanged)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticationChanged)
    Q_PROPERTY(bool pinPending READ pinPending NOTIFY pendingChanged)
    Q_PROPERTY(bool statusPending READ statusPending NOTIFY pendingChanged)
    Q_PROPERTY(bool messageEnabled READ messageEnabled NOTIFY messageEnabledChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString customerName READ customerName NOTIFY customerNameChanged)
    Q_PROPERTY(QString maxcharText READ maxcharText NOTIFY statusTextChanged)
    Q_PROPERTY(int largeFontSize READ largeFontSize CONSTANT)

public:
    static inline const QString Title = QStringLiteral("Twitter");
    static inline const QString StoreName = QStringLiteral("twitter");
    static inline const QString TokenKey = QStringLiteral("accessToken");
    static inline const QString TweetedMessage = QStringLiteral("Tweeted");
    static inline const QString UnreachableMessage =
        QStringLiteral("Twitter could not be reached. Please try again later.");
    static inline const QString PinRefusedMessage = QStringLiteral("The PIN was not accepted. Please try again.");
    static inline const QString NotSentMessage = QStringLiteral("The tweet could not be sent. Please try again.");
    static constexpr int kTweetedDuration = 1000;
    static constexpr int kMaxChars = 140;

    // What the screen's client is made with: the build settings, unless a test put its own in place.
    struct ClientSettings {
        QString consumerKey;
        QString consumerSecret;
        brenholt::twitter::Twitter::Service service;
    };
    static ClientSettings clientSettings();
    static void setClientSettingsForTests(std::optional<ClientSettings> settings);

    // The status text for the shared item, " #Qorvane" at its end; empty when no flag is set.
    static QString prefilledStatus(const ShareData& share, bool ios);

    explicit Twitter(QQuickItem* parent = nullptr);
    ~Twitter() override;

    bool unauthenticated() const { return m_unauthenticated; }
    bool authenticated() const { return m_authenticated; }
    bool pinPending() const { return m_pinPending; }
    bool statusPending() const { return m_statusPending; }
    bool messageEnabled() const { return m_messageEnabled; }
    QString statusText() const { return m_statusText; }
    QString customerName() const { return m_customerName; }
    QString maxcharText() const;
    int largeFontSize() const { return m_largeFontSize; }

    brenholt::twitter::Twitter* client() const { return m_twitter; }
    brenholt::twitter::TwitterToken accessToken() const { return m_accessToken; }
    // Whether the busy indicator shows because of this screen.
    bool showsBusyIndicator() const { return m_busy; }

    // ---- taps
    Q_INVOKABLE void validate_clickHandler();
    Q_INVOKABLE void tweet_clickHandler();
    Q_INVOKABLE void logout_clickHandler();
    Q_INVOKABLE void statusMessage_changeHandler(const QString& text);

signals:
    void authenticationChanged();
    void pendingChanged();
    void messageEnabledChanged();
    void statusTextChanged();
    void customerNameChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Twitter.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;
    void onDeactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(Twitter)

    void login();
    void storedTokenRead(const QByteArray& stored, bool found);
    void startCheck();
    void storeToken(const brenholt::twitter::TwitterToken& token);
    void tokenRejected();

    // ---- client events
    void oauthEvent(const brenholt::twitter::event::TwitterOAuthEvent& event);
    void userEvent(const brenholt::twitter::event::TwitterUserEvent& event);
    void statusEvent(const brenholt::twitter::event::TwitterStatusEvent& event);
    void userInfo(const QVariantMap& account);
    void tweetedClosed(bool byItself);

    void loadPicture(const QString& url);
    void pictureFinished(QNetworkReply* reply);

    void setAuthenticated(bool authenticated);
    void setPinPending(bool pending);
    void setStatusPending(bool pending);
    void setMessageEnabled(bool enabled);
    void setStatusText(const QString& text);
    void setCustomerName(const QString& name);
    void showBusy();
    void hideBusy();
    void showFailure(const QString& message);

    brenholt::twitter::Twitter* m_twitter = nullptr;
    ShareData m_share;
    bool m_isShared = false;
    bool m_isNews = false;
    bool m_isModelType = false;
    bool m_isVideo = false;
    brenholt::twitter::TwitterToken m_accessToken;
    bool m_unauthenticated = false;
    bool m_authenticated = false;
    bool m_pinPending = false;
    bool m_statusPending = false;
    bool m_checking = false;
    bool m_messageEnabled = false;
    bool m_busy = false;
    QString m_statusText;
    QString m_customerName;
    int m_largeFontSize = 0;
    QNetworkAccessManager m_pictures;
    QPointer<QNetworkReply> m_pictureReply;
};

} // namespace qor::views
