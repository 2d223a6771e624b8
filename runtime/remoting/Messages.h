#pragma once

// The messages of the AMF message-broker protocol, as records that the AMF codec reads and writes by alias:
//
//   RemotingMessage     a call: destination, operation, body = the arguments in order
//   CommandMessage      ping (5), login (8, body = base64 "user:password"), logout (9)
//   AcknowledgeMessage  a success; body = the result
//   ErrorMessage        a failure: faultCode, faultString, faultDetail
//
// and the compact externalizable forms the server may answer with ("DSK" acknowledge, "DSA" async, "DSC" command),
// read into the same classes. registerMessageClasses() adds all of them to a class registry.

#include "runtime/amf/ClassRegistry.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace runtime::remoting {

namespace alias {
inline constexpr char remoting[] = "flex.messaging.messages.RemotingMessage";
inline constexpr char command[] = "flex.messaging.messages.CommandMessage";
inline constexpr char acknowledge[] = "flex.messaging.messages.AcknowledgeMessage";
inline constexpr char error[] = "flex.messaging.messages.ErrorMessage";
inline constexpr char async[] = "flex.messaging.messages.AsyncMessage";
inline constexpr char acknowledgeExt[] = "DSK";
inline constexpr char asyncExt[] = "DSA";
inline constexpr char commandExt[] = "DSC";
} // namespace alias

namespace header {
inline constexpr char clientId[] = "DSId";
inline constexpr char endpoint[] = "DSEndpoint";
inline constexpr char messagingVersion[] = "DSMessagingVersion";
inline constexpr char credentialsCharset[] = "DSCredentialsCharset";
} // namespace header

enum CommandOperation {
    ClientPing = 5,
    Login = 8,
    Logout = 9,
};

class AbstractMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant body MEMBER m_body)
    Q_PROPERTY(QString clientId MEMBER m_clientId)
    Q_PROPERTY(QString destination MEMBER m_destination)
    Q_PROPERTY(QVariant headers MEMBER m_headers)
    Q_PROPERTY(QString messageId MEMBER m_messageId)
    Q_PROPERTY(double timestamp MEMBER m_timestamp)
    Q_PROPERTY(double timeToLive MEMBER m_timeToLive)
public:
    explicit AbstractMessage(QObject* parent = nullptr);
    ~AbstractMessage() override;

    QVariant body() const { return m_body; }
    void setBody(const QVariant& body) { m_body = body; }
    QString clientId() const { return m_clientId; }
    void setClientId(const QString& id) { m_clientId = id; }
    QString destination() const { return m_destination; }
    void setDestination(const QString& destination) { m_destination = destination; }
    QString messageId() const { return m_messageId; }
    void setMessageId(const QString& id) { m_messageId = id; }
    double timestamp() const { return m_timestamp; }
    void setTimestamp(double timestamp) { m_timestamp = timestamp; }
    double timeToLive() const { return m_timeToLive; }
    void setTimeToLive(double ttl) { m_timeToLive = ttl; }

    // Headers travel as an anonymous object of named values.
    QVariant headers() const { return m_headers; }
    void setHeaders(const QVariant& headers) { m_headers = headers; }
    QVariant header(const QString& name) const;
    void setHeader(const QString& name, const QVariant& value);

private:
    Q_DISABLE_COPY(AbstractMessage)
    QVariant m_body = amf::null();
    QString m_clientId;
    QString m_destination;
    QVariant m_headers;
    QString m_messageId;
    double m_timestamp = 0;
    double m_timeToLive = 0;
};

class RemotingMessage : public AbstractMessage {
    Q_OBJECT
    Q_PROPERTY(QString operation MEMBER m_operation)
    Q_PROPERTY(QString source MEMBER m_source)
public:
    explicit RemotingMessage(QObject* parent = nullptr);
    ~RemotingMessage() override;

