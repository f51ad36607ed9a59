// Printing, parsing and rounding numbers, the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The fewest digits that read back as the same value: "3", "0.1". Only very large and small values get an exponent.
std::string toText(double value);
std::string toText(float value);
std::string toText(std::integral auto value) {
    return std::to_string(value);
}

/// These allow white space around the number and a leading "+". Anything else in the text, or a value that is out of
/// range or not finite, gives none.
std::optional<int> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// To `decimals` places; a value half-way between goes to the even neighbour.
double roundHalfToEven(double value, int decimals = 0);

/// Conversions that are defined for every value: they stop at the ends of the range, and NaN gives 0.
int roundToInt(double value); ///< Halves go to the even neighbour.
int floorToInt(double value);
int ceilToInt(double value);
int truncateToInt(double value);
int64_t truncateToInt64(double value);

} // namespace base
