#pragma once

// "MY ACCOUNT" of a logged-in customer: rows that open the customer's screens (edit profile, change password, my
// offers, the questionnaire), the push-notification switch and the log-out button. Home pushes it without data
// when a customer is logged in; otherwise the login gate pushes it on top of the login screen after the login.
//
//   pushView(ViewClass::named(QStringLiteral("Settings")));
//
// Every way out of it ends at the first screen, never at the login screen beneath it: its own back button (with
// a logged-in customer), the home button, the hardware back key (the application's back-key flag is set while
// it is active) and the log-out.
//
// The push row is enabled when the cache file "supportNotification" holds true; the switch starts on when
// "isUserHasAllowedPushNotification" holds "yes". A change of the switch registers or unregisters under the busy
// indicator and listens on the bus for "someEvent", whose flag is the resulting registration state. The push
// registration of this build answers synchronously or not at all: when no answer came during the call the busy
// indicator goes at once, and a later answer still sets the switch.

#include "framework/events/Event.h"
#include "framework/views/AbstractView.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class ToggleSwitch;
}

namespace qor::views {

class Settings : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool pushEnabled READ pushEnabled CONSTANT)
    Q_PROPERTY(QUrl backIconSource READ backIconSource CONSTANT)
    Q_PROPERTY(bool waitingForPush READ waitingForPush NOTIFY waitingForPushChanged)
public:
    static inline const QString Title = QStringLiteral("MY ACCOUNT");
    static inline const QString SupportNotificationFile = QStringLiteral("supportNotification");
    static inline const QString PushAnswerEvent = QStringLiteral("someEvent");

    // The objectNames of the four row arrows, in row order.
    static const QStringList& arrowNames();

    explicit Settings(QQuickItem* parent = nullptr);
    ~Settings() override;

    bool pushEnabled() const { return m_pushEnabled; }
    QUrl backIconSource() const;
    QString arrowPictureName() const { return m_arrowName; }
    QString backPictureName() const { return m_backName; }
    // A change of the switch is waiting for the registration's answer on the bus.
    bool waitingForPush() const { return m_waitingForPush; }
    velmora::components::ToggleSwitch* toggleSwitch() const;

    // ---- taps
    Q_INVOKABLE void editProfile_clickHandler();
    Q_INVOKABLE void changePassword_clickHandler();
    Q_INVOKABLE void myOffers_clickHandler();
    Q_INVOKABLE void questionnaire_clickHandler();
    // The user changed the switch.
    Q_INVOKABLE void toggleSwitch_changeHandler();
    // The push row's label: flips the switch, then as a change of the switch.
    Q_INVOKABLE void pushLabel_clickHandler();
    Q_INVOKABLE void logOut_clickHandler();
    Q_INVOKABLE void backImage_clickHandler();

signals:
    void waitingForPushChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Settings.ui.qml"); }
    void layoutReady() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(Settings)

    void pushRegistrationAnswered(const velmora::events::Event& event);
    void setWaitingForPush(bool waiting);
    static void setBackKeyFlag(bool set);

    bool m_pushEnabled = false;
    bool m_pushAllowed = false;
    bool m_waitingForPush = false;
    bool m_busyForPush = false;
    QString m_arrowName;
    QString m_backName;
};

} // namespace qor::views
