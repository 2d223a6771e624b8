/*
 * Holds one OAuth result as plain values, fixed at construction.
 */
#include "app/twitter/event/TwitterOAuthEvent.h"

namespace brenholt::twitter::event {

TwitterOAuthEvent::TwitterOAuthEvent(QString type, TwitterToken token, bool bubbles, bool cancelable)
    : m_type(std::move(type))
    , m_token(std::move(token))
    , m_bubbles(bubbles)
    , m_cancelable(cancelable)
{
}

TwitterOAuthEvent TwitterOAuthEvent::clone() const
{
    // The cancelable flag is not passed on, so a copy has the default, false.
    return TwitterOAuthEvent(m_type, m_token, m_bubbles);
}

} // namespace brenholt::twitter::event
