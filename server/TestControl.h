#pragma once

// What tests script on the sample server, and what it records of every call it receives.
//
//   server.script("getAllNews", Script::fault("Server.Processing", "No news", "detail"));
//   server.script("getAllData", Script::delayed(2000));                 // answer normally, two seconds late
//   server.script(command::login, Script::httpError(500), Times::Always);
//   for (const ReceivedCall& call : server.calls()) ...

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace qor::server {

enum class Times { Once, Always };

// Script keys for the broker's commands (remoting calls are scripted by their operation name).
namespace command {
inline constexpr char ping[] = "command:ping";
inline constexpr char login[] = "command:login";
inline constexpr char logout[] = "command:logout";
} // namespace command

struct Script {
    enum class Action {
        Answer,     // answer as the store would
        Result,     // acknowledge with the given result
        Fault,      // an error message with the given texts
        HttpStatus, // an HTTP answer with this status and body
        RawReply,   // a 200 with these bytes and this content type
        Drop,       // close the connection without an answer
        Hang,       // never answer; the connection stays open
    };
    Action action = Action::Answer;
    QVariant result;
    QString faultCode;
    QString faultString;
    QString faultDetail;
    int httpStatus = 500;
    QByteArray body;
    QByteArray contentType;
    int delayMs = 0; // the answer goes out this much later

    static Script answer() { return {}; }
    static Script resultOf(const QVariant& value);
    static Script fault(const QString& code, const QString& text, const QString& detail = {});
    static Script httpError(int status, const QByteArray& body = {}, const QByteArray& contentType = "text/html");
    static Script raw(const QByteArray& body, const QByteArray& contentType);
    static Script drop();
    static Script hang();
    static Script delayed(int milliseconds); // answers as the store would, that much later
    static Script delayed(int milliseconds, Script then);
};

struct ReceivedCall {
    QString destination;
    QString operation;      // the remoting operation, or a command key (command::ping, ...)
    QVariantList arguments; // decoded, in order; nulls as amf::null()
    QString session;        // the session cookie the request carried, empty when none
    QString user;           // the user logged in on that session, empty when none
    QString clientId;       // the DSId header
    QString messageId;
    QString loginName; // for a login, the user name it carried (never the password)
};

} // namespace qor::server
