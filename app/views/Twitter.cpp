/*
 * Runs the sharing screen as a chain of asynchronous answers: creation reads the stored token, a
 * complete one goes to the credential check, and anything else starts the PIN flow, whose token is
 * stored and then checked as well. Only a successful check fills in the account, prefills the
 * status and enables the message. The flags m_checking, m_pinPending and m_statusPending tell
 * which answer is awaited; the event handlers drop answers outside them, except a consumer error,
 * so a flag must be set before its request starts. A token refused with status 401 leads back to
 * the PIN flow.
 */
#include "app/views/Twitter.h"

#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/core/GuardedCallback.h"
#include "runtime/services/SecureStore.h"
#include "runtime/services/UrlOpener.h"

#include "BuildSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QNetworkReply>
#include <QPainter>

namespace qor::views {

namespace {

using brenholt::twitter::TwitterToken;
using brenholt::twitter::event::TwitterOAuthEvent;
using brenholt::twitter::event::TwitterStatusEvent;
using brenholt::twitter::event::TwitterUserEvent;
using runtime::core::GuardedCallback;
using runtime::services::SecureStore;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kHashtag = QStringLiteral(" #Qorvane");
constexpr int kHttpUnauthorized = 401;

// The override lives in a function-local static, so it is built at first use and one value serves
// the whole process; an empty optional means the build settings apply.
std::optional<Twitter::ClientSettings>& testSettings()
{
    static std::optional<Twitter::ClientSettings> settings;
    return settings;
}

QString fieldText(const QVariant& record, const char* name)
{
    return runtime::amf::field(record, QString::fromLatin1(name)).toString();
}

// A stored token: an object with the texts "key" and "secret"; anything else reads as none.
TwitterToken tokenFromStore(const QByteArray& stored)
{
    // Bytes that do not parse give a null document, which is not an object; a missing member reads
    // as an empty text.
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    return {object.value(QStringLiteral("key")).toString(), object.value(QStringLiteral("secret")).toString()};
}

QByteArray tokenForStore(const TwitterToken& token)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("key"), token.key}, {QStringLiteral("secret"), token.secret}})
        .toJson(QJsonDocument::Compact);
}

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Twitter::ClientSettings Twitter::clientSettings()
{
    if (testSettings())
        return *testSettings();
    return {QString::fromUtf8(buildsettings::twitterConsumerKey),
            QString::fromUtf8(buildsettings::twitterConsumerSecret), brenholt::twitter::Twitter::defaultService()};
}

// The constructor reads the settings once, so an override only reaches screens made after this
// call; an empty optional restores the build settings.
void Twitter::setClientSettingsForTests(std::optional<ClientSettings> settings)
{
    testSettings() = std::move(settings);
}

// The flags are tested one after the other without else, so with several set the last match wins:
// video over model type over news over app. A news item named "Coupe" with link "L" gives "Coupe L
// #Qorvane".
QString Twitter::prefilledStatus(const ShareData& share, bool ios)
{
    QString text;
    if (share.isShared) {
        text = (ios ? QStringLiteral("Check out QOR IOS App available on iTunes AppStore: ")
                    : QStringLiteral("Check out QOR Android App available on Google Play Store: ")) +
               fieldText(share.appInfo, "linkStore") + kHashtag;
    }
    if (share.isNews)
        text = fieldText(share.newsShare, "name") + QLatin1Char(' ') + fieldText(share.newsShare, "link") + kHashtag;
    if (share.isModelType) {
        const QVariant& type = share.modelTypeShare;
        text = QStringLiteral("Check out the ") + fieldText(type, "parentName") + QLatin1Char(' ') +
               fieldText(type, "name") + QStringLiteral(" [PIC]") + fieldText(type, "fbImageUrl") + kHashtag;
    }
    if (share.isVideo)
        text = fieldText(share.videoShare, "videoUrl") + kHashtag;
    return text;
}

