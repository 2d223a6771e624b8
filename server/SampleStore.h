#pragma once

// The in-memory store of the sample server: the generated catalogue, the customers with their password hashes,
// their offers, and the requests and mails the app sends. It answers every operation of "qorService" and
// "userManagementService".
//
//   SampleStore store(options);
//   store.seed("http://127.0.0.1:8080/QorServer/images/");   // builds the catalogue, its pictures point there
//   store.registerOperations(broker);

#include "server/MessageBroker.h"
#include "server/SampleCatalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>

#include <memory>

namespace qor::beans {
class CustomerDataBean;
class OfferBean;
} // namespace qor::beans

namespace qor::server {

struct SampleServerOptions {
    QString demoEmail = QStringLiteral("demo@qor.example");
    QString demoPassword = QStringLiteral("qor-demo-2024");
    // Where each outgoing mail is printed as it goes into the outbox (the command-line server: standard output);
    // none when null. Owned by the caller and alive as long as the server.
    QTextStream* mailLog = nullptr;
};

// A mail the server would have sent (registration, password reset, "sendEmail", a test-drive request to sales).
struct SentMail {
    QString from;
    QString to;
    QString cc;
    QString subject;
    QString body;
};

// The mail as it is printed: a header block (From, To, Cc when given, Subject), a blank line, the body, a closing rule.
QString printedMail(const SentMail& mail);

class SampleStore {
public:
    explicit SampleStore(SampleServerOptions options = {});
    ~SampleStore();

    void seed(const QString& imageBase);
    bool isSeeded() const { return bool(m_catalogue); }
    void registerOperations(MessageBroker& broker);

    // The login check: the result object carries `name` only when the password is right.
    QVariant login(const QString& email, const QString& password, bool* accepted) const;

    SampleCatalogue& catalogue() { return *m_catalogue; }
    QByteArray picture(const QString& name);
    QString offerPage(int offerId, bool* found) const;

    // For tests and the demo: customers by e-mail, the offers saved, the mails sent.
    QSharedPointer<beans::CustomerDataBean> customerByEmail(const QString& email) const;
    QSharedPointer<beans::CustomerDataBean> demoCustomer() const;
    QList<QSharedPointer<beans::OfferBean>> offersOf(int customerId) const;
    const QList<SentMail>& outbox() const { return m_outbox; }
    void setPassword(const QString& email, const QString& password);

private:
    struct Account {
        QSharedPointer<beans::CustomerDataBean> customer;
        QByteArray salt;
        QByteArray hash;
    };

    ServiceAnswer getLatestVersion(const ServiceCall& call);
    ServiceAnswer getCustomerOnlineApp(const ServiceCall& call) const;
    ServiceAnswer addCustomer(const ServiceCall& call);
    ServiceAnswer editCustomer(const ServiceCall& call);
    ServiceAnswer findOffers(const ServiceCall& call) const;
    ServiceAnswer saveOffer(const ServiceCall& call);
    ServiceAnswer getMecaniqueInfo(const ServiceCall& call) const;
    ServiceAnswer registerMecaniqueReminder(const ServiceCall& call);
    ServiceAnswer resetPassword(const ServiceCall& call);
    ServiceAnswer changePassword(const ServiceCall& call);
    ServiceAnswer requestATestDrive(const ServiceCall& call);

    Account* accountByEmail(const QString& email);
    const Account* accountByEmail(const QString& email) const;
    Account* accountById(int id);
    QSharedPointer<beans::CustomerDataBean> copyOf(const beans::CustomerDataBean& customer) const;
    QSharedPointer<beans::OfferBean> copyOf(const beans::OfferBean& offer) const;
    void send(const SentMail& mail);
    static QByteArray hashPassword(const QString& password, const QByteArray& salt);
    static QString newPassword();

    SampleServerOptions m_options;
    std::unique_ptr<SampleCatalogue> m_catalogue;
    QList<Account> m_accounts;
    QList<QSharedPointer<beans::OfferBean>> m_offers;
    QList<SentMail> m_outbox;
    int m_nextCustomerId = 1;
    int m_nextOfferId = 1;
};

} // namespace qor::server
