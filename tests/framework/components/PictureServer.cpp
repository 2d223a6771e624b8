/*
 * Answers HTTP requests on a loopback port from a table of scripted replies keyed by the exact
 * path and query. A request is logged as soon as its head is complete, then answered at once or
 * after its delay, so a request still waiting already counts as a hit. Replies go out whole, or as
 * a first part that may be followed by a drip of single bytes. Whether a reply was handed over in
 * full is kept as a property on the socket, and the disconnect handler reads it to count aborted
 * downloads.
 */
#include "PictureServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

PictureServer::PictureServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &PictureServer::onConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

PictureServer::~PictureServer() = default;

QString PictureServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void PictureServer::serve(const QString& pathAndQuery, const QByteArray& body, int status, int delayMs,
                          const QByteArray& contentType)
{
    m_answers.insert(pathAndQuery, Answer{body, status, delayMs, contentType});
}

void PictureServer::serveSlowly(const QString& pathAndQuery, const QByteArray& body, int atOnce, int trickleMs)
{
    m_answers.insert(pathAndQuery, Answer{body, 200, 0, "image/png", atOnce, trickleMs});
}

void PictureServer::clear()
{
    m_answers.clear();
    m_requests.clear();
    m_dropped = 0;
}

void PictureServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
            buffer->append(socket->readAll());
            // A head may arrive in several pieces, so nothing happens before its blank line; the
            // flag keeps later data from being answered again.
            if (*answered || !buffer->contains("\r\n\r\n"))
                return;
            *answered = true;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
            m_requests.append(target);
            const Answer reply = m_answers.value(target, Answer{"not found", 404, 0, "text/plain"});
            QPointer<QTcpSocket> guarded(socket);
            auto send = [this, guarded, target] {
                if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
                    answer(guarded, target);
            };
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, send);
            else
                send();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, answered] {
            // Counts only connections that got as far as a complete request; a stalled reply never
            // sets the property, so closing it counts too.
            if (*answered && socket->property("sent").toBool() == false)
                ++m_dropped;
            socket->deleteLater();
        });
    }
}

void PictureServer::answer(QTcpSocket* socket, const QString& target)
{
    // Looked up again when the delay is over: an answer replaced or cleared meanwhile takes effect
    // here, and its new delay is not waited for.
    const Answer reply = m_answers.value(target, Answer{"not found", 404, 0, "text/plain"});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error");
    head += "\r\nContent-Type: " + reply.contentType;
    head += "\r\nContent-Length: " + QByteArray::number(reply.body.size());
    head += "\r\nConnection: close\r\n\r\n";
    if (reply.atOnce < 0 || reply.atOnce >= reply.body.size()) {
        socket->setProperty("sent", true);
        socket->write(head + reply.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + reply.body.left(reply.atOnce));
    if (reply.trickleMs <= 0)
        return; // stalls: the rest never comes
    // The timer is a child of the socket, so it goes with it when the client hangs up in the
    // middle of a drip.
    auto* drip = new QTimer(socket);
    auto next = std::make_shared<qsizetype>(reply.atOnce);
    connect(drip, &QTimer::timeout, socket, [socket, drip, body = reply.body, next] {
        socket->write(body.mid((*next)++, 1));
        if (*next < body.size())
            return;
        drip->stop();
        socket->setProperty("sent", true);
        socket->disconnectFromHost();
    });
    drip->start(reply.trickleMs);
}
