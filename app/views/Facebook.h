#pragma once

// "Facebook": posts one entry to the user's feed about the item another screen shares (the app, a news item, a
// model type or a video), then confirms with a self-closing "Shared " and closes.
//
//   pushView(ViewClass::named("Facebook"), share.toVariant());      // a ShareData
//
// At the first activation the Graph client (runtime/services/GraphClient.h) is initialised and the login opens
// in the system browser, asking only for the publish permission; the screen says so meanwhile. The first login
// answer is the only one handled: a login that failed does nothing more; a successful one posts at once, one post
// per set flag. A post that the Graph API refuses shows a failure popup and keeps the screen. After a news share
// "Shared " returns to the first screen, after any other share to the screen that pushed this one; a "Shared "
// closed by the back key leaves the screen open. Leaving the screen ends a login that still waits.

#include "app/views/ShareData.h"
#include "framework/views/AbstractView.h"
#include "runtime/services/GraphClient.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Facebook : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool loggingIn READ loggingIn NOTIFY loggingInChanged)
    Q_PROPERTY(int messageFontSize READ messageFontSize CONSTANT)

public:
    static inline const QString Title = QStringLiteral("Facebook");
    static inline const QString SharedMessage = QStringLiteral("Shared ");
    static inline const QString FailedMessage =
        QStringLiteral("Sorry, the post could not be shared. Please try again later.");
    static inline const QString FeedPath = QStringLiteral("/me/feed");
    // The pattern of a news item's date in the caption.
    static inline const QString DatePattern = QStringLiteral("dd/MM/yyyy");
    static constexpr int SharedDuration = 1000;

    // The permissions asked at the login: publishing only.
    static const QStringList& permissions();

    // One post to the feed.
    struct Post {
        QString fromName;
        QString name;
        QString caption;
        QString link;
        QString description;
        QString picture;
        // The Graph fields: from (an object with name only), name, caption, link, description, picture.
        QVariantMap fields() const;
    };
    // The posts of a share, one per set flag, in the order app, news, model type, video.
    static QList<Post> posts(const ShareData& share);

    explicit Facebook(QQuickItem* parent = nullptr);
    ~Facebook() override;

    ShareData share() const { return m_share; }
    // True from the start of the login in the browser until the first post has been answered.
    bool loggingIn() const { return m_loggingIn; }
    int messageFontSize() const { return m_messageFontSize; }
    // The screen's Graph client while it has one.
    runtime::services::GraphClient* graphClient() const { return m_graph; }

signals:
    void loggingInChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Facebook.ui.qml"); }
    void creationCompleteHandler() override;
    void viewActivateHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Facebook)

    void initAnswer();
    void loginAnswer(bool loggedIn);
    void postAnswer(bool ok);
    void sharedPopUpClose(bool commit);
    void setLoggingIn(bool loggingIn);

    ShareData m_share;
    QPointer<runtime::services::GraphClient> m_graph;
    bool m_initialised = false;
    bool m_loginHandled = false;
    bool m_loggingIn = false;
    int m_messageFontSize = 0;
};

} // namespace qor::views
