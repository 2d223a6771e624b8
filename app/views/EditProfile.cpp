/*
 * Runs the account form from the customer record to the server and back. The constructor takes the
 * logged-in customer, customerFields() hands its values to the layout, and save_clickHandler()
 * reads the inputs into a fresh record and sends it. The answer goes to editCustomerResult(),
 * which updates the shared DataModel, then perhaps the stored login, and then opens the message
 * whose confirmation leaves the screen. The customer held by the form isn't touched by an edit, so
 * a failed save leaves it unchanged.
 */
#include "app/views/EditProfile.h"

#include "app/beans/CustomerDataBean.h"
#include "app/views/EnterChain.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/model/ServicesModel.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using qor::beans::CustomerDataBean;
using qor::model::DataModel;
using velmora::components::VLTextInput;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kQorService = QStringLiteral("qorService");
const QString kEditCustomer = QStringLiteral("editCustomer");

// An input's text as a record field: never the null text.
QString fieldText(const QString& text)
{
    // A null QString and an empty one compare equal in Qt but are distinct states; this turns the
    // first into the second, so that a blank input is sent as an empty text.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// These are object names of inputs in the layout, in focus order, not record field names. The
// e-mail input isn't a stop on this chain.
const QStringList& EditProfile::enterChain()
{
    static const QStringList chain = {
        QStringLiteral("givenName"), QStringLiteral("familyName"), QStringLiteral("address"),
        QStringLiteral("homePhone"), QStringLiteral("cellPhone"),  QStringLiteral("workPhone"),
        QStringLiteral("workExt"),
    };
    return chain;
}

EditProfile::EditProfile(QQuickItem* parent)
    : AbstractView(parent)
    , m_customer(DataModel::instance().customer())
{
    setTitle(Title);
}

EditProfile::~EditProfile() = default;

QVariantMap EditProfile::customerFields() const
{
    // Calls the given getter on the customer, or gives an empty text without one, so that each key
    // below is present in either case.
    const auto text = [this](QString (CustomerDataBean::*getter)() const) {
        return m_customer ? fieldText((m_customer.data()->*getter)()) : QStringLiteral("");
    };
    // Some keys differ from the input names that editedRecord() reads: phone is edited in
    // homePhone, workPhoneExt in workExt and email in emailEdit. A new field has to be added in
    // both places.
    return {
        {QStringLiteral("givenName"), text(&CustomerDataBean::givenName)},
        {QStringLiteral("familyName"), text(&CustomerDataBean::familyName)},
        {QStringLiteral("address"), text(&CustomerDataBean::address)},
        {QStringLiteral("phone"), text(&CustomerDataBean::phone)},
        {QStringLiteral("cellPhone"), text(&CustomerDataBean::cellPhone)},
        {QStringLiteral("workPhone"), text(&CustomerDataBean::workPhone)},
        {QStringLiteral("workPhoneExt"), text(&CustomerDataBean::workPhoneExt)},
        {QStringLiteral("email"), text(&CustomerDataBean::email)},
    };
}

void EditProfile::layoutReady()
{
    AbstractView::layoutReady();
    // Made only after the base class has handled the layout, since the chain works on inputs that
    // the layout creates.
    m_chain = new EnterChain(this, enterChain());
}

VLTextInput* EditProfile::input(const QString& objectName) const
{
    return childAs<VLTextInput>(objectName);
}

// An unknown input name gives a null text, not a failure; editedRecord() passes it through
// fieldText(), so the record gets an empty text.
QString EditProfile::inputText(const QString& objectName) const
{
    const auto* field = input(objectName);
    return field ? field->text() : QString();
}

QSharedPointer<CustomerDataBean> EditProfile::editedRecord() const
{
    // A new record is filled instead of m_customer, because that one is shared with DataModel and
    // would show unsaved edits to other screens. The id isn't set here; save_clickHandler() sends
    // it as a separate argument.
    auto record = QSharedPointer<CustomerDataBean>::create();
    record->setGivenName(fieldText(inputText(QStringLiteral("givenName"))));
    record->setFamilyName(fieldText(inputText(QStringLiteral("familyName"))));
    record->setPhone(fieldText(inputText(QStringLiteral("homePhone"))));
    record->setEmail(fieldText(inputText(QStringLiteral("emailEdit"))));
    record->setCellPhone(fieldText(inputText(QStringLiteral("cellPhone"))));
    record->setWorkPhone(fieldText(inputText(QStringLiteral("workPhone"))));
    record->setWorkPhoneExt(fieldText(inputText(QStringLiteral("workExt"))));
    record->setAddress(fieldText(inputText(QStringLiteral("address"))));
    return record;
}

void EditProfile::save_clickHandler()
{
    // Takes the focus away from the input being edited before the texts are read below.
    if (auto* save = child(QStringLiteral("save")))
        save->forceActiveFocus(Qt::MouseFocusReason);
    ApplicationManager::showBusyIndicator();
    // Without a customer the id is sent as an AMF null, so the argument list keeps its two
    // entries.
    const QVariant id = m_customer ? QVariant(m_customer->id()) : runtime::amf::null();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kQorService, kEditCustomer, {},
        ResultHandler(this, [this](const QVariant& result) { editCustomerResult(result); }),
        {id, runtime::amf::wrap(runtime::amf::ObjectPtr(editedRecord()))});
}

void EditProfile::editCustomerResult(const QVariant& result)
{
    // Hidden before the result is examined, so that a null answer doesn't leave the indicator
    // running.
    ApplicationManager::hideBusyIndicator();
    const auto saved = runtime::amf::recordOf<CustomerDataBean>(result);
    if (!saved)
        return; // null: the customer stays as it was
    DataModel::instance().setCustomer(saved);
    // A customer remembered on this device is remembered with the saved details.
    auto& storage = DataManager::instance();
    const QVariant remembered = storage.readData(DataStorage::fileCache(), DataModel::CustomerFile);
    const auto rememberedCustomer = runtime::amf::recordOf<CustomerDataBean>(remembered);
    // The ids must match: if the file holds customer 12 and this form edited customer 15, the file
    // stays as it is. m_customer is still the record taken when the screen was made, not the saved
    // one.
    if (rememberedCustomer && m_customer && rememberedCustomer->id() == m_customer->id())
        storage.writeData(DataStorage::fileCache(), DataModel::CustomerFile,
                          runtime::amf::wrap(runtime::amf::ObjectPtr(saved)));
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { savedPopUpClose(commit); }, SavedMessage, false);
}

void EditProfile::savedPopUpClose(bool commit)
{
    if (commit)
        popView();
}

} // namespace qor::views
