/*
 * Passes HTTP requests to the broker and sends its answers back in a chosen, often deliberately
 * bad, way. Bytes gather in a buffer per connection, serveRequests() cuts complete requests out of
 * it, and takeDelivery() picks how each reply goes out. Two socket properties hold the state of a
 * connection: "stalled" keeps further requests from being taken, and "closedHere" keeps a close
 * made by the front out of the client's count. The work is driven by socket and timer signals, so
 * the caller's event loop has to keep turning.
 */
#include "BrokerFront.h"

#include "server/MessageBroker.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// The flood tops a socket up until four of these are waiting: 4 * 65536 = 262144 bytes.
constexpr qint64 kFloodChunk = 64 * 1024;

// The value of a header in a request head, or a null array.
QByteArray headerValue(const QByteArray& head, const QByteArray& name)
{
    const QList<QByteArray> lines = head.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString sessionOf(const QByteArray& cookies)
{
    // The '=' belongs to the prefix, so a cookie whose longer name merely begins the same way does
    // not match.
    const QByteArray name = QByteArray(qor::server::kSessionCookie) + '=';
    for (const QByteArray& cookie : cookies.split(';')) {
        const QByteArray trimmed = cookie.trimmed();
        if (trimmed.startsWith(name))
            return QString::fromLatin1(trimmed.mid(name.size()));
    }
    return {};
}

} // namespace

BrokerFront::BrokerFront(qor::server::MessageBroker& broker, QObject* parent)
    : QObject(parent)
    , m_broker(broker)
{
    connect(&m_server, &QTcpServer::newConnection, this, &BrokerFront::onConnection);
    // Port 0 lets the system choose a free port, which port() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

BrokerFront::~BrokerFront() = default;

QString BrokerFront::endpoint() const
{
    return QStringLiteral("http://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(port());
}

void BrokerFront::deliver(const QString& key, Delivery how, bool always)
{
    // A lasting delivery replaces the previous one for the key, while one-time deliveries queue up
    // behind each other.
    if (always)
        m_always.insert(key, how);
    else
        m_once[key].append(how);
}

void BrokerFront::setTrickle(int bytes, int intervalMs)
{
    m_trickleBytes = bytes;
    m_trickleMs = intervalMs;
}

BrokerFront::Delivery BrokerFront::takeDelivery(const QString& key)
{
    // One-time deliveries go first and are used up in the order they were set. Then the lasting
    // one applies, and without either the answer goes out whole.
    auto it = m_once.find(key);
    if (it != m_once.end() && !it->isEmpty())
        return it->takeFirst();
    return m_always.value(key, Whole);
}

void BrokerFront::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // Held by the lambda and so kept as long as the connection to readyRead. A request may
        // arrive in several pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            serveRequests(socket, *buffer);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (!socket->property("closedHere").toBool())
                ++m_closedByClient;
            socket->deleteLater();
        });
    }
}

void BrokerFront::serveRequests(QTcpSocket* socket, QByteArray& buffer)
{
    while (!socket->property("stalled").toBool()) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = buffer.left(headEnd);
        // A request without this header gives 0 and is taken to have no body.
        const qint64 length = headerValue(head, "Content-Length").toLongLong();
        // The 4 is the blank line after the head. A head of 100 bytes with a length of 50 needs
        // 154 bytes, and until they are there the buffer stays untouched.
        if (buffer.size() < headEnd + 4 + length)
            return;
        const QByteArray request = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);

        // The broker's record tells which operation the request held. If handle() adds no call,
        // the key is empty.
        const qsizetype callsBefore = m_broker.calls().size();
        const qor::server::HttpAnswer reply = m_broker.handle(request, sessionOf(headerValue(head, "Cookie")));
        const QString key = m_broker.calls().size() > callsBefore ? m_broker.calls().last().operation : QString();
        if (reply.drop) {
            // Has to be set before abort(), which emits disconnected while it runs.
            socket->setProperty("closedHere", true);
            socket->abort();
            return;
        }
        QByteArray answerHead =
            "HTTP/1.1 " + QByteArray::number(reply.status) + " Answer\r\nContent-Type: " + reply.contentType + "\r\n";
        for (const auto& [name, value] : reply.headers)
            answerHead += name + ": " + value + "\r\n";
        // Noted before the delivery is chosen, so bodySize() gives the real size even when less or
        // nothing is sent.
        m_bodySizes.insert(key, reply.body.size());

        switch (takeDelivery(key)) {
        case Whole:
            answer(socket, answerHead, reply.body);
            break;
        case NoAnswer:
            socket->setProperty("stalled", true);
            break;
        case HalfThenStall:
            socket->setProperty("stalled", true);
            // Declares the full length but sends half, rounded down: 50 of 101 bytes. The client
            // is left waiting for the rest.
            socket->write(answerHead + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" +
                          reply.body.left(reply.body.size() / 2));
            break;
        case Trickle: {
            socket->setProperty("stalled", true); // one answer at a time on this connection
            const QByteArray all =
                answerHead + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
            // Head and body count together: of 200 bytes with 15 to trickle, 185 go at once. An
            // answer shorter than the trickle starts at 0.
            const qsizetype atOnce = qMax<qsizetype>(0, all.size() - m_trickleBytes);
            socket->write(all.left(atOnce));
            // A child of the socket, so it ends with the connection and the lambda never runs with
            // a dead socket.
            auto* drip = new QTimer(socket);
            auto next = std::make_shared<qsizetype>(atOnce);
            connect(drip, &QTimer::timeout, socket, [socket, drip, all, next] {
                // The tick after the last byte ends the trickle, so 15 single bytes take 16 ticks
                // before the connection takes requests again.
                if (*next >= all.size()) {
                    drip->stop();
                    socket->setProperty("stalled", false);
                    return;
                }
                socket->write(all.mid((*next)++, 1));
            });
            drip->start(m_trickleMs);
            break;
        }
        case DeclaredHuge:
            socket->setProperty("stalled", true);
            socket->write(answerHead + "Content-Length: " + QByteArray::number(hugeLength()) + "\r\n\r\n");
            break;
        case Flood:
            socket->setProperty("stalled", true);
            // Without a length, the body ends only when the connection closes, so the filler can
            // go on without limit.
            socket->write(answerHead + "Connection: close\r\n\r\n");
            // Bytes leaving the socket call for more filler; the direct call below starts the
            // cycle.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
            flood(socket);
            break;
        }
    }
}

void BrokerFront::answer(QTcpSocket* socket, const QByteArray& head, const QByteArray& body)
{
    socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

void BrokerFront::flood(QTcpSocket* socket)
{
    // As fast as the client reads, a few chunks ahead.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * kFloodChunk) {
        socket->write(QByteArray(kFloodChunk, 'x'));
        // Counts what was handed to the socket, not what the client has read.
        m_floodBytes += kFloodChunk;
    }
}
