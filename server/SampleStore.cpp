/*
 * Holds the sample server's data in memory, namely accounts, offers and an outbox of mails, and
 * carries out the operations that the broker calls on it. registerOperations() binds each
 * operation name to a handler that reads its arguments by position and returns a ServiceAnswer.
 * The catalogue exists only after seed(), and handlers that use it rely on that. Customers and
 * offers are copied with copyOf() on their way in and out, so a record in an answer is never the
 * stored one. Accounts keep a salt and a hash, and a generated password leaves the store only in a
 * mail.
 */
#include "server/SampleStore.h"

#include "app/beans/AccessoryBean.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/BeanValues.h"
#include "app/beans/ChargeBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/ProductBean.h"
#include "app/beans/ServiceNames.h"
#include "server/OfferPage.h"
#include "server/WireValues.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace qor::server {

namespace amf = runtime::amf;
using beans::CustomerDataBean;
using beans::OfferBean;
using runtime::collections::ObservableList;

namespace {

// Both texts are sent as ordinary results, not as faults, so a client can tell the failure only by
// the text.
const QString kInvalidUser = QStringLiteral("Invalid username");
const QString kWrongPassword = QStringLiteral("The current provided password is incorrect");

QString textArgument(const ServiceCall& call, int index)
{
    return beans::textOf(call.argument(index));
}

int intArgument(const ServiceCall& call, int index)
{
    return beans::toInteger(call.argument(index));
}

// Takes hundredths, so 1234550 becomes "$12,345.50". The fixed locale keeps the separators the
// same on every machine, and dividing by 100.0 keeps the cents.
QString price(int hundredths)
{
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("$") + locale.toString(hundredths / 100.0, 'f', 2);
}

// Builds a separate list from the same items, so adding to or removing from one offer's list
// leaves its copy alone. A null list stays null.
amf::ListPtr copyList(const amf::ListPtr& list)
{
    return list ? ObservableList::create(list->source()) : amf::ListPtr();
}

// A null list contains nothing. Items go through toInteger() because they arrive as variants and
// need not hold an int.
bool containsId(const amf::ListPtr& ids, int id)
{
    if (!ids)
        return false;
    for (const QVariant& item : ids->source()) {
        if (beans::toInteger(item) == id)
            return true;
    }
    return false;
}

} // namespace

SampleStore::SampleStore(SampleServerOptions options)
    : m_options(std::move(options))
{
    QSharedPointer<CustomerDataBean> demo(new CustomerDataBean);
    demo->setId(m_nextCustomerId++);
    demo->setGivenName(QStringLiteral("Rami"));
    demo->setFamilyName(QStringLiteral("Haddad"));
    demo->setEmail(m_options.demoEmail);
    demo->setPhone(QStringLiteral("01234567"));
    demo->setCellPhone(QStringLiteral("03123456"));
    demo->setWorkPhone(QStringLiteral("01987654"));
    demo->setWorkPhoneExt(QStringLiteral("12"));
    demo->setAddress(QStringLiteral("Hamra Street 10, Beirut"));
    demo->setOffersCount(0);
    // The account goes in without salt and hash, because setPassword() finds it by its e-mail
    // address and so needs it in the list first.
    m_accounts.append({demo, {}, {}});
    setPassword(m_options.demoEmail, m_options.demoPassword);
}

SampleStore::~SampleStore() = default;

