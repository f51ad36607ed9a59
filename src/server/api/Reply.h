// The envelope that every API reply comes in, and the ways to say no.
#pragma once

#include "base/Json.h"
#include "server/api/Page.h"
#include "server/http/HttpReply.h"

#include <stdexcept>

namespace server {

using base::Json;

namespace errors {
constexpr int badRequest = 1;
constexpr int loginNeeded = 10001;
constexpr int phoneNeeded = 10010;
/// The app answers this one by logging out and wiping its settings, so it is only for a token that has lapsed.
constexpr int loginExpired = 40001;
} // namespace errors

/// The refusal of every change to a state that can only be read, as on a read-only disk.
constexpr const char* readOnlyText = "存储不可写，保存失败";

/// Thrown by a route to turn a request down, with words for the user. What the route has stored by then is kept, which
/// is how a wrong login code uses up a try.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message, int code = errors::badRequest, Json data = {})
        : std::runtime_error(message), code(code), data(std::move(data)) {}

    int code;
    Json data;
};

HttpReply ok(Json data = Json::object(), std::string_view message = "ok");
/// The envelope with more members beside the data, for readers that look for them there.
HttpReply okBeside(Json data, std::initializer_list<std::pair<std::string_view, Json>> beside);
/// For the catalogue, which tells its paging beside the data.
HttpReply okPaged(Json data, const Page& page, int64_t total);
/// For the account and community routes, which tell their paging inside the data.
HttpReply okPagedInside(Json data, const Page& page, int64_t total);

/// With status 200, as the app reads an envelope only then.
HttpReply refused(const Refusal& refusal);
HttpReply failed(int status, std::string_view message);
HttpReply notFound();

} // namespace server
