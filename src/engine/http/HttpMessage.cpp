/*
 * Spells the HTTP enums as text, and wraps a local file in the response type that a server's reply
 * also fills, so that callers can treat both alike.
 */
#include "engine/http/HttpMessage.h"

#include "base/Files.h"
#include "base/Url.h"

namespace engine {

std::string_view nameOf(HttpMethod method) {
    // Indexed by the enum's value, so the order here must follow the declaration of `HttpMethod`:
    // `Patch` is 5 and gives "PATCH".
    constexpr std::string_view names[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH"};
    return names[static_cast<int>(method)];
}

std::string_view nameOf(HttpState state) {
    constexpr std::string_view names[] = {"Processing", "Finished", "Error",
                                          "Aborted",    "TimedOut", "ConnectionTimedOut"};
    return names[static_cast<int>(state)];
}

HttpResponse readLocalFile(std::string_view address) {
    constexpr int statusOk = 200;
    const std::string path = pathOfFileUrl(address);
    if (std::optional<std::string> content = readFile(path))
        return {.state = HttpState::Finished, .status = statusOk, .statusMessage = "OK", .body = std::move(*content)};
    return {.state = HttpState::Error, .error = "Cannot read " + path};
}

} // namespace engine
