#pragma once

// The sample server's HTTP/1.x layer on a QTcpServer: it reads one request at a time per connection (request line,
// headers, a body of Content-Length bytes), hands it to the handler, and writes the answer in the client's protocol
// version. A connection stays open for the next request unless the client asked to close it ("Connection: close",
// or HTTP/1.0 without "Connection: keep-alive"); then the answer says "Connection: close" and the server closes
// after it. Malformed or oversized requests get a 4xx answer and a closed connection.
//
//   HttpListener listener([](const HttpRequest& request) { return HttpAnswer{...}; });
//   quint16 port = listener.listen(QHostAddress::LocalHost, 0);   // 0 back: it cannot listen

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>

namespace qor::server {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    QString path; // percent-decoded, without the query
    QUrlQuery query;
    int minorVersion = 1; // HTTP/1.0 or HTTP/1.1
    HttpHeaders headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const; // the first value of that header (any case), empty when none
};

// What the server answers with; also how a scripted failure reaches the wire.
struct HttpAnswer {
    int status = 200;
    QByteArray contentType = "application/x-amf";
    QByteArray body;
    HttpHeaders headers; // Set-Cookie and the like
    bool drop = false;   // close the connection instead of answering
    bool hang = false;   // never answer; the connection stays open until the client gives up
    int delayMs = 0;     // the answer (or the drop) goes out this much later

    static HttpAnswer text(int status, const QByteArray& body);
};

class HttpListener : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpAnswer(const HttpRequest& request)>;
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 32 * 1024 * 1024;

    explicit HttpListener(Handler handler, QObject* parent = nullptr);
    ~HttpListener() override;

    // Answers the port it listens on, or 0 when it cannot listen.
    quint16 listen(const QHostAddress& address, quint16 port);

private:
    Q_DISABLE_COPY(HttpListener)
    void accept();

    Handler m_handler;
    QTcpServer m_server;
};

} // namespace qor::server
