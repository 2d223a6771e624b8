#pragma once

// A stand-in for the Twitter REST API on loopback, over HTTPS with a test certificate (fake-twitter.crt) that the
// client is told to trust. It checks every request the way the service would, with its own signature code: the
// signature over method, URL and parameters (the query, and the form body of a post), the consumer key, the
// signature method, a fresh nonce, a current timestamp, the token of each step, no version, realm or
// Authorization header; the request-token call must ask for the "oob" callback. A request that fails a check
// gets 401 and its failures are kept (problems()).
//
//   FakeTwitterServer server;                              // listens on a free port of 127.0.0.1
//   twitter->setService(server.service());
//   server.setPin("0123");
//   server.script(Twitter::ACCESS_TOKEN, 500, "oops");     // the next answer of one path
//   QVERIFY(server.problems().isEmpty());
//   server.statuses();                                      // the status texts posted

#include "app/twitter/Twitter.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace qor::testsupport {

class FakeTwitterServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static inline const QString ConsumerKey = QStringLiteral("qor-consumer-key");
    static inline const QString ConsumerSecret = QStringLiteral("qor consumer+secret&");
    static inline const brenholt::twitter::TwitterToken RequestToken{QStringLiteral("req-Token_1"),
                                                                     QStringLiteral("req secret/1")};
    static inline const brenholt::twitter::TwitterToken AccessToken{QStringLiteral("1234-accessKey"),
                                                                    QStringLiteral("access~secret.2")};
    static inline const QString ScreenName = QStringLiteral("qor_fan");

    struct Received {
        QByteArray method;
        QString path;
        QByteArray rawQuery;
        QMap<QString, QString> parameters; // the query's, decoded
        QByteArray body;
        QByteArray contentType;
    };

    explicit FakeTwitterServer(QObject* parent = nullptr);
    ~FakeTwitterServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // Host 127.0.0.1, this port, the test certificate trusted.
    brenholt::twitter::Twitter::Service service() const;
    static QSslCertificate certificate();
    QString pictureUrl() const;

    void setPin(const QString& pin) { m_pin = pin; }
    // The next answer to a path, whatever the request.
    void script(const QString& path, int status, const QByteArray& body);
    // Tokens the credential check and the post accept (the access token by default).
    void acceptToken(const brenholt::twitter::TwitterToken& token) { m_accepted.insert(token.key, token.secret); }
    void revokeTokens() { m_accepted.clear(); }

    const QList<Received>& received() const { return m_received; }
    QList<Received> received(const QString& path) const;
    QStringList problems() const { return m_problems; }
    QStringList statuses() const { return m_statuses; }

    // The signature the service expects, from its own encoding (RFC 5849, section 3.4).
    static QByteArray expectedSignature(const QByteArray& method, const QString& url,
                                        const QList<QPair<QString, QString>>& parameters, const QString& consumerSecret,
                                        const QString& tokenSecret);
    static QByteArray encode(const QByteArray& utf8);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = QByteArrayLiteral("text/plain");
    };
    Answer answer(const QHttpServerRequest& request, const Received& received);
    // Checks the OAuth parameters and the signature; answers the token secret used, or a problem text.
    bool checkSigned(const QHttpServerRequest& request, const Received& received, const QString& tokenSecret,
                     QStringList& problems);
    Answer refuse(const QString& path, const QStringList& problems);

    quint16 m_port = 0;
    QString m_pin = QStringLiteral("0000");
    QHash<QString, QString> m_accepted;
    QHash<QString, QList<Answer>> m_scripted;
    QSet<QString> m_nonces;
    QList<Received> m_received;
    QStringList m_problems;
    QStringList m_statuses;
};

} // namespace qor::testsupport
