/*
 * Runs the account screen: rows push other views by name, and the push switch and the log-out act
 * on shared state in the file cache and in DataModel. The constructor reads the two cached push
 * settings, and layoutReady applies them once the switch exists. A change of the switch goes
 * through toggleSwitch_changeHandler, and its answer comes back through pushRegistrationAnswered,
 * either during the call or later. Two flags track this: m_waitingForPush for the outstanding
 * answer and m_busyForPush for the busy indicator this screen put up.
 */
#include "app/views/Settings.h"

#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/pushNotification/AndroidPushNotification.h"
#include "app/pushNotification/IosPushNotification.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/ViewClass.h"

#include <QPointer>

#include <utility>

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using runtime::ui::ViewClass;
using velmora::components::ToggleSwitch;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::events::Broadcaster;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

QVariant readCache(const QString& name)
{
    return DataManager::instance().readData(DataStorage::fileCache(), name);
}

// Overwrites the cached entry with the AMF null value, which the typed checks in the constructor
// read as "not set".
void writeNull(const QString& name)
{
    DataManager::instance().writeData(DataStorage::fileCache(), name, runtime::amf::null());
}

} // namespace

const QStringList& Settings::arrowNames()
{
    static const QStringList names = {QStringLiteral("arrowEditProfile"), QStringLiteral("arrowChangePassword"),
                                      QStringLiteral("arrowMyOffers"), QStringLiteral("arrowQuestionnaire")};
    return names;
}

Settings::Settings(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    // The picture names are settled once here, by different variant rules: the back button varies
    // on small Android screens only, the arrow on small screens in general.
    m_backName = AssetsModel::variantName(QStringLiteral("backbutton"), AssetsModel::VariantRule::SmallAndroidOnly);
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::SmallOnly);
    const QVariant support = readCache(SupportNotificationFile);
    // The stored type must match as well as the value. A cached string "true" leaves the row
    // disabled, although toBool() alone would accept it; likewise consent counts only as the exact
    // string "yes".
    m_pushEnabled = support.metaType() == QMetaType::fromType<bool>() && support.toBool();
    const QVariant consent = readCache(DataModel::PushConsentFile);
    m_pushAllowed = consent.metaType() == QMetaType::fromType<QString>() && consent.toString() == QLatin1String("yes");
}

Settings::~Settings() = default;

QUrl Settings::backIconSource() const
{
    return AssetsModel::picture(m_backName).url();
}

// Looked up by object name on each call. The callers check for null, as the switch comes from the
// layout and not from this class.
ToggleSwitch* Settings::toggleSwitch() const
{
    return childAs<ToggleSwitch>(QStringLiteral("toggleSwitch"));
}

void Settings::layoutReady()
{
    AbstractView::layoutReady();
    for (const QString& name : arrowNames())
        CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_arrowName), child(name),
                                                    CacheManager::GlobalGroup);
    if (auto* back = child(QStringLiteral("backImage")))
        setNavigationContent({back});
    if (auto* toggle = toggleSwitch()) {
        // The switch gets its starting position before the change signal is connected, so setting
        // it up cannot start a registration.
        toggle->refresh(m_pushAllowed);
        connect(toggle, &ToggleSwitch::change, this, &Settings::toggleSwitch_changeHandler);
    }
}

// The flag belongs to the application, not to this view, so it is set on activation and has to be
// cleared again on deactivation; otherwise it would stay set for the next screen.
void Settings::onActivated()
{
    AbstractView::onActivated();
    setBackKeyFlag(true);
}

void Settings::onDeactivated()
{
    AbstractView::onDeactivated();
    setBackKeyFlag(false);
}

void Settings::setBackKeyFlag(bool set)
{
    if (auto* application = ApplicationManager::application())
        application->setBackKeyPressed(set);
}

// ---- rows

void Settings::editProfile_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("EditProfile")));
}

void Settings::changePassword_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("ChangePassword")));
}

