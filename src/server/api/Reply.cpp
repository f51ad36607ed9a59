#include "server/api/Reply.h"

namespace server {

namespace {

Json envelope(int error, std::string_view message, Json data) {
    return Json::object({{"error", error}, {"msg", message}, {"data", std::move(data)}});
}

HttpReply asReply(const Json& document, int status = 200) {
    return {.status = status, .contentType = "application/json; charset=utf-8", .body = document.dump()};
}

} // namespace

HttpReply ok(Json data, std::string_view message) {
    return asReply(envelope(0, message, std::move(data)));
}

HttpReply okBeside(Json data, std::initializer_list<std::pair<std::string_view, Json>> beside) {
    Json document = envelope(0, "ok", std::move(data));
    for (const auto& [name, value] : beside)
        document.set(name, value);
    return asReply(document);
}

HttpReply okPaged(Json data, const Page& page, int64_t total) {
    const Json paging = Json::object({{"total", total}, {"page", page.number}, {"size", page.size}});
    return okBeside(std::move(data), {{"paging", paging}});
}

HttpReply okPagedInside(Json data, const Page& page, int64_t total) {
    return ok(data.set("paging", Json::object({{"Total", total}, {"page", page.number}, {"size", page.size}})));
}

HttpReply refused(const Refusal& refusal) {
    // Some pages show the "data" of a refusal in place of its "msg".
    return asReply(envelope(refusal.code, refusal.what(), refusal.data.isMissing() ? refusal.what() : refusal.data));
}

HttpReply failed(int status, std::string_view message) {
    return asReply(envelope(status, message, nullptr), status);
}

HttpReply notFound() {
    return failed(404, "没有这个地址");
}

} // namespace server
