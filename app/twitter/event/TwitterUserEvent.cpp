#include "app/twitter/event/TwitterUserEvent.h"

namespace brenholt::twitter::event {

TwitterUserEvent::TwitterUserEvent(QString type, QVariant value, int httpStatus)
    : value(std::move(value))
    , m_type(std::move(type))
    , m_httpStatus(httpStatus)
{
}

} // namespace brenholt::twitter::event
