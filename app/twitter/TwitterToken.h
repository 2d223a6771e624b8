#pragma once

// A token of the Twitter OAuth flow: the request token and the access token have this shape. Both texts are
// empty by default.

#include <QString>

namespace brenholt::twitter {

struct TwitterToken {
    QString key;
    QString secret;

    // Both texts present: a token the service can have given.
    bool isComplete() const { return !key.isEmpty() && !secret.isEmpty(); }
    bool operator==(const TwitterToken& other) const = default;
};

} // namespace brenholt::twitter
