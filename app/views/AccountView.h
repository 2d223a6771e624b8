#pragma once

// "MY ACCOUNT" for a user without a logged-in customer: a login form (e-mail, password, remember me, forgot
// password) and a registration form on one scrolling page. It is also the app's login gate: a screen that needs a
// customer and finds none pushes it with a data value that says how to go on after the login.
//
//   pushView(ViewClass::named("AccountView"), QVariant::fromValue(ViewClass::named("Settings")));
//       // after the login Settings is pushed on top of the account screen
//   pushView(ViewClass::named("AccountView"), QStringLiteral("loginFinishEvent"));
//   Broadcaster::addBroadcastListener(QStringLiteral("loginFinishEvent"), this, &BuildMyCar::loginFinished);
//       // after the login the account screen pops itself and broadcasts the event once (flag false)
//   pushView(ViewClass::named("AccountView"));
//       // after the login the screen simply stays
//
// The login is two requests in sequence, under the busy indicator: the login channel of "userManagementService"
// (ServicesModel::login) and then the customer lookup by the login name (DataModel::logIn). A login that ends
// without a customer leaves the channel logged out, so that the next attempt reaches the server again. Every
// answer is bound to the screen: one that arrives after the screen has left the navigator changes nothing.

#include "app/model/DataModel.h"
#include "framework/views/AbstractView.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class VLTextInput;
}

namespace qor::views {

class AccountView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(int formSpacing READ formSpacing CONSTANT)
    Q_PROPERTY(int formPadding READ formPadding CONSTANT)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth NOTIFY buttonWidthChanged)

    Q_PROPERTY(bool remember READ remember NOTIFY rememberChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int headingFontSize READ headingFontSize CONSTANT)
    Q_PROPERTY(int messageFontSize READ messageFontSize CONSTANT)

public:
    static inline const QString Title = QStringLiteral("MY ACCOUNT");
    static inline const QString WrongLoginMessage =
        QStringLiteral("Sorry, the e-mail address or password you entered is incorrect please sign up below.");
    static inline const QString NoCustomerMessage = QStringLiteral("This e-mail does not exist.");
    static inline const QString EnterEmailMessage =
        QStringLiteral("Please enter your e-mail then click on Forgot Password.");
    static inline const QString ResetQuestion = QStringLiteral("Are you sure you want to reset your password?");
    static inline const QString InvalidUserAnswer = QStringLiteral("Invalid username");
    static inline const QString InvalidEmailMessage = QStringLiteral("Invalid e-mail.");
    static inline const QString ResetSentMessage = QStringLiteral("An e-mail will be sent with your new password.");
    static inline const QString PhoneLengthMessage = QStringLiteral("Please enter 8 digits number.");
    static inline const QString RegisteredMessage =
        QStringLiteral("You will receive an email with your password. Please sign in using this password");
    static inline const QString EmailTakenMessage = QStringLiteral("This e-mail address already exist.");

    // The registration inputs in the order of the form; Enter in one moves the focus to the next.
    static const QStringList& registrationChain();
    // The phone test: a phone of 2 to 7 text units is refused; empty, one character and 8 or more pass.
    static bool isPhoneRefused(const QString& phone);

    explicit AccountView(QQuickItem* parent = nullptr);
    ~AccountView() override;

    bool remember() const { return m_remember; }
    // The text of the inline message label `label`.
    QString message() const { return m_message; }
    // The font sizes of `labelForgotPassword` and `accountRegister` (base + 3) and of `label` (base + 2), fixed
    // when the screen is made.
    int headingFontSize() const { return m_headingFontSize; }
    int messageFontSize() const { return m_messageFontSize; }
    // Fixed when the screen is made: 400 dpi or more.
    bool dense() const { return m_dense; }

    // The text of one of the screen's inputs (empty when it has none of that name).
    QString inputText(const QString& objectName) const;
    velmora::components::VLTextInput* input(const QString& objectName) const;

    // The geometry of the form `vLayout`: its gap and margin, and the width of `loginButton` and `saveButton`
    // (500 on a dense screen, else the inputs' width up to 300).
    int formSpacing() const;
    int formPadding() const;
    qreal buttonWidth() const;

    // ---- taps
    Q_INVOKABLE void loginButton_clickHandler();
    Q_INVOKABLE void labelForgotPassword_clickHandler();
    Q_INVOKABLE void checkBox_clickHandler();
    Q_INVOKABLE void saveButton_clickHandler();

signals:
    void rememberChanged();
    void messageChanged();
    void buttonWidthChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "AccountView.ui.qml"); }
    void layoutReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(AccountView)

    // ---- answers
    void loginResult(const QVariant& result);
    void getAppUserResult(const qor::model::CustomerPtr& customer);
    void resetPopUpClose(bool commit);
    void resetMobileAppPasswordResult(const QVariant& result);
    void addCustomerResult(const QVariant& result);

    // Where the login gate goes on after a login with a customer.
    void continueAfterLogin();
    // The channel is logged in but the login ended without a customer: log it out again.
    static void logOutChannel();
    QSharedPointer<qor::beans::CustomerDataBean> registrationRecord() const;
    void setMessage(const QString& message);
    void takeFocus(const QString& objectName);
    // Enter in a registration input: its own handling, then the focus goes to the next input of the chain.
    bool chainEnter(velmora::components::VLTextInput* from);

    bool m_remember = false;
    QString m_message;
    int m_headingFontSize = 0;
    int m_messageFontSize = 0;
    bool m_dense = false;
};

} // namespace qor::views
