#include "server/HttpListener.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace qor::server {

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// Whether a comma-separated header value (Connection) names this token.
bool hasToken(const QByteArray& value, const QByteArray& token)
{
    for (const QByteArray& part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// One client connection: requests are read and answered strictly in turn.
class Connection : public QObject {
public:
    Connection(QTcpSocket* socket, const HttpListener::Handler& handler, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_handler(handler)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::readMore);
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    }

    void readMore()
    {
        if (m_closing) {
            m_socket->readAll(); // the answer that closes is on its way; nothing more is read
            return;
        }
        m_buffer += m_socket->readAll();
        if (m_buffer.size() > HttpListener::kMaxHeadBytes + HttpListener::kMaxBodyBytes) {
            m_closing = true; // a client that keeps sending while its request waits
            m_socket->abort();
            return;
        }
        serve();
    }

private:
    enum class Parse { Incomplete, Complete, Failed };

    void serve()
    {
        if (m_serving)
            return; // the loop below goes on with the next request
        const QScopedValueRollback serving(m_serving, true);
        while (!m_busy && !m_closing) {
            HttpRequest request;
            if (parse(request) != Parse::Complete)
                return;
            const QByteArray connection = request.header("Connection");
            const bool keepAlive =
                request.minorVersion >= 1 ? !hasToken(connection, "close") : hasToken(connection, "keep-alive");
            m_busy = true;
            answer(m_handler(request), request.minorVersion, keepAlive);
        }
    }

    Parse fail(int status, const QByteArray& text)
    {
        answer(HttpAnswer::text(status, text), 1, false);
        return Parse::Failed;
    }

    // Takes one whole request off the front of the buffer.
    Parse parse(HttpRequest& request)
    {
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return m_buffer.size() > HttpListener::kMaxHeadBytes ? fail(431, "Request head too large")
                                                                 : Parse::Incomplete;
        if (headEnd > HttpListener::kMaxHeadBytes)
            return fail(431, "Request head too large");
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/'))
            return fail(400, "Malformed request line");
        if (requestLine[2] == "HTTP/1.1")
            request.minorVersion = 1;
        else if (requestLine[2] == "HTTP/1.0")
            request.minorVersion = 0;
        else if (requestLine[2].startsWith("HTTP/"))
            return fail(505, "Only HTTP/1.0 and HTTP/1.1 are served");
        else
            return fail(400, "Malformed request line");
        request.method = requestLine[0];
        const QByteArray target = requestLine[1];
        const qsizetype question = target.indexOf('?');
        request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
        if (question >= 0)
            request.query = QUrlQuery(QString::fromLatin1(target.mid(question + 1)));

        qint64 length = 0;
        bool haveLength = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0 || line.left(colon).contains(' ') || line.left(colon).contains('\t'))
                return fail(400, "Malformed header line");
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
                return fail(501, "Chunked request bodies are not accepted");
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const qint64 declared = value.toLongLong(&ok);
                if (!ok || declared < 0 || value.startsWith('+') || (haveLength && declared != length))
                    return fail(400, "Bad Content-Length");
                if (declared > HttpListener::kMaxBodyBytes)
                    return fail(413, "Request body too large");
                length = declared;
                haveLength = true;
            }
            request.headers.append({name, value});
        }
        const qsizetype bodyStart = headEnd + 4;
        if (m_buffer.size() - bodyStart < length)
            return Parse::Incomplete;
        request.body = m_buffer.mid(bodyStart, length);
        m_buffer.remove(0, bodyStart + length);
        return Parse::Complete;
    }

    void answer(const HttpAnswer& answer, int minorVersion, bool keepAlive)
    {
        if (!keepAlive)
            m_closing = true;
        if (answer.hang)
            return; // busy for good: nothing more is read or answered on this connection
        const QPointer<QTcpSocket> socket = m_socket;
        const auto send = [this, socket, answer, minorVersion, keepAlive] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return; // the client gave up meanwhile
            if (answer.drop) {
                m_closing = true;
                socket->abort();
                return;
            }
            QByteArray head = "HTTP/1." + QByteArray::number(minorVersion) + ' ' + QByteArray::number(answer.status) +
                              ' ' + reasonOf(answer.status) + "\r\n";
            if (!answer.contentType.isEmpty())
                head += "Content-Type: " + answer.contentType + "\r\n";
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            for (const auto& header : answer.headers)
                head += header.first + ": " + header.second + "\r\n";
            if (!keepAlive)
                head += "Connection: close\r\n";
            else if (minorVersion == 0)
                head += "Connection: keep-alive\r\n";
            socket->write(head + "\r\n" + answer.body);
            if (!keepAlive) {
                socket->disconnectFromHost(); // after the answer has gone out
                return;
            }
            m_busy = false;
            serve(); // a request that came in behind a late answer
        };
        // Even an immediate drop waits for the event loop, so that no socket vanishes inside its own signal.
        if (answer.delayMs > 0 || answer.drop)
            QTimer::singleShot(answer.delayMs, this, send);
        else
            send();
    }

    QTcpSocket* m_socket = nullptr;
    const HttpListener::Handler& m_handler;
    QByteArray m_buffer;
    bool m_busy = false;    // a request is being answered
    bool m_closing = false; // the last answer on this connection is out or on its way
    bool m_serving = false;
};

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

HttpAnswer HttpAnswer::text(int status, const QByteArray& body)
{
    HttpAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain";
    answer.body = body;
    return answer;
}

HttpListener::HttpListener(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpListener::accept);
}

HttpListener::~HttpListener() = default;

quint16 HttpListener::listen(const QHostAddress& address, quint16 port)
{
    if (!m_server.listen(address, port))
        return 0;
    return m_server.serverPort();
}

void HttpListener::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new Connection(socket, m_handler, this);
}

} // namespace qor::server
