/*
 * Formats with fmt and parses with `std::from_chars`, neither of which consults the locale here.
 * The public parsers share one template; the integer conversions round in double and then pass
 * through `truncateTo`, which clamps before it casts.
 */
#include "base/Numbers.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view digits = trimmed;
    // `from_chars` accepts no leading plus, so it is removed; "+-5" keeps its plus and fails.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    T value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class T>
T truncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    // The largest `int64_t` becomes 2^63 as a double, which the cast could not hold, hence `>=`.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<T>(value);
}

} // namespace

std::string toText(double value) {
    // Negative zero equals 0 and so prints without its sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string toText(float value) {
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<int64_t> parseInt64(std::string_view text) {
    return parse<int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

double roundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // `nearbyint` follows the rounding mode, by default to even: 0.25 to one decimal becomes 2.5,
    // then 2, then 0.2.
    return std::nearbyint(value * scale) / scale;
}

int roundToInt(double value) {
    return truncateToInt(std::nearbyint(value));
}

int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

int truncateToInt(double value) {
    return truncateTo<int>(value);
}

int64_t truncateToInt64(double value) {
    return truncateTo<int64_t>(value);
}

} // namespace base
