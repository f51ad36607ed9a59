#include "server/api/Call.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr int64_t largestPageSize = 240;
constexpr int64_t lastPage = 1'000'000;

} // namespace

Call::Call(const HttpRequest& request, std::string tail, Services services)
    : _request(request), _tail(std::move(tail)), _services(services), _now(services.options.clock()) {}

void Call::requireUser() const {
    if (_user == guest)
        throw Refusal("请先登录", errors::loginNeeded);
}

std::string Call::text(std::string_view field) const {
    return base::trim(base::validUtf8(_request.fields.get(field)));
}

std::string Call::text(std::string_view field, std::string_view label, int limit) const {
    std::string value = text(field);
    if (base::characterCount(value) > limit)
        throw Refusal(fmt::format("{}太长了", label));
    return value;
}

std::string Call::requiredText(std::string_view field, std::string_view label, int limit) const {
    std::string value = text(field, label, limit);
    if (value.empty())
        throw Refusal(fmt::format("{}不能为空", label));
    return value;
}

int64_t Call::number(std::string_view field, int64_t fallback) const {
    const std::string value = text(field);
    if (value.empty())
        return fallback;
    const std::optional<double> parsed = base::parseDouble(value);
    if (!parsed)
        throw Refusal(fmt::format("参数 {} 应为数字", field));
    return base::truncateToInt64(*parsed);
}

Page Call::page(int defaultSize) const {
    const int64_t page = number("page");
    const int64_t size = number("size", defaultSize);
    if (page < 0 || page > lastPage || size < 1)
        throw Refusal("页码有误");
    return {static_cast<int>(page), static_cast<int>(std::min(size, largestPageSize))};
}

std::string Call::url(std::string_view path) const {
    return path.starts_with('/') ? _services.address + std::string(path) : std::string(path);
}

} // namespace server
