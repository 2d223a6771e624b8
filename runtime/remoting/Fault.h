#pragma once

// A failed remote call: the server's ErrorMessage, or a transport failure with a fixed text of our own.
//
//   channel.call(request, this, onResult, [](const Fault& fault) { qWarning() << fault.faultString; });

#include "runtime/amf/Value.h"

#include <QString>
#include <QVariant>

namespace runtime::remoting {

struct Fault {
    enum class Kind {
        Server,         // the server answered with an error message
        Unreachable,    // refused, host not found, no route
        ConnectionLost, // reset or closed before a whole answer arrived
        HttpStatus,     // an HTTP status other than 200
        NotAmf,         // a 200 whose body is not an AMF packet
        BadReply,       // an AMF answer that does not decode or answers something else
        Timeout,        // no answer within the request timeout, or no data moving for the stall timeout
        TooLarge,       // the answer passed the channel's reply size limit
        SecureChannel,  // the server's certificate could not be verified
        BadRequest,     // the call could not be sent at all (bad endpoint, arguments that do not encode)
    };

    Kind kind = Kind::Server;
    QString faultCode;
    QString faultString;
    QString faultDetail;
    QVariant rootCause;
    int httpStatus = 0;
    amf::ObjectPtr message; // the server's ErrorMessage, when there was one

    bool isTransport() const { return kind != Kind::Server; }

    // The fault for a transport failure, with its fixed texts.
    static Fault transport(Kind kind, int httpStatus = 0);
};

} // namespace runtime::remoting
