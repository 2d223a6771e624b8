/*
 * Keeps small secrets through one shared store, which is the installed one or a keychain store
 * made on demand. In the keychain store each operation starts a job, and resultOf() turns the
 * job's error into a Result that the finished handler adjusts for a read, a write or a removal
 * before calling back. The recording store works out its result at once from an in-memory hash but
 * delivers it from the event loop, so callers see the same order of events with both.
 */
#include "runtime/services/SecureStore.h"

#include <QCoreApplication>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace runtime::services {

namespace {

QPointer<SecureStore>& installed()
{
    static QPointer<SecureStore> store;
    return store;
}

const QString kFailedMessage = QStringLiteral("The protected store refused the operation.");

// The keychain's answer as a result; an entry that is not there is no error for a read or a removal.
SecureStore::Result resultOf(const QKeychain::Job* job)
{
    SecureStore::Result result;
    if (job->error() == QKeychain::NoError) {
        result.found = true;
    } else if (job->error() != QKeychain::EntryNotFound) {
        // hasError() only looks for a non-empty text, so a job that fails without a message gets
        // the general one; otherwise the failure would look like a missing entry.
        result.error = job->errorString().isEmpty() ? kFailedMessage : job->errorString();
    }
    return result;
}

} // namespace

SecureStore::SecureStore(QObject* parent)
    : QObject(parent)
{
}

SecureStore::~SecureStore() = default;

SecureStore* SecureStore::instance()
{
    auto& store = installed();
    // The pointer turns null when the store it points to is deleted, so this also makes a new
    // keychain store after that, not just at the first call.
    if (!store)
        store = new KeychainSecureStore(QCoreApplication::instance());
    return store;
}

SecureStore::Override::Override(SecureStore* store)
    : m_previous(installed())
{
    installed() = store;
}

SecureStore::Override::~Override()
{
    // Puts back what was installed at construction, so nested overrides must end in reverse order.
    // If that was nothing, the next instance() makes the keychain store.
    installed() = m_previous;
}

// ---- keychain

KeychainSecureStore::KeychainSecureStore(QObject* parent)
    : SecureStore(parent)
{
}

// Jobs still running are children of the store and go with it; their answers are not delivered.
KeychainSecureStore::~KeychainSecureStore() = default;

void KeychainSecureStore::read(const QString& store, const QString& key, Callback done)
{
    auto* job = new QKeychain::ReadPasswordJob(store, this);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The handler captures the typed job because the signal only passes the base class, which has
    // no binaryData().
    connect(job, &QKeychain::Job::finished, this, [job, done](QKeychain::Job*) {
        Result result = resultOf(job);
        if (result.found)
            result.value = job->binaryData();
        done(result);
    });
    job->start();
}

void KeychainSecureStore::write(const QString& store, const QString& key, const QByteArray& value, Callback done)
{
    auto* job = new QKeychain::WritePasswordJob(store, this);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(value);
    connect(job, &QKeychain::Job::finished, this, [job, done](QKeychain::Job*) {
        Result result = resultOf(job);
        // resultOf() leaves the error empty for a missing entry. For a write that would be neither
        // found nor failed, so it is made a failure here.
        if (!result.hasError() && !result.found)
            result.error = kFailedMessage; // a write never finds "no entry"
        done(result);
    });
    job->start();
}

void KeychainSecureStore::remove(const QString& store, const QString& key, Callback done)
{
    auto* job = new QKeychain::DeletePasswordJob(store, this);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [job, done](QKeychain::Job*) {
        Result result = resultOf(job);
        // Success set found to true; clearing it gives the same result whether or not there was an
        // entry to remove.
        result.found = false;
        done(result);
    });
    job->start();
}

// ---- recording fake

RecordingSecureStore::RecordingSecureStore(QObject* parent)
    : SecureStore(parent)
{
}

RecordingSecureStore::~RecordingSecureStore() = default;

void RecordingSecureStore::seed(const QString& store, const QString& key, const QByteArray& value)
{
    m_entries.insert(entry(store, key), value);
}

void RecordingSecureStore::answer(Callback done, Result result)
{
    // The zero timer runs the callback after the caller has returned to the event loop. With the
    // store as its context, the answer is dropped if the store is deleted first.
    QTimer::singleShot(0, this, [done, result] { done(result); });
}

void RecordingSecureStore::read(const QString& store, const QString& key, Callback done)
{
    m_requests.append({Operation::Read, store, key, {}});
    Result result;
    if (m_failing) {
        result.error = kFailedMessage;
    } else if (const auto it = m_entries.constFind(entry(store, key)); it != m_entries.cend()) {
        result.found = true;
        result.value = *it;
    }
    answer(std::move(done), result);
}

void RecordingSecureStore::write(const QString& store, const QString& key, const QByteArray& value, Callback done)
{
    m_requests.append({Operation::Write, store, key, value});
    Result result;
    if (m_failing) {
        result.error = kFailedMessage;
    } else {
        // The entry changes now and only the answer waits, so a read requested right after this
        // write already finds the value.
        m_entries.insert(entry(store, key), value);
        result.found = true;
    }
    answer(std::move(done), result);
}

void RecordingSecureStore::remove(const QString& store, const QString& key, Callback done)
{
    m_requests.append({Operation::Remove, store, key, {}});
    Result result;
    if (m_failing)
        result.error = kFailedMessage;
    else
        m_entries.remove(entry(store, key));
    answer(std::move(done), result);
}

} // namespace runtime::services
