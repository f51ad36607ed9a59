#include "app/toolkit/config/FieldTable.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace app::tools {

namespace {

template <class T>
Expected<void> assign(std::string_view text, const std::optional<T>& parsed, T& value, std::string_view kind) {
    if (!parsed)
        return ToolkitUtils::unexpected(fmt::format("\"{}\" is no {}", text, kind));
    value = *parsed;
    return {};
}

} // namespace

Expected<void> readText(std::string_view text, int32_t& value) {
    return assign(text, base::parseInt(base::trim(text)), value, "whole number");
}

Expected<void> readText(std::string_view text, int64_t& value) {
    return assign(text, base::parseInt64(base::trim(text)), value, "whole number");
}

Expected<void> readText(std::string_view text, float& value) {
    return assign(text, base::parseFloat(base::trim(text)), value, "number");
}

Expected<void> readText(std::string_view text, double& value) {
    return assign(text, base::parseDouble(base::trim(text)), value, "number");
}

Expected<void> readText(std::string_view text, bool& value) {
    const std::string word = base::toLower(base::trim(text));
    const std::optional<bool> parsed = word == "true"    ? std::optional(true)
                                       : word == "false" ? std::optional(false)
                                                         : std::nullopt;
    return assign(text, parsed, value, "bool");
}

Expected<void> readText(std::string_view text, std::string& value) {
    value = text;
    return {};
}

std::string writeText(int32_t value) {
    return base::toText(value);
}

std::string writeText(int64_t value) {
    return base::toText(value);
}

std::string writeText(float value) {
    return base::toText(value);
}

std::string writeText(double value) {
    return base::toText(value);
}

std::string writeText(bool value) {
    return value ? "true" : "false";
}

std::string writeText(const std::string& value) {
    return value;
}

} // namespace app::tools