Twitter::Twitter(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_largeFontSize = Utils::incrementFontSize(5);
    const ClientSettings settings = clientSettings();
    m_twitter = new brenholt::twitter::Twitter(settings.consumerKey, settings.consumerSecret, this);
    m_twitter->setService(settings.service);
    using Client = brenholt::twitter::ITwitter;
    connect(m_twitter, &Client::oauthEvent, this,
            GuardedCallback<const TwitterOAuthEvent&>(this, [this](const TwitterOAuthEvent& e) { oauthEvent(e); }));
    connect(m_twitter, &Client::userEvent, this,
            GuardedCallback<const TwitterUserEvent&>(this, [this](const TwitterUserEvent& e) { userEvent(e); }));
    connect(m_twitter, &Client::statusEvent, this,
            GuardedCallback<const TwitterStatusEvent&>(this, [this](const TwitterStatusEvent& e) { statusEvent(e); }));
}

Twitter::~Twitter()
{
    // abort() emits finished, so the reply is disconnected first; otherwise pictureFinished would
    // run on a screen that is being destroyed.
    if (m_pictureReply) {
        m_pictureReply->disconnect(this);
        m_pictureReply->abort();
        m_pictureReply->deleteLater();
    }
}

// Counts UTF-16 units, not visible characters, and is not clamped: 3 units read "137 characters
// left", 150 read "-10 characters left". It has no signal of its own but follows
// statusTextChanged.
QString Twitter::maxcharText() const
{
    return QStringLiteral("%1 characters left").arg(kMaxChars - m_statusText.size());
}

void Twitter::layoutReady()
{
    AbstractView::layoutReady();
    // Enter in the PIN input moves the focus to the validate button; it does not send.
    if (auto* pin = childAs<velmora::components::VLTextInput>(QStringLiteral("pinTextInput"));
        pin && pin->ensureLayout() && pin->textField())
        pin->textField()->installEventFilter(this);
}

bool Twitter::eventFilter(QObject* watched, QEvent* event)
{
    auto* pin = childAs<velmora::components::VLTextInput>(QStringLiteral("pinTextInput"));
    if (pin && watched == pin->textField() && isEnter(event)) {
        if (auto* validate = child(QStringLiteral("validate")))
            validate->forceActiveFocus(Qt::TabFocusReason);
        // Consuming the key press keeps Enter from reaching the text field as well.
        return true;
    }
    return AbstractView::eventFilter(watched, event);
}

void Twitter::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // The share data must be in place before login(), because userInfo() builds the prefilled
    // status from it.
    m_share = ShareData::from(viewData());
    m_isShared = m_share.isShared;
    m_isNews = m_share.isNews;
    m_isModelType = m_share.isModelType;
    m_isVideo = m_share.isVideo;
    setMessageEnabled(false);
    login();
}

void Twitter::onDeactivated()
{
    AbstractView::onDeactivated();
    // Left while a request runs: its busy indicator goes. The answer still updates the screen's state, but shows
    // nothing over the screen that is on top now.
    hideBusy();
}

// ---- login

void Twitter::login()
{
    SecureStore::instance()->read(StoreName, TokenKey,
                                  SecureStore::Callback(this, [this](const SecureStore::Result& r) {
                                      // A read that reports an error counts as no token, so it
                                      // ends in the PIN flow and not in a failure popup.
                                      storedTokenRead(r.value, r.found && !r.hasError());
                                  }));
}

// A complete stored token shows the user as logged in at once, while the check still runs; the
// message stays disabled until userInfo() confirms the account. The busy indicator shown here is
// hidden by userEvent().
void Twitter::storedTokenRead(const QByteArray& stored, bool found)
{
    const TwitterToken token = found ? tokenFromStore(stored) : TwitterToken();
    if (token.isComplete()) {
        showBusy();
        m_accessToken = token;
        startCheck();
        setAuthenticated(true);
        return;
    }
    setAuthenticated(false);
    m_twitter->authenticate();
}

void Twitter::startCheck()
{
    // Set before the request, since userEvent() ignores an answer while this flag is false.
    m_checking = true;
    m_twitter->verifyAccessToken(m_accessToken);
}

void Twitter::storeToken(const TwitterToken& token)
{
    if (token.isComplete())
        SecureStore::instance()->write(StoreName, TokenKey, tokenForStore(token));
}

void Twitter::validate_clickHandler()
{
    if (auto* validate = child(QStringLiteral("validate")))
        validate->forceActiveFocus(Qt::MouseFocusReason);
    setPinPending(true);
    showBusy();
    const auto* pin = childAs<velmora::components::VLTextInput>(QStringLiteral("pinTextInput"));
    // Without the input element an empty PIN is sent, so the request still gets made and its
    // answer ends the pending state.
    m_twitter->obtainAccessToken(pin ? pin->text() : QString());
}

