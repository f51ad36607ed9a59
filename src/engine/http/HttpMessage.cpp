#include "engine/http/HttpMessage.h"

namespace engine {

std::string_view nameOf(HttpMethod method) {
    constexpr std::string_view names[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH"};
    return names[static_cast<int>(method)];
}

std::string_view nameOf(HttpState state) {
    constexpr std::string_view names[] = {"Processing", "Finished", "Error",
                                          "Aborted",    "TimedOut", "ConnectionTimedOut"};
    return names[static_cast<int>(state)];
}

} // namespace engine
