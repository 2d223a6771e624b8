#pragma once

// The compact form of an acknowledgement ("DSK"), as the server writes it: flag bytes, then only the fields that
// are set, with the message and correlation ids as 16-byte UUIDs.

#include "runtime/amf/ClassRegistry.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace qor::server {

struct AcknowledgementFields {
    QVariant body;
    QString clientId;
    QString correlationId;
    QString destination;
    QVariant headers;
    QString messageId;
    double timestamp = 0;
    double timeToLive = 0;
};

// The value the codec writes in the compact form.
class CompactAcknowledgement : public QObject {
    Q_OBJECT
public:
    explicit CompactAcknowledgement(AcknowledgementFields fields = {}, QObject* parent = nullptr);
    ~CompactAcknowledgement() override;
    const AcknowledgementFields& fields() const { return m_fields; }

private:
    Q_DISABLE_COPY(CompactAcknowledgement)
    AcknowledgementFields m_fields;
};

// Adds the server's writer of the compact acknowledgement to the registry.
void registerCompactMessages(runtime::amf::ClassRegistry& registry);
// The compact acknowledgement as a value the codec writes with that registry.
QVariant compactAcknowledgement(const AcknowledgementFields& fields);

} // namespace qor::server
