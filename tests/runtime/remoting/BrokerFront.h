#pragma once

// The sample server's message broker behind a small HTTP front on a free loopback port that can deliver an answer
// badly: not at all, cut off and stalled, a byte at a time, or far too large. The answers themselves come from the
// broker, so its scripts and its record of calls work as usual; only their delivery is chosen here, per operation
// or command key (qor::server::command::ping, ...).
//
//   qor::server::SampleServer sample;                 // need not listen
//   BrokerFront front(sample.broker());
//   front.deliver("getAllNews", BrokerFront::HalfThenStall);  // the next answer to getAllNews; later ones whole
//   channel.call({front.endpoint(), "qorService", "getAllNews", {}}, ...);
//   QTRY_COMPARE(front.closedByClient(), 1);
//
// Each connection may carry several requests in turn; a connection whose answer stalls takes no further request.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace qor::server {
class MessageBroker;
}

class BrokerFront : public QObject {
    Q_OBJECT
public:
    enum Delivery {
        Whole,         // the answer as it is
        NoAnswer,      // the request is read and nothing is ever sent
        HalfThenStall, // the head and half the body, then nothing
        Trickle,       // all but the last trickleBytes() of the answer at once, then one byte every trickleMs()
        DeclaredHuge,  // a head that declares hugeLength() bytes of body, then nothing
        Flood,         // a head without a length, then filler for as long as the client reads
    };

    explicit BrokerFront(qor::server::MessageBroker& broker, QObject* parent = nullptr);
    ~BrokerFront() override;

    quint16 port() const { return m_server.serverPort(); }
    QString endpoint() const; // "http://127.0.0.1:<port>/QorServer/messagebroker/amf/"

    // How the next answer to `key` goes out (every answer when `always`).
    void deliver(const QString& key, Delivery how, bool always = false);
    void setTrickle(int bytes, int intervalMs);
    int trickleBytes() const { return m_trickleBytes; }
    int trickleMs() const { return m_trickleMs; }
    static constexpr qint64 hugeLength() { return qint64(1) << 30; }

    // The size of the last answer's body sent for `key`, whole or not (-1 before any).
    qint64 bodySize(const QString& key) const { return m_bodySizes.value(key, -1); }
    // Connections the client closed; bytes of filler written by Flood answers.
    int closedByClient() const { return m_closedByClient; }
    qint64 floodBytes() const { return m_floodBytes; }

private:
    void onConnection();
    void serveRequests(QTcpSocket* socket, QByteArray& buffer);
    void answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body);
    Delivery takeDelivery(const QString& key);
    void flood(QTcpSocket* socket);

    qor::server::MessageBroker& m_broker;
    QTcpServer m_server;
    QHash<QString, QList<Delivery>> m_once;
    QHash<QString, Delivery> m_always;
    QHash<QString, qint64> m_bodySizes;
    int m_trickleBytes = 15;
    int m_trickleMs = 100;
    int m_closedByClient = 0;
    qint64 m_floodBytes = 0;
};
