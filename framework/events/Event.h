#pragma once

// A named notification carried by the Broadcaster, with an optional payload.
//
//   Broadcaster::broadcastEvent(Event(QStringLiteral("commentAdded"), comment));

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace velmora::events {

struct Event {
    Event() = default;
    explicit Event(QString eventType, QVariant eventPayload = {})
        : type(std::move(eventType))
        , payload(std::move(eventPayload))
    {
    }

    QString type;
    QVariant payload;
};

} // namespace velmora::events

Q_DECLARE_METATYPE(velmora::events::Event)
