// A request as it reached the server, decoded.
#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace server {

struct HttpRequest {
    std::string method;
    std::string path;        ///< With its leading slash and without the query: "/v1/me".
    base::StringMap headers; ///< By lower-case name.
    base::StringMap fields;  ///< The query's parameters, then the form's, in the order sent.
    base::StringMap files;   ///< The content of each uploaded file, by field name.
    std::string target;      ///< The path and query as they were sent, escaped, for what checks a signature.
    std::string body;        ///< The body as it came, but for a multipart form.
    int peerPort = 0;        ///< The client's end of the connection, which tells one connection from another.
};

} // namespace server
