// What the server sends back for one request.
#pragma once

#include "base/Files.h"

#include <string>

namespace server {

struct HttpReply {
    int status = 200;
    std::string contentType;
    std::string body;
    /// When set, this file is streamed in place of `body`.
    base::Path file;
    /// Announces the whole length, but drops the connection half-way.
    bool breakOff = false;
};

} // namespace server
