#pragma once

// The app's small protected key-value stores, kept in the device's protected storage (the Secret Service on
// Linux, the Keychain on iOS, the Keystore on Android). Values are bytes under a store name and a key; every
// operation answers later, once, through a guarded callback (dropped when its context is gone). Nothing is ever
// written in plain text: without protected storage an operation fails.
//
//   auto* store = runtime::services::SecureStore::instance();     // the keychain unless replaced
//   store->write(QStringLiteral("twitter"), QStringLiteral("accessToken"), bytes,
//                SecureStore::Callback(this, [this](const SecureStore::Result& r) { ... }));
//   store->read(QStringLiteral("twitter"), QStringLiteral("accessToken"),
//               SecureStore::Callback(this, [this](const SecureStore::Result& r) { if (r.found) use(r.value); }));
//   store->remove(QStringLiteral("twitter"), QStringLiteral("accessToken"));
//
// Tests install a RecordingSecureStore for the life of a SecureStore::Override: an in-memory store that keeps
// every operation it was asked for.

#include "runtime/core/GuardedCallback.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace runtime::services {

class SecureStore : public QObject {
    Q_OBJECT
public:
    // The answer of one operation. A read of a key that holds nothing is found == false without an error.
    struct Result {
        QByteArray value;
        bool found = false;
        QString error;
        bool hasError() const { return !error.isEmpty(); }
        QString errorString() const { return error; }
    };
    using Callback = runtime::core::GuardedCallback<const Result&>;

    explicit SecureStore(QObject* parent = nullptr);
    ~SecureStore() override;

    virtual void read(const QString& store, const QString& key, Callback done) = 0;
    virtual void write(const QString& store, const QString& key, const QByteArray& value, Callback done = {}) = 0;
    // Removing a key that holds nothing succeeds.
    virtual void remove(const QString& store, const QString& key, Callback done = {}) = 0;

    // The store in use: the installed one, else the keychain store (made at the first call).
    static SecureStore* instance();

    // Installs `store` (not owned) while the override lives; the previous one comes back after it.
    class Override {
    public:
        explicit Override(SecureStore* store);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        QPointer<SecureStore> m_previous;
    };

private:
    Q_DISABLE_COPY(SecureStore)
};

// The platform's protected storage through qtkeychain; the store name is the keychain service, the key its entry.
// Its plain-text fallback is off.
class KeychainSecureStore final : public SecureStore {
    Q_OBJECT
public:
    explicit KeychainSecureStore(QObject* parent = nullptr);
    ~KeychainSecureStore() override;

    void read(const QString& store, const QString& key, Callback done) override;
    void write(const QString& store, const QString& key, const QByteArray& value, Callback done = {}) override;
    void remove(const QString& store, const QString& key, Callback done = {}) override;
};

// An in-memory store that records every operation, for tests. It answers on the event loop, as the keychain does.
// With setFailing(true) every operation fails and nothing changes.
class RecordingSecureStore final : public SecureStore {
    Q_OBJECT
public:
    enum class Operation { Read, Write, Remove };
    struct Request {
        Operation operation;
        QString store;
        QString key;
        QByteArray value; // what a write wrote
    };

    explicit RecordingSecureStore(QObject* parent = nullptr);
    ~RecordingSecureStore() override;

    void read(const QString& store, const QString& key, Callback done) override;
    void write(const QString& store, const QString& key, const QByteArray& value, Callback done = {}) override;
    void remove(const QString& store, const QString& key, Callback done = {}) override;

    const QList<Request>& requests() const { return m_requests; }
    bool contains(const QString& store, const QString& key) const { return m_entries.contains(entry(store, key)); }
    QByteArray value(const QString& store, const QString& key) const { return m_entries.value(entry(store, key)); }
    // Puts a value in place at once, without recording a request.
    void seed(const QString& store, const QString& key, const QByteArray& value);
    void setFailing(bool failing) { m_failing = failing; }
    void clearRequests() { m_requests.clear(); }

private:
    static QString entry(const QString& store, const QString& key) { return store + QLatin1Char('\n') + key; }
    void answer(Callback done, Result result);

    QHash<QString, QByteArray> m_entries;
    QList<Request> m_requests;
    bool m_failing = false;
};

} // namespace runtime::services
