// The ways in which the local server can be told to misbehave, to see how the app copes.
#pragma once

#include <string>

namespace server {

struct Fault {
    enum class Kind {
        None,
        Down,    ///< Connections are refused, whatever the path.
        Slow,    ///< Requests wait for `seconds` of real time.
        Cut,     ///< The request is carried out, but its reply breaks off half-way.
        Rubbish, ///< Status 200 with a body that is no JSON, picture or score.
        Error,   ///< Status 200 with `code` as the envelope's "error".
        Status,  ///< `code` as the HTTP status.
    };

    Kind kind = Kind::None;
    int code = 0;
    double seconds = 0;
    /// Only requests whose path contains this are affected.
    std::string pathPart;
};

} // namespace server
