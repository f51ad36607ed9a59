// The number forms that the vector conversions store: hundredths of a seven-digit decimal, and truncated products.
#pragma once

#include <cstdint>

namespace app::ToolkitUtils::Decimals {

/// The float as a decimal of seven significant digits, rounded to hundredths with halves to even. The decimal text
/// is rounded, not the binary float, so that 0.165 goes to 0.16 as it reads.
float hundredths(float value);
/// Truncated towards zero, from a range wide enough for any ratio; NaN and infinities give 0.
int64_t truncated(float value);

} // namespace app::ToolkitUtils::Decimals
