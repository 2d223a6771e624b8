/*
 * Shows details of the app and turns taps into mail, text-message and store links or into pushed
 * share screens. On creation it picks this platform's store record from the view data, and the
 * share and rating handlers read that one record and do nothing while it is null. The static
 * helpers build links and texts from their arguments or the build settings, so they work without a
 * screen. The share menu holds no logic of its own and calls back into the handlers here.
 */
#include "app/views/Information.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/EmailData.h"
#include "app/views/InformationShareMenu.h"
#include "app/views/ShareData.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/ViewClass.h"

#include <BuildSettings.h>

#include <QUrl>

namespace qor::views {

namespace {

using runtime::services::UrlOpener;
using runtime::ui::ViewClass;
using runtime::ui::ViewTransition;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kPortrait = QStringLiteral("portrait");

} // namespace

Information::Information(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    setActionBarVisible(false);
    // The sizes are fixed here, once, because their properties are declared CONSTANT and have no
    // change signal; the same holds for the spacing and width below.
    m_labelFontSize = Utils::incrementFontSize(5);
    m_feedBackFontSize = Utils::incrementFontSize(2);
    m_buttonFontSize = Utils::incrementFontSize(4);
    // Dense screens replace the header's defaults of 24 and 320.
    if (ApplicationManager::isDenseScreen()) {
        m_rowSpacing = 75;
        m_buttonWidth = 500;
    }
}

Information::~Information() = default;

// Addresses "a" and "b" with the subject "News & more" and no copy address give
// "mailto:a,b?subject=News%20%26%20more".
QString Information::feedbackLink(const QStringList& addresses, const QString& subject, const QString& copyAddress)
{
    // A blank or an "&" in the subject would make no valid link (or end the subject): the subject is
    // percent-encoded; the addresses go in as they are.
    QString link = QStringLiteral("mailto:") + addresses.join(QLatin1Char(',')) + QStringLiteral("?subject=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!copyAddress.isEmpty())
        link += QStringLiteral("&cc=") + copyAddress;
    return link;
}

// Blank entries are dropped, so a setting of "a, ,b" yields the two addresses "a" and "b". A copy
// address of blanks is trimmed to nothing and leaves out the cc part.
QString Information::feedbackLink()
{
    QStringList addresses;
    for (const QString& address : QString::fromUtf8(buildsettings::feedbackTo).split(QLatin1Char(','))) {
        if (!address.trimmed().isEmpty())
            addresses.append(address.trimmed());
    }
    return feedbackLink(addresses, QString::fromUtf8(buildsettings::feedbackSubject),
                        QString::fromUtf8(buildsettings::feedbackCc).trimmed());
}

QString Information::smsLink(const QString& storeLink)
{
    // The body is one query value: a store link with "&" or "#" in it must not end it.
    return QStringLiteral("sms:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(storeLink + SmsClosing));
}

QString Information::emailContent(const QString& storeLink, bool ios)
{
    // Only the link is escaped here, since it is data placed into HTML; the fixed greeting carries
    // line-break tags that have to stay markup.
    return QStringLiteral("Dear Friend,<br><br>") + (ios ? IosLine : AndroidLine) + EmailData::escaped(storeLink) +
           QStringLiteral("<br>") + EmailData::footer();
}

// The position in the list decides the platform. A list with one item therefore gives a record off
// iOS but null on iOS, where index 1 is past the end. An item that is not an object also counts as
// no record, which is what hasStoreRecord tests.
QVariant Information::storeRecordIn(const QVariant& records, bool ios)
{
    const auto list = runtime::amf::listOf(records);
    const int index = ios ? 1 : 0;
    if (!list || index >= list->size())
        return {};
    const QVariant record = list->at(index);
    return runtime::amf::objectOf(record) ? record : QVariant();
}

QString Information::storeLink() const
{
    return beans::textOf(runtime::amf::field(m_storeRecord, QStringLiteral("linkStore")));
}

QString Information::versionText() const
{
    return QStringLiteral("Version ") + QString::fromUtf8(buildsettings::appVersion);
}

void Information::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // The record is stored before the signal, so bindings that read hasStoreRecord again see the
    // new state.
    m_storeRecord = storeRecordIn(viewData(), ApplicationManager::isIOS());
    emit storeRecordChanged();
}

void Information::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Information::updatePolish()
{
    // The device class is asked again on each pass, and the signal is sent only when the picture
    // differs.
    AbstractView::updatePolish();
    const QUrl source = model::AssetsModel::banner(ApplicationManager::tablet()).url();
    if (m_qorImageSource == source)
        return;
    m_qorImageSource = source;
    emit qorImageSourceChanged();
}

void Information::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // Off tablets the base class is told "portrait" whatever the new state is, so turning a phone
    // does not switch the layout.
    AbstractView::stateChanged(oldState, ApplicationManager::isTablet() ? newState : kPortrait, recursive);
}

// ---- taps

void Information::feedBack_clickHandler()
{
    UrlOpener::instance()->open(feedbackLink(), {}, {QStringLiteral("mailto")});
}

void Information::share_clickHandler()
{
    // The menu is thus first made when a record is held. That matters because its entriesEnabled
    // property is CONSTANT and sends no signal if the answer changes.
    if (!hasStoreRecord())
        return;
    // One menu is made on the first tap and used again; the QPointer turns null if it is
    // destroyed, and the next tap makes a new one.
    if (!m_shareMenu)
        m_shareMenu = new InformationShareMenu(this);
    ApplicationManager::showMenu(m_shareMenu);
}

void Information::rateTheApp_clickHandler()
{
    if (hasStoreRecord())
        UrlOpener::instance()->open(storeLink(), QStringLiteral("_blank"), UrlOpener::webSchemes());
}

void Information::graphic_clickHandler()
{
    popView(ViewTransition::slide(ViewTransition::Direction::Right, ViewTransition::Mode::Uncover, SlideDuration));
}

QVariant Information::shareData() const
{
    // Facebook and Twitter get the whole store record, not just its link.
    ShareData share;
    share.isShared = true;
    share.appInfo = m_storeRecord;
    return share.toVariant();
}

void Information::email_clickHandler()
{
    // The same iOS test chose the store record, so the store named in the text matches the link.
    if (hasStoreRecord())
        pushView(ViewClass::named(QStringLiteral("EmailView")),
                 EmailData{ShareSubject, emailContent(storeLink(), ApplicationManager::isIOS())}.toVariant());
}

void Information::sms_clickHandler()
{
    // The menu stays open.
    if (hasStoreRecord())
        UrlOpener::instance()->open(smsLink(storeLink()), {}, {QStringLiteral("sms")});
}

void Information::facebook_clickHandler()
{
    if (hasStoreRecord())
        pushView(ViewClass::named(QStringLiteral("Facebook")), shareData());
}

void Information::twitter_clickHandler()
{
    if (hasStoreRecord())
        pushView(ViewClass::named(QStringLiteral("Twitter")), shareData());
}

} // namespace qor::views
