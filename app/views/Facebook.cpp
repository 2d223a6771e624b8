/*
 * Publishes shared items to a feed through a chain of asynchronous answers. Activation initialises
 * the client, its answer starts the login, a successful login sends the posts, and each reply to a
 * post arrives in postAnswer(). The share data is read at creation, before any of this starts. The
 * steps share m_graph, which becomes null when the screen is deactivated, so an answer that finds
 * it null goes no further.
 */
#include "app/views/Facebook.h"

#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/core/GuardedCallback.h"
#include "runtime/services/GraphClient.h"

#include <BuildSettings.h>

#include <QDateTime>

namespace qor::views {

namespace {

using runtime::core::GuardedCallback;
using runtime::services::GraphClient;
using velmora::views::ApplicationManager;

QVariant recordField(const QVariant& record, const char* name)
{
    return runtime::amf::field(record, QString::fromLatin1(name));
}

// A text field; a missing or null one is the empty text.
QString text(const QVariant& record, const char* name)
{
    const QVariant value = recordField(record, name);
    return value.isValid() && !runtime::amf::isNull(value) ? value.toString() : QStringLiteral("");
}

QString formattedDate(const QVariant& record)
{
    const QVariant value = recordField(record, "date");
    // Only a real date-time value is formatted; a date held as text gives an empty caption. The
    // conversion to local time can change the day: 23:30 UTC on the 1st reads as the 2nd at UTC+1.
    if (value.metaType() != QMetaType::fromType<QDateTime>())
        return QStringLiteral("");
    return value.toDateTime().toLocalTime().toString(Facebook::DatePattern);
}

} // namespace

const QStringList& Facebook::permissions()
{
    static const QStringList list = {QStringLiteral("publish_stream")};
    return list;
}

QVariantMap Facebook::Post::fields() const
{
    // All six keys are present in each post; a value the record lacks is sent as empty text rather
    // than left out.
    return {
        {QStringLiteral("from"), QVariantMap{{QStringLiteral("name"), fromName}}},
        {QStringLiteral("name"), name},
        {QStringLiteral("caption"), caption},
        {QStringLiteral("link"), link},
        {QStringLiteral("description"), description},
        {QStringLiteral("picture"), picture},
    };
}

// The flags are tested independently, so two set flags give two posts and none gives an empty
// list. Each braced list follows the member order of Post: fromName, name, caption, link,
// description, picture.
QList<Facebook::Post> Facebook::posts(const ShareData& share)
{
    QList<Post> list;
    if (share.isShared) {
        const QVariant& app = share.appInfo;
        list.append({text(app, "fromnName"), text(app, "name"), text(app, "caption"), text(app, "linkStore"),
                     text(app, "description"), QStringLiteral("")});
    }
    if (share.isNews) {
        const QVariant& news = share.newsShare;
        list.append({text(news, "brandName"), text(news, "name"), formattedDate(news), text(news, "link"),
                     text(news, "description"), text(news, "fbImageUrl")});
    }
    if (share.isModelType) {
        const QVariant& type = share.modelTypeShare;
        // The parent's name serves as both sender and title, while the model type's own name
        // becomes the caption. There is no link for this kind.
        list.append({text(type, "parentName"), text(type, "parentName"), text(type, "name"), QStringLiteral(""),
                     text(type, "description"), text(type, "fbImageUrl")});
    }
    if (share.isVideo) {
        const QVariant& video = share.videoShare;
        list.append({text(video, "name"), text(video, "name"), QStringLiteral(""), text(video, "videoUrl"),
                     QStringLiteral(""), QStringLiteral("")});
    }
    return list;
}

Facebook::Facebook(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_messageFontSize = velmora::utils::Utils::incrementFontSize(2);
}

Facebook::~Facebook() = default;

void Facebook::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_share = ShareData::from(viewData());
}

void Facebook::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    // Covers the time until the client is initialised; initAnswer() hides it once the login has
    // been started.
    ApplicationManager::showBusyIndicator();
    m_graph = new GraphClient(this);
    // Whether the client takes the id is not asked: the login starts either way.
    m_graph->init(QString::fromUtf8(buildsettings::facebookAppId),
                  GraphClient::InitCallback(this, [this](bool) { initAnswer(); }));
}

void Facebook::initAnswer()
{
    // Empty once onDeactivated() has deleted the client; no login is started then.
    if (!m_graph)
        return;
    m_graph->login(permissions(), GraphClient::LoginCallback(this, [this](bool loggedIn) { loginAnswer(loggedIn); }));
    ApplicationManager::hideBusyIndicator();
    m_initialised = true;
    setLoggingIn(true);
}

void Facebook::loginAnswer(bool loggedIn)
{
    if (m_loginHandled)
        return;
    // Set before the outcome is looked at, so a failed login uses up the single handled answer
    // just as a successful one does.
    m_loginHandled = true;
    if (!loggedIn || !m_graph)
        return;
    ApplicationManager::showBusyIndicator();
    for (const Post& post : posts(m_share)) {
        // The requests do not wait for one another, and postAnswer() runs once per reply. The
        // first reply already hides the indicator and ends the logging-in state.
        m_graph->request(
            FeedPath, post.fields(), QByteArrayLiteral("POST"),
            GraphClient::RequestCallback(this, [this](const GraphClient::Reply& reply) { postAnswer(reply.ok); }));
    }
}

void Facebook::postAnswer(bool ok)
{
    ApplicationManager::hideBusyIndicator();
    setLoggingIn(false);
    if (!ok) {
        // No owner and no callback are passed, so closing this message does not lead to
        // sharedPopUpClose() and the screen stays.
        ApplicationManager::ShowPopUp(nullptr, {}, FailedMessage, false);
        return;
    }
    // The callback leaves the screen only when the popup reports a commit.
    ApplicationManager::ShowPopUp(this, GuardedCallback<bool>(this, [this](bool commit) { sharedPopUpClose(commit); }),
                                  SharedMessage, false, false, {}, {}, SharedDuration);
}

void Facebook::sharedPopUpClose(bool commit)
{
    // Closed by the back key: the screen stays.
    if (!commit)
        return;
    // The news flag decides alone: a share that also has other flags set still returns to the
    // first screen.
    if (m_share.isNews)
        popToFirstView();
    else
        popView();
}

void Facebook::onDeactivated()
{
    AbstractView::onDeactivated();
    // A login still waiting in the browser, or a post still in flight, ends with the screen.
    if (m_graph) {
        // Deleted at once rather than later. The QPointer turns null with it, which is what
        // initAnswer() and loginAnswer() test.
        delete m_graph.data();
        setLoggingIn(false);
    }
}

void Facebook::setLoggingIn(bool loggingIn)
{
    // Repeated calls are expected, for example from several post replies or from leaving the
    // screen afterwards; the signal goes out only on a real change.
    if (m_loggingIn == loggingIn)
        return;
    m_loggingIn = loggingIn;
    emit loggingInChanged();
}

} // namespace qor::views
