/*
 * Builds each server's base address from the configuration, tests URLs against those addresses
 * before a token is attached, and stars out sensitive values in text by looking for known names.
 */
#include "app/net/APIHost.h"

#include "base/Config.h"
#include "engine/http/Reachability.h"

#include <algorithm>

namespace app {
namespace {

// Stars out what follows each `opening`, up to one of the characters of `closing`.
void maskAfter(std::string& text, const std::string& opening, std::string_view closing) {
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        // Skips blanks and an opening quote, so both `?code=12&x=1` and `"code": "12"` lose just
        // the 12. The clamps to text.size() cover a value that runs to the end.
        at = std::min(text.find_first_not_of(" \"", at + opening.size()), text.size());
        text.replace(at, std::min(text.find_first_of(closing, at), text.size()) - at, "***");
    }
}

} // namespace

std::string baseUrlOf(APIHost host) {
    switch (host) {
    case APIHost::Catalogue: return base::config().host("catalogue") + "/v1/";
    case APIHost::Log: return base::config().host("log") + "/v3/";
    case APIHost::Default: break;
    }
    return base::config().host("api") + "/v1/";
}

bool mayCarryToken(std::string_view url) {
    const APIHost hosts[] = {APIHost::Default, APIHost::Catalogue, APIHost::Log};
    // The base ends with a slash, so a host name that merely begins like a configured one does not
    // match.
    return std::ranges::any_of(hosts, [&](APIHost host) { return url.starts_with(baseUrlOf(host)); }) &&
           (url.starts_with("https://") || engine::isLoopbackUrl(url));
}

std::string maskSecrets(std::string_view text) {
    std::string masked(text);
    for (const std::string name : {"token", "access_token", "accessToken", "code", "phone", "account"}) {
        for (const char* separator : {"?", "&"})
            maskAfter(masked, separator + name + "=", "& ]");
        maskAfter(masked, '"' + name + "\":", "\",}");
    }
    return masked;
}

} // namespace app
