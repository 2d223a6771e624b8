/*
 * Stores the credential check's result; the account stays publicly writable, type and status do
 * not.
 */
#include "app/twitter/event/TwitterUserEvent.h"

namespace brenholt::twitter::event {

TwitterUserEvent::TwitterUserEvent(QString type, QVariant account, int httpStatus)
    : value(std::move(account))
    , m_type(std::move(type))
    , m_httpStatus(httpStatus)
{
}

} // namespace brenholt::twitter::event
