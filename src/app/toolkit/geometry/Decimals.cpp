/*
 * Rounds through decimal text for `hundredths`, and limits the range before the integer conversion
 * in `truncated`.
 */
#include "app/toolkit/geometry/Decimals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace app::ToolkitUtils::Decimals {

float hundredths(float value) {
    if (!std::isfinite(value) || value == 0)
        return value;
    // "d.dddddde±X": seven digits and the power of ten of the first.
    const std::string text = fmt::format("{:.6e}", std::abs(value));
    const int64_t digits = std::stoll(text.substr(0, 1) + text.substr(2, 6));
    const int exponent = std::stoi(text.substr(9));
    // The value is digits × 10^(exponent − 6); in hundredths that is digits × 10^(exponent − 4).
    const int shift = exponent - 4;
    // For 0.165 the digits are 1650000 and the shift is −5: divided by 100000 that is 16 with
    // remainder 50000, a tie, and 16 is even, so the result is 0.16.
    double rounded;
    if (shift >= 0) {
        rounded = static_cast<double>(digits) * std::pow(10.0, shift);
    } else if (shift < -7) {
        // Seven digits over 10^8 or more stay below 0.1 hundredths, so they round to zero.
        rounded = 0;
    } else {
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        int64_t quotient = digits / divisor;
        const int64_t remainder = digits % divisor;
        if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 == 1))
            ++quotient;
        rounded = static_cast<double>(quotient);
    }
    return static_cast<float>(std::copysign(rounded / 100, static_cast<double>(value)));
}

int64_t truncated(float value) {
    // Converting a float outside the int64_t range is undefined, hence the clamp just inside it.
    return std::isfinite(value) ? static_cast<int64_t>(std::clamp(value, -9.2e18f, 9.2e18f)) : 0;
}

} // namespace app::ToolkitUtils::Decimals