void Twitter::oauthEvent(const TwitterOAuthEvent& event)
{
    // Tested before the pending flag because authenticate() runs without a pending PIN and its
    // failure must still be shown.
    if (event.type() == TwitterOAuthEvent::CONSUMER_ERROR) {
        hideBusy();
        showFailure(UnreachableMessage);
        return;
    }
    if (!m_pinPending)
        return;
    // While a PIN is pending, an event without a complete token counts as a refusal, whatever its
    // type. The PIN flow is not restarted here; the user can type again.
    if (event.type() == TwitterOAuthEvent::PIN_ERROR || !event.token().isComplete()) {
        setPinPending(false);
        hideBusy();
        showFailure(PinRefusedMessage);
        return;
    }
    if (event.type() != TwitterOAuthEvent::ACCESS_TOKEN)
        return;
    storeToken(event.token());
    m_accessToken = event.token();
    setAuthenticated(true);
    setPinPending(false);
    hideBusy();
    // The new token takes the same check as a stored one, this time without the busy indicator.
    // Its answer loads the account and enables the message.
    startCheck();
}

// ---- credential check

void Twitter::userEvent(const TwitterUserEvent& event)
{
    if (!m_checking)
        return;
    // Cleared before the answer is handled, so a second event for the same check changes nothing.
    m_checking = false;
    if (event.type() == TwitterUserEvent::USER_INFO) {
        userInfo(event.value.toMap());
        return;
    }
    hideBusy();
    if (event.httpStatus() == kHttpUnauthorized) {
        tokenRejected();
        return;
    }
    // Any failure other than 401 says nothing about the token itself, so it is kept and the user
    // stays logged in.
    setAuthenticated(true);
    showFailure(UnreachableMessage);
}

void Twitter::userInfo(const QVariantMap& account)
{
    setAuthenticated(true);
    loadPicture(account.value(QStringLiteral("profile_image_url")).toString());
    // Without a shared item the current status text is left alone; with one, the prefilled text
    // replaces it.
    if (m_share.isShared || m_share.isNews || m_share.isModelType || m_share.isVideo)
        setStatusText(prefilledStatus(m_share, ApplicationManager::isIOS()));
    setCustomerName(QStringLiteral("@ ") + account.value(QStringLiteral("screen_name")).toString());
    hideBusy();
    setMessageEnabled(true);
}

// The service no longer accepts the token: it leaves the store and the PIN flow starts again.
void Twitter::tokenRejected()
{
    SecureStore::instance()->remove(StoreName, TokenKey);
    m_accessToken = {};
    setMessageEnabled(false);
    setAuthenticated(false);
    m_twitter->authenticate();
}

// ---- posting

void Twitter::statusMessage_changeHandler(const QString& text)
{
    setStatusText(text);
}

void Twitter::tweet_clickHandler()
{
    setStatusPending(true);
    showBusy();
    const auto* message = childAs<velmora::components::VLTextArea>(QStringLiteral("statusMessage"));
    // The text comes from the element itself; the tracked status text only stands in when the
    // layout has no such element.
    m_twitter->setStatus(m_accessToken, message ? message->text() : m_statusText);
}

void Twitter::statusEvent(const TwitterStatusEvent& event)
{
    // STATUS_SENDING is only progress: the request stays pending until a later event ends it.
    if (!m_statusPending || event.type() == TwitterStatusEvent::STATUS_SENDING)
        return;
    setStatusPending(false);
    hideBusy();
    if (event.type() == TwitterStatusEvent::STATUS_ERROR) {
        // A 401 restarts the PIN flow and still shows the failure popup, so the user learns that
        // the status was not posted.
        if (event.httpStatus() == kHttpUnauthorized)
            tokenRejected();
        showFailure(NotSentMessage);
        return;
    }
    // Emptied only after success; a failed status keeps its text for another try.
    setStatusText(QString());
    if (!isOnTop())
        return; // left meanwhile: nothing pops up over the screen on top
    ApplicationManager::ShowPopUp(this, GuardedCallback<bool>(this, [this](bool byItself) { tweetedClosed(byItself); }),
                                  TweetedMessage, false, false, {}, {}, kTweetedDuration);
}