// Builds the catalogue first, since the sample offers take their names and prices from its
// products. The demo customer was already added by the constructor.
void SampleStore::seed(const QString& imageBase)
{
    m_catalogue = std::make_unique<SampleCatalogue>(imageBase);

    // Two saved offers for the demo customer.
    const auto demo = demoCustomer();
    const QList<int> ids = m_catalogue->modelTypeIds();
    for (int i = 0; i < 2 && i < ids.size(); ++i) {
        // The product's id is the model type's id times ten plus one, so model type 12 gives
        // product 121. A model type without such a product gets no offer.
        const auto product = m_catalogue->product(ids.at(i * 3) * 10 + 1);
        if (!product)
            continue;
        QSharedPointer<OfferBean> offer(new OfferBean(int(demo->id()), int(product->id())));
        offer->setId(m_nextOfferId++);
        // The id is padded to four digits: id 7 gives "QOR-2024-0007".
        offer->setOfferNum(QStringLiteral("QOR-2024-%1").arg(offer->id(), 4, 10, QLatin1Char('0')));
        // The first offer is dated 10 days back and the second 20.
        offer->setOfferDate(QDateTime::currentDateTimeUtc().addDays(-10 * (i + 1)));
        offer->setProductName(product->name());
        offer->setModelName(product->modelName());
        offer->setModelTypeName(product->parentName());
        offer->setColorId(ids.at(i * 3) * 10 + 1);
        offer->setPrice(product->startingPriceAmount());
        offer->setComment(i == 0 ? QStringLiteral("Delivery before summer, please.") : QString(""));
        offer->setAccessoriesIds(ObservableList::create());
        offer->setChargesIds(ObservableList::create());
        m_offers.append(offer);
    }
    demo->setOffersCount(m_offers.size());
}

// Before seed() there is no catalogue, and the empty result makes the server answer 404.
QByteArray SampleStore::picture(const QString& name)
{
    return m_catalogue ? m_catalogue->picture(name) : QByteArray();
}

// The same password and salt give the same 32 bytes, which is what login() and changePassword()
// compare. Changing the digest, the rounds or the length makes hashes made before the change
// useless.
QByteArray SampleStore::hashPassword(const QString& password, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 4096, 32);
}

QString SampleStore::newPassword()
{
    // The alphabet leaves out i, l, o, I, O, 0 and 1, which are easily mistaken for one another
    // when a password is typed from a mail.
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    // sizeof counts the closing zero byte, so 1 is taken off; bounded() excludes its upper limit,
    // which leaves indexes 0 to 54 for the 55 characters.
    for (int i = 0; i < 12; ++i)
        password.append(QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]));
    return password;
}

QString printedMail(const SentMail& mail)
{
    QString text = QStringLiteral("----- mail -----\nFrom: %1\nTo: %2\n").arg(mail.from, mail.to);
    if (!mail.cc.isEmpty())
        text += QStringLiteral("Cc: %1\n").arg(mail.cc);
    // Subject and body go in through one arg() call, so a "%2" inside the subject stays as it is
    // and is not replaced by the body.
    text += QStringLiteral("Subject: %1\n\n%2\n----- end of mail -----\n").arg(mail.subject, mail.body);
    return text;
}

// Mails are not sent anywhere: they go into the outbox and, for a person trying the app, onto the mail log.
void SampleStore::send(const SentMail& mail)
{
    // The outbox gets the mail whether or not a log is set. Flushing makes the mail show up at
    // once instead of waiting in the stream's buffer.
    m_outbox.append(mail);
    if (m_options.mailLog) {
        *m_options.mailLog << printedMail(mail);
        m_options.mailLog->flush();
    }
}

// Answers "1" once the request is mailed to the sales address. An unknown customer or an empty
// model type gives "0" and no mail; an empty model name is accepted.
ServiceAnswer SampleStore::requestATestDrive(const ServiceCall& call)
{
    // Arguments: the customer's id, the model type's name, the model's name, the category id.
    const Account* account = accountById(intArgument(call, 0));
    const QString modelType = textArgument(call, 1);
    const QString model = textArgument(call, 2);
    if (!account || modelType.isEmpty())
        return ServiceAnswer::ok(QStringLiteral("0"));
    const auto& customer = *account->customer;
    send(
        {QStringLiteral("noreply@qor.example"),
         QStringLiteral("sales@qor.example"),
         {},
         QStringLiteral("Test drive request: %1 %2").arg(model, modelType),
         QStringLiteral("%1 %2 <%3>, phone %4, asks for a test drive of the %5 %6 (category %7).")
             .arg(customer.givenName(), customer.familyName(), customer.email(), customer.cellPhone(), model, modelType)
             .arg(intArgument(call, 3))});
    return ServiceAnswer::ok(QStringLiteral("1"));
}

