#pragma once

// The sample application server: the message broker on 127.0.0.1 under "/QorServer/messagebroker/amf/", the
// pictures of the sample catalogue under "/QorServer/images/<name>.png" and the printable offer page under
// "/QorServer/messagebroker/HtmlServlet?docType=printSale&idOffer=N".
//
//   qor::server::SampleServer server;
//   quint16 port = server.listen(0);                       // 0 picks a free port; 0 back means it failed
//   app.setEndpoint(server.endpoint());
//   server.script("getAllNews", Script::fault("Server.Processing", "No news"));   // test control
//   server.setCallLog(true);                               // tests only: keep the calls received
//   server.calls();                                        // the last calls received, decoded
//
// It runs on the thread that made it and answers on that thread's event loop.

#include "server/HttpListener.h"
#include "server/MessageBroker.h"
#include "server/SampleStore.h"
#include "server/TestControl.h"

#include <QObject>

#include <memory>

namespace qor::server {

class SampleServer : public QObject {
    Q_OBJECT
public:
    explicit SampleServer(SampleServerOptions options = {}, QObject* parent = nullptr);
    ~SampleServer() override;

    // Listens on 127.0.0.1 at the given port (0: a free one); answers the port, or 0 when it cannot listen.
    quint16 listen(quint16 port = 8080);
    quint16 port() const { return m_port; }
    QString origin() const;     // "http://127.0.0.1:<port>"
    QString brokerBase() const; // origin + "/QorServer/messagebroker/"
    QString endpoint() const;   // brokerBase() + "amf/"

    SampleStore& store() { return *m_store; }
    MessageBroker& broker() { return m_broker; }

    // Test control: the next answer (Once) or every answer (Always) for an operation or a command key.
    void script(const QString& key, const Script& script, Times times = Times::Once);
    void clearScripts() { m_broker.clearScripts(); }
    // The log of calls received: off by default; when on, the last `capacity` calls.
    void setCallLog(bool enabled, int capacity = MessageBroker::kDefaultCallLogCapacity)
    {
        m_broker.setCallLog(enabled, capacity);
    }
    const QList<ReceivedCall>& calls() const { return m_broker.calls(); }
    QList<ReceivedCall> callsTo(const QString& operation) const;
    void clearCalls() { m_broker.clearCalls(); }
    int malformedRequests() const { return m_broker.malformedRequests(); }
    int brokerRequests() const { return m_brokerRequests; } // HTTP requests on the broker path

private:
    HttpAnswer route(const HttpRequest& request);
    HttpAnswer offerPage(const HttpRequest& request) const;

    Q_DISABLE_COPY(SampleServer)
    std::unique_ptr<SampleStore> m_store;
    MessageBroker m_broker;
    quint16 m_port = 0;
    int m_brokerRequests = 0;
    HttpListener m_http; // last: its connections go before what they call
};

} // namespace qor::server
