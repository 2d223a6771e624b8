#pragma once

// The sample server, in-process on a free loopback port, for tests that talk to the server over real HTTP.
//
//   SampleServerFixture server;                         // listens at once; QVERIFY(server.isRunning())
//   DataModel::setEndpointForTests(server.endpoint());  // "http://127.0.0.1:<port>/QorServer/messagebroker/amf/"
//   server.scriptFault("getAllNews", "Server.Processing", "No news");          // the next call faults
//   server.scriptResult("getLatestVersion", 7, Times::Always);                 // every call answers 7
//   server.scriptHttpStatus("getAllData", 500);
//   server.scriptDelay("getAllData", 2000);             // answers normally, two seconds late
//   server.scriptDrop("getAllData", Times::Always);     // the connection closes without an answer
//   QTRY_COMPARE(server.callCount("getAllNews"), 1);
//   server.lastCall("getCustomerOnlineApp").arguments;  // decoded, in order
//
// Scripts are kept per operation (or command key: Command::ping, Command::login, Command::logout) in order; a
// Once script answers one call, an Always script every call until clearScripts(). A dropped connection is best
// scripted Always: the network stack resends a request whose connection closed before any answer.
// The fixture registers the record classes and the message classes in the global class table, so the app's
// decoder reads what the server sends as its own records. Everything runs on the test's thread.

#include "server/SampleServer.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace qor::testsupport {

using Times = qor::server::Times;
using Script = qor::server::Script;
using ReceivedCall = qor::server::ReceivedCall;
namespace Command = qor::server::command;

class SampleServerFixture {
public:
    explicit SampleServerFixture(qor::server::SampleServerOptions options = {});
    ~SampleServerFixture();
    SampleServerFixture(const SampleServerFixture&) = delete;
    SampleServerFixture& operator=(const SampleServerFixture&) = delete;

    bool isRunning() const { return port() != 0; }
    quint16 port() const;
    QString endpoint() const;   // the message broker's AMF endpoint, ending in "amf/"
    QString brokerBase() const; // the broker's base address, ending in "messagebroker/"
    QString origin() const;     // "http://127.0.0.1:<port>"
    QString demoEmail() const;
    QString demoPassword() const;

    qor::server::SampleServer& server() { return *m_server; }
    qor::server::SampleStore& store() { return m_server->store(); }

    // ---- scripting
    void script(const QString& operation, const Script& script, Times times = Times::Once);
    void scriptResult(const QString& operation, const QVariant& result, Times times = Times::Once);
    void scriptFault(const QString& operation, const QString& faultCode, const QString& faultString,
                     const QString& faultDetail = {}, Times times = Times::Once);
    void scriptHttpStatus(const QString& operation, int status, Times times = Times::Once);
    void scriptDelay(const QString& operation, int milliseconds, Times times = Times::Once);
    void scriptDrop(const QString& operation, Times times = Times::Always);
    void scriptRawReply(const QString& operation, const QByteArray& body, const QByteArray& contentType,
                        Times times = Times::Once);
    void clearScripts();

    // ---- what the server received
    QList<ReceivedCall> calls() const; // every call and command, in arrival order
    QList<ReceivedCall> callsTo(const QString& operation) const;
    int callCount(const QString& operation) const;
    ReceivedCall lastCall(const QString& operation) const; // an empty call when there was none
    int brokerRequests() const;                            // HTTP requests on the broker path, pings included
    int malformedRequests() const;
    void clearCalls();

    // A loopback port that nobody listens on (for refused connections).
    static quint16 unusedPort();

private:
    qor::server::SampleServerOptions m_options;
    std::unique_ptr<qor::server::SampleServer> m_server;
};

} // namespace qor::testsupport