// Does nothing for an unknown address, so callers that must report this check the account first.
void SampleStore::setPassword(const QString& email, const QString& password)
{
    Account* account = accountByEmail(email);
    if (!account)
        return;
    QByteArray salt(16, '\0');
    // fillRange() counts 32-bit words, so the 16 bytes are 4 words. A fresh salt each time means
    // that setting the same password again gives a different hash.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    account->salt = salt;
    account->hash = hashPassword(password, salt);
}

// Ignores case, and blanks around the address asked for. The stored address is not trimmed here,
// which is why addCustomer() and editCustomer() trim before storing. The pointer leads into
// m_accounts, so do not keep it across an append.
SampleStore::Account* SampleStore::accountByEmail(const QString& email)
{
    for (Account& account : m_accounts) {
        if (account.customer->email().compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

const SampleStore::Account* SampleStore::accountByEmail(const QString& email) const
{
    // The cast lets both overloads share one search; the other overload changes nothing, and the
    // result is const again.
    return const_cast<SampleStore*>(this)->accountByEmail(email);
}

SampleStore::Account* SampleStore::accountById(int id)
{
    for (Account& account : m_accounts) {
        if (beans::toInteger(account.customer->id()) == id)
            return &account;
    }
    return nullptr;
}

// Hands out the stored record itself, so a change made through it changes the account. Null for an
// unknown address.
QSharedPointer<CustomerDataBean> SampleStore::customerByEmail(const QString& email) const
{
    const Account* account = accountByEmail(email);
    return account ? account->customer : QSharedPointer<CustomerDataBean>();
}

QSharedPointer<CustomerDataBean> SampleStore::demoCustomer() const
{
    return customerByEmail(m_options.demoEmail);
}

// The offers are the stored ones, in the order they were added; callers that send them out copy
// them first.
QList<QSharedPointer<OfferBean>> SampleStore::offersOf(int customerId) const
{
    QList<QSharedPointer<OfferBean>> found;
    for (const auto& offer : m_offers) {
        if (offer->customerId() == customerId)
            found.append(offer);
    }
    return found;
}

// Copies field by field, so a field added to the bean has to be added here as well or it is lost
// in answers and on saving.
QSharedPointer<CustomerDataBean> SampleStore::copyOf(const CustomerDataBean& customer) const
{
    QSharedPointer<CustomerDataBean> copy(new CustomerDataBean);
    copy->setId(customer.id());
    copy->setGivenName(customer.givenName());
    copy->setFamilyName(customer.familyName());
    copy->setPhone(customer.phone());
    copy->setEmail(customer.email());
    copy->setCellPhone(customer.cellPhone());
    copy->setWorkPhoneExt(customer.workPhoneExt());
    copy->setWorkPhone(customer.workPhone());
    copy->setAddress(customer.address());
    copy->setFullName(customer.fullName());
    // The count is taken afresh from the saved offers, not from the given record, so answers stay
    // right after saveOffer() and a count sent by a client is ignored.
    copy->setOffersCount(double(offersOf(beans::toInteger(customer.id())).size()));
    return copy;
}

// As with customers, a new field has to be added by hand. The two id lists go through copyList(),
// because copying only the pointers would leave both offers sharing one list.
QSharedPointer<OfferBean> SampleStore::copyOf(const OfferBean& offer) const
{
    QSharedPointer<OfferBean> copy(new OfferBean(offer.customerId(), offer.productId()));
    copy->setId(offer.id());
    copy->setPrice(offer.price());
    copy->setColorId(offer.colorId());
    copy->setOfferNum(offer.offerNum());
    copy->setOfferDate(offer.offerDate());
    copy->setProductName(offer.productName());
    copy->setComment(offer.comment());
    copy->setAccessoriesIds(copyList(offer.accessoriesIds()));
    copy->setChargesIds(copyList(offer.chargesIds()));
    copy->setModelName(offer.modelName());
    copy->setModelTypeName(offer.modelTypeName());
    return copy;
}

// An unknown address and a wrong password give the same answer, without a name. On success the
// name is the stored address, not the text typed in. accepted may be null.
QVariant SampleStore::login(const QString& email, const QString& password, bool* accepted) const
{
    const Account* account = accountByEmail(email);
    const bool ok = account && hashPassword(password, account->salt) == account->hash;
    if (accepted)
        *accepted = ok;
    if (!ok)
        return plain({{QStringLiteral("authenticated"), false}});
    return plain({{QStringLiteral("name"), account->customer->email()}, {QStringLiteral("authenticated"), true}});
}

// The handlers capture this, so the store has to outlive the broker's use of them. They look at
// m_catalogue only when called, which is why registering may come before seed().
void SampleStore::registerOperations(MessageBroker& broker)
{
    using namespace beans::services;
    // Makes a handler that ignores its arguments and stores nothing. The text is captured by value
    // because the handler lives on after this method returns.
    const auto fixed = [](const QString& answer) {
        return [answer](const ServiceCall&) { return ServiceAnswer::ok(answer); };
    };
    const auto q = [&broker](const QString& operation, ServiceHandler handler) {
        broker.addOperation(kQorService, operation, std::move(handler));
    };

    q(kGetLatestVersion, [this](const ServiceCall& call) { return getLatestVersion(call); });
    q(kGetAllData, [this](const ServiceCall&) { return ServiceAnswer::ok(wrapRecord(m_catalogue->allData())); });
    q(kGetAllNews, [this](const ServiceCall&) { return ServiceAnswer::ok(amf::wrap(m_catalogue->news())); });
    q(kGetModelTypeDetails, [this](const ServiceCall& call) {
        return ServiceAnswer::ok(wrapRecord(m_catalogue->modelTypeDetails(intArgument(call, 0))));
    });
    q(kGetAllProductOfASpecificCategory, [this](const ServiceCall& call) {
        return ServiceAnswer::ok(amf::wrap(m_catalogue->productsOfCategory(intArgument(call, 0))));
    });
    q(kGetCustomerOnlineApp, [this](const ServiceCall& call) { return getCustomerOnlineApp(call); });
    q(kAddCustomer, [this](const ServiceCall& call) { return addCustomer(call); });
    q(kEditCustomer, [this](const ServiceCall& call) { return editCustomer(call); });
    q(kFindOffersByCustomerIdMobileOnline, [this](const ServiceCall& call) { return findOffers(call); });
    q(kSaveQuestionnaire, fixed(QStringLiteral("save")));
    // The five arguments are sender, recipient, copy, subject and body, in that order. The answer
    // is "send" whatever they hold.
    q(kSendEmail, [this](const ServiceCall& call) {
        send({textArgument(call, 0), textArgument(call, 1), textArgument(call, 2), textArgument(call, 3),
              textArgument(call, 4)});
        return ServiceAnswer::ok(QStringLiteral("send"));
    });
    q(kRequestATestDriveByCustomerId, [this](const ServiceCall& call) { return requestATestDrive(call); });
    q(kSaveOffer, [this](const ServiceCall& call) { return saveOffer(call); });
    q(kGetUsedVehicles, [this](const ServiceCall& call) {
        return ServiceAnswer::ok(amf::wrap(m_catalogue->usedVehicles(textArgument(call, 0))));
    });
    q(kSaveUsedList, fixed(QStringLiteral("1")));
    q(kSaveMaintenanceDetailsMobileApp, fixed(QStringLiteral("save")));
    q(kGetMecaniqueInfo, [this](const ServiceCall& call) { return getMecaniqueInfo(call); });
    q(kRegisterMecaniqueReminder, [this](const ServiceCall& call) { return registerMecaniqueReminder(call); });
    q(kRequestARentACarMobileApp, fixed(QStringLiteral("1")));

    // The two password operations are registered under the user service; the helper above would
    // put them under the wrong one.
    broker.addOperation(kUserService, kResetMobileAppPassword,
                        [this](const ServiceCall& call) { return resetPassword(call); });
    broker.addOperation(kUserService, kChangePassword,
                        [this](const ServiceCall& call) { return changePassword(call); });
}

// Id 0 asks for the version of the whole catalogue, any other id for that of one model type.
ServiceAnswer SampleStore::getLatestVersion(const ServiceCall& call)
{
    const int id = intArgument(call, 0);
    return ServiceAnswer::ok(id == 0 ? m_catalogue->version() : m_catalogue->modelTypeVersion(id));
}

ServiceAnswer SampleStore::getCustomerOnlineApp(const ServiceCall& call) const
{
    auto customers = ObservableList::create();
    // The address is the fifth argument; the four before it are not read. The answer is a list of
    // one customer, or an empty list for an unknown address.
    if (const Account* account = accountByEmail(textArgument(call, 4)))
        customers->append(wrapRecord(copyOf(*account->customer)));
    return ServiceAnswer::ok(amf::wrap(customers));
}

ServiceAnswer SampleStore::addCustomer(const ServiceCall& call)
{
    const auto record = amf::recordOf<CustomerDataBean>(call.argument(0));
    if (!record)
        return ServiceAnswer::fault(QStringLiteral("Server.Processing"),
                                    QStringLiteral("A customer record is required."));
    // An empty or already used address is answered with null rather than a fault, and nothing is
    // stored. Two accounts with one address would leave the second out of reach of
    // accountByEmail().
    if (record->email().trimmed().isEmpty() || accountByEmail(record->email()))
        return ServiceAnswer::ok(amf::null());
    auto customer = copyOf(*record);
    // The store gives out its own id in place of whatever the client sent, so ids stay unique.
    customer->setId(m_nextCustomerId++);
    customer->setEmail(record->email().trimmed());
    customer->setFullName(QString());
    // As in the constructor, the account has to be in the list before setPassword() can find it.
    m_accounts.append({customer, {}, {}});
    const QString password = newPassword();
    setPassword(customer->email(), password);
    send({QStringLiteral("noreply@qor.example"),
          customer->email(),
          {},
          QStringLiteral("Your QOR account"),
          QStringLiteral("Welcome to QOR. Your password is %1").arg(password)});
    // Copied again after the new id is set, so the offer count belongs to the new customer and not
    // to an id the client sent.
    return ServiceAnswer::ok(wrapRecord(copyOf(*customer)));
}

// The checks come before the first change, so a refused edit leaves the account as it was. An
// empty address keeps the old one, but the other fields are taken as sent, even when empty.
ServiceAnswer SampleStore::editCustomer(const ServiceCall& call)
{
    Account* account = accountById(intArgument(call, 0));
    const auto record = amf::recordOf<CustomerDataBean>(call.argument(1));
    if (!account || !record)
        return ServiceAnswer::ok(amf::null());
    const QString email = record->email().trimmed();
    if (!email.isEmpty()) {
        const Account* owner = accountByEmail(email);
        // Comparing the accounts themselves lets customers send their own address again, or change
        // only its capitals.
        if (owner && owner != account)
            return ServiceAnswer::ok(amf::null()); // the address belongs to someone else
        account->customer->setEmail(email);
    }
    auto& customer = *account->customer;
    customer.setGivenName(record->givenName());
    customer.setFamilyName(record->familyName());
    customer.setPhone(record->phone());
    customer.setCellPhone(record->cellPhone());
    customer.setWorkPhone(record->workPhone());
    customer.setWorkPhoneExt(record->workPhoneExt());
    customer.setAddress(record->address());
    return ServiceAnswer::ok(wrapRecord(copyOf(customer)));
}

// An unknown customer gets an empty list, not a fault.
ServiceAnswer SampleStore::findOffers(const ServiceCall& call) const
{
    auto offers = ObservableList::create();
    for (const auto& offer : offersOf(intArgument(call, 0)))
        offers->append(wrapRecord(copyOf(*offer)));
    return ServiceAnswer::ok(amf::wrap(offers));
}

// Customer and product are checked before an id is used up, so a refused offer changes nothing.
// The store sets the id, number, date and product name itself; price, colour, comment and the id
// lists are kept as the client sent them.
ServiceAnswer SampleStore::saveOffer(const ServiceCall& call)
{
    const auto record = amf::recordOf<OfferBean>(call.argument(0));
    if (!record)
        return ServiceAnswer::fault(QStringLiteral("Server.Processing"), QStringLiteral("No offer was received."));
    if (!accountById(record->customerId()))
        return ServiceAnswer::fault(QStringLiteral("Server.Processing"),
                                    QStringLiteral("The offer could not be saved: the customer is unknown."));
    const auto product = m_catalogue->product(record->productId());
    if (!product)
        return ServiceAnswer::fault(QStringLiteral("Server.Processing"),
                                    QStringLiteral("The offer could not be saved: the product is not available."));
    auto offer = copyOf(*record);
    offer->setId(m_nextOfferId++);
    // Id 12 saved in 2025 gives "QOR-2025-0012"; ids above 9999 simply get longer.
    offer->setOfferNum(
        QStringLiteral("QOR-%1-%2").arg(QDate::currentDate().year()).arg(offer->id(), 4, 10, QLatin1Char('0')));
    offer->setOfferDate(QDateTime::currentDateTimeUtc());
    offer->setProductName(product->name());
    // The catalogue's names only fill gaps; names sent by the client stay.
    if (offer->modelName().isEmpty())
        offer->setModelName(product->modelName());
    if (offer->modelTypeName().isEmpty())
        offer->setModelTypeName(product->parentName());
    m_offers.append(offer);
    // The answer is a second copy, separate from the offer just stored.
    return ServiceAnswer::ok(wrapRecord(copyOf(*offer)));
}

// Reads the plate, the vehicle type, the year and the engine power from arguments 1, 3, 4 and 5.
// Input it cannot use is answered with status -1 and zeros instead of a fault.
ServiceAnswer SampleStore::getMecaniqueInfo(const ServiceCall& call) const
{
    const QString plate = textArgument(call, 1).trimmed();
    // Starts as false for an empty plate, and one character that is not a digit turns it false for
    // good.
    bool digits = !plate.isEmpty();
    for (const QChar c : plate)
        digits = digits && c.isDigit();
    const QString type = textArgument(call, 3);
    const QString power = textArgument(call, 5);
    // Text that is not a number becomes 0 and is then refused by the 1950 limit below.
    const int year = textArgument(call, 4).toInt();
    if (!digits || !m_catalogue->isVehicleType(type) || !m_catalogue->isEnginePower(power) || year < 1950) {
        return ServiceAnswer::ok(
            plain({{QStringLiteral("status"), -1}, {QStringLiteral("paymentMonth"), 0}, {QStringLiteral("price"), 0}}));
    }
    // The month follows the plate's last digit; the fee grows with the engine power and falls with the age.
    const int month = plate.right(1).toInt() % 12 + 1;
    const int powerStep =
        m_catalogue->isEnginePower(power) ? int(QStringList{"P10", "P20", "P30", "P99"}.indexOf(power)) : 0;
    // A year in the future counts as age 0, so it cannot raise the fee.
    const int age = qMax(0, QDate::currentDate().year() - year);
    // P20 at 8 years gives 150000 + 125000 - 40000 = 235000. Only the first ten years lower the
    // fee, so P10 goes from 150000 down to 100000 and stays there.
    const int fee = qMax(50000, 150000 + powerStep * 125000 - qMin(age, 10) * 5000);
    return ServiceAnswer::ok(plain(
        {{QStringLiteral("status"), 1}, {QStringLiteral("paymentMonth"), month}, {QStringLiteral("price"), fee}}));
}

// Only the address is required: without it the status is -1 and no mail goes out. Without a name
// the thanks are worded without one.
ServiceAnswer SampleStore::registerMecaniqueReminder(const ServiceCall& call)
{
    const QString name = textArgument(call, 6).trimmed();
    const QString email = textArgument(call, 7).trimmed();
    if (email.isEmpty())
        return ServiceAnswer::ok(plain({{QStringLiteral("status"), -1}, {QStringLiteral("thankYou"), QString()}}));
    send({QStringLiteral("noreply@qor.example"),
          email,
          {},
          QStringLiteral("Inspection fee reminder"),
          QStringLiteral("Reminder registered for plate %1").arg(textArgument(call, 1))});
    const QString thanks =
        name.isEmpty()
            ? QStringLiteral("Thank you. We will remind you before your inspection fee is due.")
            : QStringLiteral("Thank you %1. We will remind you before your inspection fee is due.").arg(name);
    return ServiceAnswer::ok(plain({{QStringLiteral("status"), 1}, {QStringLiteral("thankYou"), thanks}}));
}

ServiceAnswer SampleStore::resetPassword(const ServiceCall& call)
{
    const QString email = textArgument(call, 0);
    if (!accountByEmail(email))
        return ServiceAnswer::ok(kInvalidUser);
    const QString password = newPassword();
    // Replaces the hash at once, so the old password stops working before the mail is read. The
    // lookup trims the address by itself, but the mail needs its own trimmed copy.
    setPassword(email, password);
    send({QStringLiteral("noreply@qor.example"),
          email.trimmed(),
          {},
          QStringLiteral("Your new QOR password"),
          QStringLiteral("Your new password is %1").arg(password)});
    return ServiceAnswer::ok(QStringLiteral("A new password has been sent to your e-mail address."));
}

// The current password is checked before anything changes. An unknown address gets the same text
// as a wrong password.
ServiceAnswer SampleStore::changePassword(const ServiceCall& call)
{
    const QString email = textArgument(call, 0);
    const Account* account = accountByEmail(email);
    if (!account || hashPassword(textArgument(call, 1), account->salt) != account->hash)
        return ServiceAnswer::ok(kWrongPassword);
    setPassword(email, textArgument(call, 2));
    return ServiceAnswer::ok(QStringLiteral("Your password has been changed."));
}

// Sets found, which may be null, and returns the not-found page when there is no such offer. Names
// and price come from the saved offer, so they show what was agreed even if the catalogue says
// otherwise.
QString SampleStore::offerPage(int offerId, bool* found) const
{
    QSharedPointer<OfferBean> offer;
    for (const auto& candidate : m_offers) {
        if (candidate->id() == offerId)
            offer = candidate;
    }
    if (found)
        *found = bool(offer);
    if (!offer || !m_catalogue)
        return OfferPage::notFound();

    OfferPageData data;
    data.offerNumber = offer->offerNum();
    // The day is taken in UTC, matching how offer dates are stored, so the page does not depend on
    // the server's time zone.
    data.date = offer->offerDate().toUTC().date().toString(Qt::ISODate);
    for (const Account& account : m_accounts) {
        if (beans::toInteger(account.customer->id()) == offer->customerId())
            data.customerName = account.customer->givenName() + QLatin1Char(' ') + account.customer->familyName();
    }
    data.productName = offer->productName();
    data.modelName = offer->modelName();
    data.modelTypeName = offer->modelTypeName();
    data.colour = m_catalogue->colourName(offer->colorId());
    if (const auto product = m_catalogue->product(offer->productId())) {
        // Walks the product's own items and keeps those whose ids the offer lists. An id the
        // product does not have gives no line, an id listed twice gives one line per matching
        // item, and the prices shown are the catalogue's. A null item list gives no lines.
        const auto lines = [&](const amf::ListPtr& items, const amf::ListPtr& ids, bool accessories) {
            if (!items)
                return;
            for (const QVariant& item : items->source()) {
                if (accessories) {
                    const auto a = amf::recordOf<beans::AccessoryBean>(item);
                    if (a && containsId(ids, a->id()))
                        data.lines.append(QStringLiteral("%1: %2").arg(a->name(), price(a->price())));
                } else {
                    const auto c = amf::recordOf<beans::ChargeBean>(item);
                    if (c && containsId(ids, c->id()))
                        data.lines.append(QStringLiteral("%1: %2").arg(c->chargeName(), price(c->price())));
                }
            }
        };
        lines(product->accessories(), offer->accessoriesIds(), true);
        lines(product->charges(), offer->chargesIds(), false);
    }
    // This is the price saved with the offer, not a sum of the lines above.
    data.price = price(offer->price());
    data.comment = offer->comment();
    return OfferPage::html(data);
}

} // namespace qor::server
