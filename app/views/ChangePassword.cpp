/*
 * Checks the new password against its confirmation, sends the change to the server and turns the
 * answer into an inline message or a closing pop-up. save_clickHandler() stops at a mismatch;
 * otherwise it raises the busy indicator and calls the service, whose result comes back to
 * changePasswordResult(). That lowers the indicator before it sorts the answer, and the screen is
 * popped only once the pop-up is confirmed. The customer is taken once, at construction, and
 * supplies the e-mail of each request.
 */
#include "app/views/ChangePassword.h"

#include "app/beans/CustomerDataBean.h"
#include "app/views/EnterChain.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using qor::model::DataModel;
using velmora::components::VLTextInput;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kUserService = QStringLiteral("userManagementService");
const QString kChangePassword = QStringLiteral("changePassword");

// An input's text as sent: an empty input is the empty text, never null.
QString fieldText(const QString& text)
{
    // A missing input makes inputText() return a null QString, which becomes a non-null empty one
    // here.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

const QStringList& ChangePassword::enterChain()
{
    static const QStringList chain = {QStringLiteral("oldPassword"), QStringLiteral("newPassword"),
                                      QStringLiteral("confirmPassword")};
    return chain;
}

ChangePassword::ChangePassword(QQuickItem* parent)
    : AbstractView(parent)
    , m_customer(DataModel::instance().customer())
{
    setTitle(Title);
}

ChangePassword::~ChangePassword() = default;

void ChangePassword::layoutReady()
{
    AbstractView::layoutReady();
    // A password is never shown in the clear, whatever the layout says.
    for (const QString& name : enterChain()) {
        if (auto* field = input(name))
            field->setDisplayAsPassword(true);
    }
    m_chain = new EnterChain(this, enterChain());
}

VLTextInput* ChangePassword::input(const QString& objectName) const
{
    return childAs<VLTextInput>(objectName);
}

QString ChangePassword::inputText(const QString& objectName) const
{
    const auto* field = input(objectName);
    return field ? field->text() : QString();
}

void ChangePassword::setMessage(const QString& message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void ChangePassword::save_clickHandler()
{
    if (auto* save = child(QStringLiteral("save")))
        save->forceActiveFocus(Qt::MouseFocusReason);
    const QString newPassword = fieldText(inputText(QStringLiteral("newPassword")));
    // This check returns before the busy indicator is shown, so a mismatch leaves nothing to hide.
    if (newPassword != fieldText(inputText(QStringLiteral("confirmPassword")))) {
        setMessage(MismatchMessage);
        return;
    }
    ApplicationManager::showBusyIndicator();
    // Without a customer the e-mail goes out as an AMF null, which keeps the three arguments in
    // their places.
    const QVariant email = m_customer ? QVariant(m_customer->email()) : runtime::amf::null();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kUserService, kChangePassword, {},
        ResultHandler(this, [this](const QVariant& result) { changePasswordResult(result); }),
        {email, fieldText(inputText(QStringLiteral("oldPassword"))), newPassword});
}

void ChangePassword::changePasswordResult(const QVariant& result)
{
    ApplicationManager::hideBusyIndicator();
    // Only a text tells what the server did; anything else (null, a number, a record) changed nothing we know of.
    if (result.metaType() != QMetaType::fromType<QString>()) {
        // The stored type decides, because toString() also converts numbers: an answer of 5 would
        // become "5" and pass for a success further down.
        setMessage(NotChangedMessage);
        return;
    }
    // The match is exact, on the answer without a full stop; the message shown adds one.
    if (result.toString() == WrongPasswordAnswer) {
        setMessage(WrongPasswordMessage);
        return;
    }
    setMessage({});
    ApplicationManager::ShowPopUp(
        this,
        [this](bool commit) {
            if (commit)
                popView();
        },
        ChangedMessage, false);
}

} // namespace qor::views
