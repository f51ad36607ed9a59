// Login tokens. Only their digests are stored.
#pragma once

#include "server/api/Call.h"

namespace server {

/// Gives the new token.
std::string openSession(Database& database, UserId user);

/// The owner of the request's token, or `guest`. Refuses a caller who believes to be logged in but is not.
UserId identifyCaller(Database& database, const HttpRequest& request);

} // namespace server