void Settings::myOffers_clickHandler()
{
    pushView(ViewClass::named(QStringLiteral("OffersView")));
}

void Settings::questionnaire_clickHandler()
{
    // The only row that passes data along: the model's current question, wrapped as a variant.
    pushView(ViewClass::named(QStringLiteral("Questionnaire")), runtime::amf::wrap(DataModel::instance().question()));
}

// ---- push notifications

void Settings::pushLabel_clickHandler()
{
    // A tap on the label must obey the same condition as the row, so nothing flips while push is
    // not enabled.
    auto* toggle = toggleSwitch();
    if (!toggle || !m_pushEnabled)
        return;
    toggle->setSelected(!toggle->isSelected());
    toggleSwitch_changeHandler();
}

void Settings::toggleSwitch_changeHandler()
{
    auto* toggle = toggleSwitch();
    if (!toggle)
        return;
    // The indicator, both flags and the listener are in place before the model is called, because
    // the answer may arrive inside that call. If it does, pushRegistrationAnswered has already
    // cleared both flags by the time the check at the end runs.
    ApplicationManager::showBusyIndicator();
    m_busyForPush = true;
    setWaitingForPush(true);
    Broadcaster::addBroadcastListener(PushAnswerEvent, this, &Settings::pushRegistrationAnswered);
    auto& model = DataModel::instance();
    if (toggle->isSelected()) {
        // Switching on starts from nothing: the cached registration id and consent and the model's
        // two push objects are cleared before registering anew. Switching off leaves them to the
        // model.
        writeNull(DataModel::RegistrationIdFile);
        writeNull(DataModel::PushConsentFile);
        model.setAndroidNotification(nullptr);
        model.setIosPush(nullptr);
        model.registerForPushNotification();
    } else {
        model.unregisterForPushNotification();
    }
    // Nothing in this build answers on the bus: without an answer during the call the wait ends here, so that the
    // busy indicator never stays up. The listener stays for an answer that comes later.
    if (m_waitingForPush && std::exchange(m_busyForPush, false))
        ApplicationManager::hideBusyIndicator();
}

void Settings::pushRegistrationAnswered(const velmora::events::Event& event)
{
    Q_UNUSED(event);
    // One answer ends the wait, so the listener goes first; the next change of the switch adds it
    // again.
    Broadcaster::removeBroadcastListener(PushAnswerEvent, this, &Settings::pushRegistrationAnswered);
    setWaitingForPush(false);
    if (std::exchange(m_busyForPush, false)) // a late answer leaves a busy indicator of somebody else alone
        ApplicationManager::hideBusyIndicator();
    // The switch ends up showing the actual registration state, not what the user tapped: if
    // registering failed, a switch turned on goes back to off.
    if (auto* toggle = toggleSwitch())
        toggle->refresh(Broadcaster::instance().registered());
}

void Settings::setWaitingForPush(bool waiting)
{
    // Returning early on an equal value keeps the signal to real changes, for instance when the
    // switch is changed again while an answer is still outstanding.
    if (m_waitingForPush == waiting)
        return;
    m_waitingForPush = waiting;
    emit waitingForPushChanged();
}

// ---- leaving

void Settings::logOut_clickHandler()
{
    // The cached customer is dropped before the service is called, so it is gone even if no reply
    // comes. The customer in the model is cleared only in the callback.
    DataManager::instance().writeData(DataStorage::fileCache(), DataModel::CustomerFile, runtime::amf::null());
    // The reply can arrive after this view was destroyed. The QPointer then skips the navigation,
    // while the model's customer is still cleared.
    QPointer<Settings> self(this);
    velmora::model::ServicesModel::instance().logout([self] {
        DataModel::instance().setCustomer({});
        if (self)
            self->popToFirstView();
    });
}

void Settings::backImage_clickHandler()
{
    // Without a customer in the model a tap does nothing.
    if (DataModel::instance().customer())
        popToFirstView();
}

} // namespace qor::views
