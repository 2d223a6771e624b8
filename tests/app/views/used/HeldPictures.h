#pragma once

// A picture server on a free loopback port whose answers the test controls: requests are held (no answer until
// release()), served at once, or answered 404.
//
//   HeldPictures pictures;                     // holds by default
//   photo->setIconUrl(pictures.url("a"));
//   QTRY_COMPARE(pictures.requests(), 1);      // the download is under way
//   pictures.release();                        // every held request gets its picture now, and later ones too

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class HeldPictures : public QTcpServer {
public:
    enum class Mode { Hold, Serve, NotFound };

    HeldPictures()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] { acceptAll(); });
        QImage picture(160, 100, QImage::Format_RGB32);
        picture.fill(QColor(0x2a, 0x6f, 0xb0));
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }

    QString url(const QString& name) const
    {
        return QStringLiteral("http://127.0.0.1:%1/held/%2.png").arg(serverPort()).arg(name);
    }
    void setMode(Mode mode) { m_mode = mode; }
    // Answers every held request, and every later one, with the picture.
    void release()
    {
        m_mode = Mode::Serve;
        const auto held = m_held;
        m_held.clear();
        for (const auto& socket : held) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                answer(socket);
        }
    }
    // Whole requests received so far.
    int requests() const { return m_requests; }

private:
    void acceptAll()
    {
        while (QTcpSocket* socket = nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }
    void read(QTcpSocket* socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("seen").toBool())
            return;
        socket->setProperty("seen", true);
        ++m_requests;
        switch (m_mode) {
        case Mode::Hold:
            m_held.append(socket);
            break;
        case Mode::Serve:
            answer(socket);
            break;
        case Mode::NotFound:
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            break;
        }
    }
    void answer(QTcpSocket* socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(m_png.size()) + "\r\n\r\n" + m_png);
        socket->disconnectFromHost();
    }

    Mode m_mode = Mode::Hold;
    QByteArray m_png;
    QList<QPointer<QTcpSocket>> m_held;
    int m_requests = 0;
};
