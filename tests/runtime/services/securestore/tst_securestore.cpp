// The protected store through the real Secret Service: a value written comes back byte for byte, a second write
// replaces it, a removal leaves nothing, and an answer bound to a destroyed context is dropped. Runs inside
// dbus-run-session with an unlocked gnome-keyring (scripts/test); without a session bus it is skipped.

#include "runtime/services/SecureStore.h"

#include <QCoreApplication>
#include <QTest>
#include <QUuid>

#include <optional>

using runtime::services::KeychainSecureStore;
using runtime::services::SecureStore;

class SecureStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void answerToAGoneContextIsDropped();

private:
    std::optional<SecureStore::Result> read(const QString& key);
    std::optional<SecureStore::Result> write(const QString& key, const QByteArray& value);
    std::optional<SecureStore::Result> remove(const QString& key);

    KeychainSecureStore m_store;
    // A store name of this run's own, so that runs never see each other's entries.
    const QString m_name = QStringLiteral("qor-test-") + QUuid::createUuid().toString(QUuid::Id128);
};

void SecureStoreTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("No session bus: run inside dbus-run-session with gnome-keyring (scripts/test does).");
}

namespace {

// Runs one operation and waits for its answer.
template <class Start> std::optional<SecureStore::Result> await(QObject* context, Start start)
{
    std::optional<SecureStore::Result> answer;
    start(SecureStore::Callback(context, [&answer](const SecureStore::Result& r) { answer = r; }));
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 10000))
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<SecureStore::Result> SecureStoreTest::read(const QString& key)
{
    return await(this, [&](SecureStore::Callback done) { m_store.read(m_name, key, done); });
}

std::optional<SecureStore::Result> SecureStoreTest::write(const QString& key, const QByteArray& value)
{
    return await(this, [&](SecureStore::Callback done) { m_store.write(m_name, key, value, done); });
}

std::optional<SecureStore::Result> SecureStoreTest::remove(const QString& key)
{
    return await(this, [&](SecureStore::Callback done) { m_store.remove(m_name, key, done); });
}

void SecureStoreTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("token object") << QByteArray(R"({"key":"1234-abc","secret":"s3cr=t&"})")
                                  << QByteArray(R"({"key":"5678-def","secret":"other"})");
    QTest::newRow("bytes with zeros and UTF-8") << QByteArray("a\0b\xff\xfe", 5) << QString::fromUtf8("é€🚗").toUtf8();
}

void SecureStoreTest::roundTrip()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const QString key = QStringLiteral("accessToken-") + QString::fromLatin1(QTest::currentDataTag());

    auto answer = read(key);
    QVERIFY(answer);
    QVERIFY2(!answer->hasError(), qPrintable(answer->errorString()));
    QVERIFY(!answer->found);

    answer = write(key, first);
    QVERIFY(answer);
    QVERIFY2(!answer->hasError(), qPrintable(answer->errorString()));
    answer = read(key);
    QVERIFY(answer && answer->found);
    QCOMPARE(answer->value, first);

    QVERIFY(write(key, second));
    answer = read(key);
    QVERIFY(answer && answer->found);
    QCOMPARE(answer->value, second);

    answer = remove(key);
    QVERIFY(answer);
    QVERIFY2(!answer->hasError(), qPrintable(answer->errorString()));
    answer = read(key);
    QVERIFY(answer && !answer->hasError());
    QVERIFY(!answer->found);
    // Removing again is no error.
    answer = remove(key);
    QVERIFY(answer && !answer->hasError());
}

void SecureStoreTest::answerToAGoneContextIsDropped()
{
    const QString key = QStringLiteral("dropped");
    bool called = false;
    auto* context = new QObject;
    m_store.write(m_name, key, "v",
                  SecureStore::Callback(context, [&called](const SecureStore::Result&) { called = true; }));
    delete context;
    // A later operation's answer comes after the first one's.
    QVERIFY(remove(key));
    QVERIFY(!called);
}

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_securestore.moc"
