#pragma once

// A small HTTP server on a free loopback port that serves scripted answers per path, for the lazy picture's tests.
//
//   PictureServer server;                              // listens at once
//   server.serve("/p/a.png", pngBytes);                // 200 with the bytes, image/png
//   server.serve("/p/slow.png", pngBytes, 200, 800);   // answers 800 ms late
//   server.serve("/p/missing.png", "gone", 404, 0, "text/plain");
//   server.serveSlowly("/p/stuck.png", pngBytes, 100);      // the head and 100 bytes, then nothing
//   server.serveSlowly("/p/drip.png", pngBytes, 100, 50);   // the head and 100 bytes, then a byte every 50 ms
//   QTRY_COMPARE(server.hits("/p/a.png"), 1);
//   server.url("/p/a.png");                            // "http://127.0.0.1:<port>/p/a.png"
//
// A path without an answer gets 404. Each connection carries one request and is closed after the answer.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class PictureServer : public QObject {
    Q_OBJECT
public:
    explicit PictureServer(QObject* parent = nullptr);
    ~PictureServer() override;

    quint16 port() const { return m_server.serverPort(); }
    QString origin() const;
    QString url(const QString& pathAndQuery) const { return origin() + pathAndQuery; }

    void serve(const QString& pathAndQuery, const QByteArray& body, int status = 200, int delayMs = 0,
               const QByteArray& contentType = "image/png");
    // The head and the first `atOnce` bytes of the body at once; then the rest a byte every `trickleMs`, or never
    // when that is 0.
    void serveSlowly(const QString& pathAndQuery, const QByteArray& body, int atOnce, int trickleMs = 0);
    void clear();

    int hits(const QString& pathAndQuery) const { return int(m_requests.count(pathAndQuery)); }
    int totalHits() const { return int(m_requests.size()); }
    QStringList requests() const { return m_requests; }
    // Connections that closed before their answer was sent (aborted downloads).
    int dropped() const { return m_dropped; }

private:
    struct Answer {
        QByteArray body;
        int status = 200;
        int delayMs = 0;
        QByteArray contentType;
        qsizetype atOnce = -1; // the whole body
        int trickleMs = 0;
    };
    void onConnection();
    void answer(QTcpSocket* socket, const QString& target);

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QStringList m_requests;
    int m_dropped = 0;
};