// The screen is left only when the popup reports that it closed by itself; any other way of
// closing it keeps the user here.
void Twitter::tweetedClosed(bool byItself)
{
    if (byItself)
        popView();
}

// ---- log out

void Twitter::logout_clickHandler()
{
    SecureStore::instance()->remove(StoreName, TokenKey);
    m_accessToken = {};
    // Clearing the three flags makes userEvent(), statusEvent() and the PIN part of oauthEvent()
    // drop answers to requests made before the log-out.
    m_checking = false;
    setPinPending(false);
    setStatusPending(false);
    hideBusy();
    setMessageEnabled(false);
    setCustomerName(QString());
    setAuthenticated(false);
    m_twitter->authenticate();
}

// ---- picture

void Twitter::loadPicture(const QString& url)
{
    const QUrl accepted = runtime::services::UrlOpener::acceptedUrl(url, runtime::services::UrlOpener::webSchemes());
    if (!accepted.isValid())
        return;
    // One picture request runs at a time. The old reply is disconnected before abort(), whose
    // finished signal would otherwise deliver it as a result.
    if (m_pictureReply) {
        m_pictureReply->disconnect(this);
        m_pictureReply->abort();
        m_pictureReply->deleteLater();
    }
    QNetworkRequest request(accepted);
    request.setSslConfiguration(m_twitter->sslConfiguration());
    QNetworkReply* reply = m_pictures.get(request);
    m_pictureReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater() only takes effect back in the event loop, so pictureFinished() can still
        // read the reply.
        reply->deleteLater();
        pictureFinished(reply);
    });
}

void Twitter::pictureFinished(QNetworkReply* reply)
{
    if (m_pictureReply == reply)
        m_pictureReply = nullptr;
    const QImage loaded = reply->error() == QNetworkReply::NoError ? QImage::fromData(reply->readAll()) : QImage();
    auto* element = child(QStringLiteral("customerImage"));
    if (loaded.isNull() || !element)
        return; // the picture stays as it was
    QImage bitmap(loaded.size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(0, 0), loaded);
    // The painter must be finished before the bitmap is handed on, as it is still painting on that
    // image until then.
    painter.end();
    velmora::utils::CacheManager::instance().showPicture(element, bitmap);
}

// ---- state

void Twitter::setAuthenticated(bool authenticated)
{
    // Both members start as false, so the first call passes this test even with false and
    // announces the logged-out state. Comparing only m_authenticated would swallow it.
    if (m_authenticated == authenticated && m_unauthenticated == !authenticated)
        return;
    m_authenticated = authenticated;
    m_unauthenticated = !authenticated;
    emit authenticationChanged();
}

void Twitter::setPinPending(bool pending)
{
    if (m_pinPending == pending)
        return;
    m_pinPending = pending;
    // Shared with setStatusPending(): one signal serves both pending properties.
    emit pendingChanged();
}

void Twitter::setStatusPending(bool pending)
{
    if (m_statusPending == pending)
        return;
    m_statusPending = pending;
    emit pendingChanged();
}

void Twitter::setMessageEnabled(bool enabled)
{
    if (m_messageEnabled == enabled)
        return;
    m_messageEnabled = enabled;
    emit messageEnabledChanged();
}

void Twitter::setStatusText(const QString& text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

void Twitter::setCustomerName(const QString& name)
{
    if (m_customerName == name)
        return;
    m_customerName = name;
    emit customerNameChanged();
}

void Twitter::showBusy()
{
    // A covered screen must not put an indicator over the one on top. m_busy records that this
    // screen showed it, so hideBusy() never takes away an indicator that this screen did not ask
    // for.
    if (!isOnTop())
        return;
    m_busy = true;
    ApplicationManager::showBusyIndicator();
}

void Twitter::hideBusy()
{
    if (!m_busy)
        return;
    m_busy = false;
    ApplicationManager::hideBusyIndicator();
}

void Twitter::showFailure(const QString& message)
{
    if (!isOnTop())
        return;
    ApplicationManager::ShowPopUp(this, {}, message, false);
}

} // namespace qor::views
