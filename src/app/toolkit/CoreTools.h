// The toolkit's helpers on numbers and on this machine.
#pragma once

#include <span>
#include <string>

namespace app::CoreUtils {

struct CNumber_Extend {
    /// The largest `int` when there is none.
    static int S_Min(std::span<const int> iii);
};

struct CoreTools {
    /// From `ff0` up to but not including `ff1`.
    static int Random(int ff0, int ff1);
    static float Random(float ff0, float ff1);
    /// The first address of this machine's own name; "" when that does not resolve.
    static std::string S_获取本机IP();
};

} // namespace app::CoreUtils
