/*
 * Shows one news record, passes it on to the e-mail, Facebook and Twitter screens, and saves its
 * picture after a long press. The record is the screen's view data: each share reads it again,
 * while the title and description are taken from it on creation. The layout step makes the
 * LazyImage and activation loads it. A press starts the hold timer, which release, deactivation or
 * timeout stops, and m_held tells the click handler whether the press became a hold.
 */
#include "app/views/NewsDetails.h"

#include "app/Component/SavingPicture.h"
#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/EmailData.h"
#include "app/views/News.h"
#include "app/views/NewsShareMenu.h"
#include "app/views/ShareData.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <QDateTime>

namespace qor::views {

namespace {

using model::AssetsModel;
using runtime::ui::ViewClass;
using velmora::components::LazyImage;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kPortrait = QStringLiteral("portrait");

QString textField(const QVariant& record, const QString& name)
{
    return beans::textOf(runtime::amf::field(record, name));
}

} // namespace

NewsDetails::NewsDetails(QQuickItem* parent)
    : AbstractView(parent)
{
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
    m_shareIconName = AssetsModel::variantName(QStringLiteral("share"), AssetsModel::VariantRule::ActionBarIcon);
    if (ApplicationManager::isAndroid() && ApplicationManager::isDenseScreen())
        m_contentSpacing = 30;
    m_textFontSize = Utils::incrementFontSize(3);
    // Single shot, so one press asks at most once.
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &NewsDetails::holdTimer_timerHandler);
}

NewsDetails::~NewsDetails() = default;

QUrl NewsDetails::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl NewsDetails::shareIconSource() const
{
    return AssetsModel::picture(m_shareIconName).url();
}

QVariant NewsDetails::emailData(const QVariant& news)
{
    // Only the record's own texts are escaped; the surrounding markup and the footer go in as they
    // are. The subject is plain text and stays unescaped.
    const QString content = QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>") +
                            EmailData::escaped(textField(news, QStringLiteral("description"))) +
                            QStringLiteral("Please visit our website for more details: ") +
                            EmailData::escaped(textField(news, QStringLiteral("link"))) + EmailData::footer() +
                            QStringLiteral("</body></html>");
    return EmailData{SubjectPrefix + textField(news, QStringLiteral("name")), content}.toVariant();
}

QVariant NewsDetails::shareData(const QVariant& news)
{
    ShareData share;
    share.isNews = true;
    share.newsShare = news;
    return share.toVariant();
}

void NewsDetails::layoutReady()
{
    AbstractView::layoutReady();
    QList<QQuickItem*> buttons;
    for (const auto* name : {"additionalIcon", "homeImage"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
    // Without a holder in the layout m_image stays null, which is why the handlers below check it
    // before use.
    if (QQuickItem* holder = child(QStringLiteral("imageHolder"))) {
        m_image = new LazyImage(holder);
        m_image->setObjectName(QStringLiteral("lazyImageClass"));
    }
}

void NewsDetails::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const QVariant item = viewData();
    const QVariant date = runtime::amf::field(item, QStringLiteral("date"));
    // Only a real QDateTime is shown, converted to local time first, so the day can differ from
    // the stored one near midnight. Any other value gives an empty date text.
    const QString dateText = date.metaType() == QMetaType::fromType<QDateTime>()
                                 ? date.toDateTime().toLocalTime().toString(DateFormatter)
                                 : QString();
    setTitle(textField(item, QStringLiteral("name")) + QLatin1Char(' ') + dateText);
    m_description = textField(item, QStringLiteral("description"));
    emit dataChanged();
}

void NewsDetails::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    // Sharing the news list's cache group means that clearing the group there also covers this
    // picture.
    if (m_image)
        m_image->loadImage(textField(viewData(), QStringLiteral("picture")), News::PictureGroup, News::PictureFolder);
}

void NewsDetails::onDeactivated()
{
    AbstractView::onDeactivated();
    // Without this, a press still down when the screen is deactivated would raise the save
    // question over the next screen.
    m_holdTimer.stop();
}

void NewsDetails::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // On phones the requested state is replaced before the base class sees it; the old state is
    // passed on unchanged.
    AbstractView::stateChanged(oldState, ApplicationManager::isTablet() ? newState : kPortrait, recursive);
}

// ---- action bar and share menu

void NewsDetails::homeImage_clickHandler()
{
    popToFirstView();
}

void NewsDetails::additionalIcon_clickHandler()
{
    // Made at the first tap and reused afterwards. If the menu has been destroyed, the QPointer is
    // null and a new one is made.
    if (!m_shareMenu)
        m_shareMenu = new NewsShareMenu(this);
    ApplicationManager::showMenu(m_shareMenu);
}

void NewsDetails::email_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("EmailView")), emailData(viewData()));
}

void NewsDetails::facebook_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("Facebook")), shareData(viewData()));
}

void NewsDetails::twitter_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("Twitter")), shareData(viewData()));
}

// ---- saving the picture

void NewsDetails::lazyImageClass_mouseDownHandler()
{
    // Reset at the press and not at the release, because the click handler still needs the value
    // after the finger is up.
    m_held = false;
    m_holdTimer.start(HoldDuration);
}

void NewsDetails::lazyImageClass_mouseUpHandler()
{
    // A release after 400 ms stops the timer and m_held stays false, so the click counts as a tap.
    // After 1200 ms the timer has already fired at 1000 ms and the question has been asked.
    m_holdTimer.stop();
}

void NewsDetails::lazyImageClass_clickHandler()
{
    // A tap that was no hold retries a picture that failed to load.
    if (!m_held && m_image && m_image->isFailed())
        m_image->retry_clickHandler();
}

void NewsDetails::holdTimer_timerHandler()
{
    m_holdTimer.stop();
    // Set before the question appears, so a click that ends this press does not also retry a
    // failed picture.
    m_held = true;
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { savePicture(commit); }, SaveQuestion, true);
}

void NewsDetails::savePicture(bool commit)
{
    // A declined question, or a picture without a bitmap, ends here without a message. The bitmap
    // is looked up when the answer comes, not when the hold began.
    if (commit && m_image && m_image->bitmapImage())
        new Component::SavingPicture(m_image->bitmapImage(), this);
}

} // namespace qor::views
