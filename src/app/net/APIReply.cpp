/*
 * Decides once, at construction, whether a body is an envelope: its "error" must read as a number,
 * or even a success status ends as a garbled failure.
 */
#include "app/net/APIReply.h"

#include "base/Numbers.h"

namespace app {

APIReply::APIReply(bool success, std::string text) : isSuccess(success), responseText(std::move(text)) {
    const base::Json parsed = success ? base::Json::parse(responseText) : base::Json();
    isSuccess = base::parseInt(parsed["error"].asText()).has_value();
    isGarbled = success && !isSuccess;
    if (isSuccess)
        json = parsed;
}

std::string APIReply::problem(std::string_view networkText) const {
    return msg().empty() ? std::string(networkText) : msg();
}

} // namespace app
