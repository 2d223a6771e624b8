#pragma once

// "CHANGE PASSWORD": the old password, the new one and its confirmation (all masked); `save` changes the password
// on the login service ("changePassword" on "userManagementService" with the customer's e-mail, the old and the
// new password). Pushed without data by the account screen.
//
//   pushView(ViewClass::named(QStringLiteral("ChangePassword")));
//
// A new password that differs from its confirmation is refused on the device. The server answers with a text:
// WrongPasswordAnswer writes WrongPasswordMessage into the inline label; any other text is a success
// (ChangedMessage, OK pops the screen); an answer that is not a text changed nothing that the app can tell and is
// reported as a failure in the label. A fault runs the common fault policy. Nothing on the device stores a password.

#include "app/model/DataModel.h"
#include "framework/views/AbstractView.h"

#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class VLTextInput;
}

namespace qor::views {

class EnterChain;

class ChangePassword : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    static inline const QString Title = QStringLiteral("CHANGE PASSWORD");
    static inline const QString MismatchMessage = QStringLiteral("New password does not match.");
    static inline const QString WrongPasswordAnswer = QStringLiteral("The current provided password is incorrect");
    static inline const QString WrongPasswordMessage = QStringLiteral("The current provided password is incorrect.");
    static inline const QString ChangedMessage = QStringLiteral("Your password has been changed.");
    static inline const QString NotChangedMessage =
        QStringLiteral("Your password could not be changed. Please try again later.");

    static const QStringList& enterChain();

    explicit ChangePassword(QQuickItem* parent = nullptr);
    ~ChangePassword() override;

    qor::model::CustomerPtr customer() const { return m_customer; }
    // The inline label's text; the label shows while it is not empty.
    QString message() const { return m_message; }
    QString inputText(const QString& objectName) const;
    velmora::components::VLTextInput* input(const QString& objectName) const;

    Q_INVOKABLE void save_clickHandler();

signals:
    void messageChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "ChangePassword.ui.qml"); }
    void layoutReady() override;

private:
    Q_DISABLE_COPY(ChangePassword)

    void changePasswordResult(const QVariant& result);
    void setMessage(const QString& message);

    qor::model::CustomerPtr m_customer;
    QString m_message;
    EnterChain* m_chain = nullptr;
};

} // namespace qor::views