    QString operation() const { return m_operation; }
    void setOperation(const QString& operation) { m_operation = operation; }
    QString source() const { return m_source; }

private:
    Q_DISABLE_COPY(RemotingMessage)
    QString m_operation;
    QString m_source;
};

class AsyncMessage : public AbstractMessage {
    Q_OBJECT
    Q_PROPERTY(QString correlationId MEMBER m_correlationId)
public:
    explicit AsyncMessage(QObject* parent = nullptr);
    ~AsyncMessage() override;

    QString correlationId() const { return m_correlationId; }
    void setCorrelationId(const QString& id) { m_correlationId = id; }

private:
    Q_DISABLE_COPY(AsyncMessage)
    QString m_correlationId;
};

class CommandMessage : public AsyncMessage {
    Q_OBJECT
    Q_PROPERTY(int operation MEMBER m_operation)
public:
    explicit CommandMessage(QObject* parent = nullptr);
    ~CommandMessage() override;

    int operation() const { return m_operation; }
    void setOperation(int operation) { m_operation = operation; }

private:
    Q_DISABLE_COPY(CommandMessage)
    int m_operation = 1000; // unknown
};

class AcknowledgeMessage : public AsyncMessage {
    Q_OBJECT
public:
    explicit AcknowledgeMessage(QObject* parent = nullptr);
    ~AcknowledgeMessage() override;

private:
    Q_DISABLE_COPY(AcknowledgeMessage)
};

class ErrorMessage : public AcknowledgeMessage {
    Q_OBJECT
    Q_PROPERTY(QString faultCode MEMBER m_faultCode)
    Q_PROPERTY(QString faultString MEMBER m_faultString)
    Q_PROPERTY(QString faultDetail MEMBER m_faultDetail)
    Q_PROPERTY(QVariant rootCause MEMBER m_rootCause)
    Q_PROPERTY(QVariant extendedData MEMBER m_extendedData)
public:
    explicit ErrorMessage(QObject* parent = nullptr);
    ~ErrorMessage() override;

    QString faultCode() const { return m_faultCode; }
    void setFaultCode(const QString& code) { m_faultCode = code; }
    QString faultString() const { return m_faultString; }
    void setFaultString(const QString& text) { m_faultString = text; }
    QString faultDetail() const { return m_faultDetail; }
    void setFaultDetail(const QString& detail) { m_faultDetail = detail; }
    QVariant rootCause() const { return m_rootCause; }

private:
    Q_DISABLE_COPY(ErrorMessage)
    QString m_faultCode;
    QString m_faultString;
    QString m_faultDetail;
    QVariant m_rootCause = amf::null();
    QVariant m_extendedData = amf::null();
};

// The compact forms, read (and written) through the externalizable hook of the codec: flag bytes, then the fields
// that are set; client and message ids may travel as 16-byte UUIDs.
class AsyncMessageExt : public AsyncMessage {
    Q_OBJECT
public:
    explicit AsyncMessageExt(QObject* parent = nullptr);
    ~AsyncMessageExt() override;

private:
    Q_DISABLE_COPY(AsyncMessageExt)
};

class AcknowledgeMessageExt : public AcknowledgeMessage {
    Q_OBJECT
public:
    explicit AcknowledgeMessageExt(QObject* parent = nullptr);
    ~AcknowledgeMessageExt() override;

private:
    Q_DISABLE_COPY(AcknowledgeMessageExt)
};

class CommandMessageExt : public CommandMessage {
    Q_OBJECT
public:
    explicit CommandMessageExt(QObject* parent = nullptr);
    ~CommandMessageExt() override;

private:
    Q_DISABLE_COPY(CommandMessageExt)
};

// A new message id: a UUID in upper case without braces.
QString newMessageId();

// Adds the message classes and their compact forms to the registry. Safe to call more than once.
void registerMessageClasses(amf::ClassRegistry& registry = amf::ClassRegistry::global());

} // namespace runtime::remoting
