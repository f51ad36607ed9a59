// An object store under /oss/ that speaks the common object-store protocol's subset that the hot-update tools use:
// put, get, delete and head of an object, listing by prefix, and pre-signed GET addresses. Every request must carry a
// valid version 4 signature by the key pair of the settings "oss_access_key_id" and "oss_access_key_secret"; there is
// none built in, and without them the store refuses everything.
#pragma once

#include "server/api/Call.h"

namespace server {

/// Null when the request is signed by the key pair and still valid; otherwise the refusal, with status 403.
std::optional<HttpReply> refusalOf(const Call& call);

} // namespace server
