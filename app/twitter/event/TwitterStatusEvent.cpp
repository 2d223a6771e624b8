/*
 * Stores a status post's event type and HTTP status, unchanged after construction.
 */
#include "app/twitter/event/TwitterStatusEvent.h"

namespace brenholt::twitter::event {

TwitterStatusEvent::TwitterStatusEvent(QString type, int httpStatus)
    : m_type(std::move(type))
    , m_httpStatus(httpStatus)
{
}

} // namespace brenholt::twitter::event
